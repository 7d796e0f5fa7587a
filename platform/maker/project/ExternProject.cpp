/*
 * Reads another project through slot 8 and copies its components and section drawings into the
 * open project. CExternConnection fills the slot and empties it when destroyed, CExternManager
 * gives access to it and checks the schema, and the table classes fetch the connection on each
 * call. The component import goes through types, rows and parameters under one savepoint on the
 * target, so a failure at any depth undoes the whole call.
 */
#include "maker/project/ExternProject.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/ProjectDb.h"
#include "maker/project/Project_ComponentsTable.h"
#include "maker/project/VqBimComIdOpr.h"

#include <memory>

namespace
{

constexpr const wchar_t* kVersionCode = L"ProjectVersion";
// A project's own section drawings have ids above the system's.
constexpr std::int64_t kProjectVectorGraphBase = 10000000;

struct RequiredColumns
{
    const wchar_t* table;
    std::initializer_list<const wchar_t*> columns;
};

// HasProjectTables turns away a source that lacks a column listed here, so adding one narrows the
// range of projects that can be imported.
const RequiredColumns kRequired[] = {
    {L"ProjectCode", {L"parmname", L"parmvalue"}},
    {L"ProjectInfo", {L"id", L"parmname", L"parmvalue", L"disparmname"}},
    {L"Floor", {L"id", L"lcmc"}},
    {L"Components",
     {L"id", L"comname", L"floorid", L"comtype", L"volume", L"showid", L"bz", L"editmode", L"vectorparms"}},
    {L"ComParms", {L"comid", L"parmname", L"parmvalue", L"DataType"}},
};

// Shared by the whole-table readers. File and line are passed in so that the tracker records the
// method that asked rather than this helper. The set is registered and handed over only after the
// query has succeeded; until then the unique_ptr frees it.
NDataModelDataSet* QueryNew(const wchar_t* sql, const char* file, int line)
{
    CConnectBase* db = CExternManager::Connection();
    if (!db || !CExternManager::HasProjectTables())
        return nullptr;
    auto rows = std::make_unique<NDataModelDataSet>();
    if (!db->Query(*rows, sql))
        return nullptr;
    CVQMemoryManager::AddMemoryInfo(rows.get(), file, line);
    return rows.release();
}

// A savepoint works inside and outside an enclosing transaction, so one rule's copy is undone whole even
// when the caller runs several rules in one transaction.
class CSavepoint
{
public:
    explicit CSavepoint(CConnectBase& db) : m_db(db), m_open(db.Execute(L"SAVEPOINT extern_import")) {}
    ~CSavepoint()
    {
        // Still open means that Release was not reached or failed. ROLLBACK TO undoes the changes
        // but leaves the savepoint on the stack, so RELEASE has to follow to take it off.
        if (m_open) {
            m_db.Execute(L"ROLLBACK TO extern_import");
            m_db.Execute(L"RELEASE extern_import");
        }
    }
    CSavepoint(const CSavepoint&) = delete;
    CSavepoint& operator=(const CSavepoint&) = delete;

