/*
 * Answers questions about components of the open project, partly through
 * CAccessProject_ComponentsTable and partly with its own queries on the project connection.
 * Without a project the queries made here give FALSE, 0, -1, null or an empty list, depending on
 * the method.
 */
#include "maker/project/ProjectComponentsOpr.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "maker/project/ProjectDb.h"
#include "maker/project/Project_ComponentsTable.h"

using MakerProject::ProjectConnection;

int CProjectComponentsOpr::GetRowCount()
{
    return CAccessProject_ComponentsTable::GetRowCount();
}

BOOL CProjectComponentsOpr::HasSameName(const CString& name, int comType, int floorId)
{
    int id = 0;
    // The id found is dropped, since only the existence of the name matters here.
    return CAccessProject_ComponentsTable::FindComponent_ComName(name, comType, id, floorId);
}

void CProjectComponentsOpr::GetComponent_ComIDArr(int floorId, int comType, std::vector<int>& ids)
{
    // Cleared before anything can fail, so the caller never sees ids left from an earlier call.
    ids.clear();
    CConnectBase* db = ProjectConnection();
    NDataModelDataSet rows;
    if (!db || !db->Query(rows, L"SELECT id FROM Components WHERE floorid = ? AND comtype = ? ORDER BY showid, id",
                          {floorId, comType}))
        return;
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        ids.push_back(rows.GetAsInteger(L"id", row));
}

BOOL CProjectComponentsOpr::GetComponentBz(int id, CString& bz)
{
    CConnectBase* db = ProjectConnection();
    // Counting first tells a missing component, which gives FALSE and leaves bz alone, from one
    // whose mark is empty, which gives TRUE.
    if (!db || db->QueryInt(L"SELECT count(*) FROM Components WHERE id = ?", {id}, 0) != 1)
        return FALSE;
    bz = db->QueryString(L"SELECT bz FROM Components WHERE id = ?", {id});
    return TRUE;
}

int CProjectComponentsOpr::GetShowId(int id)
{
    CConnectBase* db = ProjectConnection();
    // -1 stands for no project as well as for no such component.
    return db ? static_cast<int>(db->QueryInt(L"SELECT showid FROM Components WHERE id = ?", {id}, -1)) : -1;
}

int CProjectComponentsOpr::SetComponentBz(int id, const CString& bz)
{
    CConnectBase* db = ProjectConnection();
    // An UPDATE that matches no row still succeeds, so the changed row count is what reveals an
    // unknown id.
    return db && db->Execute(L"UPDATE Components SET bz = ? WHERE id = ?", {bz, id}) && db->ChangedRows() == 1 ? 1 : 0;
}

NDataModelDataSet* CProjectComponentsOpr::GetComponent(int id)
{
    return CAccessProject_ComponentsTable::GetDataSet_ComID(id);
}

NDataModelDataSet* CProjectComponentsOpr::GetVectorParmDataSet(int id)
{
    CConnectBase* db = ProjectConnection();
    if (!db)
        return nullptr;
    auto* rows = new NDataModelDataSet();
    CVQMemoryManager::AddMemoryInfo(rows, __FILE__, __LINE__);
    rows->AddField(L"parmname", NDataModelDataSet::kFieldText);
    rows->AddField(L"parmvalue", NDataModelDataSet::kFieldText);
    rows->AddField(L"DataType", NDataModelDataSet::kFieldInteger);
    if (!db->Query(*rows, L"SELECT parmname, parmvalue, DataType FROM ComParms WHERE comid = ? ORDER BY id", {id}))
    {
        // The set was registered when it was created, so it has to leave the tracker before it is
        // deleted.
        CVQMemoryManager::RemoveMemoryInfo(rows);
        delete rows;
        return nullptr;
    }
    return rows;
}
