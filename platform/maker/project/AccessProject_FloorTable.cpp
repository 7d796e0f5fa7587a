/*
 * Reads, adds and deletes floor rows through the connection of the open project. Full reads share
 * the column list kSelect: ReadFloors puts the rows in a new set for the caller, while
 * GetFloorInfo copies one row into a struct. The remaining look-ups ask only for the columns they
 * need. Without a connection a call returns null, FALSE, -1 or a count of 0.
 */
#include "maker/project/AccessProject_FloorTable.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/data/ProjectSchema.h"
#include "maker/project/ProjectDb.h"
#include "maker/project/Project_FloorTable.h"

using Field = CProject_FloorTable::CFieldInfo;
using MakerProject::ProjectConnection;

namespace
{
constexpr const wchar_t* kSelect = MakerData::kFloorSelect;

// Takes a complete statement without parameters. A failed query frees the set and gives null, so a
// set that is returned has been filled, possibly with no rows.
NDataModelDataSet* ReadFloors(const wchar_t* sql)
{
    CConnectBase* db = ProjectConnection();
    if (!db)
        return nullptr;
    auto* rows = new CProject_FloorTable();
    CVQMemoryManager::AddMemoryInfo(rows, __FILE__, __LINE__);
    if (!db->Query(*rows, sql))
    {
        CVQMemoryManager::RemoveMemoryInfo(rows);
        delete rows;
        return nullptr;
    }
    return rows;
}
} // namespace

NDataModelDataSet* CAccessProject_FloorTable::GetSortDataSet()
{
    // The joined text is a temporary that lives until the end of this statement, so the pointer
    // stays valid throughout ReadFloors.
    return ReadFloors((CString(kSelect) + L" ORDER BY px, id").GetString());
}

NDataModelDataSet* CAccessProject_FloorTable::GetDataSet()
{
    return ReadFloors((CString(kSelect) + L" ORDER BY id").GetString());
}

int CAccessProject_FloorTable::GetRowCount()
{
    CConnectBase* db = ProjectConnection();
    return db ? static_cast<int>(db->QueryInt(L"SELECT count(*) FROM Floor", {}, 0)) : 0;
}

BOOL CAccessProject_FloorTable::GetFloorIdByFloorDwg(int& floorId, const CString& dwgFileName)
{
    CConnectBase* db = ProjectConnection();
    if (!db || dwgFileName.IsEmpty())
        return FALSE;
    // SQLite's NOCASE folds ASCII only; file names may be Chinese, so compare in code.
    CProject_FloorTable rows;
    if (!db->Query(rows, L"SELECT id, filename FROM Floor ORDER BY id"))
        return FALSE;
    // Goes through the floors by rising id, so the lowest id wins when two floors name the same
    // file; floorId is set only on a match.
    for (int row = 1; row <= rows.GetRowCount(); ++row)
    {
        if (rows.GetAsString(Field::filename, row).CompareNoCase(dwgFileName) == 0)
        {
            floorId = rows.GetAsInteger(Field::id, row);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CAccessProject_FloorTable::GetFloorIdAry(CUIntArray& ids)
{
    // Emptied before the connection is tested, so a failure leaves no old ids behind.
    ids.RemoveAll();
    CConnectBase* db = ProjectConnection();
    CProject_FloorTable rows;
    if (!db || !db->Query(rows, L"SELECT id FROM Floor ORDER BY id"))
        return FALSE;
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        ids.Add(static_cast<UINT>(rows.GetAsInteger(Field::id, row)));
    return TRUE;
}

BOOL CAccessProject_FloorTable::GetFloorDwgName(int floorId, CString& name)
{
    CConnectBase* db = ProjectConnection();
    if (!db)
        return FALSE;
    const CString found = db->QueryString(L"SELECT filename FROM Floor WHERE id = ?", {floorId});
    // Empty text means there is no drawing to name, and the caller's name then keeps its value.
    if (found.IsEmpty())
        return FALSE;
    name = found;
    return TRUE;
}

BOOL CAccessProject_FloorTable::GetFloorLCMC(int floorId, CString& name)
{
    CFloorInfo info;
    // Success depends on the floor row alone: a floor whose lcmc is empty still gives TRUE, unlike
    // GetFloorDwgName with an empty filename.
    if (!GetFloorInfo(floorId, info))
        return FALSE;
    name = info.lcmc;
    return TRUE;
}

BOOL CAccessProject_FloorTable::GetFloorInfo(int floorId, CFloorInfo& info)
{
    CConnectBase* db = ProjectConnection();
    CProject_FloorTable rows;
    // An unknown id is no query error but yields zero rows, hence the test of the row count. info
    // is filled only after both tests, so a failure leaves it unchanged.
    if (!db || !db->Query(rows, (CString(kSelect) + L" WHERE id = ?").GetString(), {floorId}) ||
        rows.GetRowCount() != 1)
        return FALSE;
    info.lcmc = rows.GetAsString(Field::lcmc, 1);
    info.cs = rows.GetAsInteger(Field::cs, 1);
    info.filename = rows.GetAsString(Field::filename, 1);
    info.cg = rows.GetAsDouble(Field::cg, 1);
    info.dbbg = rows.GetAsDouble(Field::dbbg, 1);
    info.px = rows.GetAsInteger(Field::px, 1);
    info.bzcs = rows.GetAsInteger(Field::bzcs, 1);
    return TRUE;
}

int CAccessProject_FloorTable::InsertFloor(const CFloorInfo& info)
{
    CConnectBase* db = ProjectConnection();
    if (!db || info.lcmc.IsEmpty())
        return -1;
    // The id is left out of the column list, so the database assigns it.
    if (!db->Execute(L"INSERT INTO Floor (lcmc, cs, filename, cg, dbbg, px, bzcs) VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {info.lcmc, info.cs, info.filename, info.cg, info.dbbg, info.px, info.bzcs}))
        return -1;
    // Must be read right after the insert on the same connection, since a later insert would
    // replace it.
    return static_cast<int>(db->LastInsertId());
}

BOOL CAccessProject_FloorTable::DeleteFloor(int floorId)
{
    CConnectBase* db = ProjectConnection();
    // A delete that matches no row still succeeds as SQL; the changed row count turns an unknown
    // id into FALSE.
    return db && db->Execute(L"DELETE FROM Floor WHERE id = ?", {floorId}) && db->ChangedRows() == 1;
}