    bool IsOpen() const { return m_open; }
    bool Release()
    {
        // When RELEASE fails, m_open stays true and the destructor rolls the copy back.
        m_open = !m_db.Execute(L"RELEASE extern_import");
        return !m_open;
    }

private:
    CConnectBase& m_db;
    bool m_open;
};

// Tests for NULL first, so that a component without drawing data does not end up with an empty
// blob.
CDbValue BlobOrNull(const NDataModelDataSet& rows, int row)
{
    if (rows.IsNull(L"vectorparms", row))
        return CDbValue();
    return CDbValue(rows.GetAsBlob(L"vectorparms", row));
}

// Adds the source component's parameters to whatever targetId already has, in the source's order,
// which is why the overwrite path deletes the old rows beforehand. A failure part way leaves the
// earlier inserts in place for the caller's savepoint to undo.
bool CopyParameters(CConnectBase& source, CConnectBase& target, std::int64_t sourceId, std::int64_t targetId)
{
    NDataModelDataSet parms;
    if (!source.Query(parms, L"SELECT parmname, parmvalue, DataType FROM ComParms WHERE comid = ? ORDER BY id",
                      {sourceId}))
        return false;
    for (int r = 1; r <= parms.GetRowCount(); ++r) {
        if (!target.Execute(L"INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (?, ?, ?, ?)",
                            {targetId, parms.GetAsString(L"parmname", r), parms.GetAsString(L"parmvalue", r),
                             parms.GetAsInt64(L"DataType", r)}))
            return false;
    }
    return true;
}

// Copies one component row with its parameters. Floor, type and name together decide whether the
// component is already there. Leaving an existing one alone returns true, because a skip must not
// abort the import. Several statements are run, so the caller has to hold a savepoint.
bool ImportOne(CConnectBase& source, CConnectBase& target, const NDataModelDataSet& rows, int row,
               int targetFloorId, bool overwrite)
{
    const std::int64_t sourceId = rows.GetAsInt64(L"id", row);
    const CString name = rows.GetAsString(L"comname", row);
    const std::int64_t comType = rows.GetAsInt64(L"comtype", row);
    const std::int64_t existing = target.QueryInt(
        L"SELECT id FROM Components WHERE floorid = ? AND comtype = ? AND comname = ?",
        {targetFloorId, comType, name}, 0);
    if (existing > 0) {
        if (!overwrite)
            return true;
        // The existing row keeps its id, name and showid, so whatever refers to it by id still
        // finds it. Its parameters are replaced as a whole: one that the source lacks is gone
        // afterwards. The && chain stops at the first statement that fails.
        return target.Execute(L"UPDATE Components SET volume = ?, bz = ?, editmode = ?, vectorparms = ? WHERE id = ?",
                              {rows.GetAsInt64(L"volume", row), rows.GetAsString(L"bz", row),
                               rows.GetAsString(L"editmode", row), BlobOrNull(rows, row), existing}) &&
               target.Execute(L"DELETE FROM ComParms WHERE comid = ?", {existing}) &&
               CopyParameters(source, target, sourceId, existing);
    }
    const std::int64_t newId = CVqBimComIdOpr::GetNewComId();
    // The source's id and showid are not carried over, since the target may already use them. The
    // next showid is counted per floor and type: a highest value of 4 gives 5, and a floor with
    // none of the type gives 1.
    const std::int64_t showId = target.QueryInt(
        L"SELECT coalesce(max(showid), 0) + 1 FROM Components WHERE floorid = ? AND comtype = ?",
        {targetFloorId, comType}, 1);
    return target.Execute(L"INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz, editmode, "
                          L"vectorparms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {newId, name, targetFloorId, comType, rows.GetAsInt64(L"volume", row), showId,
                           rows.GetAsString(L"bz", row), rows.GetAsString(L"editmode", row),
                           BlobOrNull(rows, row)}) &&
           CopyParameters(source, target, sourceId, newId);
}

} // namespace

CConnectBase* CExternManager::Connection()
{
    return CConnectManager::Instance()->GetConnectCtrl(kSlot);
}

void CExternManager::ReleaseProject()
{
    CConnectManager::Instance()->DisConnectDataBase(kSlot);
}

bool CExternManager::HasProjectTables()
{
    CConnectBase* db = Connection();
    if (!db)
        return false;
    for (const RequiredColumns& required : kRequired) {
        for (const wchar_t* column : required.columns) {
            if (db->QueryInt(L"SELECT count(*) FROM pragma_table_info(?) WHERE name = ?", {required.table, column},
                             0) != 1)
                return false;
        }
    }
    return true;
}

// A failed connection does not throw; it is remembered in m_connected, so callers must ask
// IsUsable before reading. An empty path is refused without touching the slot.
CExternConnection::CExternConnection(const CString& databasePath)
    : m_connected(!databasePath.IsEmpty() &&
                  CConnectManager::Instance()->ConnectDataBase(CExternManager::kSlot, databasePath) != FALSE)
{
}

