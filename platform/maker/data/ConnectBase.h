#pragma once
// CConnectBase: one open SQLite database of the data service. Statements take their values as bound
// parameters only; no text from outside is ever spliced into SQL.

#include "base/String.h"
#include "base/WinTypes.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class NDataModelDataSet;

// A value bound to a statement parameter or read from a column.
class CDbValue
{
public:
    using Blob = std::vector<unsigned char>;

    CDbValue() = default;
    CDbValue(std::nullptr_t) {}
    CDbValue(int value) : m_value(static_cast<std::int64_t>(value)) {}
    CDbValue(std::int64_t value) : m_value(value) {}
    CDbValue(double value) : m_value(value) {}
    CDbValue(const wchar_t* value) : m_value(CString(value)) {}
    CDbValue(const CString& value) : m_value(value) {}
    CDbValue(Blob value) : m_value(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    const std::variant<std::monostate, std::int64_t, double, CString, Blob>& Value() const { return m_value; }

private:
    std::variant<std::monostate, std::int64_t, double, CString, Blob> m_value;
};

class CConnectBase
{
public:
    using Params = std::initializer_list<CDbValue>;

    enum class OpenMode
    {
        Existing, // a missing or zero-length file (what an interrupted copy leaves) is refused
        Create,   // a missing or zero-length file is a new empty database; ":memory:" is one of its own
    };

    // Opens the database file read-write; IsOpen tells whether it is a usable SQLite database.
    explicit CConnectBase(const CString& path, OpenMode mode = OpenMode::Existing);
    ~CConnectBase();
    CConnectBase(const CConnectBase&) = delete;
    CConnectBase& operator=(const CConnectBase&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    const CString& GetFilePath() const { return m_path; }
    // The reason of the last failure, for logs and messages.
    const CString& GetLastError() const { return m_lastError; }

    // One backup per connection: set by HasBakDone, read by CheckHasBakDone.
    BOOL CheckHasBakDone() const { return m_bakDone ? TRUE : FALSE; }
    void HasBakDone() { m_bakDone = true; }

    bool Execute(const wchar_t* sql, Params params = {});
    bool Execute(const wchar_t* sql, const std::vector<CDbValue>& params);
    // Runs a script of several statements with no parameters (schema creation).
    bool ExecuteScript(const char* utf8Sql);
    // Fills the data set with the query's rows; its fields are the result columns unless it already has
    // fields, in which case columns are matched to fields by name.
    bool Query(NDataModelDataSet& dataSet, const wchar_t* sql, Params params = {});
    bool Query(NDataModelDataSet& dataSet, const wchar_t* sql, const std::vector<CDbValue>& params);
    // The first column of the first row, or fallback when there is no row or the query fails.
    std::int64_t QueryInt(const wchar_t* sql, Params params = {}, std::int64_t fallback = 0);
    CString QueryString(const wchar_t* sql, Params params = {}, const CString& fallback = CString());
    std::int64_t LastInsertId() const;
    int ChangedRows() const;
    // A number that changes whenever the database may have changed through this connection (a statement
    // that writes, a rollback, a failed statement, a script) and that no other connection ever has: what
    // was read at one stamp still holds while the stamp stays.
    std::uint64_t GetChangeStamp() const { return m_changeStamp; }

    bool HasTable(const wchar_t* table);
    bool CheckIntegrity();
    // Copies this database into the file at path with SQLite's backup API, beside and renamed.
    bool BackUpTo(const CString& path);

    // A deferred transaction takes no lock until its first statement, so one that runs none costs nothing.
    bool BeginTransaction(bool deferred = false);
    bool CommitTransaction();
    bool RollbackTransaction();
    bool InTransaction() const;

private:
    // Prepared statements kept by their SQL text, so a statement run again is only reset and rebound.
    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>()(text); }
    };
    using StatementCache = std::unordered_map<std::wstring, sqlite3_stmt*, TextHash, std::equal_to<>>;
    static constexpr size_t kCachedStatements = 64;

    bool Run(const wchar_t* sql, const CDbValue* params, size_t count, NDataModelDataSet* out);
    bool Step(sqlite3_stmt* stmt, const CDbValue* params, size_t count, NDataModelDataSet* out);
    // The cached statement of the text, taken out of the cache while it runs; a new one when there is none.
    sqlite3_stmt* TakeStatement(std::wstring_view sql);
    // Reset and back into the cache (or finalized when the text is cached already, or not to be kept).
    void ReturnStatement(std::wstring_view sql, sqlite3_stmt* stmt);
    void FinalizeStatements();
    // Between statements: whether the database's commits wait for the disk follows whether it lies in a
    // staging folder's tree.
    void FollowStaging();
    void SetError(const char* what);

    sqlite3* m_db = nullptr;
    StatementCache m_statements;
    CString m_path;
    std::string m_posixPath;
    CString m_lastError;
    bool m_bakDone = false;
    std::uint64_t m_changeStamp = 0;
    bool m_bStaged = false;
};
