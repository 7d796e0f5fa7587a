#include "maker/data/ConnectBase.h"

#include "maker/data/DataPath.h"
#include "maker/data/NDataModelDataSet.h"
#include "win32/Files.h"
#include "win32/StagingFolder.h"

#include <sqlite3.h>

#include <cstdio>
#include <cwctype>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Whether the statement begins with the word (given in capitals), without regard to case.
bool BeginsWith(std::wstring_view sql, std::wstring_view word)
{
    const size_t start = sql.find_first_not_of(L" \t\r\n");
    if (start == std::wstring_view::npos || sql.size() - start < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (static_cast<wchar_t>(std::towupper(sql[start + i])) != word[i])
            return false;
    return true;
}

// ATTACH and DETACH change what the names in every other statement refer to.
bool ChangesAttachedDatabases(std::wstring_view sql)
{
    return BeginsWith(sql, L"ATTACH") || BeginsWith(sql, L"DETACH");
}

// Stamps are drawn from one sequence, so a connection opened where another was never repeats its stamps.
std::uint64_t NextChangeStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}

// Whether the database may differ after the statement ran: it writes, it takes changes back, it changes
// the databases attached, or it failed (SQLite may then have rolled the transaction back).
bool MayHaveChanged(sqlite3_stmt* stmt, std::wstring_view sql, bool done)
{
    return !done || !sqlite3_stmt_readonly(stmt) || BeginsWith(sql, L"ROLLBACK") || ChangesAttachedDatabases(sql);
}

