/*
 * Keeps the project name in a ProjectInfo row keyed by parmname, written by an update that falls
 * back to an insert.
 */
#include "maker/project/ProjectInfoOpr.h"

#include "maker/project/AccessProject_ProjectInfoTable.h"
#include "maker/project/ProjectDb.h"

BOOL CProjectInfoOpr::SetProjectName(const CString& name)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db)
        return FALSE;
    if (!db->Execute(L"UPDATE ProjectInfo SET parmvalue = ? WHERE parmname = ?", {name, ParmName_ProjectName}))
        return FALSE;
    // An UPDATE that matches no row still succeeds, so the changed-row count decides whether the
    // row must be inserted.
    if (db->ChangedRows() > 0)
        return TRUE;
    return db->Execute(L"INSERT INTO ProjectInfo (parmname, parmvalue, disparmname) VALUES (?, ?, '工程名称')",
                       {ParmName_ProjectName, name})
               ? TRUE
               : FALSE;
}

CString CProjectInfoOpr::GetProjectName()
{
    CString name;
    CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(ParmName_ProjectName, name);
    return name;
}
