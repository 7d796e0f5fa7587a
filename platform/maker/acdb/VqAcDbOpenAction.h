#pragma once
// The maker's open/close helpers: open a drawing object (or one of the maker's component entities) by
// id, remember it, and close it again. CloseAction does nothing when nothing is held.

#include "arx/AcDbObject.h"
#include "base/String.h"

// The maker's own class records for its component entities (separate from the host's runtime classes).
class CVqClassDesc
{
public:
    CVqClassDesc(const wchar_t* name, const CVqClassDesc* parent) : m_name(name), m_parent(parent) {}
    const wchar_t* name() const { return m_name; }
    const CVqClassDesc* parent() const { return m_parent; }
    bool isDerivedFrom(const CVqClassDesc* other) const;

private:
    const wchar_t* m_name;
    const CVqClassDesc* m_parent;
};

class CVqObjectBase
{
public:
    virtual ~CVqObjectBase() = default;
    static const CVqClassDesc* desc();
    virtual const CVqClassDesc* isA() const { return desc(); }
    bool isKindOf(const CVqClassDesc* other) const { return other && isA()->isDerivedFrom(other); }
};

// A component entity of the maker's logic libraries.
class CVqGjObjectBase : public CVqObjectBase
{
public:
    static const CVqClassDesc* desc();
    const CVqClassDesc* isA() const override { return desc(); }
};

class CVqAcDbOpenAction
{
public:
    CVqAcDbOpenAction() = default;
    virtual ~CVqAcDbOpenAction() { CloseAction(); }
    CVqAcDbOpenAction(const CVqAcDbOpenAction&) = delete;
    CVqAcDbOpenAction& operator=(const CVqAcDbOpenAction&) = delete;

    // The host's status; on success the object is held until CloseAction. text and flag are the
    // caller's trace text and option, kept for the error log.
    Acad::ErrorStatus OpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 const CString& text, int flag);
    void CloseAction();
    AcDbObject* GetObject() const { return m_pObject; }

private:
    AcDbObject* m_pObject = nullptr;
};

class CVqGjOpenAction
{
public:
    CVqGjOpenAction() = default;
    virtual ~CVqGjOpenAction() { CloseAction(); }
    CVqGjOpenAction(const CVqGjOpenAction&) = delete;
    CVqGjOpenAction& operator=(const CVqGjOpenAction&) = delete;

    // eNotThatKindOfClass (nothing left open) when the drawing object is not a component entity.
    Acad::ErrorStatus OpenObject(CVqGjObjectBase*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased, const CString& text, int flag);
    void CloseAction();
    CVqGjObjectBase* GetObject() const { return m_pObject; }

private:
    CVqAcDbOpenAction m_open;
    CVqGjObjectBase* m_pObject = nullptr;
};
