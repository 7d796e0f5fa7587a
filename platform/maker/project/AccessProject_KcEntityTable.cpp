/*
 * Runs parameterised SQL against the project's KcEntity table, asking for the project connection
 * afresh in each call. Without a connection the two writers return FALSE and the count is 0, so a
 * count of 0 does not prove that the table is empty.
 */
#include "maker/project/AccessProject_KcEntityTable.h"

#include "maker/project/ProjectDb.h"

using MakerProject::ProjectConnection;

BOOL CAccessProject_KcEntityTable::DeleteAllKcEntity()
{
    CConnectBase* db = ProjectConnection();
    return db && db->Execute(L"DELETE FROM KcEntity") ? TRUE : FALSE;
}

BOOL CAccessProject_KcEntityTable::AddKcEntity(int comId, int floorId, const CString& handle)
{
    CConnectBase* db = ProjectConnection();
    return db && !handle.IsEmpty() &&
                   db->Execute(L"INSERT INTO KcEntity (comid, floorid, handle) VALUES (?, ?, ?)", {comId, floorId, handle})
               ? TRUE
               : FALSE;
}

int CAccessProject_KcEntityTable::GetRowCount()
{
    CConnectBase* db = ProjectConnection();
    return db ? static_cast<int>(db->QueryInt(L"SELECT count(*) FROM KcEntity", {}, 0)) : 0;
}
