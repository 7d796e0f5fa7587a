// Reading and writing drawing files: SQLite databases moved in and out of memory whole, so that the
// file itself is only ever read through the host's locked handle and written beside, then renamed.

#include "arx/AcDbDatabase.h"
#include "arx/AcEditor.h"
#include "arx/DbSlot.h"
#include "win32/Error.h"
#include "win32/Files.h"
#include "win32/Sync.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

// An entity of a class this host does not know: its row is kept as read and written back unchanged.
class ProxyEntity : public AcDbEntity
{
public:
    // Gives the class its own runtime identity, so that casts and class queries tell a proxy from
    // a plain AcDbEntity.
    ACRX_DECLARE_MEMBERS(ProxyEntity)
    void mvWriteRow(mvarx::DwgRow& row) const override
    {
        // Layer and colour come from the live entity because an edit may have changed them since
        // the read. The remaining fields come from the kept row, so a type this host cannot
        // interpret survives a load and save.
        const std::wstring layer = layerName();
        const int color = colorIndex();
        row = m_row;
        row.layer = layer;
        row.color = color;
    }
    void mvReadRow(const mvarx::DwgRow& row) override
    {
        // The base class takes its share first, which makes layerName() and colorIndex() answer
        // for the proxy. The whole row is then kept for mvWriteRow.
        AcDbEntity::mvReadRow(row);
        m_row = row;
    }
    AcDbObject* mvCloneData() const override
    {
        // Cloning goes through a row instead of copying m_row, so the copy starts with the layer
        // and colour the original has now, not those it was loaded with. The caller receives a
        // plain new object.
        auto* copy = new ProxyEntity;
        mvarx::DwgRow row;
        mvWriteRow(row);
        copy->mvReadRow(row);
        return copy;
    }

private:
    // The row as last read. Its layer and color may be out of date, since mvWriteRow replaces both
    // on the way out.
    mvarx::DwgRow m_row;
};

// Defines the runtime class without a pseudo-constructor, so it cannot be created through its
// class descriptor. Build and mvCloneData create proxies with new.
ACRX_NO_CONS_DEFINE_MEMBERS(ProxyEntity, AcDbEntity)

constexpr const char* kSchema = R"sql(
CREATE TABLE header (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE layers (handle INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    color INTEGER NOT NULL DEFAULT 7, linetype TEXT NOT NULL DEFAULT 'Continuous',
    is_off INTEGER NOT NULL DEFAULT 0, is_frozen INTEGER NOT NULL DEFAULT 0, is_locked INTEGER NOT NULL DEFAULT 0);
CREATE TABLE text_styles (handle INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    font_file TEXT NOT NULL DEFAULT 'txt.shx', big_font_file TEXT NOT NULL DEFAULT '',
    text_size REAL NOT NULL DEFAULT 0);
CREATE TABLE entities (handle INTEGER PRIMARY KEY, type TEXT NOT NULL, layer TEXT NOT NULL DEFAULT '0',
    color INTEGER NOT NULL DEFAULT 256, linetype TEXT NOT NULL DEFAULT 'ByLayer',
    x1 REAL NOT NULL DEFAULT 0, y1 REAL NOT NULL DEFAULT 0, z1 REAL NOT NULL DEFAULT 0,
    x2 REAL NOT NULL DEFAULT 0, y2 REAL NOT NULL DEFAULT 0, z2 REAL NOT NULL DEFAULT 0,
    size REAL NOT NULL DEFAULT 0, text TEXT NOT NULL DEFAULT '', xdata TEXT NOT NULL DEFAULT '');
)sql";

// Handles are stored as positive 64-bit integers: every handle lies below this, and the seed (the next
// handle) at most on it. A file beyond it is damaged: its handles would wrap the counter.
constexpr Adesk::UInt64 kHandleLimit = Adesk::UInt64(1) << 63;

// The column index counts from 0, unlike the bind index of BindText. SQL NULL becomes an empty
// string. The text is converted at once because SQLite's pointer lasts only until the statement is
// stepped, reset or finalized.
std::wstring ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? CString::FromUtf8(text).str() : std::wstring();
}

