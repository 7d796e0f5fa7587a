#pragma once
// The drawing database and its tables. A database read from a file keeps that file locked against
// writers and deleters in every process until it is deleted or closeInput(true) is called.
//
// A drawing file is an SQLite database of four tables (a file built from SQL creates them itself):
//   header(name TEXT PRIMARY KEY, value TEXT)  ACADVER ("AC1014".."AC1027"), HANDSEED, CLAYER, TEXTSTYLE
//   layers(handle INTEGER PRIMARY KEY, name TEXT, color INTEGER DEFAULT 7, linetype TEXT DEFAULT
//          'Continuous', is_off INTEGER DEFAULT 0, is_frozen INTEGER DEFAULT 0, is_locked INTEGER DEFAULT 0)
//   text_styles(handle INTEGER PRIMARY KEY, name TEXT, font_file TEXT DEFAULT 'txt.shx',
//               big_font_file TEXT DEFAULT '', text_size REAL DEFAULT 0)
//   entities(handle INTEGER PRIMARY KEY, type TEXT, layer TEXT DEFAULT '0', color INTEGER DEFAULT 256,
//            linetype TEXT DEFAULT 'ByLayer', x1, y1, z1, x2, y2, z2 REAL DEFAULT 0, size REAL DEFAULT 0,
//            text TEXT DEFAULT '', xdata TEXT DEFAULT '')
// Entities are the model space in handle order; type is the class name (AcDbLine, AcDbCircle, AcDbText,
// AcDbPoint or one registered with mvarx::RegisterEntityType); (x1,y1,z1) is the start, centre or
// position, (x2,y2,z2) the end, size the radius or text height, xdata one "code<TAB>value" line per
// item. Handles may be left out: missing or clashing ones are given fresh values when the file is read.
// Layer "0" and text style "Standard" are added when missing. Dictionaries and objects that are not
// entities or table records live in memory only.

#include "arx/AcDbObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#ifndef _SH_DENYRW
#define _SH_DENYRW 0x10
#define _SH_DENYWR 0x20
#define _SH_DENYRD 0x30
#define _SH_DENYNO 0x40
#endif

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"

class AcDbDatabaseReactor;
class AcDbBlockTable;
class AcDbLayerTable;
class AcDbTextStyleTable;
class AcDbDictionary;
class AcDbIdMapping;
class AcDbSymbolTableRecord;
struct SecurityParams;

namespace mvarx {
class DatabaseStore;
}

class AcDbDatabaseReactor : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor)
    virtual void objectAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
    virtual void objectUnAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
    virtual void objectReAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
    virtual void objectOpenedForModify(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
    virtual void objectModified(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
    virtual void objectErased(const AcDbDatabase* dwg, const AcDbObject* dbObj, bool erased = true) {}
    virtual void goodbye(const AcDbDatabase* dwg) {}
};

// Walks the records of a symbol table, or the entities of a block, in the order they were added.
class AcDbSymbolTableIterator
{
public:
    AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids, bool atBeginning, bool skipDeleted);
    virtual ~AcDbSymbolTableIterator() = default;
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedRec = false) const;

protected:
    void skip(bool forward, bool skipDeleted);
    std::vector<AcDbObjectId> m_ids;
    long m_index = 0;
};

class AcDbSymbolTableRecord : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord)
    // getName(ACHAR*&) gives a copy the caller frees with acutDelString; getName(const ACHAR*&) the
    // record's own text.
    Acad::ErrorStatus getName(ACHAR*& name) const;
    Acad::ErrorStatus getName(const ACHAR*& name) const;
    const ACHAR* name() const { return m_name.c_str(); }
    Acad::ErrorStatus setName(const ACHAR* name);

protected:
    void mvCopyName(const AcDbSymbolTableRecord& from) { m_name = from.m_name; }

private:
    std::wstring m_name;
};

class AcDbSymbolTable : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable)
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const;
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& recordId,
                            bool getErasedRecord = false) const;
    bool has(const ACHAR* name) const;
    bool has(AcDbObjectId id) const;
    // Names are unique without regard to case (eDuplicateRecord is eDuplicateKey here).
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    const std::vector<AcDbObjectId>& mvRecordIds() const { return m_records; }

