/*
 * Buffers edited component parameters in memory and implements the CSLComponentManager methods
 * that work on them and on the Components table. Parameter edits go through MergeParmValues into
 * m_pending and reach ComParms only in SaveProject, while renaming and deleting a component write
 * to the database at once. Reads prefer the pending set to the stored rows. m_projectFile names
 * the database the pending sets belong to, and it is compared with the open one before they are
 * used or saved.
 */
#include "maker/project/SLComponentData.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/context/SLComponentManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"
#include "win32/Text.h"

#include <memory>

namespace
{
CSLComponentData* g_instance = nullptr;

// The set is registered with CVQMemoryManager, so code that deletes it by hand has to remove that
// entry first, as GetComParmDataSet does on a failed query.
NDataModelDataSet* NewParmSet()
{
    auto* parms = new NDataModelDataSet();
    CVQMemoryManager::AddMemoryInfo(parms, __FILE__, __LINE__);
    parms->AddField(L"parmname", NDataModelDataSet::kFieldText);
    parms->AddField(L"parmvalue", NDataModelDataSet::kFieldText);
    parms->AddField(L"DataType", NDataModelDataSet::kFieldInteger);
    return parms;
}
} // namespace

CSLComponentData* CSLComponentData::Instance()
{
    if (!g_instance)
        g_instance = new CSLComponentData();
    return g_instance;
}

void CSLComponentData::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

NDataModelDataSet* CSLComponentData::GetComParmDataSet(int comId) const
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db)
        return nullptr;
    const auto it = m_pending.find(comId);
    // Component ids can repeat between projects, so a pending set counts only when it was made on
    // the database now open.
    if (it != m_pending.end() && m_projectFile == db->GetFilePath())
    {
        // A copy goes out because the caller deletes what it gets; the pending set stays with the
        // map.
        auto* copy = new NDataModelDataSet(*it->second);
        CVQMemoryManager::AddMemoryInfo(copy, __FILE__, __LINE__);
        return copy;
    }
    NDataModelDataSet* parms = NewParmSet();
    if (!db->Query(*parms, L"SELECT parmname, parmvalue, DataType FROM ComParms WHERE comid = ? ORDER BY id", {comId}))
    {
        CVQMemoryManager::RemoveMemoryInfo(parms);
        delete parms;
        return nullptr;
    }
    return parms;
}

bool CSLComponentData::SetComParmDataSet(int comId, const NDataModelDataSet& parms)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db || !parms.HasField(L"parmname"))
        return false;
    // The first change on another project discards the pending sets of the previous one; without
    // this they would be written into the wrong database.
    if (m_projectFile != db->GetFilePath())
    {
        m_pending.clear();
        m_projectFile = db->GetFilePath();
    }
    m_pending[comId] = std::make_unique<NDataModelDataSet>(parms);
    return true;
}

void CSLComponentData::DropComParmDataSet(int comId)
{
    m_pending.erase(comId);
}

bool CSLComponentData::MergeParmValues(int comId, const NDataModelDataSet& rows)
{
    // Works on a private copy, so the pending set stays unchanged until SetComParmDataSet at the
    // end replaces it.
    const MvUniquePtr<NDataModelDataSet> parms(GetComParmDataSet(comId));
    if (!parms)
        return false;
    for (int row = 1; row <= rows.GetRowCount(); ++row)
    {
        const CString name = rows.GetAsString(L"parmname", row);
        // Rows count from 1 and a negative result means not found. When a name occurs twice in the
        // input, the second finds the row added for the first, and the later value wins.
        int at = parms->FindString(L"parmname", name);
        if (at < 0)
        {
            at = parms->InsertRow();
            parms->SetAsString(L"parmname", at, name);
            // Only names that are new get the text type; an existing parameter keeps its DataType
            // and changes its value alone.
            parms->SetAsInteger(L"DataType", at, NDataModelDataSet::kFieldText);
        }
        parms->SetAsString(L"parmvalue", at, rows.GetAsString(L"parmvalue", row));
    }
    return SetComParmDataSet(comId, *parms);
}

