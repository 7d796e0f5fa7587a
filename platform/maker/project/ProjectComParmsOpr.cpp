/*
 * Moves a component's parameters between the ComParms table and data sets in memory. A set can be
 * read from any connection slot, merged into another by parameter name, and written back to the
 * open project only. The merge touches no database, so its result lasts only once it is saved.
 */
#include "maker/project/ProjectComParmsOpr.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"

#include <memory>

namespace
{
constexpr const wchar_t* kName = L"parmname";
constexpr const wchar_t* kValue = L"parmvalue";
constexpr const wchar_t* kDataType = CSysComParamsSetTable::CFieldInfo::DataType;
} // namespace

NDataModelDataSet* CProjectComParmsOpr::GetComParmsSetExtern(int comId, int, const CString&, int slot)
{
    CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(slot);
    if (!db)
        return nullptr;
    auto parms = std::make_unique<NDataModelDataSet>();
    parms->AddField(kName, NDataModelDataSet::kFieldText);
    parms->AddField(kValue, NDataModelDataSet::kFieldText);
    parms->AddField(kDataType, NDataModelDataSet::kFieldInteger);
    if (!db->Query(*parms, L"SELECT parmname, parmvalue, DataType FROM ComParms WHERE comid = ? ORDER BY id", {comId}))
        return nullptr;
    // Registered only after the query succeeded: on the earlier return the unique_ptr deletes a
    // set the tracker has never seen.
    CVQMemoryManager::AddMemoryInfo(parms.get(), __FILE__, __LINE__);
    return parms.release();
}

void CProjectComParmsOpr::SynComParmDataSet(const NDataModelDataSet& source, NDataModelDataSet& target)
{
    for (int r = 1; r <= source.GetRowCount(); ++r) {
        const CString name = source.GetAsString(kName, r);
        int row = target.FindString(kName, name);
        // Merging B=2, C=3 into A=1, B=1 keeps A=1, changes B to 2 and adds a row for C=3.
        if (row < 0) {
            row = target.InsertRow(0);
            target.SetAsString(kName, row, name);
        }
        target.SetAsString(kValue, row, source.GetAsString(kValue, r));
        target.SetAsInteger(kDataType, row, source.GetAsInteger(kDataType, r));
    }
}

BOOL CProjectComParmsOpr::SaveComParmDataSet(int comId, const NDataModelDataSet& parms)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    // Checked before the delete, so a set without the name field cannot wipe the stored
    // parameters. A set that has the field but no rows does clear them.
    if (!db || !parms.HasField(kName))
        return FALSE;
    const bool own = !db->InTransaction();
    if (own && !db->BeginTransaction())
        return FALSE;
    // Deleting first makes parameters that are no longer in the set disappear; the first failed
    // insert ends the loop.
    bool ok = db->Execute(L"DELETE FROM ComParms WHERE comid = ?", {comId});
    for (int r = 1; ok && r <= parms.GetRowCount(); ++r) {
        ok = db->Execute(L"INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (?, ?, ?, ?)",
                         {comId, parms.GetAsString(kName, r), parms.GetAsString(kValue, r),
                          parms.HasField(kDataType) ? parms.GetAsInteger(kDataType, r) : 15});
    }
    // In the caller's transaction a failure is only reported. The old rows may already be deleted
    // by then, so the caller must roll back.
    if (!own)
        return ok ? TRUE : FALSE;
    if (ok && db->CommitTransaction())
        return TRUE;
    // Also reached when the commit itself fails, so that the transaction does not stay open on the
    // connection.
    db->RollbackTransaction();
    return FALSE;
}