bool Bind(sqlite3_stmt* stmt, int index, const CDbValue& value)
{
    const auto& v = value.Value();
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return sqlite3_bind_int64(stmt, index, *i) == SQLITE_OK;
    if (const auto* d = std::get_if<double>(&v))
        return sqlite3_bind_double(stmt, index, *d) == SQLITE_OK;
    if (const auto* s = std::get_if<CString>(&v))
    {
        const std::string utf8 = s->ToUtf8();
        return sqlite3_bind_text(stmt, index, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    if (const auto* b = std::get_if<CDbValue::Blob>(&v))
    {
        // An empty blob is still a blob, not a null.
        static const unsigned char empty = 0;
        return sqlite3_bind_blob(stmt, index, b->empty() ? &empty : b->data(), static_cast<int>(b->size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    return sqlite3_bind_null(stmt, index) == SQLITE_OK;
}

int FieldTypeOf(sqlite3_stmt* stmt, int column)
{
    const char* declared = sqlite3_column_decltype(stmt, column);
    const std::string type = declared ? declared : "";
    auto has = [&type](const char* word) {
        std::string upper;
        for (char c : type)
            upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        return upper.find(word) != std::string::npos;
    };
    if (has("INT"))
        return NDataModelDataSet::kFieldInteger;
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return NDataModelDataSet::kFieldDouble;
    if (has("BLOB"))
        return NDataModelDataSet::kFieldBlob;
    if (type.empty())
    {
        switch (sqlite3_column_type(stmt, column))
        {
        case SQLITE_INTEGER:
            return NDataModelDataSet::kFieldInteger;
        case SQLITE_FLOAT:
            return NDataModelDataSet::kFieldDouble;
        case SQLITE_BLOB:
            return NDataModelDataSet::kFieldBlob;
        default:
            break;
        }
    }
    return NDataModelDataSet::kFieldText;
}

void StoreColumn(sqlite3_stmt* stmt, int column, NDataModelDataSet& dataSet, const CString& field, int row)
{
    switch (sqlite3_column_type(stmt, column))
    {
    case SQLITE_NULL:
        dataSet.SetNull(field, row);
        return;
    case SQLITE_INTEGER:
        dataSet.SetAsInt64(field, row, sqlite3_column_int64(stmt, column));
        return;
    case SQLITE_FLOAT:
        dataSet.SetAsDouble(field, row, sqlite3_column_double(stmt, column));
        return;
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        dataSet.SetAsBlob(field, row, std::vector<unsigned char>(bytes, bytes + size));
        return;
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        dataSet.SetAsString(field, row, CString::FromUtf8(std::string_view(text ? text : "", size)));
        return;
    }
    }
}

} // namespace

CConnectBase::CConnectBase(const CString& path, OpenMode mode) : m_path(path)
{
    const bool create = mode == OpenMode::Create;
    const std::string file = create && path == L":memory:" ? std::string(":memory:") : MakerData::ToPosixPath(path);
    struct stat st {};
    const bool missing = ::stat(file.c_str(), &st) != 0;
    // A zero-length file is what SQLite leaves of a database made and closed empty: when creating, it is one.
    const bool refused = create ? !missing && !S_ISREG(st.st_mode) : missing || !S_ISREG(st.st_mode) || st.st_size == 0;
    if (file != ":memory:" && refused)
    {
        m_lastError = CString::FromUtf8("not a database file: " + file);
        return;
    }
    sqlite3* db = nullptr;
    // Unless asked, never create: a connection to a missing file is a failure, not a new empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr) != SQLITE_OK)
    {
        m_lastError = CString::FromUtf8(db ? sqlite3_errmsg(db) : "cannot open database");
        sqlite3_close(db);
        return;
    }
    sqlite3_busy_timeout(db, 2000);
    // Reading the schema is what tells a database from any other file.
    char* message = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &message) != SQLITE_OK)
    {
        m_lastError = CString::FromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    m_db = db;
    m_changeStamp = NextChangeStamp();
    if (file != ":memory:")
        m_posixPath = file;
}

CConnectBase::~CConnectBase()
{
    FinalizeStatements();
    if (m_db)
        sqlite3_close_v2(m_db);
}

void CConnectBase::FinalizeStatements()
{
    for (auto& [text, stmt] : m_statements)
        sqlite3_finalize(stmt);
    m_statements.clear();
}

sqlite3_stmt* CConnectBase::TakeStatement(std::wstring_view sql)
{
    if (const auto found = m_statements.find(sql); found != m_statements.end())
    {
        sqlite3_stmt* stmt = found->second;
        m_statements.erase(found);
        return stmt;
    }
    const std::string utf8 = CString(sql.data(), static_cast<int>(sql.size())).ToUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, utf8.c_str(), static_cast<int>(utf8.size()), &stmt, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

void CConnectBase::ReturnStatement(std::wstring_view sql, sqlite3_stmt* stmt)
{
    // A reset statement holds no lock and no transaction open; its bound values are released.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (ChangesAttachedDatabases(sql) || m_statements.count(sql) > 0)
    {
        sqlite3_finalize(stmt);
        return;
    }
    if (m_statements.size() >= kCachedStatements)
        FinalizeStatements();
    m_statements.emplace(std::wstring(sql), stmt);
}

void CConnectBase::SetError(const char* what)
{
    std::string text = what;
    if (m_db)
        text += std::string(": ") + sqlite3_errmsg(m_db);
    m_lastError = CString::FromUtf8(text);
}

bool CConnectBase::Run(const wchar_t* sql, const CDbValue* params, size_t count, NDataModelDataSet* out)
{
    if (!m_db || !sql)
    {
        m_lastError = L"not connected";
        return false;
    }
    const std::wstring_view text(sql);
    if (sqlite3_get_autocommit(m_db))
        FollowStaging();
    // The statements kept for the databases attached so far are not kept past a change of them.
    if (ChangesAttachedDatabases(text))
        FinalizeStatements();
    sqlite3_stmt* stmt = TakeStatement(text);
    if (!stmt)
    {
        SetError("prepare");
        return false;
    }
    const bool done = Step(stmt, params, count, out);
    if (MayHaveChanged(stmt, text, done))
        m_changeStamp = NextChangeStamp();
    ReturnStatement(text, stmt);
    return done;
}

void CConnectBase::FollowStaging()
{
    // A database in a folder built aside is flushed with the folder's tree, so until then its commits
    // do not wait for the disk one by one; outside one they wait again.
    const bool staged = !m_posixPath.empty() && mvplatform::IsStaged(m_posixPath);
    if (staged == m_bStaged)
        return;
    if (sqlite3_exec(m_db, staged ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL", nullptr, nullptr,
                     nullptr) == SQLITE_OK)
        m_bStaged = staged;
}

bool CConnectBase::Step(sqlite3_stmt* stmt, const CDbValue* params, size_t count, NDataModelDataSet* out)
{
    if (static_cast<size_t>(sqlite3_bind_parameter_count(stmt)) != count)
    {
        m_lastError = L"parameter count does not match the statement";
        return false;
    }
    for (size_t i = 0; i < count; ++i)
    {
        if (!Bind(stmt, static_cast<int>(i + 1), params[i]))
        {
            SetError("bind");
            return false;
        }
    }
    std::vector<CString> fields;
    bool fieldsKnown = false;
    for (;;)
    {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            return true;
        if (rc != SQLITE_ROW)
        {
            SetError("step");
            return false;
        }
        if (!out)
            continue;
        const int columns = sqlite3_column_count(stmt);
        if (!fieldsKnown)
        {
            const bool adopt = out->GetFieldCount() == 0;
            for (int c = 0; c < columns; ++c)
            {
                const CString name = CString::FromUtf8(sqlite3_column_name(stmt, c));
                if (adopt)
                    out->AddField(name, FieldTypeOf(stmt, c));
                fields.push_back(name);
            }
            fieldsKnown = true;
        }
        const int row = out->InsertRow(0);
        for (int c = 0; c < columns; ++c)
        {
            if (out->HasField(fields[static_cast<size_t>(c)]))
                StoreColumn(stmt, c, *out, fields[static_cast<size_t>(c)], row);
        }
    }
}

bool CConnectBase::Execute(const wchar_t* sql, Params params)
{
    return Run(sql, params.begin(), params.size(), nullptr);
}

bool CConnectBase::Execute(const wchar_t* sql, const std::vector<CDbValue>& params)
{
    return Run(sql, params.data(), params.size(), nullptr);
}

bool CConnectBase::ExecuteScript(const char* utf8Sql)
{
    if (!m_db)
        return false;
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, utf8Sql, nullptr, nullptr, &message);
    m_changeStamp = NextChangeStamp();
    if (rc != SQLITE_OK)
    {
        m_lastError = CString::FromUtf8(message ? message : "script failed");
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool CConnectBase::Query(NDataModelDataSet& dataSet, const wchar_t* sql, Params params)
{
    return Run(sql, params.begin(), params.size(), &dataSet);
}

bool CConnectBase::Query(NDataModelDataSet& dataSet, const wchar_t* sql, const std::vector<CDbValue>& params)
{
    return Run(sql, params.data(), params.size(), &dataSet);
}

std::int64_t CConnectBase::QueryInt(const wchar_t* sql, Params params, std::int64_t fallback)
{
    NDataModelDataSet rows;
    if (!Query(rows, sql, params) || rows.GetRowCount() < 1 || rows.GetFieldCount() < 1 ||
        rows.IsNull(rows.GetFieldName(0), 1))
        return fallback;
    return rows.GetAsInt64(rows.GetFieldName(0), 1);
}

CString CConnectBase::QueryString(const wchar_t* sql, Params params, const CString& fallback)
{
    NDataModelDataSet rows;
    if (!Query(rows, sql, params) || rows.GetRowCount() < 1 || rows.GetFieldCount() < 1 ||
        rows.IsNull(rows.GetFieldName(0), 1))
        return fallback;
    return rows.GetAsString(rows.GetFieldName(0), 1);
}

std::int64_t CConnectBase::LastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int CConnectBase::ChangedRows() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool CConnectBase::HasTable(const wchar_t* table)
{
    return QueryInt(L"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                    {CString(table)}) > 0;
}

bool CConnectBase::CheckIntegrity()
{
    NDataModelDataSet rows;
    if (!Query(rows, L"PRAGMA integrity_check"))
        return false;
    return rows.GetRowCount() == 1 && rows.GetAsString(rows.GetFieldName(0), 1) == L"ok";
}

bool CConnectBase::BackUpTo(const CString& path)
{
    if (!m_db)
        return false;
    const std::string target = MakerData::ToPosixPath(path);
    const std::string beside = mvplatform::TempPathBeside(target);
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(beside.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    {
        m_lastError = CString::FromUtf8("cannot create " + beside);
        sqlite3_close(copy);
        return false;
    }
    // The copy is flushed whole before it takes the backup's name, so its own commit needs neither a
    // journal nor a wait for the disk.
    sqlite3_exec(copy, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    bool ok = false;
    if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", m_db, "main"))
    {
        ok = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    if (!ok)
        m_lastError = CString::FromUtf8(sqlite3_errmsg(copy));
    // The copy is complete and closed (hence on disk) before it takes the backup's name.
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    if (ok && !MakerData::FlushFile(beside))
        ok = false;
    if (!ok || std::rename(beside.c_str(), target.c_str()) != 0)
    {
        std::remove(beside.c_str());
        if (ok)
            m_lastError = CString::FromUtf8("cannot rename to " + target);
        return false;
    }
    return true;
}

bool CConnectBase::BeginTransaction(bool deferred)
{
    return Execute(deferred ? L"BEGIN DEFERRED" : L"BEGIN IMMEDIATE");
}

bool CConnectBase::CommitTransaction()
{
    return Execute(L"COMMIT");
}

bool CConnectBase::RollbackTransaction()
{
    return Execute(L"ROLLBACK");
}

bool CConnectBase::InTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}
