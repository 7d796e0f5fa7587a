/*
 * Loads the VectorGraph rows from the system database into a data set and writes edited drawing
 * bytes back. Both directions use the connection in slot 2, and VectorIndex is the key that ties a
 * data set row to its table row.
 */
#include "maker/project/AccessSysData_VectorGraphTable.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"
#include "maker/data/NDataModelDataSet.h"

namespace {

using Field = CSysVectorGraphTable::CFieldInfo;

CConnectBase* SystemConnection()
{
    return CConnectManager::Instance()->GetConnectCtrl(2);
}

} // namespace

NDataModelDataSet* CAccessSysData_VectorGraphTable::GetDataSet()
{
    CConnectBase* db = SystemConnection();
    if (!db)
        return nullptr;
    auto* rows = MV_NEW(NDataModelDataSet);
    rows->AddField(Field::VectorIndex, NDataModelDataSet::kFieldInteger);
    rows->AddField(Field::VectorInfo, NDataModelDataSet::kFieldBlob);
    if (!db->Query(*rows, L"SELECT VectorIndex, VectorInfo FROM VectorGraph ORDER BY VectorIndex"))
        MvDelete(rows);
    return rows;
}

BOOL CAccessSysData_VectorGraphTable::SaveDataSet(const NDataModelDataSet& rows)
{
    CConnectBase* db = SystemConnection();
    if (!db || !db->BeginTransaction())
        return FALSE;
    // Data set rows count from 1. Only the success of the statement is checked, so an index that
    // the table lacks updates nothing and does not end the save.
    for (int r = 1; r <= rows.GetRowCount(); ++r) {
        if (!db->Execute(L"UPDATE VectorGraph SET VectorInfo = ? WHERE VectorIndex = ?",
                         {CDbValue(rows.GetAsBlob(Field::VectorInfo, r)), rows.GetAsInteger(Field::VectorIndex, r)})) {
            db->RollbackTransaction();
            return FALSE;
        }
    }
    return db->CommitTransaction() ? TRUE : FALSE;
}