int CSLComponentData::SaveProject()
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db)
        return 0;
    // After this check an empty map is still saved, so the call can return 1 with no parameters
    // written.
    if (m_projectFile != db->GetFilePath())
    {
        m_pending.clear();
        m_projectFile = db->GetFilePath();
    }
    if (!db->BeginTransaction())
        return 0;
    bool ok = true;
    for (auto it = m_pending.begin(); ok && it != m_pending.end(); ++it)
    {
        const NDataModelDataSet& parms = *it->second;
        // The stored rows are replaced as a whole: a component with five stored rows and a pending
        // set of three ends up with three, and an empty pending set removes them all.
        ok = db->Execute(L"DELETE FROM ComParms WHERE comid = ?", {it->first});
        for (int row = 1; ok && row <= parms.GetRowCount(); ++row)
            ok = db->Execute(L"INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (?, ?, ?, ?)",
                             {it->first, parms.GetAsString(L"parmname", row), parms.GetAsString(L"parmvalue", row),
                              parms.GetAsInteger(L"DataType", row)});
    }
    // A save also proves the database takes writes: an empty save still touches it.
    if (ok)
        ok = db->Execute(L"INSERT INTO ProjectCode (parmname, parmvalue) VALUES ('SaveCount', '1') "
                         L"ON CONFLICT(parmname) DO UPDATE SET parmvalue = CAST(parmvalue AS INTEGER) + 1");
    if (ok && db->CommitTransaction())
    {
        // The sets are dropped only once the commit has succeeded; after a rollback they are still
        // here for another try.
        m_pending.clear();
        return 1;
    }
    db->RollbackTransaction();
    return 0;
}

int CSLComponentManager::SaveProject()
{
    return CSLComponentData::Instance()->SaveProject();
}

int CSLComponentManager::SetVectorParmDataSet(int comId, const NDataModelDataSet& parms)
{
    // Changes memory only; the values are stored by the next SaveProject.
    return CSLComponentData::Instance()->MergeParmValues(comId, parms) ? 1 : 0;
}

NDataModelDataSet* CSLComponentManager::GetComParmDataSet(int comId) const
{
    return CSLComponentData::Instance()->GetComParmDataSet(comId);
}

int CSLComponentManager::GetVectorID(int comId) const
{
    const MvUniquePtr<NDataModelDataSet> parms(GetComParmDataSet(comId));
    const int row = parms ? parms->FindString(L"parmname", L"VectorID") : -1;
    // _wtoi gives 0 for text that does not start with a number, so -1 here means that the
    // parameter or the project is missing.
    return row >= 1 ? _wtoi(parms->GetAsString(L"parmvalue", row).GetString()) : -1;
}

CString CSLComponentManager::GetVectorEntityInfo(int comId) const
{
    const MvUniquePtr<NDataModelDataSet> parms(GetComParmDataSet(comId));
    const int row = parms ? parms->FindString(L"parmname", L"VectorBuild") : -1;
    return row >= 1 ? parms->GetAsString(L"parmvalue", row) : CString();
}

int CSLComponentManager::GetComType(int comId) const
{
    CConnectBase* db = MakerProject::ProjectConnection();
    return db ? static_cast<int>(db->QueryInt(L"SELECT comtype FROM Components WHERE id = ?", {comId}, -1)) : -1;
}

int CSLComponentManager::GetFloorId(int comId) const
{
    CConnectBase* db = MakerProject::ProjectConnection();
    return db ? static_cast<int>(db->QueryInt(L"SELECT floorid FROM Components WHERE id = ?", {comId}, -1)) : -1;
}

// Deletes the component and its parameters in one transaction at once, without waiting for
// SaveProject.
int CSLComponentManager::DelComponent_ID(int comId)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db || !db->BeginTransaction())
        return 0;
    // ChangedRows has to follow the Components delete directly, as it reports on the last
    // statement. An unknown id changes 0 rows there, and the rollback then restores any parameter
    // rows already removed.
    const bool ok = db->Execute(L"DELETE FROM ComParms WHERE comid = ?", {comId}) &&
                    db->Execute(L"DELETE FROM Components WHERE id = ?", {comId}) && db->ChangedRows() == 1;
    if (!ok || !db->CommitTransaction())
    {
        db->RollbackTransaction();
        return 0;
    }
    // A pending set left behind would make the next save insert parameter rows for a component
    // that no longer exists.
    CSLComponentData::Instance()->DropComParmDataSet(comId);
    if (m_curComId == comId)
        m_curComId = -1;
    return 1;
}

CString CSLComponentManager::GetComName(int comId) const
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db || comId < 0)
        return CString();
    return db->QueryString(L"SELECT comname FROM Components WHERE id = ?", {comId});
}

int CSLComponentManager::SetComName(int comId, const CString& name)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    // GetComType doubles as the existence test, because an UPDATE that matches no row would still
    // report success.
    if (!db || name.IsEmpty() || GetComType(comId) < 0)
        return 0;
    return db->Execute(L"UPDATE Components SET comname = ? WHERE id = ?", {name, comId}) ? 1 : 0;
}
