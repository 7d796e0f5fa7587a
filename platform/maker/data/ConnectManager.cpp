/*
 * Keeps the service's open databases in an array of slots that owns each connection. A connection
 * enters a slot only after it has opened, so the lookups, checks and backups that go through
 * GetConnectCtrl need test only for null. The pointers handed out stay owned by the slot and end
 * with a reconnect, a disconnect or Release. Each slot's INI path is stored beside it and is
 * cleared on disconnecting, not on connecting. Creating a new database file stands apart: it uses
 * SQLite directly and touches no slot.
 */
#include "maker/data/ConnectManager.h"

#include "maker/data/ConnectBase.h"
#include "maker/data/DataPath.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/data/ProjectSchema.h"
#include "win32/Files.h"

#include <sqlite3.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
CConnectManager* g_instance = nullptr;

// The later of the two separators ends the folder: in D:\a/b.db they stand at 2 and 4, so the
// result is D:\a. A bare file name gives an empty folder.
CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind(L'\\');
    const int other = path.ReverseFind(L'/');
    const int cut = slash > other ? slash : other;
    return cut < 0 ? CString() : path.Left(cut);
}
} // namespace

CConnectManager* CConnectManager::Instance()
{
    if (!g_instance)
        g_instance = new CConnectManager();
    return g_instance;
}

void CConnectManager::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

// Defined here, where CConnectBase is complete, since the slots' unique_ptr must be able to delete
// it.
CConnectManager::~CConnectManager() = default;

BOOL CConnectManager::ConnectDataBase(int slot, const CString& path)
{
    if (!IsValidSlot(slot))
        return FALSE;
    // Closed before the new file is tried, so a failed connect leaves the slot free, not on the
    // old database.
    m_slots[static_cast<size_t>(slot)].reset();
    if (path.IsEmpty())
        return FALSE;
    auto connection = std::make_unique<CConnectBase>(path);
    if (!connection->IsOpen())
        return FALSE;
    m_slots[static_cast<size_t>(slot)] = std::move(connection);
    return TRUE;
}

bool CConnectManager::DisConnectDataBase(int slot)
{
    if (!IsValidSlot(slot))
        return false;
    auto& connection = m_slots[static_cast<size_t>(slot)];
    // An open transaction would be lost silently; refuse so the caller learns the data were not written.
    if (connection && connection->InTransaction())
        return false;
    connection.reset();
    m_iniPaths[static_cast<size_t>(slot)].Empty();
    return true;
}

void CConnectManager::DisConnectAll()
{
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        m_slots[static_cast<size_t>(slot)].reset();
        m_iniPaths[static_cast<size_t>(slot)].Empty();
    }
}

CConnectBase* CConnectManager::GetConnectCtrl(int slot) const
{
    return IsValidSlot(slot) ? m_slots[static_cast<size_t>(slot)].get() : nullptr;
}

CString CConnectManager::GetFileDir(int slot) const
{
    const CConnectBase* connection = GetConnectCtrl(slot);
    return connection ? FolderOf(connection->GetFilePath()) : CString();
}

BOOL CConnectManager::GetFileDir(CString& dir, int slot) const
{
    dir = GetFileDir(slot);
    // Tells a free slot from a path without a folder, since both give an empty dir.
    return GetConnectCtrl(slot) ? TRUE : FALSE;
}

CString CConnectManager::GetFilePath(int slot) const
{
    const CConnectBase* connection = GetConnectCtrl(slot);
    return connection ? connection->GetFilePath() : CString();
}

BOOL CConnectManager::GetFilePath(CString& path, int slot) const
{
    path = GetFilePath(slot);
    return GetConnectCtrl(slot) ? TRUE : FALSE;
}

void CConnectManager::SetIniPath(int slot, const CString& iniPath)
{
    if (IsValidSlot(slot))
        m_iniPaths[static_cast<size_t>(slot)] = iniPath;
}

CString CConnectManager::GetIniPath(int slot) const
{
    return IsValidSlot(slot) ? m_iniPaths[static_cast<size_t>(slot)] : CString();
}

bool CConnectManager::CkeckProjectIntegrity() const
{
    CConnectBase* connection = GetConnectCtrl(kProjectSlot);
    if (!connection || !connection->CheckIntegrity())
        return false;
    for (const wchar_t* table : MakerData::kProjectTables)
    {
        if (!connection->HasTable(table))
            return false;
    }
    // LIMIT 0 returns no rows but still makes SQLite resolve the select's tables and columns, so a
    // missing column fails here.
    NDataModelDataSet floors;
    return connection->Query(floors, (CString(MakerData::kFloorSelect) + L" LIMIT 0").GetString());
}

bool CConnectManager::CheckIntegrity(int slot) const
{
    CConnectBase* connection = GetConnectCtrl(slot);
    return connection && connection->CheckIntegrity();
}

BOOL CConnectManager::BackUpDataBase(int slot, const CString& path) const
{
    CConnectBase* connection = GetConnectCtrl(slot);
    return connection && !path.IsEmpty() && connection->BackUpTo(path) ? TRUE : FALSE;
}

BOOL CConnectManager::CreateDataBase(const CString& path, const char* utf8Schema)
{
    const std::string target = MakerData::ToPosixPath(path);
    struct stat st {};
    if (path.IsEmpty() || !utf8Schema || ::stat(target.c_str(), &st) == 0)
        return FALSE;
    const std::string beside = mvplatform::TempPathBeside(target);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(beside.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, utf8Schema, nullptr, nullptr, nullptr) == SQLITE_OK;
    // The close stands first so that it runs even after a failure; sqlite3_close accepts a null
    // handle.
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    // link, unlike rename, fails when the name was taken meanwhile: an existing file is never replaced.
    ok = ok && MakerData::FlushFile(beside) && ::link(beside.c_str(), target.c_str()) == 0;
    // After a successful link the data live on under the target name; after a failure this drops
    // the partial file.
    std::remove(beside.c_str());
    return ok ? TRUE : FALSE;
}
