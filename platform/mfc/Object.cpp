// CObject and run-time class information.

#include "mfc/Object.h"

// Answers run-time type questions by walking a chain of static class records, each pointing to its
// base and ending at CObject, whose base pointer is null.
const CRuntimeClass CObject::classCObject = {"CObject", nullptr};

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // Records are compared by address, starting with the class itself, so a class counts as
    // derived from itself.
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass)
        if (cls == base)
            return true;
    return false;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return runtimeClass && GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
