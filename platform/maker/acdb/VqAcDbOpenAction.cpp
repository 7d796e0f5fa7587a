#include "maker/acdb/VqAcDbOpenAction.h"

bool CVqClassDesc::isDerivedFrom(const CVqClassDesc* other) const
{
    for (const CVqClassDesc* desc = this; desc; desc = desc->parent()) {
        if (desc == other)
            return true;
    }
    return false;
}

const CVqClassDesc* CVqObjectBase::desc()
{
    static const CVqClassDesc descriptor(L"CVqObjectBase", nullptr);
    return &descriptor;
}

const CVqClassDesc* CVqGjObjectBase::desc()
{
    static const CVqClassDesc descriptor(L"CVqGjObjectBase", CVqObjectBase::desc());
    return &descriptor;
}

Acad::ErrorStatus CVqAcDbOpenAction::OpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                                bool openErased, const CString&, int)
{
    CloseAction();
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(opened, id, mode, openErased);
    if (es != Acad::eOk)
        return es;
    m_pObject = opened;
    object = opened;
    return Acad::eOk;
}

void CVqAcDbOpenAction::CloseAction()
{
    if (!m_pObject)
        return;
    m_pObject->close();
    m_pObject = nullptr;
}

Acad::ErrorStatus CVqGjOpenAction::OpenObject(CVqGjObjectBase*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                              bool openErased, const CString& text, int flag)
{
    CloseAction();
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus es = m_open.OpenObject(opened, id, mode, openErased, text, flag);
    if (es != Acad::eOk)
        return es;
    auto* component = dynamic_cast<CVqGjObjectBase*>(opened);
    if (!component) {
        m_open.CloseAction();
        return Acad::eNotThatKindOfClass;
    }
    m_pObject = component;
    object = component;
    return Acad::eOk;
}

void CVqGjOpenAction::CloseAction()
{
    m_open.CloseAction();
    m_pObject = nullptr;
}
