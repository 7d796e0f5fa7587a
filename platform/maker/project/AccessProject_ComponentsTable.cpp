/*
 * Reads, writes, copies and deletes component rows through the connection of the open project.
 * Reads go through ReadComponents, which returns a new set with the full column list; an edited
 * set comes back through SaveDataSet, which passes each row to UpsertRow. Calls that run several
 * statements group them in a transaction and end in Finish, which commits or rolls back only when
 * the call itself opened it. New ids come from CVqBimComIdOpr.
 */
#include "maker/project/AccessProject_ComponentsTable.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/project/ProjectDb.h"
#include "maker/project/Project_ComponentsTable.h"
#include "maker/project/VqBimComIdOpr.h"

#include <set>

using Field = CProject_ComponentsTable::CFieldInfo;
using MakerProject::ProjectConnection;

namespace
{
// Holds id and each column that UpsertRow writes, so a set read with it can be saved back in full.
constexpr const wchar_t* kSelect =
    L"SELECT id, comname, floorid, comtype, volume, showid, bz, editmode, vectorparms FROM Components";

// The where text is joined to the statement as it stands, so it must begin with a space, and its
// values belong in params, one for each "?" in order.
NDataModelDataSet* ReadComponents(const CString& where, const std::vector<CDbValue>& params)
{
    CConnectBase* db = ProjectConnection();
    if (!db)
        return nullptr;
    auto* rows = new CProject_ComponentsTable();
    CVQMemoryManager::AddMemoryInfo(rows, __FILE__, __LINE__);
    if (!db->Query(*rows, (CString(kSelect) + where).GetString(), params))
    {
        // Undoes AddMemoryInfo before the delete, so that no record of a freed set remains.
        CVQMemoryManager::RemoveMemoryInfo(rows);
        delete rows;
        return nullptr;
    }
    return rows;
}

// Hands over a cell in the type of its field, so numbers are bound as numbers and not as text. A
// field the set lacks and a null cell both give an empty CDbValue.
CDbValue FieldValue(const NDataModelDataSet& set, const wchar_t* field, int row)
{
    if (!set.HasField(field) || set.IsNull(field, row))
        return CDbValue();
    switch (set.GetFieldType(set.GetFieldIndex(field)))
    {
    case NDataModelDataSet::kFieldInteger:
        return CDbValue(set.GetAsInt64(field, row));
    case NDataModelDataSet::kFieldDouble:
        return CDbValue(set.GetAsDouble(field, row));
    case NDataModelDataSet::kFieldBlob:
        return CDbValue(set.GetAsBlob(field, row));
    default:
        return CDbValue(set.GetAsString(field, row));
    }
}

// Writes one row by id; a row without an id gets a new one. A stored row keeps the values of the fields
// the set does not hold.
bool UpsertRow(CConnectBase& db, const NDataModelDataSet& set, int row, std::set<std::int64_t>* written)
{
    // A null, zero or negative id counts as none. The set is not changed, so a caller that needs
    // the new id has to read the rows again.
    std::int64_t id = set.IsNull(Field::id, row) ? 0 : set.GetAsInt64(Field::id, row);
    if (id <= 0)
        id = CVqBimComIdOpr::GetNewComId();
    static const wchar_t* const kFields[] = {Field::comname, Field::floorid, Field::comtype, Field::volume,
                                             Field::showid,  Field::bz,      Field::editmode, Field::vectorparms};
    bool ok = true;
    if (db.QueryInt(L"SELECT count(*) FROM Components WHERE id = ?", {id}, 0) == 1) {
        // "id = id" changes nothing, but it lets each field follow with a leading comma and keeps
        // the statement valid when no field is added. A set with only id and comname gives "SET id
        // = id, comname = ? WHERE id = ?" with two values.
        CString sql = L"UPDATE Components SET id = id";
        std::vector<CDbValue> values;
        for (const wchar_t* field : kFields) {
            if (!set.HasField(field))
                continue;
            sql += CString(L", ") + field + L" = ?";
            values.push_back(FieldValue(set, field, row));
        }
        sql += L" WHERE id = ?";
        // Values are bound by position, so the id must come last, after those of the fields.
        values.push_back(CDbValue(id));
        ok = db.Execute(sql.GetString(), values);
    } else {
        // A new row with a null volume is stored with 1, the value InsertGJ uses; the coalesce
        // calls below do the same for showid, bz and editmode with 0 and empty text.
        const CDbValue volume = set.IsNull(Field::volume, row) ? CDbValue(1) : FieldValue(set, Field::volume, row);
        ok = db.Execute(
            L"INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz, editmode, vectorparms) "
            L"VALUES (?, ?, ?, ?, ?, coalesce(?, 0), coalesce(?, ''), coalesce(?, ''), ?)",
            std::vector<CDbValue>{CDbValue(id), FieldValue(set, Field::comname, row), FieldValue(set, Field::floorid, row),
                                  FieldValue(set, Field::comtype, row), volume, FieldValue(set, Field::showid, row),
                                  FieldValue(set, Field::bz, row), FieldValue(set, Field::editmode, row),
                                  FieldValue(set, Field::vectorparms, row)});
    }
    // Recorded only after a successful write: the saving of a floor and type keeps the rows listed
    // here and deletes the others.
    if (ok && written)
        written->insert(id);
    return ok;
}

// Inside the caller's transaction the caller commits or rolls back; otherwise the call's own one ends here.
BOOL Finish(CConnectBase& db, bool ok, bool own)
{
    if (!own)
        return ok ? TRUE : FALSE;
    if (ok)
        return db.CommitTransaction() ? TRUE : FALSE;
    db.RollbackTransaction();
    return FALSE;
}
} // namespace

