#pragma once
// CSqliteDataBase: one database of the maker's report library, an SQLite file opened by name and made
// when it is missing; ":memory:" names a database of its own that lives as long as it is open.

#include "maker/data/ConnectBase.h"

#include <memory>

class CSqliteDataBase
{
public:
    CSqliteDataBase() = default;
    explicit CSqliteDataBase(const CString& name) { Open(name); }

    // Closes what was open, then opens the named database; FALSE (and closed) when it is not usable.
    BOOL Open(const CString& name);
    // Closing with a transaction still open rolls it back: nothing half-written stays.
    void Close();
    BOOL IsOpen() const { return m_connect != nullptr; }
    const CString& GetName() const { return m_name; }
    // The reason the last open failed.
    const CString& GetLastError() const { return m_lastError; }
    // The open connection, or null.
    CConnectBase* GetConnect() const { return m_connect.get(); }

private:
    std::unique_ptr<CConnectBase> m_connect;
    CString m_name;
    CString m_lastError;
};
