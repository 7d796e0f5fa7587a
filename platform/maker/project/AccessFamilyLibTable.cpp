/*
 * Reads and extends the family tables of the open project, one SQL statement a call. Each call
 * fetches the project connection anew and reports failure when there is none. The calls that
 * return a data set allocate it, fill it by a query and hand it over; the others give back plain
 * values.
 */
#include "maker/project/AccessFamilyLibTable.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"

NDataModelDataSet* CAccessFamilyLibTable::GetDataSet()
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db)
        return nullptr;
    NDataModelDataSet* rows = MV_NEW(NDataModelDataSet);
    if (!db->Query(*rows, L"SELECT id, level, Nodename, IsFolder, ImgPath, ImgData, ParentId, iComtype, FilePath, "
                          L"ReMark FROM FamilyLib ORDER BY rowid"))
        MvDelete(rows);
    // Also reached after a failed query, so this return relies on MvDelete having reset rows to
    // null.
    return rows;
}

NDataModelDataSet* CAccessFamilyLibComid::GetDataSetByDbId(int recordId)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db)
        return nullptr;
    NDataModelDataSet* rows = MV_NEW(NDataModelDataSet);
    if (!db->Query(*rows, L"SELECT Comid FROM FamilyLibComid WHERE FamilyLibId = ? ORDER BY id", {recordId}))
        MvDelete(rows);
    return rows;
}

BOOL CAccessFamilyLibComid::FindComid(int recordId)
{
    int comId = -1;
    // comId only receives the answer and is dropped; the caller learns just whether a link exists.
    return GetFirstComid(recordId, comId);
}

BOOL CAccessFamilyLibComid::FindComid(int recordId, int comId)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    return db && db->QueryInt(L"SELECT count(*) FROM FamilyLibComid WHERE FamilyLibId = ? AND Comid = ?",
                              {recordId, comId}, 0) > 0;
}

BOOL CAccessFamilyLibComid::GetFirstComid(int recordId, int& comId)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db)
        return FALSE;
    // The default of -1 marks "no row", so a negative Comid in the table would read as none too.
    const std::int64_t found =
        db->QueryInt(L"SELECT Comid FROM FamilyLibComid WHERE FamilyLibId = ? ORDER BY id LIMIT 1", {recordId}, -1);
    if (found < 0)
        return FALSE;
    comId = static_cast<int>(found);
    return TRUE;
}

BOOL CAccessFamilyLibComid::InsertNewRecord(int recordId, int comId)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    // No look-up of an existing pair is made here; FindComid with both ids answers that
    // beforehand.
    return db && db->Execute(L"INSERT INTO FamilyLibComid (FamilyLibId, Comid) VALUES (?, ?)", {recordId, comId});
}

int CAccessFamilyLibRelVectorTable::GetVectorId(int recordId)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db)
        return -1;
    // With several rows for one family, the one with the lowest id counts.
    return static_cast<int>(
        db->QueryInt(L"SELECT VectorID FROM FamilyLibRelVector WHERE FamilyLibId = ? ORDER BY id LIMIT 1", {recordId}, -1));
}