void BindText(sqlite3_stmt* statement, int index, const std::wstring& text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because utf8 is gone when
    // this function returns while the statement runs later. The length is in UTF-8 bytes, not in
    // characters.
    const std::string utf8 = CString(text).ToUtf8();
    sqlite3_bind_text(statement, index, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// Owns one in-memory connection. sqlite3_close refuses to close while prepared statements are
// left, so an owner has to destroy its Statement objects before this one.
class Sqlite
{
public:
    Sqlite() { sqlite3_open(":memory:", &m_db); }
    ~Sqlite() { sqlite3_close(m_db); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    sqlite3* get() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// Owns one prepared statement. If preparation fails the pointer stays null, which sqlite3_finalize
// and sqlite3_reset both accept, so a failed Statement can be destroyed and reset like a good one.
// Check ok() before stepping it.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql)
    {
        m_ok = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return m_ok; }
    sqlite3_stmt* get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_ok = false;
};

// A row of the layers table. A negative color is possible here and means the layer is off; Build
// turns it into a positive colour and the off flag.
struct LayerRow
{
    Adesk::UInt64 handle;
    std::wstring name;
    int color;
    std::wstring linetype;
    bool off, frozen, locked;
};

struct StyleRow
{
    Adesk::UInt64 handle;
    std::wstring name;
    std::wstring font, bigFont;
    double size;
};

// The handle is kept beside the row because DwgRow is also what entities read and write
// themselves, and the handle belongs to the slot, not to the entity's data.
struct EntityRow
{
    Adesk::UInt64 handle;
    mvarx::DwgRow row;
};

// A file's content as plain values, filled by ParseDrawing and consumed by DatabaseStore::Build.
// Keeping this stage apart lets a damaged file be refused before the database is touched. An
// unknown version or a zero handseed means the header had no such entry.
struct Drawing
{
    AcDb::AcDbDwgVersion version = AcDb::kDHL_Unknown;
    Adesk::UInt64 handseed = 0;
    std::wstring clayer, textstyle;
    std::vector<LayerRow> layers;
    std::vector<StyleRow> styles;
    std::vector<EntityRow> entities;
};

// The one connection every read goes through, its statements prepared once: preparing them after a file
// is loaded parses the file's schema, and that costs more than all else a read of a small drawing does.
// Statements compiled against one file's schema only fit a file of the very same schema: the same schema
// rows (table root pages included) and the same header fields that shape the schema (cookie, format,
// text encoding). A file that differs in any of them gets the connection afresh, compiled against it.
class DrawingReader
{
public:
    static DrawingReader& Get()
    {
        static DrawingReader reader;
        return reader;
    }

    // Loads the file's bytes; false when they are no database or hold no header table.
    bool Load(const std::string& bytes)
    {
        // The size check guarantees that the header bytes compared and copied below exist;
        // anything shorter than 72 bytes is refused.
        if (bytes.size() < kHeaderEnd || !Deserialize(bytes))
            return false;
        // Tries the cached statements first. The 32 header bytes are compared before the schema
        // rows because that costs no query. When both match, the statements prepared for an
        // earlier file serve this one too.
        if (m_ready && bytes.compare(kSchemaHeader, kHeaderEnd - kSchemaHeader, m_header) == 0) {
            std::string schema;
            if (ReadSchema(schema) && schema == m_schema)
                return true;
        }
        // The cached statements do not fit, or there are none yet. Reset replaces the connection,
        // and the bytes loaded into the old one go with it, so they have to be loaded a second
        // time.
        Reset();
        if (!Deserialize(bytes))
            return false;
        m_master = std::make_unique<Statement>(
            m_db->get(), "SELECT type, name, tbl_name, rootpage, sql FROM sqlite_master ORDER BY rowid");
        m_headerRows = std::make_unique<Statement>(m_db->get(), "SELECT name, value FROM header");
        m_layers = std::make_unique<Statement>(
            m_db->get(), "SELECT handle, name, color, linetype, is_off, is_frozen, is_locked FROM layers "
                         "ORDER BY handle");
        m_styles = std::make_unique<Statement>(
            m_db->get(), "SELECT handle, name, font_file, big_font_file, text_size FROM text_styles "
                         "ORDER BY handle");
        m_entities = std::make_unique<Statement>(
            m_db->get(), "SELECT handle, type, layer, color, linetype, x1, y1, z1, x2, y2, z2, size, "
                         "text, xdata FROM entities ORDER BY handle");
        // Missing layer, style or entity tables are no failure yet. ParseDrawing can then still
        // read the version and report an unsupported one as such, instead of as a damaged file.
        if (!m_master->ok() || !m_headerRows->ok() || !ReadSchema(m_schema))
            return false;
        m_header = bytes.substr(kSchemaHeader, kHeaderEnd - kSchemaHeader);
        // A file that lacks a table leaves m_ready false, so the next Load starts afresh even if
        // its schema is the same. The header can still be read from this one.
        m_ready = TablesReady();
        return true;
    }

    // Whether the file has every table a drawing reads (the header's alone is known after Load).
    bool TablesReady() const { return m_layers && m_layers->ok() && m_styles->ok() && m_entities->ok(); }

    // Makes every statement ready for the next file.
    void End()
    {
        // A statement left in the middle of its rows keeps a read transaction open, and
        // sqlite3_deserialize would then refuse the next file as busy. Pointers may be null when
        // Load failed early. m_master is not in the list because ReadSchema resets it itself.
        for (const std::unique_ptr<Statement>* statement : {&m_headerRows, &m_layers, &m_styles, &m_entities}) {
            if (*statement)
                sqlite3_reset((*statement)->get());
        }
    }

    // The four accessors dereference their pointers unchecked. Call header() only after Load
    // returned true, and the other three only once TablesReady() is true as well.
    sqlite3_stmt* header() const { return m_headerRows->get(); }
    sqlite3_stmt* layers() const { return m_layers->get(); }
    sqlite3_stmt* styles() const { return m_styles->get(); }
    sqlite3_stmt* entities() const { return m_entities->get(); }

private:
    // The header fields from the schema cookie to the application id.
    static constexpr size_t kSchemaHeader = 40;
    // One past the last compared byte: bytes 40 to 71 are used, 32 in all.
    static constexpr size_t kHeaderEnd = 72;

    DrawingReader() { Reset(); }

    // Drops the statements before the connection they belong to is replaced; in the other order
    // the old connection could not close. m_header and m_schema may keep stale values, which
    // m_ready = false keeps from being used.
    void Reset()
    {
        m_ready = false;
        m_master.reset();
        m_headerRows.reset();
        m_layers.reset();
        m_styles.reset();
        m_entities.reset();
        m_db = std::make_unique<Sqlite>();
    }

    bool Deserialize(const std::string& bytes)
    {
        // The buffer has to come from SQLite's allocator because SQLITE_DESERIALIZE_FREEONCLOSE
        // hands it over: SQLite frees it on close, and also when the call itself fails. Freeing it
        // here would free it twice.
        auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
        if (buffer == nullptr)
            return false;
        std::memcpy(buffer, bytes.data(), bytes.size());
        return sqlite3_deserialize(m_db->get(), "main", buffer, static_cast<sqlite3_int64>(bytes.size()),
                                   static_cast<sqlite3_int64>(bytes.size()),
                                   SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK;
    }

    // The schema rows of the loaded file, one after another, each field ended by a null.
    bool ReadSchema(std::string& schema) const
    {
        // The null after each field keeps different rows from giving the same string: "ab", "c"
        // and "a", "bc" would otherwise both read "abc". A NULL column counts as an empty one.
        schema.clear();
        sqlite3_stmt* s = m_master->get();
        int stepped = SQLITE_ROW;
        while ((stepped = sqlite3_step(s)) == SQLITE_ROW) {
            for (int column = 0; column < 5; ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
                schema += text ? text : "";
                schema += '\0';
            }
            schema += '\n';
        }
        // Resets even after an error, so that m_master does not hold a read transaction open. A
        // result other than SQLITE_DONE means the rows are incomplete and must not be compared or
        // kept.
        sqlite3_reset(s);
        return stepped == SQLITE_DONE;
    }

    // Declared first so that the statements are finalized before the connection closes.
    std::unique_ptr<Sqlite> m_db;
    // m_master reads the schema rows; the others read one table each. They are replaced together
    // in Load, since they belong to one connection.
    std::unique_ptr<Statement> m_master, m_headerRows, m_layers, m_styles, m_entities;
    // The schema-shaping header bytes and the schema rows of the file the statements were prepared
    // against. They count only while m_ready is true.
    std::string m_header;
    std::string m_schema;
    bool m_ready = false;
};

// A read in progress: its statements are made ready for the next one however it ends.
class DrawingRead
{
public:
    // The lock is held for the whole life of the object because the reader's connection and
    // statements are shared by every read. The destructor body runs End() before the members go,
    // so the statements are reset while the lock is still held.
    DrawingRead() : m_lock(Mutex()), m_reader(DrawingReader::Get()) {}
    ~DrawingRead() { m_reader.End(); }
    DrawingRead(const DrawingRead&) = delete;
    DrawingRead& operator=(const DrawingRead&) = delete;
    DrawingReader* operator->() const { return &m_reader; }

private:
    // A function-level static, so one mutex serves every DrawingRead.
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    std::lock_guard<std::mutex> m_lock;
    DrawingReader& m_reader;
};

// Turns file bytes into a Drawing, checking the version before the tables so that the error
// returned tells the two cases apart. On failure the Drawing may be partly filled and should be
// dropped, as readDwgFile does.
Acad::ErrorStatus ParseDrawing(const std::string& bytes, Drawing& drawing)
{
    if (bytes.empty())
        return Acad::eFilerError;
    const DrawingRead in;
    if (!in->Load(bytes))
        return Acad::eFilerError;
    {
        sqlite3_stmt* header = in->header();
        // Names not listed here are skipped, so extra header rows do no harm. HANDSEED is
        // hexadecimal text: "1F" gives 31.
        while (sqlite3_step(header) == SQLITE_ROW) {
            const std::wstring name = ColumnText(header, 0);
            const std::wstring value = ColumnText(header, 1);
            if (name == L"ACADVER")
                drawing.version = mvarx::DwgVersionFromName(value.c_str());
            else if (name == L"HANDSEED")
                drawing.handseed = std::wcstoull(value.c_str(), nullptr, 16); // too long: the largest value
            else if (name == L"CLAYER")
                drawing.clayer = value;
            else if (name == L"TEXTSTYLE")
                drawing.textstyle = value;
        }
    }
    // Also reached when the header has no ACADVER row, since version then keeps its initial value.
    if (drawing.version == AcDb::kDHL_Unknown)
        return Acad::eInvalidDwgVersion;
    // A seed equal to the limit passes: it is the next handle, so the highest one in use can still
    // lie below. TablesReady is tested before the statements are fetched because stepping one that
    // failed to prepare is not possible.
    if (drawing.handseed > kHandleLimit || !in->TablesReady())
        return Acad::eFilerError;
    sqlite3_stmt* const layers = in->layers();
    sqlite3_stmt* const styles = in->styles();
    sqlite3_stmt* const entities = in->entities();
    // SQLite integers are signed, so a negative handle turns into a huge unsigned one: -1 becomes
    // 2^64 - 1. The limit check at the end then refuses it without a separate test for the sign.
    const auto handleOf = [](sqlite3_stmt* s) {
        return static_cast<Adesk::UInt64>(sqlite3_column_int64(s, 0));
    };
    // The column numbers here and in the next two loops follow the order of the SELECT lists in
    // DrawingReader::Load. A column added there in the middle shifts the numbers here.
    while (sqlite3_step(layers) == SQLITE_ROW) {
        sqlite3_stmt* s = layers;
        drawing.layers.push_back({handleOf(s), ColumnText(s, 1), sqlite3_column_int(s, 2), ColumnText(s, 3),
                                  sqlite3_column_int(s, 4) != 0, sqlite3_column_int(s, 5) != 0,
                                  sqlite3_column_int(s, 6) != 0});
    }
    while (sqlite3_step(styles) == SQLITE_ROW) {
        sqlite3_stmt* s = styles;
        drawing.styles.push_back(
            {handleOf(s), ColumnText(s, 1), ColumnText(s, 2), ColumnText(s, 3), sqlite3_column_double(s, 4)});
    }
    while (sqlite3_step(entities) == SQLITE_ROW) {
        sqlite3_stmt* s = entities;
        EntityRow entity;
        entity.handle = handleOf(s);
        mvarx::DwgRow& row = entity.row;
        row.type = ColumnText(s, 1);
        row.layer = ColumnText(s, 2);
        row.color = sqlite3_column_int(s, 3);
        row.linetype = ColumnText(s, 4);
        row.x1 = sqlite3_column_double(s, 5);
        row.y1 = sqlite3_column_double(s, 6);
        row.z1 = sqlite3_column_double(s, 7);
        row.x2 = sqlite3_column_double(s, 8);
        row.y2 = sqlite3_column_double(s, 9);
        row.z2 = sqlite3_column_double(s, 10);
        row.size = sqlite3_column_double(s, 11);
        row.text = ColumnText(s, 12);
        row.xdata = ColumnText(s, 13);
        drawing.entities.push_back(std::move(entity));
    }
    // One handle out of range rejects the whole file. This runs before Build, where highest + 1
    // relies on handles below the limit.
    const auto beyond = [](const auto& row) { return row.handle >= kHandleLimit; };
    if (std::any_of(drawing.layers.begin(), drawing.layers.end(), beyond) ||
        std::any_of(drawing.styles.begin(), drawing.styles.end(), beyond) ||
        std::any_of(drawing.entities.begin(), drawing.entities.end(), beyond))
        return Acad::eFilerError;
    return Acad::eOk;
}

// The one connection every write fills. Its tables are made and its statements prepared once, since that
// costs more than all else a write of a small drawing does; a write empties the tables in a transaction,
// fills them and serializes them, and one that fails rolls back. With auto-vacuum the pages of emptied rows
// leave the database, so a file never carries the drawing written before it.
class DrawingWriter
{
public:
    static DrawingWriter& Get()
    {
        static DrawingWriter writer;
        return writer;
    }

    // Opens the transaction and empties the tables. m_open is set before the deletes, so if one of
    // them fails End() still rolls back. Call it before binding any row.
    bool Begin()
    {
        if (!m_ready || !Run(m_begin->get()))
            return false;
        m_open = true;
        return std::all_of(m_clear.begin(), m_clear.end(),
                           [](const std::unique_ptr<Statement>& clear) { return Run(clear->get()); });
    }

    // Runs the statement with the values bound; it is ready again afterwards, whatever the result.
    static bool Run(sqlite3_stmt* statement)
    {
        // Suits statements that return no rows: only SQLITE_DONE counts as success. Clearing the
        // bindings keeps a value of the previous row from slipping into the next one; a forgotten
        // column would be NULL instead.
        const int stepped = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return stepped == SQLITE_DONE;
    }

    // Commits first and serializes afterwards, so the bytes show the finished state, with the
    // freed pages already gone. If COMMIT fails, m_open stays true and End() rolls back. If
    // serializing fails, the rows stay until the next Begin() deletes them.
    bool Commit(std::string& bytes)
    {
        if (!Run(m_commit->get()))
            return false;
        m_open = false;
        sqlite3_int64 size = 0;
        // With no flags set SQLite returns a copy of the database that belongs to the caller,
        // which is why it is freed with sqlite3_free after being copied into bytes.
        unsigned char* data = sqlite3_serialize(m_db.get(), "main", &size, 0);
        if (data == nullptr)
            return false;
        bytes.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
        sqlite3_free(data);
        return true;
    }

    // Ends a write that did not commit.
    void End()
    {
        // After a successful commit m_open is false and this does nothing, so DrawingWrite can
        // call it on every path.
        if (m_open)
            sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        m_open = false;
    }

    sqlite3_stmt* header() const { return m_header->get(); }
    sqlite3_stmt* layers() const { return m_layers->get(); }
    sqlite3_stmt* styles() const { return m_styles->get(); }
    sqlite3_stmt* entities() const { return m_entities->get(); }

private:
    DrawingWriter()
    {
        // Auto-vacuum has to be chosen before the first table exists; set later it would not take
        // effect without a VACUUM. If either step fails, m_ready stays false and every Begin()
        // returns false.
        if (sqlite3_exec(m_db.get(), "PRAGMA auto_vacuum = FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(m_db.get(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
            return;
        m_header = std::make_unique<Statement>(m_db.get(), "INSERT INTO header (name, value) VALUES (?, ?)");
        // These INSERTs name no columns, so the values go in by the order of kSchema: 7 for a
        // layer, 5 for a style, 14 for an entity. A column added to the schema needs another
        // placeholder here and another bind in DatabaseStore::Write.
        m_layers = std::make_unique<Statement>(m_db.get(), "INSERT INTO layers VALUES (?, ?, ?, ?, ?, ?, ?)");
        m_styles = std::make_unique<Statement>(m_db.get(), "INSERT INTO text_styles VALUES (?, ?, ?, ?, ?)");
        m_entities = std::make_unique<Statement>(
            m_db.get(), "INSERT INTO entities VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        m_begin = std::make_unique<Statement>(m_db.get(), "BEGIN");
        m_commit = std::make_unique<Statement>(m_db.get(), "COMMIT");
        const char* const tables[] = {"header", "layers", "text_styles", "entities"};
        // The table list must be as long as m_clear, which sets the loop's bound. The joined
        // string may be temporary because Statement prepares it within its constructor.
        for (size_t i = 0; i < m_clear.size(); ++i)
            m_clear[i] = std::make_unique<Statement>(m_db.get(), (std::string("DELETE FROM ") + tables[i]).c_str());
        m_ready = m_header->ok() && m_layers->ok() && m_styles->ok() && m_entities->ok() && m_begin->ok() &&
                  m_commit->ok() &&
                  std::all_of(m_clear.begin(), m_clear.end(),
                              [](const std::unique_ptr<Statement>& clear) { return clear->ok(); });
    }

    // Declared first so that the statements are finalized before the connection closes.
    Sqlite m_db;
    std::unique_ptr<Statement> m_header, m_layers, m_styles, m_entities, m_begin, m_commit;
    std::array<std::unique_ptr<Statement>, 4> m_clear;
    bool m_ready = false;
    // True between a successful BEGIN and its COMMIT or ROLLBACK.
    bool m_open = false;
};

// A write in progress: rolled back unless it committed, so the next write starts from empty tables.
class DrawingWrite
{
public:
    DrawingWrite() : m_writer(DrawingWriter::Get()) {}
    ~DrawingWrite() { m_writer.End(); }
    DrawingWrite(const DrawingWrite&) = delete;
    DrawingWrite& operator=(const DrawingWrite&) = delete;
    DrawingWriter* operator->() const { return &m_writer; }

private:
    DrawingWriter& m_writer;
};

// Translates the C runtime's sharing constants, which say what others are denied, into Windows
// flags, which say what they are allowed. _SH_DENYRD thus becomes FILE_SHARE_WRITE. Unlisted
// values let others read but not write.
DWORD ShareModeOf(int shmode)
{
    switch (shmode) {
    case _SH_DENYNO:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    case _SH_DENYRW:
        return 0;
    case _SH_DENYRD:
        return FILE_SHARE_WRITE;
    default:
        return FILE_SHARE_READ;
    }
}

// Failure is returned as null instead of INVALID_HANDLE_VALUE, because m_fileLock uses null to
// mean that no lock is held.
HANDLE LockFile(const ACHAR* fileName, DWORD shareMode)
{
    HANDLE handle = CreateFileW(fileName, GENERIC_READ, shareMode, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

bool ReadAll(HANDLE file, std::string& bytes)
{
    DWORD high = 0;
    const DWORD size = GetFileSize(file, &high);
    // 0xFFFFFFFF is how GetFileSize reports failure, and a nonzero high part means 4 GiB or more,
    // which the DWORD arithmetic below could not count. An empty file succeeds with empty bytes
    // and is refused later by ParseDrawing.
    if (size == 0xFFFFFFFFu || high != 0)
        return false;
    bytes.resize(size);
    DWORD done = 0;
    while (done < size) {
        DWORD got = 0;
        // ReadFile may deliver less than asked for, hence the loop. Getting 0 bytes before the
        // expected size means the file ended early; without that test the loop would not end.
        if (!ReadFile(file, bytes.data() + done, size - done, &got, nullptr) || got == 0)
            return false;
        done += got;
    }
    return true;
}

// Replaces the extension, or adds one if there is none. The dot has to come after the last slash:
// "plan.dwg" gives "plan.bak", but "jobs.old/plan" gives "jobs.old/plan.bak" because its dot
// belongs to the folder.
std::wstring BackupName(const std::wstring& fileName)
{
    const size_t slash = fileName.find_last_of(L"/\\");
    const size_t dot = fileName.find_last_of(L'.');
    const bool hasExtension = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
    return (hasExtension ? fileName.substr(0, dot) : fileName) + L".bak";
}

} // namespace

namespace mvarx {

// Converts between a Drawing or file bytes and the objects of a database. It keeps no state and
// works directly on the database's slots and its current layer and style ids.
class DatabaseStore
{
public:
    static void Build(AcDbDatabase& db, const Drawing& drawing);
    static Acad::ErrorStatus Write(AcDbDatabase& db, AcDb::AcDbDwgVersion version, std::string& bytes);
};

// Replaces the whole content of the database. There is no way back after clear(), so call it only
// with a Drawing that ParseDrawing accepted. Layers and styles come before the entities, which
// refer to layers by name.
void DatabaseStore::Build(AcDbDatabase& db, const Drawing& drawing)
{
    db.clear();
    db.buildDefault();

    // File handles are kept where they are usable; the others get fresh ones above every kept handle.
    std::set<Adesk::UInt64> used;
    std::set<Adesk::UInt64> kept;
    // Layers, styles and entities share one handle space. A handle met twice is dropped from kept
    // for all its holders, while used remembers it so that a third holder cannot bring it back.
    // Handles 32, 32 and 40 leave kept = {40} and used = {32, 40}. Values below 16 are not kept.
    const auto consider = [&](Adesk::UInt64 handle) {
        if (handle >= 16 && !used.insert(handle).second)
            kept.erase(handle);
        else if (handle >= 16)
            kept.insert(handle);
    };
    for (const auto& layer : drawing.layers)
        consider(layer.handle);
    for (const auto& style : drawing.styles)
        consider(style.handle);
    for (const auto& entity : drawing.entities)
        consider(entity.handle);
    Adesk::UInt64 highest = used.empty() ? 15 : *used.rbegin();
    // Raises the counter above every handle in the file before any object is added, so a handle
    // handed out during loading cannot equal a kept one that is placed later. With no usable
    // handles highest is 15 and the result is at least 16.
    db.m_handseed = std::max({db.m_handseed, highest + 1, drawing.handseed});
    std::set<Adesk::UInt64> assigned;
    // Call it after the object was added, since the slot comes into being with the add. Objects
    // whose handle is not kept, including those passed 0, stay with the one the counter gave them.
    const auto placeHandle = [&](AcDbObjectId id, Adesk::UInt64 handle) {
        if (kept.count(handle) != 0 && assigned.insert(handle).second)
            id.slot()->handle = handle;
    };

    AcDbLayerTable* layers = nullptr;
    db.getLayerTable(layers, AcDb::kForWrite);
    // Builds one layer record. A colour of -3 gives colour 3 with the layer off. If the table
    // refuses the record it is still owned here and is deleted; once added it belongs to the
    // database and is closed instead.
    const auto addLayer = [&](const std::wstring& name, int color, const std::wstring& linetype, bool off,
                              bool frozen, bool locked, Adesk::UInt64 handle) {
        auto* record = new AcDbLayerTableRecord;
        record->setName(name.c_str());
        AcCmColor cmColor;
        cmColor.setColorIndex(static_cast<Adesk::UInt16>(std::abs(color)));
        record->setColor(cmColor);
        record->setLinetypeName(linetype.c_str());
        record->setIsOff(off || color < 0);
        record->setIsFrozen(frozen);
        record->setIsLocked(locked);
        AcDbObjectId id;
        if (layers->add(id, record) != Acad::eOk) {
            delete record;
            return;
        }
        placeHandle(id, handle);
        record->close();
    };
    for (const auto& layer : drawing.layers)
        addLayer(layer.name, layer.color, layer.linetype, layer.off, layer.frozen, layer.locked,
                 layer.handle);
    // Layer 0 has to exist whatever the file holds, because the current layer falls back to it
    // below.
    if (!layers->has(L"0"))
        addLayer(L"0", 7, L"Continuous", false, false, false, 0);
    // Entities may name a layer that has no row. It is created with default properties before the
    // entities are read in; the has() test stops a second entity on the same layer from adding it
    // again.
    for (const auto& entity : drawing.entities)
        if (!entity.row.layer.empty() && !layers->has(entity.row.layer.c_str()))
            addLayer(entity.row.layer, 7, L"Continuous", false, false, false, 0);
    // An empty CLAYER stands for layer 0, and layer 0 is also taken when the lookup leaves the id
    // null.
    layers->getAt(drawing.clayer.empty() ? L"0" : drawing.clayer.c_str(), db.m_clayer);
    if (db.m_clayer.isNull())
        layers->getAt(L"0", db.m_clayer);
    layers->close();

    AcDbTextStyleTable* styles = nullptr;
    db.getTextStyleTable(styles, AcDb::kForWrite);
    // Same ownership rule as for layers: delete the record when it is refused, close it when it
    // was added.
    const auto addStyle = [&](const StyleRow& style) {
        auto* record = new AcDbTextStyleTableRecord;
        record->setName(style.name.c_str());
        record->setFileName(style.font.c_str());
        record->setBigFontFileName(style.bigFont.c_str());
        record->setTextSize(style.size);
        AcDbObjectId id;
        if (styles->add(id, record) != Acad::eOk) {
            delete record;
            return;
        }
        placeHandle(id, style.handle);
        record->close();
    };
    for (const auto& style : drawing.styles)
        addStyle(style);
    // Standard plays the part for text styles that layer 0 plays for layers. Its handle of 0 means
    // the counter's value is used.
    if (!styles->has(L"Standard"))
        addStyle({0, L"Standard", L"txt.shx", L"", 0});
    styles->getAt(drawing.textstyle.empty() ? L"Standard" : drawing.textstyle.c_str(), db.m_textStyle);
    if (db.m_textStyle.isNull())
        styles->getAt(L"Standard", db.m_textStyle);
    styles->close();

    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.m_modelSpace, AcDb::kForWrite);
    for (const auto& entity : drawing.entities) {
        AcDbEntity* object = MakeEntity(entity.row.type);
        // A class unknown to MakeEntity does not lose its row: a proxy carries it to the next
        // save.
        if (object == nullptr)
            object = new ProxyEntity;
        object->mvReadRow(entity.row);
        AcDbObjectId id;
        // An entity that model space refuses is dropped and the rest of the drawing still loads.
        // placeHandle has to wait for the append to provide the id.
        if (space->appendAcDbEntity(id, object) != Acad::eOk) {
            delete object;
            continue;
        }
        placeHandle(id, entity.handle);
        object->close();
    }
    space->close();

    // The records above took counter values they then gave up for their own handles; the next handle is
    // the one above every handle held.
    Adesk::UInt64 top = 15;
    for (const auto& slot : db.m_slots)
        top = std::max(top, slot->handle);
    // If the highest handle held is 40 and the file's seed was 32, the next handle is 41; with a
    // seed of 48 it is 48. Keeping the larger seed avoids reusing handles of objects that were
    // deleted in earlier sessions.
    db.m_handseed = std::max(top + 1, drawing.handseed);
}

// Fills the writer's tables from the live objects and returns them as file bytes, without touching
// the disk. Each early return lets DrawingWrite roll the transaction back, so bytes receives data
// only on success.
Acad::ErrorStatus DatabaseStore::Write(AcDbDatabase& db, AcDb::AcDbDwgVersion version, std::string& bytes)
{
    // A handle past the limit could not be read back.
    if (db.m_handseed > kHandleLimit)
        return Acad::eFilerError;
    const DrawingWrite out;
    if (!out->Begin())
        return Acad::eFilerError;
    // A null id gives an empty name, which Build reads back as layer 0 or Standard.
    const auto nameOf = [](AcDbObjectId id) {
        const auto* record = id.slot() ? AcDbSymbolTableRecord::cast(id.slot()->object.get()) : nullptr;
        return std::wstring(record ? record->name() : L"");
    };
    {
        // A 64-bit value takes at most 16 hexadecimal digits, so 32 characters suffice.
        // ParseDrawing reads it with base 16, and the two have to stay in step.
        wchar_t seed[32];
        std::swprintf(seed, 32, L"%llX", static_cast<unsigned long long>(db.m_handseed));
        const std::pair<const wchar_t*, std::wstring> values[] = {
            {L"ACADVER", mvarx::DwgVersionName(version)},
            {L"HANDSEED", seed},
            {L"CLAYER", nameOf(db.m_clayer)},
            {L"TEXTSTYLE", nameOf(db.m_textStyle)}};
        for (const auto& [name, value] : values) {
            BindText(out->header(), 1, name);
            BindText(out->header(), 2, value);
            if (!DrawingWriter::Run(out->header()))
                return Acad::eFilerError;
        }
    }
    // Leaves out erased records, which still have slots but do not belong in the file. It reads
    // the table object through its slot without opening it.
    const auto recordsOf = [](AcDbObjectId tableId) {
        std::vector<AcDbObjectId> live;
        const auto* table = AcDbSymbolTable::cast(tableId.slot()->object.get());
        for (const AcDbObjectId& id : table->mvRecordIds())
            if (!id.isErased())
                live.push_back(id);
        return live;
    };
    for (const AcDbObjectId& id : recordsOf(db.m_layerTable)) {
        const auto* layer = AcDbLayerTableRecord::cast(id.slot()->object.get());
        sqlite3_stmt* s = out->layers();
        sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(id.slot()->handle));
        BindText(s, 2, layer->name());
        // The off state goes into its own column, so the colour is written without the negative
        // sign that Build also understands.
        sqlite3_bind_int(s, 3, layer->color().colorIndex());
        BindText(s, 4, layer->linetypeName());
        sqlite3_bind_int(s, 5, layer->isOff());
        sqlite3_bind_int(s, 6, layer->isFrozen());
        sqlite3_bind_int(s, 7, layer->isLocked());
        if (!DrawingWriter::Run(s))
            return Acad::eFilerError;
    }
    for (const AcDbObjectId& id : recordsOf(db.m_textStyleTable)) {
        const auto* style = AcDbTextStyleTableRecord::cast(id.slot()->object.get());
        const ACHAR* font = nullptr;
        const ACHAR* bigFont = nullptr;
        style->fileName(font);
        style->bigFontFileName(bigFont);
        sqlite3_stmt* s = out->styles();
        sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(id.slot()->handle));
        BindText(s, 2, style->name());
        BindText(s, 3, font);
        BindText(s, 4, bigFont);
        sqlite3_bind_double(s, 5, style->textSize());
        if (!DrawingWriter::Run(s))
            return Acad::eFilerError;
    }
    const auto* space = AcDbBlockTableRecord::cast(db.m_modelSpace.slot()->object.get());
    for (const AcDbObjectId& id : space->mvEntityIds()) {
        if (id.isErased())
            continue;
        mvarx::DwgRow row;
        // The virtual call lets each class fill in its own row; a ProxyEntity gives back the one
        // it was read from.
        id.slot()->object->mvWriteRow(row);
        sqlite3_stmt* s = out->entities();
        sqlite3_bind_int64(s, 1, static_cast<sqlite3_int64>(id.slot()->handle));
        BindText(s, 2, row.type);
        BindText(s, 3, row.layer);
        sqlite3_bind_int(s, 4, row.color);
        BindText(s, 5, row.linetype);
        // The order must match the schema columns from x1 to size. Index i binds parameter 6 + i,
        // so x1 goes to 6 and size to 12, which leaves 13 and 14 for text and xdata.
        const double values[] = {row.x1, row.y1, row.z1, row.x2, row.y2, row.z2, row.size};
        for (int i = 0; i < 7; ++i)
            sqlite3_bind_double(s, 6 + i, values[i]);
        BindText(s, 13, row.text);
        BindText(s, 14, row.xdata);
        if (!DrawingWriter::Run(s))
            return Acad::eFilerError;
    }
    return out->Commit(bytes) ? Acad::eOk : Acad::eFilerError;
}

} // namespace mvarx

// Reads and checks the file completely before changing anything, so a failed read leaves this
// database with its old content, name and lock. On success the open handle is kept as the lock on
// the file.
Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int shmode, bool bAllowCPConversion,
                                            const wchar_t* wszPassword)
{
    if (fileName == nullptr || *fileName == 0)
        return Acad::eInvalidInput;
    HANDLE file = CreateFileW(fileName, GENERIC_READ, ShareModeOf(shmode), nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Taken right away, before another call can overwrite it.
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return Acad::eFileNotFound;
        return error == ERROR_SHARING_VIOLATION ? Acad::eFileSharingViolation : Acad::eFileAccessErr;
    }
    std::string bytes;
    Drawing drawing;
    Acad::ErrorStatus es = ReadAll(file, bytes) ? ParseDrawing(bytes, drawing) : Acad::eFilerError;
    if (es != Acad::eOk) {
        // Ownership of the handle passes to m_fileLock only on success, so this path has to close
        // it.
        CloseHandle(file);
        return es;
    }
    mvarx::DatabaseStore::Build(*this, drawing);
    // Build opens tables for writing, yet a drawing just read has no unsaved changes, so the flag
    // is cleared after it.
    acdbSetDbmod(this, 0);
    // Releases the lock on the file read before, if any; overwriting m_fileLock without this would
    // leak its handle.
    closeInput(true);
    m_fileLock = file;
    m_fileName = fileName;
    m_originalVersion = drawing.version;
    return Acad::eOk;
}

// Can be called repeatedly: the pointer is cleared after closing, so the handle is not closed
// twice. With closeFile false nothing happens. The name is kept, which lets save() still find its
// target.
Acad::ErrorStatus AcDbDatabase::closeInput(bool closeFile)
{
    if (closeFile && m_fileLock != nullptr) {
        CloseHandle(m_fileLock);
        m_fileLock = nullptr;
    }
    return Acad::eOk;
}

// Cuts the tie to the file but keeps the drawing. Until a name is set again, save() returns
// eNoDatabase.
void AcDbDatabase::mvForgetFile()
{
    closeInput(true);
    m_fileName.clear();
}

bool AcDbDatabase::mvHoldsFileLock() const
{
    return m_fileLock != nullptr;
}

// The short form always makes a backup and writes the current version.
Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, const SecurityParams* pSecParams)
{
    return saveAs(fileName, true, AcDb::kDHL_CURRENT, pSecParams);
}

// Builds the complete file in memory first, so a drawing that cannot be written leaves the disk
// and the lock as they were. Then come the sharing check, the backup, the replacement and, last,
// the new name and lock.
Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool bBakAndRename, AcDb::AcDbDwgVersion dwgVer,
                                       const SecurityParams* pSecParams)
{
    if (fileName == nullptr || *fileName == 0)
        return Acad::eInvalidInput;
    if (*mvarx::DwgVersionName(dwgVer) == 0)
        return Acad::eInvalidDwgVersion;
    std::string bytes;
    Acad::ErrorStatus es = mvarx::DatabaseStore::Write(*this, dwgVer, bytes);
    if (es != Acad::eOk)
        return es;

    // Compares converted paths instead of the given strings, so two spellings that convert to the
    // same path are recognised as the file already held.
    const std::string target = mvplatform::ToPosixPath(fileName);
    const bool ownFile = m_fileLock != nullptr && mvplatform::ToPosixPath(m_fileName.c_str()) == target;
    // The check is skipped for the own file, whose lock is held by this very database.
    if (!ownFile && mvplatform::IsFileInUse(fileName))
        return Acad::eFileSharingViolation;
    // The lock is given up before the file is copied and replaced. From here on every failure has
    // to call restoreLock, or the drawing would stay open without one.
    if (ownFile)
        closeInput(true);
    // Does nothing when saving under another name, since the lock on the current file was not
    // released in that case.
    const auto restoreLock = [&] {
        if (ownFile)
            m_fileLock = LockFile(m_fileName.c_str(), FILE_SHARE_READ);
    };
    // A backup is made only if the target exists, and FALSE lets it replace an older one. It is a
    // copy, so the original stays in place until the new file is complete. If the copy fails, the
    // save stops before the target is changed.
    if (bBakAndRename && GetFileAttributesW(fileName) != INVALID_FILE_ATTRIBUTES &&
        !CopyFileW(fileName, BackupName(fileName).c_str(), FALSE)) {
        restoreLock();
        return Acad::eFileAccessErr;
    }
    if (!mvplatform::WriteFileAtomically(target, bytes)) {
        // Has to be read before restoreLock, whose CreateFileW call may change the last error.
        const DWORD error = GetLastError();
        restoreLock();
        return error == ERROR_SHARING_VIOLATION ? Acad::eFileSharingViolation : Acad::eFileAccessErr;
    }
    // After a save under a new name this releases the old file; for the own file the lock is
    // already gone.
    closeInput(true);
    // save() passes the buffer of m_fileName itself as fileName, so m_fileName must not be cleared
    // or changed before this point.
    m_fileName = fileName;
    m_fileLock = LockFile(fileName, FILE_SHARE_READ);
    m_lastSavedVersion = dwgVer;
    acdbSetDbmod(this, 0);
    // Fired last, so that listeners find the new name, lock and version in place and the drawing
    // marked as unmodified. There may be no editor, in which case nobody is told.
    if (AcEditor* editor = acedEditor)
        editor->fireSaveComplete(this, fileName);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::save()
{
    if (m_fileName.empty())
        return Acad::eNoDatabase;
    // The version of the last save wins over the one read from the file, so a drawing saved in a
    // chosen version keeps it on later saves.
    const AcDb::AcDbDwgVersion version =
        m_lastSavedVersion != AcDb::kDHL_Unknown ? m_lastSavedVersion : m_originalVersion;
    return saveAs(m_fileName.c_str(), true, version);
}

// Hands out the internal buffer, which the caller must not free and should copy if it is needed
// after the next read, save or mvForgetFile. Without a file the string is empty, not null.
Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& pOutput) const
{
    pOutput = m_fileName.c_str();
    return Acad::eOk;
}
