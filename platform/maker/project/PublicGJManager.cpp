/*
 * Holds the project's public component definitions in a list that is loaded, changed in memory and
 * written back as a whole. m_loadedFrom ties the list to one project file and m_modified tells
 * whether a save has work to do. SetPublicGJ is the path for every change, imports from the
 * library included, and it reloads first when another project has been opened.
 */
#include "maker/project/PublicGJManager.h"

#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"

namespace
{
CPublicGJManager* g_instance = nullptr;
constexpr int kLibrarySlot = 7;
} // namespace

CPublicGJManager* CPublicGJManager::Instance()
{
    if (!g_instance)
        g_instance = new CPublicGJManager();
    return g_instance;
}

void CPublicGJManager::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

BOOL CPublicGJManager::LoadPublicGJInfo()
{
    // The list and the flag are reset before anything can fail, so unsaved definitions are gone
    // even when the load returns FALSE.
    m_items.clear();
    m_modified = false;
    CConnectBase* db = MakerProject::ProjectConnection();
    m_loadedFrom = db ? db->GetFilePath() : CString();
    NDataModelDataSet rows;
    if (!db || !db->Query(rows, L"SELECT gjid, comtype, name, parms FROM PublicGJInfo ORDER BY gjid"))
        return FALSE;
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        m_items.push_back({rows.GetAsInteger(L"gjid", row), rows.GetAsInteger(L"comtype", row),
                           rows.GetAsString(L"name", row), rows.GetAsString(L"parms", row)});
    return TRUE;
}

void CPublicGJManager::SetPublicGJ(const CPublicGJ& gj)
{
    // The project's own rows come first, so that the save that replaces them keeps them.
    CConnectBase* db = MakerProject::ProjectConnection();
    // Rows set for a previously open project are dropped by this load rather than carried into the
    // current one.
    if (db && m_loadedFrom != db->GetFilePath())
        LoadPublicGJInfo();
    // Has to follow the load above, which clears the flag.
    m_modified = true;
    for (CPublicGJ& item : m_items)
    {
        if (item.gjid == gj.gjid)
        {
            item = gj;
            return;
        }
    }
    m_items.push_back(gj);
}

BOOL CPublicGJManager::SavePublicGJInfo()
{
    CConnectBase* db = MakerProject::ProjectConnection();
    if (!db)
        return FALSE;
    // Nothing set since the rows were read, or rows of another project: the project's rows stand.
    if (!m_modified || m_loadedFrom != db->GetFilePath())
        return TRUE;
    if (!db->BeginTransaction())
        return FALSE;
    // All rows are deleted and inserted again; the first failing statement ends the loop, and the
    // rollback brings the deleted rows back.
    bool ok = db->Execute(L"DELETE FROM PublicGJInfo");
    for (size_t i = 0; ok && i < m_items.size(); ++i)
    {
        const CPublicGJ& gj = m_items[i];
        ok = db->Execute(L"INSERT INTO PublicGJInfo (gjid, comtype, name, parms) VALUES (?, ?, ?, ?)",
                         {gj.gjid, gj.comtype, gj.name, gj.parms});
    }
    if (ok && db->CommitTransaction())
    {
        // Cleared only after the commit, so a failed save can be repeated with the same rows.
        m_modified = false;
        return TRUE;
    }
    db->RollbackTransaction();
    return FALSE;
}

BOOL CPublicGJManager::ImportFromLibrary(int gjid)
{
    CConnectBase* library = CConnectManager::Instance()->GetConnectCtrl(kLibrarySlot);
    NDataModelDataSet rows;
    if (!library || !library->Query(rows, L"SELECT id, comtype, name, parms FROM PublicGJ WHERE id = ?", {gjid}) ||
        rows.GetRowCount() != 1)
        return FALSE;
    // The library id becomes the gjid, so importing the same definition twice replaces the first
    // copy.
    SetPublicGJ({gjid, rows.GetAsInteger(L"comtype", 1), rows.GetAsString(L"name", 1), rows.GetAsString(L"parms", 1)});
    return TRUE;
}
