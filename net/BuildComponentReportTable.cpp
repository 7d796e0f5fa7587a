/*
 * Fills the ComponentReport table of the report database from the project database. One grouped
 * query reads all lines first; then a single transaction creates the table and inserts a row per
 * group, so readers see the whole table or none of it. Failures are thrown as std::runtime_error,
 * which Build() in the base class catches and logs. The CREATE statement expects the old table to
 * be gone, so DropTablesIn has to run before BuildTables.
 */
#include "net/BuildComponentReportTable.h"

#include "maker/data/ConnectManager.h"
#include "maker/data/NDataModelDataSet.h"

#include <stdexcept>

void CBuildComponentReportTable::BuildTables()
{
    CConnectBase* project = CConnectManager::Instance()->GetConnectCtrl(0);
    NDataModelDataSet lines;
    // The ids of a group are joined with ";", the same separator the reverse lookup of the report
    // dialog splits them at.
    if (!project || !project->Query(lines, L"SELECT c.floorid, f.lcmc, c.comtype, c.comname, count(*) AS quantity, "
                                           L"group_concat(c.id, ';') AS ids FROM Components c "
                                           L"JOIN Floor f ON f.id = c.floorid "
                                           L"GROUP BY c.floorid, c.comtype, c.comname "
                                           L"ORDER BY f.px, c.comtype, c.comname"))
        throw std::runtime_error("the project's components cannot be read");
    CReportDBBase report(GetReportDbPath());
    CConnectBase* db = report.GetConnect();
    if (!db || !report.BeginTrans())
        throw std::runtime_error("the report database cannot be written");
    bool written = db->Execute(L"CREATE TABLE ComponentReport (line INTEGER PRIMARY KEY, floorid INTEGER, lcmc TEXT, "
                               L"comtype INTEGER, comname TEXT, quantity INTEGER, handle TEXT)");
    // Rows count from 1. The first failed statement clears written, which ends the loop before
    // another insert is tried.
    for (int row = 1; written && row <= lines.GetRowCount(); ++row) {
        const CString floor = lines.GetAsString(L"floorid", row);
        const CString comType = lines.GetAsString(L"comtype", row);
        const CString name = lines.GetAsString(L"comname", row);
        // The line column is left out, so the database numbers the rows in insertion order, which
        // is the ORDER BY above. Floor 3, type 12, name "A" and ids "7;9" get the handle
        // "3##12##A##7;9".
        written = db->Execute(L"INSERT INTO ComponentReport (floorid, lcmc, comtype, comname, quantity, handle) "
                              L"VALUES (?, ?, ?, ?, ?, ?)",
                              {lines.GetAsInt64(L"floorid", row), lines.GetAsString(L"lcmc", row),
                               lines.GetAsInt64(L"comtype", row), name, lines.GetAsInt64(L"quantity", row),
                               BuildHandle(floor, comType, name, lines.GetAsString(L"ids", row))});
    }
    // The transaction left open is rolled back when the report database closes.
    if (!written || !report.Commit())
        throw std::runtime_error("the report table cannot be written");
}

void CBuildComponentReportTable::DropTablesIn(CReportDBBase& db)
{
    if (db.GetConnect())
        db.GetConnect()->Execute(L"DROP TABLE IF EXISTS ComponentReport");
}

BOOL CBuildComponentReportTable::IsNeedBuildTablesIn(CReportDBBase&)
{
    return TRUE;
}
