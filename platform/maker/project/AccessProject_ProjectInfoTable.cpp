/*
 * Reads and writes the project's ProjectInfo rows through a connection fetched anew by each
 * method. Single values are found by parmname, and the mode query is built on that lookup; the
 * whole-table read returns a heap data set registered with the memory tracker.
 */
#include "maker/project/AccessProject_ProjectInfoTable.h"

#include "win32/Text.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"

using MakerProject::ProjectConnection;

BOOL CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(const CString& name, CString& value)
{
    CConnectBase* db = ProjectConnection();
    NDataModelDataSet rows;
    // Should a name occur twice, the row with the lowest id answers. On failure value keeps what
    // the caller put in it.
    if (!db || !db->Query(rows, L"SELECT parmvalue FROM ProjectInfo WHERE parmname = ? ORDER BY id LIMIT 1", {name}) ||
        rows.GetRowCount() != 1)
        return FALSE;
    value = rows.GetAsString(CFieldInfo::parmvalue, 1);
    return TRUE;
}

int CAccessProject_ProjectInfoTable::GetProjectQDMode()
{
    CString mode;
    return GetProjectInfo_ParmValue(L"QDMode", mode) ? _wtoi(mode.GetString()) : 0;
}

BOOL CAccessProject_ProjectInfoTable::SetProjectInfo_ParmValue(const CString& name, const CString& value)
{
    CConnectBase* db = ProjectConnection();
    if (!db || name.IsEmpty())
        return FALSE;
    if (!db->Execute(L"UPDATE ProjectInfo SET parmvalue = ? WHERE parmname = ?", {value, name}))
        return FALSE;
    // Zero changed rows means that no row bears the name, so one is inserted below. The count
    // belongs to the UPDATE, so no other statement may run in between.
    if (db->ChangedRows() > 0)
        return TRUE;
    return db->Execute(L"INSERT INTO ProjectInfo (parmname, parmvalue, disparmname) VALUES (?, ?, ?)", {name, value, name})
               ? TRUE
               : FALSE;
}

NDataModelDataSet* CAccessProject_ProjectInfoTable::GetDataSet()
{
    CConnectBase* db = ProjectConnection();
    if (!db)
        return nullptr;
    auto* rows = new NDataModelDataSet();
    CVQMemoryManager::AddMemoryInfo(rows, __FILE__, __LINE__);
    if (!db->Query(*rows, L"SELECT id, parmname, parmvalue, disparmname FROM ProjectInfo ORDER BY id"))
    {
        CVQMemoryManager::RemoveMemoryInfo(rows);
        delete rows;
        return nullptr;
    }
    return rows;
}