private:
    friend class mvarx::DatabaseStore;
    std::vector<AcDbObjectId> m_records;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord)
    AcDbLayerTableRecord();
    bool isLocked() const { return m_locked; }
    Acad::ErrorStatus setIsLocked(bool locked);
    bool isOff() const { return m_off; }
    Acad::ErrorStatus setIsOff(bool off);
    bool isFrozen() const { return m_frozen; }
    Acad::ErrorStatus setIsFrozen(bool frozen);
    AcCmColor color() const { return m_color; }
    Acad::ErrorStatus setColor(const AcCmColor& color);
    const ACHAR* linetypeName() const { return m_linetype.c_str(); }
    Acad::ErrorStatus setLinetypeName(const ACHAR* name);
    AcDbObject* mvCloneData() const override;

private:
    bool m_locked = false;
    bool m_off = false;
    bool m_frozen = false;
    AcCmColor m_color;
    std::wstring m_linetype = L"Continuous";
};

class AcDbLayerTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord)
    Acad::ErrorStatus fileName(const ACHAR*& fileName) const;
    Acad::ErrorStatus setFileName(const ACHAR* fileName);
    Acad::ErrorStatus bigFontFileName(const ACHAR*& fileName) const;
    Acad::ErrorStatus setBigFontFileName(const ACHAR* fileName);
    double textSize() const { return m_textSize; }
    Acad::ErrorStatus setTextSize(double size);
    AcDbObject* mvCloneData() const override;

private:
    std::wstring m_fileName = L"txt.shx";
    std::wstring m_bigFontFileName;
    double m_textSize = 0;
};

class AcDbTextStyleTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbTextStyleTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const;
};

class AcDbBlockTableRecordIterator : public AcDbSymbolTableIterator
{
public:
    using AcDbSymbolTableIterator::AcDbSymbolTableIterator;
    Acad::ErrorStatus getEntityId(AcDbObjectId& entityId) const { return getRecordId(entityId); }
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedEntity = false) const;
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord)
    // The record must be open for write; the entity joins the database and stays open for write.
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity);
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    const std::vector<AcDbObjectId>& mvEntityIds() const { return m_entities; }

private:
    friend class mvarx::DatabaseStore;
    std::vector<AcDbObjectId> m_entities;
};

class AcDbBlockTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedEntry = false) const;
};

class AcDbDictionaryIterator
{
public:
    explicit AcDbDictionaryIterator(std::vector<std::pair<std::wstring, AcDbObjectId>> entries)
        : m_entries(std::move(entries))
    {
    }
    bool done() const { return m_index >= m_entries.size(); }
    bool next();
    const ACHAR* name() const { return done() ? nullptr : m_entries[m_index].first.c_str(); }
    AcDbObjectId objectId() const { return done() ? AcDbObjectId::kNull : m_entries[m_index].second; }
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode = AcDb::kForRead);

private:
    std::vector<std::pair<std::wstring, AcDbObjectId>> m_entries;
    size_t m_index = 0;
};

class AcDbDictionary : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary)
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObject*& entryObj, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& entryObj) const;
    bool has(const ACHAR* entryName) const;
    bool has(AcDbObjectId objId) const;
    Adesk::UInt32 numEntries() const { return static_cast<Adesk::UInt32>(m_entries.size()); }
    // Adds the object to the database (when new) under the name, replacing an entry of that name.
    Acad::ErrorStatus setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId);
    Acad::ErrorStatus remove(const ACHAR* key);
    Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& returnId);
    // Caller deletes the iterator.
    AcDbDictionaryIterator* newIterator() const;
    bool treatElementsAsHard() const { return m_hard; }
    void setTreatElementsAsHard(bool doIt) { m_hard = doIt; }
    AcDbObject* mvCloneData() const override;

private:
    std::vector<std::pair<std::wstring, AcDbObjectId>> m_entries;
    bool m_hard = false;
};

// A dictionary entry holding plain data.
class AcDbXrecord : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord)
    ~AcDbXrecord() override;
    // A copy the caller frees with acutRelRb.
    Acad::ErrorStatus rbChain(resbuf** ppRb, AcDbDatabase* auxDb = nullptr) const;
    Acad::ErrorStatus setFromRbChain(const resbuf& pRb, AcDbDatabase* auxDb = nullptr);
    AcDbObject* mvCloneData() const override;

