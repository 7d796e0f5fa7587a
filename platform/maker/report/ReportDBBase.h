#pragma once
// CReportDBBase: the maker's access to a report database: its default database, opened on a name at
// construction, and the transaction on it.

#include "maker/report/SqliteDataBase.h"

class CReportDBBase
{
public:
    explicit CReportDBBase(const CString& name);
    virtual ~CReportDBBase() = default;
    CReportDBBase(const CReportDBBase&) = delete;
    CReportDBBase& operator=(const CReportDBBase&) = delete;

    CSqliteDataBase* GetDefaultDB() { return &m_db; }
    // The default database's connection, or null when it did not open.
    CConnectBase* GetConnect() const { return m_db.GetConnect(); }

    BOOL BeginTrans();
    BOOL Commit();
    // Undoes the transaction in progress; nothing when there is none.
    void RollBack();

private:
    CSqliteDataBase m_db;
};