int CAccessProject_ComponentsTable::GetRowCount()
{
    CConnectBase* db = ProjectConnection();
    return db ? static_cast<int>(db->QueryInt(L"SELECT count(*) FROM Components", {}, 0)) : 0;
}

BOOL CAccessProject_ComponentsTable::InsertGJ(int comType, int floorId, const CString& name, int& id)
{
    CConnectBase* db = ProjectConnection();
    if (!db || name.IsEmpty())
        return FALSE;
    const int newId = CVqBimComIdOpr::GetNewComId();
    // Numbers run separately for each floor and type: stored showids 1, 2 and 5 give 6, and an
    // empty group gives 0 + 1 = 1.
    const std::int64_t showId =
        db->QueryInt(L"SELECT coalesce(max(showid), 0) + 1 FROM Components WHERE floorid = ? AND comtype = ?",
                     {floorId, comType}, 1);
    if (!db->Execute(L"INSERT INTO Components (id, comname, floorid, comtype, volume, showid) VALUES (?, ?, ?, ?, 1, ?)",
                     {newId, name, floorId, comType, showId}))
        return FALSE;
    // Set only once the row is stored, so a failure leaves the caller's value as it was.
    id = newId;
    return TRUE;
}

BOOL CAccessProject_ComponentsTable::FindComponent_ComName(const CString& name, int comType, int& id, int floorId)
{
    CConnectBase* db = ProjectConnection();
    if (!db)
        return FALSE;
    // The same name may occur more than once on a floor; the lowest id is then the answer.
    const std::int64_t found = db->QueryInt(
        L"SELECT id FROM Components WHERE comname = ? AND comtype = ? AND floorid = ? ORDER BY id LIMIT 1",
        {name, comType, floorId}, -1);
    if (found < 0)
        return FALSE;
    id = static_cast<int>(found);
    return TRUE;
}

NDataModelDataSet* CAccessProject_ComponentsTable::GetDataSet_ComID(int id)
{
    return ReadComponents(L" WHERE id = ?", {CDbValue(id)});
}

NDataModelDataSet* CAccessProject_ComponentsTable::GetDataSet(int floorId, int comType)
{
    return ReadComponents(L" WHERE floorid = ? AND comtype = ? ORDER BY showid, id", {CDbValue(floorId), CDbValue(comType)});
}

BOOL CAccessProject_ComponentsTable::SaveDataSet(const NDataModelDataSet* dataSet)
{
    CConnectBase* db = ProjectConnection();
    if (!db || !dataSet || !dataSet->HasField(Field::id))
        return FALSE;
    // Must be asked before BeginTransaction: afterwards a transaction is open in either case, and
    // Finish could not be told whose it is.
    const bool own = !db->InTransaction();
    if (own && !db->BeginTransaction())
        return FALSE;
    bool ok = true;
    // Rows count from 1, and the first failure ends the loop.
    for (int row = 1; ok && row <= dataSet->GetRowCount(); ++row)
        ok = UpsertRow(*db, *dataSet, row, nullptr);
    return Finish(*db, ok, own);
}