private:
    resbuf* m_data = nullptr;
};

class AcDbDatabase : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabase)

    // A default drawing has layer "0", text style "Standard", model and paper space.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Replaces the contents with the drawing file. eFileNotFound, eFileSharingViolation (another
    // process writes it), eFilerError (not a drawing file or damaged), eInvalidDwgVersion.
    Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shmode = _SH_DENYWR,
                                  bool bAllowCPConversion = false, const wchar_t* wszPassword = nullptr);
    // Releases the lock on the file read (closeFile true).
    Acad::ErrorStatus closeInput(bool closeFile = false);
    // Writes the drawing in the given format: beside the target first, then renamed over it; with
    // bBakAndRename the previous file becomes "<name>.bak". The database then belongs to the new file.
    Acad::ErrorStatus saveAs(const ACHAR* fileName, const SecurityParams* pSecParams = nullptr);
    Acad::ErrorStatus saveAs(const ACHAR* fileName, bool bBakAndRename,
                             AcDb::AcDbDwgVersion dwgVer = AcDb::kDHL_CURRENT,
                             const SecurityParams* pSecParams = nullptr);
    Acad::ErrorStatus save();
    Acad::ErrorStatus getFilename(const ACHAR*& pOutput) const;
    AcDb::AcDbDwgVersion originalFileVersion() const { return m_originalVersion; }
    AcDb::AcDbDwgVersion lastSavedAsVersion() const { return m_lastSavedVersion; }
    bool mvHoldsFileLock() const;
    // Lets go of the file the database came from (a new drawing made from a template has none).
    void mvForgetFile();

    AcDbObjectId blockTableId() const { return m_blockTable; }
    AcDbObjectId layerTableId() const { return m_layerTable; }
    AcDbObjectId textStyleTableId() const { return m_textStyleTable; }
    AcDbObjectId namedObjectsDictionaryId() const { return m_namedObjects; }
    AcDbObjectId currentSpaceId() const { return m_modelSpace; }
    AcDbObjectId clayer() const { return m_clayer; }
    Acad::ErrorStatus setClayer(AcDbObjectId objId);
    AcDbObjectId textstyle() const { return m_textStyle; }

    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode)
    {
        return getBlockTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode)
    {
        return getLayerTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode)
    {
        return getTextStyleTable(table, mode);
    }
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead);

    // Makes the object database-resident (open for write) with a fresh handle.
    Acad::ErrorStatus addAcDbObject(AcDbObject* object);
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& objId, AcDbObject* object);
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound, const AcDbHandle& objHandle,
                                      Adesk::UInt32 xRefId = 0);

    // Copies the entities (all of this database) into the block `owner` of another database: with
    // their extension dictionaries (and the entries of those that treat them as hard-owned), every
    // object a copied record refers to by a hard reference (group codes 340-349 and 360-369, with the
    // dictionaries that hold it), and the layers they use. A layer, text style or dictionary entry the
    // destination already has by that name is kept (kDrcIgnore) or, for layers and records, replaced
    // (kDrcReplace). Soft references are translated when their object came along, else cleared. An
    // entity already in the mapping is not copied again. On failure nothing stays in the destination.
    Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                         AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                         bool deferXlation = false);

    void addReactor(AcDbDatabaseReactor* reactor) const;
    void removeReactor(AcDbDatabaseReactor* reactor) const;
    bool mvHasReactor(const AcDbDatabaseReactor* reactor) const;
    int mvReactorCount() const { return static_cast<int>(m_reactors.size()); }

    // The host's side.
    void mvFireAppended(const AcDbObject* object) const;
    void mvFireModified(const AcDbObject* object) const;
    void mvFireErased(const AcDbObject* object, bool erased) const;
    mvarx::ObjectSlot* mvMakeSlot(AcDbObject* object);

