#pragma once
// The registry of the design-code constants of the component library.

#include "base/String.h"

#include <map>

class CSpecConst_RegManager
{
public:
    static CSpecConst_RegManager* Instance();
    static void Release();
    static bool HasInstance();

    void SetConst(const CString& name, const CString& value) { m_consts[name] = value; }
    // False when the constant is not registered.
    bool GetConst(const CString& name, CString& value) const;

private:
    CSpecConst_RegManager() = default;

    std::map<CString, CString> m_consts;
};
