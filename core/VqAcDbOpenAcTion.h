#pragma once
// A scope guard that opens a drawing object by id as a T, hands out the typed pointer and closes the
// object when the guard ends. The pointer is valid only while the guard holds the object.

#include "maker/acdb/VqAcDbOpenAction.h"

template <class T> class TVqAcDbOpenAcTion
{
public:
    TVqAcDbOpenAcTion() = default;
    virtual ~TVqAcDbOpenAcTion() { Close(); }
    TVqAcDbOpenAcTion(const TVqAcDbOpenAcTion&) = delete;
    TVqAcDbOpenAcTion& operator=(const TVqAcDbOpenAcTion&) = delete;

    // Closes what the guard held first. A failed open or an object of another class
    // (eNotThatKindOfClass, the object closed again) leaves the out-pointer untouched.
    Acad::ErrorStatus Open(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false,
                           const CString& text = CString(), int flag = 0)
    {
        Close();
        AcDbObject* opened = nullptr;
        const Acad::ErrorStatus es = m_action.OpenObject(opened, id, mode, openErased, text, flag);
        if (es != Acad::eOk)
            return es;
        AcRxClass* cls = opened->isA();
        if (!cls || !cls->isDerivedFrom(T::desc())) {
            Close();
            return Acad::eNotThatKindOfClass;
        }
        object = static_cast<T*>(opened);
        return Acad::eOk;
    }

    void Close() { m_action.CloseAction(); }

private:
    CVqAcDbOpenAction m_action;
};
