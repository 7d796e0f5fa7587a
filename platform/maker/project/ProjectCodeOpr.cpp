/*
 * Keeps named text values in the ProjectCode table and reads them back. The overloads without a
 * connection use the open project's and return FALSE when there is none. The project version takes
 * the same path as decimal text.
 */
#include "maker/project/ProjectCodeOpr.h"

#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"

#include <cwchar>

namespace
{
constexpr const wchar_t* kVersion = L"ProjectVersion";
}

BOOL CProjectCodeOpr::SetCode(CConnectBase& connection, const CString& name, const CString& value)
{
    // Writing a name again replaces its value instead of adding a row; the conflict clause needs
    // parmname to be unique in the table.
    return connection.Execute(L"INSERT INTO ProjectCode (parmname, parmvalue) VALUES (?, ?) "
                              L"ON CONFLICT(parmname) DO UPDATE SET parmvalue = excluded.parmvalue",
                              {name, value})
               ? TRUE
               : FALSE;
}

BOOL CProjectCodeOpr::GetCode(CConnectBase& connection, const CString& name, CString& value)
{
    NDataModelDataSet rows;
    // On failure or a missing name, value keeps what the caller had in it.
    if (!connection.Query(rows, L"SELECT parmvalue FROM ProjectCode WHERE parmname = ?", {name}) ||
        rows.GetRowCount() != 1)
        return FALSE;
    value = rows.GetAsString(L"parmvalue", 1);
    return TRUE;
}

BOOL CProjectCodeOpr::SetCode(const CString& name, const CString& value)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    return db ? SetCode(*db, name, value) : FALSE;
}

BOOL CProjectCodeOpr::GetCode(const CString& name, CString& value)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    return db ? GetCode(*db, name, value) : FALSE;
}

BOOL CProjectCodeOpr::SetProjectVersion(int version)
{
    CString text;
    text.Format(L"%d", version);
    return SetCode(kVersion, text);
}

int CProjectCodeOpr::GetProjectVersion()
{
    CString text;
    // Text that does not begin with a number also gives 0, the same as an unknown version.
    return GetCode(kVersion, text) ? static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)) : 0;
}
