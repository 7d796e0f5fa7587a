/*
 * Gives classes a small run-time type system built on one static record per class. DECLARE_DYNAMIC
 * declares the record and a GetRuntimeClass override, and IMPLEMENT_DYNAMIC defines both and links
 * the record to that of the base. IsKindOf asks the virtual GetRuntimeClass for the object's real
 * class and follows the links upward.
 */
#pragma once
// CObject and run-time class information: enough for IsKindOf and RUNTIME_CLASS.

#include "base/WinTypes.h"

class CObject;

struct CRuntimeClass
{
    const char* m_lpszClassName;
    // Null ends the chain.
    const CRuntimeClass* m_pBaseClass;

    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
};

// For CMenu this gives &CMenu::classCMenu.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the class in its public section, so members that follow are public until another access
// label.
#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static const CRuntimeClass class##class_name;                                                            \
    const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    const CRuntimeClass class_name::class##class_name = {#class_name, RUNTIME_CLASS(base_class_name)};       \
    const CRuntimeClass* class_name::GetRuntimeClass() const                                                 \
    {                                                                                                        \
        return RUNTIME_CLASS(class_name);                                                                    \
    }

// The DYNCREATE forms equal the DYNAMIC ones and add no way to create objects by class.
#define DECLARE_DYNCREATE(class_name) DECLARE_DYNAMIC(class_name)
#define IMPLEMENT_DYNCREATE(class_name, base_class_name) IMPLEMENT_DYNAMIC(class_name, base_class_name)
