/*
 * Brings a project database up to the schema of the system template. UpgradeConnection walks the
 * template's tables, creates those the project lacks, adds missing columns to the others and
 * finally stamps the current version, all in one transaction. LacksTemplateSchema makes the same
 * comparison without changing anything. Only tables and columns are taken over, not the template's
 * rows or indexes. The Update without a path stamps the template itself.
 */
#include "maker/project/Update_Template.h"

#include "maker/base/VqMfcFun.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectCodeOpr.h"
#include "maker/project/UpdateInterface.h"

#include <vector>

namespace
{

// Table and column names come from the template's own schema; quoted as identifiers all the same.
CString QuoteIdentifier(const CString& name)
{
    // A quote inside a name is doubled, so a"b becomes "a""b" and stays one identifier in the SQL
    // text.
    CString quoted = name;
    quoted.Replace(L"\"", L"\"\"");
    return L"\"" + quoted + L"\"";
}

CString CurrentVersionText()
{
    CString text;
    // Gives the bare number, "3" rather than "3.0"; CheckProjectVersion accepts either form.
    text.Format(L"%d", CUpdateInterface::GetCurProjectVersion());
    return text;
}

// The rows of the template's column list (name, type, dflt_value, notnull) that the target's table lacks.
bool FindMissingColumns(CConnectBase& templ, CConnectBase& target, const CString& table,
                        NDataModelDataSet& wanted, std::vector<int>& missing, CString& error)
{
    NDataModelDataSet present;
    if (!templ.Query(wanted, L"SELECT name, type, dflt_value, \"notnull\" FROM pragma_table_info(?)", {table}) ||
        !target.Query(present, L"SELECT name FROM pragma_table_info(?)", {table}))
    {
        error = target.GetLastError();
        return false;
    }
    for (int row = 1; row <= wanted.GetRowCount(); ++row)
    {
        const CString column = wanted.GetAsString(L"name", row);
        bool found = false;
        // SQLite treats column names that differ only in case as the same, so an exact comparison
        // would try to add a column that already exists.
        for (int have = 1; have <= present.GetRowCount() && !found; ++have)
            found = present.GetAsString(L"name", have).CompareNoCase(column) == 0;
        // Holds 1-based row numbers of wanted, through which the caller finds the type and
        // default. The list is only appended to, so it must come in empty.
        if (!found)
            missing.push_back(row);
    }
    return true;
}

bool AddMissingColumns(CConnectBase& templ, CConnectBase& target, const CString& table, CString& error)
{
    NDataModelDataSet wanted;
    std::vector<int> missing;
    if (!FindMissingColumns(templ, target, table, wanted, missing, error))
        return false;
    // A failure midway leaves the earlier columns added; the rollback in UpgradeConnection takes
    // them out again.
    for (const int row : missing)
    {
        const CString column = wanted.GetAsString(L"name", row);
        CString sql = L"ALTER TABLE " + QuoteIdentifier(table) + L" ADD COLUMN " + QuoteIdentifier(column) + L" " +
                      wanted.GetAsString(L"type", row);
        // A column added to existing rows needs its default; the template's default is its own SQL text.
        if (!wanted.IsNull(L"dflt_value", row))
            sql += L" DEFAULT " + wanted.GetAsString(L"dflt_value", row);
        if (!target.Execute(sql.GetString()))
        {
            error = target.GetLastError();
            return false;
        }
    }
    return true;
}

bool QueryTemplateTables(CConnectBase& templ, NDataModelDataSet& tables)
{
    // Names starting with sqlite_ are SQLite's internal tables, which cannot be made with CREATE
    // TABLE.
    return templ.Query(tables, L"SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                               L"ORDER BY rowid");
}

} // namespace

CString CUpdate_Template::GetTemplatePath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\SysData\\project.vqdb";
}

BOOL CUpdate_Template::Update()
{
    CConnectBase templ(GetTemplatePath());
    if (!templ.IsOpen() || !templ.HasTable(L"ProjectCode"))
        return FALSE;
    CString stored;
    // The template is written only when its stored version is absent or differs from the current
    // one.
    if (CProjectCodeOpr::GetCode(templ, L"ProjectVersion", stored) && stored == CurrentVersionText())
        return TRUE;
    return CProjectCodeOpr::SetCode(templ, L"ProjectVersion", CurrentVersionText());
}

BOOL CUpdate_Template::UpgradeConnection(CConnectBase& connection, CString& error)
{
    CConnectBase templ(GetTemplatePath());
    if (!templ.IsOpen())
    {
        error = L"系统模板数据库无法打开: " + GetTemplatePath();
        return FALSE;
    }
    NDataModelDataSet tables;
    if (!QueryTemplateTables(templ, tables))
    {
        error = templ.GetLastError();
        return FALSE;
    }
    // SQLite includes CREATE TABLE and ALTER TABLE in transactions, so a failed upgrade leaves the
    // project as it was. The connection must not already be inside a transaction.
    if (!connection.BeginTransaction())
    {
        error = connection.GetLastError();
        return FALSE;
    }
    bool ok = true;
    for (int row = 1; ok && row <= tables.GetRowCount(); ++row)
    {
        const CString table = tables.GetAsString(L"name", row);
        if (!connection.HasTable(table))
        {
            // The template's own CREATE statement is run, which gives the new table its
            // constraints and defaults as well.
            ok = connection.Execute(tables.GetAsString(L"sql", row).GetString());
            if (!ok)
                error = connection.GetLastError();
        }
        else
            ok = AddMissingColumns(templ, connection, table, error);
    }
    if (ok)
    {
        // Stamped after all tables and in the same transaction, so the new version is never stored
        // beside an incomplete schema.
        ok = CProjectCodeOpr::SetCode(connection, L"ProjectVersion", CurrentVersionText());
        if (!ok)
            error = connection.GetLastError();
    }
    if (ok && connection.CommitTransaction())
        return TRUE;
    // ok is still true here only when the commit itself failed; the other failures have already
    // set their message. The text is fetched before the rollback, which is a further call on the
    // same connection.
    if (ok)
        error = connection.GetLastError();
    connection.RollbackTransaction();
    return FALSE;
}

BOOL CUpdate_Template::Update(const CString& dbPath)
{
    CConnectBase connection(dbPath);
    if (!connection.IsOpen())
        return FALSE;
    CString error;
    // The error text ends here; a caller that needs the reason has to use UpgradeConnection.
    return UpgradeConnection(connection, error);
}

bool CUpdate_Template::LacksTemplateSchema(CConnectBase& templ, CConnectBase& project)
{
    NDataModelDataSet tables;
    // A schema that cannot be read counts as lacking something, so the answer leans towards an
    // upgrade.
    if (!QueryTemplateTables(templ, tables))
        return true;
    for (int row = 1; row <= tables.GetRowCount(); ++row)
    {
        const CString table = tables.GetAsString(L"name", row);
        if (!project.HasTable(table))
            return true;
        NDataModelDataSet wanted;
        // Declared inside the loop so that each table starts with an empty list.
        std::vector<int> missing;
        CString error;
        if (!FindMissingColumns(templ, project, table, wanted, missing, error) || !missing.empty())
            return true;
    }
    return false;
}
