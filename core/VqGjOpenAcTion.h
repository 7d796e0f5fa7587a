#pragma once
// A scope guard that opens one of the maker's component entities by id as a T, checked against the
// maker's own class records, and closes it when the guard ends.

#include "maker/acdb/VqAcDbOpenAction.h"

template <class T> class TVqGjOpenAcTion
{
public:
    TVqGjOpenAcTion() = default;
    virtual ~TVqGjOpenAcTion() { Close(); }
    TVqGjOpenAcTion(const TVqGjOpenAcTion&) = delete;
    TVqGjOpenAcTion& operator=(const TVqGjOpenAcTion&) = delete;

    // As TVqAcDbOpenAcTion::Open, with the class test on the maker's class records.
    Acad::ErrorStatus Open(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false,
                           const CString& text = CString(), int flag = 0)
    {
        Close();
        CVqGjObjectBase* opened = nullptr;
        const Acad::ErrorStatus es = m_action.OpenObject(opened, id, mode, openErased, text, flag);
        if (es != Acad::eOk)
            return es;
        if (!opened->isKindOf(T::desc())) {
            Close();
            return Acad::eNotThatKindOfClass;
        }
        object = static_cast<T*>(opened);
        return Acad::eOk;
    }

    void Close() { m_action.CloseAction(); }

private:
    CVqGjOpenAction m_action;
};
