#pragma once
// CProjectInfoOpr: the project's own name in its information rows.

#include "base/String.h"
#include "base/WinTypes.h"

class CProjectInfoOpr
{
public:
    static constexpr const wchar_t* ParmName_ProjectName = L"ProjectName";

    static BOOL SetProjectName(const CString& name);
    static CString GetProjectName();
};