CExternConnection::~CExternConnection()
{
    // Empties the slot even when connecting failed. Two of these objects must not overlap, because
    // the first to go would disconnect the other's database.
    CExternManager::ReleaseProject();
}

bool CExternConnection::IsUsable() const
{
    return m_connected && CExternManager::HasProjectTables();
}

BOOL CExternProjectCodeTable::GetProjectCode(CString& code) const
{
    CConnectBase* db = CExternManager::Connection();
    if (!db || !CExternManager::HasProjectTables())
        return FALSE;
    NDataModelDataSet rows;
    // Exactly one version row is accepted; a missing or repeated one fails and leaves code
    // unchanged.
    if (!db->Query(rows, L"SELECT parmvalue FROM ProjectCode WHERE parmname = ?", {kVersionCode}) ||
        rows.GetRowCount() != 1)
        return FALSE;
    code = rows.GetAsString(L"parmvalue", 1);
    return TRUE;
}

NDataModelDataSet* CExternProjectInfoTable::GetDataSet() const
{
    return QueryNew(L"SELECT id, parmname, parmvalue, disparmname FROM ProjectInfo ORDER BY id", __FILE__,
                    __LINE__);
}

NDataModelDataSet* CExternFloorTable::GetDataSet() const
{
    return QueryNew(L"SELECT id, lcmc FROM Floor ORDER BY id", __FILE__, __LINE__);
}

CString CExternFloorTable::GetFloorName(int floorId) const
{
    CConnectBase* db = CExternManager::Connection();
    return db ? db->QueryString(L"SELECT lcmc FROM Floor WHERE id = ?", {floorId}) : CString();
}

BOOL CExternComponentsTable::ImportGJSX2Project_ComType(int sourceFloorId, int targetFloorId,
                                                        const CUIntArray& comTypes, BOOL overwrite) const
{
    CConnectBase* source = CExternManager::Connection();
    CConnectBase* target = MakerProject::ProjectConnection();
    if (!source || !target || !CExternManager::HasProjectTables())
        return FALSE;
    // The import does not create floors, so the target floor has to exist before any component can
    // be attached to it.
    if (target->QueryInt(L"SELECT count(*) FROM Floor WHERE id = ?", {targetFloorId}, 0) != 1)
        return FALSE;
    // From here on each early return leaves the savepoint open, and its destructor then takes back
    // what was copied so far.
    CSavepoint savepoint(*target);
    if (!savepoint.IsOpen())
        return FALSE;
    for (INT_PTR t = 0; t < comTypes.GetSize(); ++t) {
        NDataModelDataSet rows;
        // A type with no components on the source floor is no error. Sorting by showid makes added
        // components receive their new numbers in the source's order.
        if (!source->Query(rows,
                           L"SELECT id, comname, comtype, volume, showid, bz, editmode, vectorparms FROM Components "
                           L"WHERE floorid = ? AND comtype = ? ORDER BY showid, id",
                           {sourceFloorId, static_cast<std::int64_t>(comTypes[t])}))
            return FALSE;
        for (int r = 1; r <= rows.GetRowCount(); ++r) {
            // A name that occurs twice in the source, or a type listed twice, meets the copy made
            // a moment before. It is then rewritten or skipped by the overwrite rule, not added a
            // second time.
            if (!ImportOne(*source, *target, rows, r, targetFloorId, overwrite != FALSE))
                return FALSE;
        }
    }
    // Keeps the copy. Inside a caller's transaction it still depends on that transaction being
    // committed.
    return savepoint.Release() ? TRUE : FALSE;
}

CString CExternFloorTable::GetFloorDwgName(int floorId) const
{
    CConnectBase* db = CExternManager::Connection();
    return db ? db->QueryString(L"SELECT filename FROM Floor WHERE id = ?", {floorId}) : CString();
}

