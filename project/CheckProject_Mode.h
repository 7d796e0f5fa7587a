#pragma once
// CCheckProject_Mode: the project-check object run when an opened project was not closed cleanly and by
// the parameter-test commands. It holds no checks of its own, so each of them passes.

#include "base/String.h"
#include "base/WinTypes.h"

#include <map>

class CCheckProject_Mode
{
public:
    static CCheckProject_Mode* Instance();
    static void Release();

    virtual ~CCheckProject_Mode() = default;

    BOOL CheckOpenProject() { return TRUE; }
    BOOL TestAllParmReg() { return TRUE; }
    BOOL TestAllJSGZ() { return TRUE; }

private:
    CCheckProject_Mode() = default;

    std::map<CString, CString> m_checks;
    static CCheckProject_Mode* s_pInstance;
};
