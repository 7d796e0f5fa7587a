#pragma once
// CConnectManager: the data service's numbered connection slots. Each slot holds at most one open
// database; slot 0 is the open project's database, the others are system and atlas databases.

#include "base/String.h"
#include "base/WinTypes.h"

#include <array>
#include <memory>

class CConnectBase;

class CConnectManager
{
public:
    static constexpr int kSlotCount = 16;
    static constexpr int kProjectSlot = 0;

    static CConnectManager* Instance();
    // Closes every slot and drops the singleton; the next Instance starts empty.
    static void Release();

    // Opens the SQLite file at path on the slot, replacing what the slot held. A missing or empty file, or
    // one that is not a database, fails and leaves the slot empty.
    BOOL ConnectDataBase(int slot, const CString& path);
    // Creates a database file at path from a schema script, written beside and renamed into place;
    // an existing file is never replaced.
    static BOOL CreateDataBase(const CString& path, const char* utf8Schema);
    bool DisConnectDataBase(int slot);
    void DisConnectAll();

    // The connection on the slot, or null.
    CConnectBase* GetConnectCtrl(int slot) const;

    // Folder of the slot's database file (no trailing separator); empty when the slot is free.
    CString GetFileDir(int slot) const;
    BOOL GetFileDir(CString& dir, int slot) const;
    CString GetFilePath(int slot) const;
    BOOL GetFilePath(CString& path, int slot) const;

    // The main INI file of the project the slot belongs to.
    void SetIniPath(int slot, const CString& iniPath);
    CString GetIniPath(int slot) const;

    // The project database (slot 0) passes SQLite's integrity check and holds every project table.
    bool CkeckProjectIntegrity() const;
    bool CheckIntegrity(int slot) const;

    // A consistent copy of the slot's database at path, written beside and renamed into place.
    BOOL BackUpDataBase(int slot, const CString& path) const;

private:
    CConnectManager() = default;
    ~CConnectManager();
    CConnectManager(const CConnectManager&) = delete;
    CConnectManager& operator=(const CConnectManager&) = delete;

    static bool IsValidSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

    std::array<std::unique_ptr<CConnectBase>, kSlotCount> m_slots;
    std::array<CString, kSlotCount> m_iniPaths;
};