int CExternComponentsTable::GetFloorID(int comId) const
{
    CConnectBase* db = CExternManager::Connection();
    return db ? static_cast<int>(db->QueryInt(L"SELECT floorid FROM Components WHERE id = ?", {comId}, -1)) : -1;
}

int CExternComponentsTable::GetComType(int comId) const
{
    CConnectBase* db = CExternManager::Connection();
    return db ? static_cast<int>(db->QueryInt(L"SELECT comtype FROM Components WHERE id = ?", {comId}, -1)) : -1;
}

// Reads a row instead of a bare string, so that a component with an empty name succeeds while a
// missing one fails.
BOOL CExternComponentsTable::GetComponentName(int comId, CString& name) const
{
    CConnectBase* db = CExternManager::Connection();
    NDataModelDataSet rows;
    if (!db || !db->Query(rows, L"SELECT comname FROM Components WHERE id = ?", {comId}) || rows.GetRowCount() != 1)
        return FALSE;
    name = rows.GetAsString(L"comname", 1);
    return TRUE;
}

NDataModelDataSet* CExternComponentsTable::GetDataSet_ComID(int comId) const
{
    // Read once per component: the tables were checked when the source was accepted, and a column
    // gone since fails the query.
    CConnectBase* db = CExternManager::Connection();
    if (!db)
        return nullptr;
    // Built as the open project's component row type but returned through the base pointer. The
    // row count is not checked here, so callers must look at it to learn whether the component
    // exists.
    auto rows = std::make_unique<CProject_ComponentsTable>();
    if (!db->Query(*rows,
                   L"SELECT id, comname, floorid, comtype, volume, showid, bz, editmode, vectorparms FROM Components "
                   L"WHERE id = ?",
                   {comId}))
        return nullptr;
    CVQMemoryManager::AddMemoryInfo(rows.get(), __FILE__, __LINE__);
    return rows.release();
}

BOOL CExternVectorGraphTable::Insert2ProjectVectorGraph(int graphId, int& newId, CString& message) const
{
    CConnectBase* source = CExternManager::Connection();
    CConnectBase* target = MakerProject::ProjectConnection();
    if (!source || !target)
        return FALSE;
    NDataModelDataSet rows;
    // VectorGraph is not among the required tables, so a usable source may lack it; its presence
    // is tested before the read.
    if (!source->HasTable(L"VectorGraph") ||
        !source->Query(rows, L"SELECT vectorinfo FROM VectorGraph WHERE id = ?", {graphId}) || rows.GetRowCount() != 1) {
        message.Format(L"截面图%d在源工程中不存在", graphId);
        return FALSE;
    }
    // A project made before section drawings were kept in it gets their table with the first one.
    if (!target->Execute(L"CREATE TABLE IF NOT EXISTS VectorGraph (id INTEGER PRIMARY KEY, vectorinfo BLOB)")) {
        message = target->GetLastError();
        return FALSE;
    }
    // New ids stay above the range of the system's own drawings, as the copied ones were.
    const std::int64_t id = target->QueryInt(L"SELECT max(coalesce(max(id), 0), ?) + 1 FROM VectorGraph",
                                             {kProjectVectorGraphBase}, 0);
    // An id of 0 stands for a failed id query. An empty table gives max(0, 10000000) + 1 =
    // 10000001, and a highest id of 10000005 gives 10000006. A NULL drawing is stored as NULL, and
    // newId is set only once the row is in.
    if (id <= 0 || !target->Execute(L"INSERT INTO VectorGraph (id, vectorinfo) VALUES (?, ?)",
                                    {id, rows.IsNull(L"vectorinfo", 1) ? CDbValue()
                                                                       : CDbValue(rows.GetAsBlob(L"vectorinfo", 1))})) {
        message = target->GetLastError();
        return FALSE;
    }
    newId = static_cast<int>(id);
    return TRUE;
}