// Writes the rows of the set, then deletes the stored rows of that floor and type that were not
// among them. With 4, 5 and 6 stored and a set of 5, 6 and a row without id, 5 and 6 are updated,
// the third is inserted and 4 is deleted. An empty set deletes the whole group.
BOOL CAccessProject_ComponentsTable::SaveDataSet(const NDataModelDataSet* dataSet, int floorId, int comType)
{
    CConnectBase* db = ProjectConnection();
    if (!db || !dataSet || !dataSet->HasField(Field::id) || !db->BeginTransaction())
        return FALSE;
    bool ok = true;
    std::set<std::int64_t> written;
    for (int row = 1; ok && row <= dataSet->GetRowCount(); ++row)
    {
        // Rows of another floor or type do not belong to this set.
        if (dataSet->GetAsInteger(Field::floorid, row) != floorId || dataSet->GetAsInteger(Field::comtype, row) != comType)
        {
            // One row that does not belong refuses the whole set; Finish then rolls back the rows
            // already written.
            ok = false;
            break;
        }
        ok = UpsertRow(*db, *dataSet, row, &written);
    }
    NDataModelDataSet stored;
    // Read after the writes, so the list includes rows just inserted; their ids are in written,
    // which spares them below.
    if (ok)
        ok = db->Query(stored, L"SELECT id FROM Components WHERE floorid = ? AND comtype = ?", {floorId, comType});
    for (int row = 1; ok && row <= stored.GetRowCount(); ++row)
    {
        const std::int64_t id = stored.GetAsInt64(L"id", row);
        if (!written.count(id))
            ok = db->Execute(L"DELETE FROM Components WHERE id = ?", {id});
    }
    return Finish(*db, ok, true);
}

int CAccessProject_ComponentsTable::CopyRow(int id, int comType, int floorId, const CString& newName)
{
    CConnectBase* db = ProjectConnection();
    // The count must be 1, so an id that exists on another floor or with another type is refused
    // before anything is written.
    if (!db || newName.IsEmpty() ||
        db->QueryInt(L"SELECT count(*) FROM Components WHERE id = ? AND comtype = ? AND floorid = ?",
                     {id, comType, floorId}, 0) != 1)
        return -1;
    const bool own = !db->InTransaction();
    if (own && !db->BeginTransaction())
        return -1;
    const int newId = CVqBimComIdOpr::GetNewComId();
    // The new id also serves as showid: new id 42 gives a row with id 42 and showid 42. The
    // parameters are inserted in the order of their old ids, which keeps their sequence, and the
    // transaction keeps the row and its parameters together.
    const bool ok =
        db->Execute(L"INSERT INTO Components (id, comname, floorid, comtype, volume, showid, bz, editmode, vectorparms) "
                    L"SELECT ?, ?, floorid, comtype, volume, ?, bz, editmode, vectorparms FROM Components WHERE id = ?",
                    {newId, newName, newId, id}) &&
        db->Execute(L"INSERT INTO ComParms (comid, parmname, parmvalue, DataType) "
                    L"SELECT ?, parmname, parmvalue, DataType FROM ComParms WHERE comid = ? ORDER BY id",
                    {newId, id});
    return Finish(*db, ok, own) ? newId : -1;
}

BOOL CAccessProject_ComponentsTable::DeleteComponent(int id)
{
    CConnectBase* db = ProjectConnection();
    // Deleting an id that is not stored is no SQL error, so the changed row count decides whether
    // a component was removed.
    return db && db->Execute(L"DELETE FROM Components WHERE id = ?", {id}) && db->ChangedRows() == 1;
}

int CAccessProject_ComponentsTable::GetMaxComId()
{
    CConnectBase* db = ProjectConnection();
    // max over an empty table is null; coalesce turns that into 0.
    return db ? static_cast<int>(db->QueryInt(L"SELECT coalesce(max(id), 0) FROM Components", {}, 0)) : 0;
}
