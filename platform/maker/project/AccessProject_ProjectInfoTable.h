#pragma once
// CAccessProject_ProjectInfoTable: the project's name/value information rows.

#include "base/String.h"
#include "base/WinTypes.h"

class NDataModelDataSet;

class CAccessProject_ProjectInfoTable
{
public:
    struct CFieldInfo
    {
        static constexpr const wchar_t* id = L"id";
        static constexpr const wchar_t* parmname = L"parmname";
        static constexpr const wchar_t* parmvalue = L"parmvalue";
        static constexpr const wchar_t* disparmname = L"disparmname";
    };

    // Non-zero when the project has the parameter; value is its text.
    static BOOL GetProjectInfo_ParmValue(const CString& name, CString& value);
    // Sets the value, adding the row (with the name as display name) when missing.
    static BOOL SetProjectInfo_ParmValue(const CString& name, const CString& value);
    // The project's list mode, the row "QDMode" (0, the quota mode, when missing or not a number).
    static int GetProjectQDMode();
    // Every row in order (fields id, parmname, parmvalue, disparmname); the caller owns it.
    static NDataModelDataSet* GetDataSet();
};