private:
    friend class mvarx::DatabaseStore;
    friend Adesk::UInt16 acdbGetDbmod(AcDbDatabase* pDb);
    friend Adesk::UInt16 acdbSetDbmod(AcDbDatabase* pDb, Adesk::UInt16 newVal);
    void clear();
    void buildDefault();

    std::vector<std::unique_ptr<mvarx::ObjectSlot>> m_slots;
    Adesk::UInt64 m_handseed = 1;
    mutable std::vector<AcDbDatabaseReactor*> m_reactors;
    AcDbObjectId m_blockTable, m_layerTable, m_textStyleTable, m_namedObjects, m_modelSpace, m_paperSpace;
    AcDbObjectId m_clayer, m_textStyle;
    std::wstring m_fileName;
    HANDLE m_fileLock = nullptr;
    AcDb::AcDbDwgVersion m_originalVersion = AcDb::kDHL_CURRENT;
    AcDb::AcDbDwgVersion m_lastSavedVersion = AcDb::kDHL_Unknown;
    mutable Adesk::UInt16 m_dbmod = 0;
};

// DBMOD: what changed since the database was made, read or last saved (1 its objects, 4 its database
// variables); 0 when nothing did. acdbSetDbmod gives the value it replaces.
Adesk::UInt16 acdbGetDbmod(AcDbDatabase* pDb);
Adesk::UInt16 acdbSetDbmod(AcDbDatabase* pDb, Adesk::UInt16 newVal);

class AcDbIdPair
{
public:
    AcDbIdPair() = default;
    AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false,
               bool isOwnerXlated = true)
        : m_key(key), m_value(value), m_cloned(isCloned), m_primary(isPrimary), m_ownerXlated(isOwnerXlated)
    {
    }
    AcDbObjectId key() const { return m_key; }
    AcDbObjectId value() const { return m_value; }
    bool isCloned() const { return m_cloned; }
    bool isPrimary() const { return m_primary; }
    bool isOwnerXlated() const { return m_ownerXlated; }
    void setKey(AcDbObjectId key) { m_key = key; }
    void setValue(AcDbObjectId value) { m_value = value; }
    void setIsCloned(bool cloned) { m_cloned = cloned; }
    void setIsPrimary(bool primary) { m_primary = primary; }

private:
    AcDbObjectId m_key;
    AcDbObjectId m_value;
    bool m_cloned = false;
    bool m_primary = false;
    bool m_ownerXlated = true;
};

class AcDbIdMapping
{
public:
    AcDbIdMapping() = default;
    Acad::ErrorStatus assign(const AcDbIdPair& pair);
    // Finds the pair whose key is pair.key() and fills the rest in.
    bool compute(AcDbIdPair& pair) const;
    // The host's side: the value of the pair of that key, null when there is none.
    AcDbObjectId lookup(AcDbObjectId key) const;
    Acad::ErrorStatus origDb(AcDbDatabase*& db) const;
    Acad::ErrorStatus destDb(AcDbDatabase*& db) const;
    AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return m_drc; }
    const std::vector<AcDbIdPair>& mvPairs() const { return m_pairs; }

private:
    friend class AcDbDatabase;
    std::vector<AcDbIdPair> m_pairs;
    std::map<AcDbObjectId, size_t> m_index;
    AcDbDatabase* m_orig = nullptr;
    AcDbDatabase* m_dest = nullptr;
    AcDb::DuplicateRecordCloning m_drc = AcDb::kDrcNotApplicable;
};

class AcDbIdMappingIter
{
public:
    explicit AcDbIdMappingIter(const AcDbIdMapping& mapping) : m_mapping(mapping) {}
    Acad::ErrorStatus iterateOn(const AcDbIdMapping&) { return Acad::eOk; }
    void start() { m_index = 0; }
    bool getMap(AcDbIdPair& pair) const;
    bool next();
    bool done() const { return m_index >= m_mapping.mvPairs().size(); }

private:
    const AcDbIdMapping& m_mapping;
    size_t m_index = 0;
};

class AcDbHostApplicationServices
{
public:
    AcDbDatabase* workingDatabase() const { return m_working; }
    void setWorkingDatabase(AcDbDatabase* database) { m_working = database; }
    // Looks a file up as acedFindFile does; eFileNotFound when it is nowhere.
    Acad::ErrorStatus findFile(ACHAR* pcFullPathOut, int nBufferLength, const ACHAR* pcFilename,
                               AcDbDatabase* pDb = nullptr);

private:
    AcDbDatabase* m_working = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
