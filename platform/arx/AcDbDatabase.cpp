/*
 * Keeps a drawing in memory: the database owns one slot per object, ids point at slots, and symbol
 * tables, block records and dictionaries list ids, not objects. An object enters through
 * addAcDbObject, which gives it a slot and a handle, leaves it open for write and tells the
 * reactors; whoever added it must close it. Reading goes from a name to an id to acdbOpenObject,
 * and ends with close. wblockCloneObjects copies entities to another database in two passes: the
 * first copies and fills the id map, the second rewrites references in the copied records through
 * that map.
 */
#include "arx/AcDbDatabase.h"

#include "arx/AcApDocManager.h"
#include "arx/Aced.h"
#include "arx/DbSlot.h"
#include "win32/Files.h"

#include <algorithm>
#include <cwctype>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabaseReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDictionary, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbXrecord, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject)

namespace {

// The DBMOD bits this host sets.
constexpr Adesk::UInt16 kDbmodObjects = 1;
// The bits are OR-ed into m_dbmod, so a new object followed by a change of current layer reads 5.
// They stay set until the field is overwritten.
constexpr Adesk::UInt16 kDbmodVariables = 4;

// Lengths are compared first, so std::equal doesn't read past the end of b. Upper-casing character
// by character makes "walls" equal "WALLS". A null b counts as length 0 and matches just an empty
// name.
bool SameName(const std::wstring& a, const ACHAR* b)
{
    const size_t length = b ? std::char_traits<wchar_t>::length(b) : 0;
    return a.size() == length && std::equal(a.begin(), a.end(), b, [](wchar_t x, wchar_t y) {
               return std::towupper(x) == std::towupper(y);
           });
}

// Reads the name through the slot without opening the record, so a lookup works while the record
// is open elsewhere, and for erased records too. The pointer belongs to the record.
const ACHAR* NameOf(AcDbObjectId id)
{
    const auto* record = id.slot() ? AcDbSymbolTableRecord::cast(id.slot()->object.get()) : nullptr;
    return record ? record->name() : L"";
}

resbuf* CopyChain(const resbuf* rb)
{
    resbuf* head = nullptr;
    // tail addresses the pointer that the next copy goes into: head at first, then the rbnext of
    // the last copy. An empty chain thus gives null without a special case.
    resbuf** tail = &head;
    for (; rb != nullptr; rb = rb->rbnext) {
        resbuf* copy = acutNewRb(rb->restype);
        copy->resval = rb->resval;
        const int code = rb->restype;
        // The plain copy of resval shares its string pointer with the source buffer. String codes
        // get their own string, since releasing both chains would otherwise free one string twice.
        const bool text = code == RTSTR || (code >= 1 && code <= 9) || (code >= 300 && code <= 309) ||
                          code == 1000 || code == 1001;
        if (text)
            copy->resval.rstring = acutNewString(rb->resval.rstring);
        *tail = copy;
        tail = &copy->rbnext;
    }
    return head;
}

// Resolves a name in two steps, first to an id through the table, then to an open record of class
// T. openErased goes to both steps, or an erased record would be found and then refused. record is
// cleared first, so an unknown name leaves it null.
template <class T>
Acad::ErrorStatus GetTypedRecord(const AcDbSymbolTable& table, const ACHAR* name, T*& record,
                                 AcDb::OpenMode mode, bool openErased)
{
    record = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus es = table.getAt(name, id, openErased);
    if (es != Acad::eOk)
        return es;
    return acdbOpenObject(record, id, mode, openErased);
}

} // namespace

// ---- symbol tables ------------------------------------------------------------------------------

AcDbSymbolTableIterator::AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids, bool atBeginning,
                                                 bool skipDeleted)
    : m_ids(std::move(ids))
{
    start(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted)
{
    // Backward iteration starts at size - 1: index 2 for three ids, -1 for none. That is why the
    // index is signed and done() tests both ends.
    m_index = atBeginning ? 0 : static_cast<long>(m_ids.size()) - 1;
    skip(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const
{
    return m_index < 0 || m_index >= static_cast<long>(m_ids.size());
}

void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted)
{
    // done() is tested before m_ids is read, so a list with nothing but erased ids simply runs
    // out, in either direction.
    while (skipDeleted && !done() && m_ids[static_cast<size_t>(m_index)].isErased())
        m_index += forward ? 1 : -1;
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted)
{
    if (done())
        return;
    m_index += forward ? 1 : -1;
    skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const
{
    if (done())
        return Acad::eInvalidIndex;
    id = m_ids[static_cast<size_t>(m_index)];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRec) const
{
    record = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus es = getRecordId(id);
    return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErasedRec);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const
{
    entity = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus es = getRecordId(id);
    return es != Acad::eOk ? es : acdbOpenObject(entity, id, mode, openErasedEntity);
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const
{
    name = acutNewString(m_name.c_str());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const
{
    name = m_name.c_str();
    return Acad::eOk;
}

// Must also work on a record that isn't in a database yet: the AcDbDatabase constructor names its
// records before adding them, and add refuses an empty name.
Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    if (name == nullptr || *name == 0)
        return Acad::eInvalidInput;
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& record,
                                         AcDb::OpenMode mode, bool openErasedRec) const
{
    return GetTypedRecord(*this, entryName, record, mode, openErasedRec);
}

// Searches in the order of insertion and returns the first match. Names are read from the records
// on each search, not kept in an index, so a renamed record is found under its new name at once.
// recordId is null on failure.
Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* entryName, AcDbObjectId& recordId,
                                         bool getErasedRecord) const
{
    recordId.setNull();
    if (entryName == nullptr)
        return Acad::eInvalidInput;
    for (const AcDbObjectId& id : m_records)
        if ((getErasedRecord || !id.isErased()) && SameName(NameOf(id), entryName)) {
            recordId = id;
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

bool AcDbSymbolTable::has(const ACHAR* name) const
{
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const
{
    return !id.isErased() && std::find(m_records.begin(), m_records.end(), id) != m_records.end();
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record)
{
    AcDbObjectId id;
    return add(id, record);
}

// Puts a new record into the table and its database. On success the database owns the record,
// which is still open for write until the caller closes it. On failure the caller keeps the record
// and has to delete it, as MapRecord does.
Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record)
{
    recordId.setNull();
    if (record == nullptr)
        return Acad::eNullObjectPointer;
    if (!isWriteEnabled() || database() == nullptr)
        return Acad::eNotOpenForWrite;
    if (!record->isNewObject())
        return Acad::eAlreadyInDb;
    if (*record->name() == 0)
        return Acad::eInvalidInput;
    // has ignores erased records, so the name of an erased layer can be used again.
    if (has(record->name()))
        return Acad::eDuplicateKey;
    // The owner is set first because addAcDbObject calls the reactors, and they may ask for it.
    // The id joins m_records afterwards, so during those callbacks the table doesn't list the
    // record yet.
    record->setOwnerId(objectId());
    const Acad::ErrorStatus es = database()->addAcDbObject(recordId, record);
    if (es == Acad::eOk)
        m_records.push_back(recordId);
    return es;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const
{
    // The iterator gets its own copy of the ids, so records added during the walk aren't visited.
    // The caller owns the iterator.
    iterator = new AcDbSymbolTableIterator(m_records, atBeginning, skipDeleted);
    return Acad::eOk;
}

AcDbLayerTableRecord::AcDbLayerTableRecord()
{
    // An AcCmColor starts out by layer, which can't be resolved for a layer itself, so a palette
    // index replaces it.
    m_color.setColorIndex(7);
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsLocked(bool locked)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    m_locked = locked;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsOff(bool off)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    m_off = off;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    m_frozen = frozen;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    m_color = color;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeName(const ACHAR* name)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    m_linetype = name ? name : L"Continuous";
    return Acad::eOk;
}

// Returns a copy that isn't in a database and belongs to the caller. A field added to this class
// must be copied here as well, or cloned layers get its default.
AcDbObject* AcDbLayerTableRecord::mvCloneData() const
{
    auto* copy = new AcDbLayerTableRecord;
    copy->mvCopyName(*this);
    copy->m_locked = m_locked;
    copy->m_off = m_off;
    copy->m_frozen = m_frozen;
    copy->m_color = m_color;
    copy->m_linetype = m_linetype;
    return copy;
}

Acad::ErrorStatus AcDbLayerTable::getAt(const ACHAR* entryName, AcDbLayerTableRecord*& record,
                                        AcDb::OpenMode mode, bool openErasedRec) const
{
    return GetTypedRecord(*this, entryName, record, mode, openErasedRec);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(const ACHAR*& fileName) const
{
    fileName = m_fileName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* fileName)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    m_fileName = fileName ? fileName : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(const ACHAR*& fileName) const
{
    fileName = m_bigFontFileName.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const ACHAR* fileName)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    m_bigFontFileName = fileName ? fileName : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    if (size < 0)
        return Acad::eInvalidInput;
    m_textSize = size;
    return Acad::eOk;
}

AcDbObject* AcDbTextStyleTableRecord::mvCloneData() const
{
    auto* copy = new AcDbTextStyleTableRecord;
    copy->mvCopyName(*this);
    copy->m_fileName = m_fileName;
    copy->m_bigFontFileName = m_bigFontFileName;
    copy->m_textSize = m_textSize;
    return copy;
}

Acad::ErrorStatus AcDbTextStyleTable::getAt(const ACHAR* entryName, AcDbTextStyleTableRecord*& record,
                                            AcDb::OpenMode mode, bool openErasedRec) const
{
    return GetTypedRecord(*this, entryName, record, mode, openErasedRec);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity)
{
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

// Adds a new entity to this block and to its database. As with symbol records, success leaves the
// entity owned by the database and open for write, and failure leaves it with the caller. The
// block itself must be in a database and open for write.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity)
{
    entityId.setNull();
    if (entity == nullptr)
        return Acad::eNullObjectPointer;
    if (database() == nullptr || !isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (!entity->isNewObject())
        return Acad::eAlreadyInDb;
    // The layer is checked by name before the entity gets a slot, so a refused entity leaves
    // nothing behind in the database. A clone run therefore has to bring the layer over before it
    // appends the copy.
    AcDbLayerTable* layers = nullptr;
    if (database()->getLayerTable(layers, AcDb::kForRead) == Acad::eOk) {
        const bool known = layers->has(entity->layerName());
        layers->close();
        if (!known)
            return Acad::eKeyNotFound;
    }
    entity->setOwnerId(objectId());
    const Acad::ErrorStatus es = database()->addAcDbObject(entityId, entity);
    if (es == Acad::eOk)
        m_entities.push_back(entityId);
    return es;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const
{
    iterator = new AcDbBlockTableRecordIterator(m_entities, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTable::getAt(const ACHAR* entryName, AcDbBlockTableRecord*& record,
                                        AcDb::OpenMode mode, bool openErasedEntry) const
{
    return GetTypedRecord(*this, entryName, record, mode, openErasedEntry);
}

// ---- dictionaries -------------------------------------------------------------------------------

bool AcDbDictionaryIterator::next()
{
    if (!done())
        ++m_index;
    return !done();
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object, AcDb::OpenMode mode)
{
    return acdbOpenObject(object, objectId(), mode);
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObject*& entryObj,
                                        AcDb::OpenMode mode) const
{
    entryObj = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus es = getAt(entryName, id);
    return es != Acad::eOk ? es : acdbOpenObject(entryObj, id, mode);
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* entryName, AcDbObjectId& entryObj) const
{
    entryObj.setNull();
    for (const auto& [name, id] : m_entries)
        if (SameName(name, entryName) && !id.isErased()) {
            entryObj = id;
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const ACHAR* entryName) const
{
    AcDbObjectId id;
    return getAt(entryName, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId objId) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const auto& entry) { return entry.second == objId; });
}

// Stores an object under a name. A new object joins the database with this dictionary as its owner
// and stays open for write; one already in the database keeps its owner and just gets its id
// listed.
Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId)
{
    retObjId.setNull();
    if (srchKey == nullptr || *srchKey == 0 || newValue == nullptr)
        return Acad::eInvalidInput;
    if (database() == nullptr || !isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (newValue->isNewObject()) {
        newValue->setOwnerId(objectId());
        const Acad::ErrorStatus es = database()->addAcDbObject(retObjId, newValue);
        if (es != Acad::eOk)
            return es;
    } else {
        retObjId = newValue->objectId();
    }
    // The old entry goes only after the new object has its id, so a failed add leaves the
    // dictionary unchanged. The object behind the old entry isn't erased here. The new entry lands
    // at the end: replacing "B" in "A", "B", "C" gives the order "A", "C", "B".
    AcDbObjectId previous;
    remove(srchKey, previous);
    m_entries.emplace_back(srchKey, retObjId);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key)
{
    AcDbObjectId id;
    return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& returnId)
{
    returnId.setNull();
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    // Matches by name alone, erased objects included. CloneRun::Undo depends on this, since it
    // removes entries whose objects it has just erased.
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const auto& entry) { return SameName(entry.first, key); });
    if (it == m_entries.end())
        return Acad::eKeyNotFound;
    returnId = it->second;
    m_entries.erase(it);
    return Acad::eOk;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const
{
    // The iterator gets a copy of the live entries, so later changes to the dictionary don't
    // disturb the walk.
    std::vector<std::pair<std::wstring, AcDbObjectId>> live;
    for (const auto& entry : m_entries)
        if (!entry.second.isErased())
            live.push_back(entry);
    return new AcDbDictionaryIterator(std::move(live));
}

AcDbObject* AcDbDictionary::mvCloneData() const
{
    // The copy has no entries, because the ids belong to the source database. CloneOwned copies
    // the entries and enters them one by one.
    auto* copy = new AcDbDictionary;
    copy->m_hard = m_hard;
    return copy;
}

AcDbXrecord::~AcDbXrecord()
{
    acutRelRb(m_data);
}

// Hands out a copy, null for an empty record, which the caller releases with acutRelRb. Changes to
// it reach the record only through setFromRbChain.
Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** ppRb, AcDbDatabase* auxDb) const
{
    *ppRb = CopyChain(m_data);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& pRb, AcDbDatabase* auxDb)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    acutRelRb(m_data);
    m_data = CopyChain(&pRb);
    return Acad::eOk;
}

AcDbObject* AcDbXrecord::mvCloneData() const
{
    auto* copy = new AcDbXrecord;
    copy->m_data = CopyChain(m_data);
    return copy;
}

// ---- the database -------------------------------------------------------------------------------

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool noDocument)
{
    // The tables, the dictionary and the two spaces are built in both cases; buildDefaultDrawing
    // adds layer "0" and text style "Standard" and makes them current.
    buildDefault();
    if (!buildDefaultDrawing) {
        // Building set the object bit through mvFireAppended, but a fresh drawing has to read as
        // unmodified.
        m_dbmod = 0;
        return;
    }
    AcDbLayerTable* layers = nullptr;
    getLayerTable(layers, AcDb::kForWrite);
    auto* layer0 = new AcDbLayerTableRecord;
    layer0->setName(L"0");
    // add writes the new id straight into m_clayer. buildDefault left the handle seed at 16, so
    // this layer gets handle 16 and the text style below gets 17.
    layers->add(m_clayer, layer0);
    layer0->close();
    layers->close();
    AcDbTextStyleTable* styles = nullptr;
    getTextStyleTable(styles, AcDb::kForWrite);
    auto* standard = new AcDbTextStyleTableRecord;
    standard->setName(L"Standard");
    styles->add(m_textStyle, standard);
    standard->close();
    styles->close();
    m_dbmod = 0;
}

AcDbDatabase::~AcDbDatabase()
{
    // Reactors are told while the objects still exist. The loop runs over a copy because a reactor
    // may remove itself from m_reactors in goodbye.
    const std::vector<AcDbDatabaseReactor*> reactors = m_reactors;
    for (AcDbDatabaseReactor* reactor : reactors)
        reactor->goodbye(this);
    // Otherwise the host services would go on handing out a pointer to a destroyed database.
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    closeInput(true);
    // Objects may refer to each other while they go; keep every slot until all objects are gone.
    for (auto& slot : m_slots)
        slot->object.reset();
}

// Destroys all objects before it drops the first slot, for the reason given in the destructor. Ids
// point at slots, so those handed out earlier must not be used afterwards, and the stored table,
// space and current-record ids are reset here.
void AcDbDatabase::clear()
{
    for (auto& slot : m_slots)
        slot->object.reset();
    m_slots.clear();
    m_handseed = 1;
    m_blockTable = m_layerTable = m_textStyleTable = m_namedObjects = m_modelSpace = m_paperSpace = {};
    m_clayer = m_textStyle = {};
}

// The tables and the two spaces every drawing has, with the handles 1..6.
void AcDbDatabase::buildDefault()
{
    // addAcDbObject leaves the object open for write; closing it here lets getBlockTable open the
    // block table again further down.
    const auto addClosed = [this](AcDbObject* object) {
        AcDbObjectId id;
        addAcDbObject(id, object);
        object->close();
        return id;
    };
    m_blockTable = addClosed(new AcDbBlockTable);
    m_layerTable = addClosed(new AcDbLayerTable);
    m_textStyleTable = addClosed(new AcDbTextStyleTable);
    m_namedObjects = addClosed(new AcDbDictionary);
    AcDbBlockTable* blocks = nullptr;
    getBlockTable(blocks, AcDb::kForWrite);
    // The four objects above took handles 1 to 4, so model space gets 5 and paper space 6.
    // Comparing through std::wstring picks the member by the text of the name, not by its address.
    for (const ACHAR* name : {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE}) {
        auto* space = new AcDbBlockTableRecord;
        space->setName(name);
        AcDbObjectId id;
        blocks->add(id, space);
        space->close();
        (name == std::wstring(ACDB_MODEL_SPACE) ? m_modelSpace : m_paperSpace) = id;
    }
    blocks->close();
    // Raises the seed from 7 to 16, so handles 7 to 15 aren't given out here; a higher seed isn't
    // lowered.
    m_handseed = std::max<Adesk::UInt64>(m_handseed, 16);
}

// Gives the object a slot and the next handle; from then on the slot owns it. Each slot is
// allocated separately, so its address stays the same when m_slots grows, which the ids rely on.
mvarx::ObjectSlot* AcDbDatabase::mvMakeSlot(AcDbObject* object)
{
    auto slot = std::make_unique<mvarx::ObjectSlot>();
    slot->database = this;
    slot->handle = m_handseed++;
    mvarx::ObjectSlot::Attach(slot.get(), object);
    m_slots.push_back(std::move(slot));
    return m_slots.back().get();
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object)
{
    AcDbObjectId id;
    return addAcDbObject(id, object);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& objId, AcDbObject* object)
{
    objId.setNull();
    if (object == nullptr)
        return Acad::eNullObjectPointer;
    if (!object->isNewObject())
        return Acad::eAlreadyInDb;
    mvarx::ObjectSlot* slot = mvMakeSlot(object);
    // Stands for the access of whoever adds the object: it counts as open for write until it is
    // closed.
    slot->writer = true;
    objId = AcDbObjectId(slot);
    mvFireAppended(object);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound,
                                                const AcDbHandle& objHandle, Adesk::UInt32 xRefId)
{
    retId.setNull();
    for (const auto& slot : m_slots)
        if (slot->handle == objHandle.value() && slot->object != nullptr) {
            retId = AcDbObjectId(slot.get());
            return Acad::eOk;
        }
    return Acad::eUnknownHandle;
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId objId)
{
    AcDbLayerTableRecord* layer = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(layer, objId, AcDb::kForRead);
    if (es != Acad::eOk)
        return es;
    // The open proves that objId is a layer that can be opened. It needn't stay open, because just
    // the id is kept.
    layer->close();
    if (objId.database() != this)
        return Acad::eWrongDatabase;
    if (m_clayer != objId)
        m_dbmod |= kDbmodVariables;
    m_clayer = objId;
    return Acad::eOk;
}

Adesk::UInt16 acdbGetDbmod(AcDbDatabase* pDb)
{
    return pDb ? pDb->m_dbmod : 0;
}

// Returns the old value, so a caller can save the bits, do work that shouldn't count as a change,
// and put them back. newVal replaces the field and isn't OR-ed in.
Adesk::UInt16 acdbSetDbmod(AcDbDatabase* pDb, Adesk::UInt16 newVal)
{
    if (!pDb)
        return 0;
    const Adesk::UInt16 old = pDb->m_dbmod;
    pDb->m_dbmod = newVal;
    return old;
}

template <class T> static Acad::ErrorStatus OpenTable(AcDbObjectId id, T*& table, AcDb::OpenMode mode)
{
    return acdbOpenObject(table, id, mode);
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode)
{
    return OpenTable(m_blockTable, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode)
{
    return OpenTable(m_layerTable, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode)
{
    return OpenTable(m_textStyleTable, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode)
{
    return OpenTable(m_namedObjects, dict, mode);
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) const
{
    // A reactor added twice is listed once, so it hears each event once and one removal is enough.
    if (reactor != nullptr && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) const
{
    std::erase(m_reactors, reactor);
}

bool AcDbDatabase::mvHasReactor(const AcDbDatabaseReactor* reactor) const
{
    return std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end();
}

// Loops over a copy of the list, since a callback may add or remove reactors, and checks each one
// against the live list just before its call. If the first reactor removes the second, the second
// is skipped and its pointer isn't used; one added during the loop first hears the next event.
// mvFireModified and mvFireErased work the same way.
void AcDbDatabase::mvFireAppended(const AcDbObject* object) const
{
    m_dbmod |= kDbmodObjects;
    const std::vector<AcDbDatabaseReactor*> reactors = m_reactors;
    for (AcDbDatabaseReactor* reactor : reactors)
        if (std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end())
            reactor->objectAppended(this, object);
}

void AcDbDatabase::mvFireModified(const AcDbObject* object) const
{
    m_dbmod |= kDbmodObjects;
    const std::vector<AcDbDatabaseReactor*> reactors = m_reactors;
    for (AcDbDatabaseReactor* reactor : reactors)
        if (std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end())
            reactor->objectModified(this, object);
}

void AcDbDatabase::mvFireErased(const AcDbObject* object, bool erased) const
{
    m_dbmod |= kDbmodObjects;
    const std::vector<AcDbDatabaseReactor*> reactors = m_reactors;
    for (AcDbDatabaseReactor* reactor : reactors)
        if (std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end())
            reactor->objectErased(this, object, erased);
}

namespace {

// Spans hard and soft references. A soft one such as 350 is translated when its target was copied
// but causes no copy itself, while 360 does.
bool IsReferenceCode(int code)
{
    return code >= 330 && code <= 369;
}

// Hard pointers (340-349) and hard owners (360-369) take their object along; soft ones only follow it.
bool IsHardReferenceCode(int code)
{
    return (code >= 340 && code <= 349) || (code >= 360 && code <= 369);
}

// The name under which the dictionary holds the object; empty when it does not.
std::wstring EntryName(const AcDbDictionary& dictionary, AcDbObjectId id)
{
    // newIterator leaves out erased entries, so an erased object has no name here. If two names
    // hold the same object, the first wins.
    std::unique_ptr<AcDbDictionaryIterator> it(dictionary.newIterator());
    for (; !it->done(); it->next())
        if (it->objectId() == id)
            return it->name();
    return std::wstring();
}

// One deep clone between two databases: the primary entities, what they own (extension dictionaries,
// and their entries when the dictionary treats them as hard-owned), and every object a copied object
// refers to by a hard reference, with the dictionaries that hold it. Records and dictionary entries
// whose names the destination already has are merged as the duplicate-record rule says.
class CloneRun
{
public:
    CloneRun(AcDbDatabase& source, AcDbDatabase& dest, AcDbIdMapping& map, AcDb::DuplicateRecordCloning drc)
        : m_source(source), m_dest(dest), m_map(map), m_drc(drc)
    {
    }

    // Copies one entity into the given block and records the pair in the map: first its layer,
    // then the entity, then its extension dictionary. primary tells entities the caller asked for
    // from those pulled in by a reference.
    Acad::ErrorStatus CloneEntity(AcDbObjectId id, AcDbObjectId space, bool primary)
    {
        AcDbEntity* source = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(source, id, AcDb::kForRead);
        if (es != Acad::eOk)
            return es;
        es = MapSymbol(m_source.layerTableId(), m_dest.layerTableId(), source->layerName());
        auto* copy = es == Acad::eOk ? static_cast<AcDbEntity*>(source->mvCloneData()) : nullptr;
        const AcDbObjectId extension = source->extensionDictionary();
        if (copy != nullptr)
            mvarx::ObjectSlot::SetXData(copy, mvarx::ObjectSlot::XData(source));
        source->close();
        if (es != Acad::eOk)
            return es;
        if (copy == nullptr)
            return Acad::eNotApplicable;
        AcDbBlockTableRecord* block = nullptr;
        if ((es = acdbOpenObject(block, space, AcDb::kForWrite)) != Acad::eOk) {
            delete copy;
            return es == Acad::eNotThatKindOfClass ? Acad::eWrongObjectType : es;
        }
        AcDbObjectId copyId;
        es = block->appendAcDbEntity(copyId, copy);
        block->close();
        if (es != Acad::eOk) {
            // The database hasn't taken the copy, so it must be freed here.
            delete copy;
            return es;
        }
        m_map.assign(AcDbIdPair(id, copyId, true, primary));
        // Listed before the extension dictionary is copied, so that after a failure there Undo
        // still finds the entity.
        m_cloned.push_back(copyId);
        // copy is still open for write here. CloneOwned merely stores copyId as the owner and
        // doesn't open it, so the two don't collide. Without a live extension dictionary the copy
        // gets a null id.
        AcDbObjectId copyExtension;
        if (!extension.isNull() && !extension.isErased())
            es = CloneOwned(extension, copyId, copyExtension);
        copy->mvSetExtensionDictionary(copyExtension);
        copy->close();
        return es;
    }

    // Follows the references of every copied record until nothing new is taken along.
    Acad::ErrorStatus TranslateReferences()
    {
        // Counts by index because CloneReferenced can append to m_records inside the loop, which
        // would invalidate iterators; the new records are then visited too. Two records with hard
        // references to each other still end after one visit each, as both are in the map by then.
        for (size_t i = 0; i < m_records.size(); ++i) {
            AcDbXrecord* record = nullptr;
            Acad::ErrorStatus es = acdbOpenObject(record, m_records[i], AcDb::kForRead);
            if (es != Acad::eOk)
                return es;
            // The copied record still holds ids of the source. They are rewritten in a separate
            // chain while the record is closed, and it is opened for write just to store the
            // result.
            resbuf* chain = nullptr;
            record->rbChain(&chain);
            record->close();
            for (resbuf* rb = chain; rb != nullptr && es == Acad::eOk; rb = rb->rbnext) {
                if (!IsReferenceCode(rb->restype))
                    continue;
                AcDbObjectId target;
                acdbGetObjectId(target, rb->resval.rlname);
                // Code 330 aimed at an entity that wasn't copied leaves copy null, and that null
                // id goes into the buffer. Code 340 aimed at the same entity has it cloned first.
                // Either way the chain keeps no id of the source.
                AcDbObjectId copy = Lookup(target);
                if (copy.isNull() && IsHardReferenceCode(rb->restype) && target.database() == &m_source &&
                    !target.isErased())
                    es = CloneReferenced(target, copy);
                acdbGetAdsName(rb->resval.rlname, copy);
            }
            if (es == Acad::eOk && (es = acdbOpenObject(record, m_records[i], AcDb::kForWrite)) == Acad::eOk) {
                if (chain != nullptr)
                    record->setFromRbChain(*chain);
                record->close();
            }
            acutRelRb(chain);
            if (es != Acad::eOk)
                return es;
        }
        return Acad::eOk;
    }

    // Takes back everything this run added, so a failed clone leaves the destination as it was.
    void Undo()
    {
        // Newest first, so that what a copy owns is erased before the copy itself.
        for (auto it = m_cloned.rbegin(); it != m_cloned.rend(); ++it) {
            AcDbObject* object = nullptr;
            if (mvarx::OpenSlot(it->slot(), AcDb::kForWrite, false, false) == Acad::eOk) {
                object = it->slot()->object.get();
                object->erase();
                object->close();
            }
        }
        for (const auto& [dictionary, name] : m_addedEntries) {
            AcDbDictionary* owner = nullptr;
            if (acdbOpenObject(owner, dictionary, AcDb::kForWrite) == Acad::eOk) {
                owner->remove(name.c_str());
                owner->close();
            }
        }
    }

private:
    AcDbObjectId Lookup(AcDbObjectId source) const
    {
        // compute replaces the probe with the stored pair; a null result means there is no
        // counterpart yet.
        AcDbIdPair pair(source, AcDbObjectId(), false);
        return m_map.compute(pair) ? pair.value() : AcDbObjectId();
    }

    // A layer or text style of the source: the destination's record of that name when it has one (its
    // definition kept, or replaced under kDrcReplace), else a copy.
    Acad::ErrorStatus MapSymbol(AcDbObjectId sourceTableId, AcDbObjectId destTableId, const ACHAR* name)
    {
        AcDbSymbolTable* sourceTable = nullptr;
        if (acdbOpenObject(sourceTable, sourceTableId, AcDb::kForRead) != Acad::eOk)
            return Acad::eNotApplicable;
        AcDbObjectId sourceId;
        // A name the source doesn't know isn't an error here: sourceId stays null and eOk is
        // returned without a mapping. For an entity, the layer check in appendAcDbEntity then
        // decides.
        sourceTable->getAt(name, sourceId);
        sourceTable->close();
        if (sourceId.isNull() || !Lookup(sourceId).isNull())
            return Acad::eOk;
        return MapRecord(sourceId, destTableId);
    }

    // Finds or creates the destination's counterpart of a source record. The source stays open for
    // read until the end, because its name and definition are needed on the way. The pair's flag
    // is false for a record merged by name and true for a copy. Just copies go to m_cloned, so
    // Undo doesn't erase a record the destination already had.
    Acad::ErrorStatus MapRecord(AcDbObjectId sourceId, AcDbObjectId destTableId)
    {
        AcDbSymbolTableRecord* sourceRecord = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(sourceRecord, sourceId, AcDb::kForRead);
        if (es != Acad::eOk)
            return es;
        AcDbSymbolTable* destTable = nullptr;
        if ((es = acdbOpenObject(destTable, destTableId, AcDb::kForWrite)) != Acad::eOk) {
            sourceRecord->close();
            return es;
        }
        AcDbObjectId destId;
        if (destTable->getAt(sourceRecord->name(), destId) == Acad::eOk) {
            AcDbLayerTableRecord* destLayer = nullptr;
            const auto* sourceLayer = AcDbLayerTableRecord::cast(sourceRecord);
            if (m_drc == AcDb::kDrcReplace && sourceLayer != nullptr &&
                acdbOpenObject(destLayer, destId, AcDb::kForWrite) == Acad::eOk) {
                // The existing layer is rewritten in place instead of being swapped for a copy, so
                // its id, and with it the table entry and the current layer, stay as they are.
                destLayer->setColor(sourceLayer->color());
                destLayer->setIsOff(sourceLayer->isOff());
                destLayer->setIsFrozen(sourceLayer->isFrozen());
                destLayer->setIsLocked(sourceLayer->isLocked());
                destLayer->setLinetypeName(sourceLayer->linetypeName());
                destLayer->close();
            }
            m_map.assign(AcDbIdPair(sourceId, destId, false));
        } else {
            auto* copy = static_cast<AcDbSymbolTableRecord*>(sourceRecord->mvCloneData());
            es = copy ? destTable->add(destId, copy) : Acad::eNotApplicable;
            if (es == Acad::eOk) {
                copy->close();
                m_map.assign(AcDbIdPair(sourceId, destId, true));
                m_cloned.push_back(destId);
            } else {
                delete copy;
            }
        }
        destTable->close();
        sourceRecord->close();
        return es;
    }

    // A copy of a dictionary or record, owned by destOwner, with what it owns.
    Acad::ErrorStatus CloneOwned(AcDbObjectId id, AcDbObjectId destOwner, AcDbObjectId& copyId)
    {
        AcDbObject* source = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(source, id, AcDb::kForRead);
        if (es != Acad::eOk)
            return es;
        AcDbObject* copy = source->mvCloneData();
        const AcDbObjectId extension = source->extensionDictionary();
        // Entries are listed while the source is open and copied after it is closed. For a
        // dictionary that doesn't treat them as hard-owned the list stays empty, and so does the
        // copy, until MapEntry adds an entry that some reference asks for.
        std::vector<std::pair<std::wstring, AcDbObjectId>> entries;
        const auto* dictionary = AcDbDictionary::cast(source);
        if (dictionary != nullptr && dictionary->treatElementsAsHard()) {
            std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
            for (; !it->done(); it->next())
                entries.emplace_back(it->name(), it->objectId());
        }
        const bool record = AcDbXrecord::cast(source) != nullptr;
        if (copy != nullptr)
            mvarx::ObjectSlot::SetXData(copy, mvarx::ObjectSlot::XData(source));
        source->close();
        if (copy == nullptr)
            return Acad::eNotApplicable;
        if ((es = m_dest.addAcDbObject(copyId, copy)) != Acad::eOk) {
            delete copy;
            return es;
        }
        copy->setOwnerId(destOwner);
        m_map.assign(AcDbIdPair(id, copyId, true));
        m_cloned.push_back(copyId);
        if (record)
            m_records.push_back(copyId);
        AcDbObjectId copyExtension;
        if (!extension.isNull() && !extension.isErased())
            es = CloneOwned(extension, copyId, copyExtension);
        copy->mvSetExtensionDictionary(copyExtension);
        // Closed before the entries are entered, because SetEntry opens this dictionary for write
        // itself.
        copy->close();
        for (const auto& [name, entry] : entries) {
            AcDbObjectId entryCopy;
            // After a failure the remaining entries are passed over; the copies made so far are in
            // m_cloned for Undo.
            if (es == Acad::eOk)
                es = CloneOwned(entry, copyId, entryCopy);
            if (es == Acad::eOk)
                es = SetEntry(copyId, name, entryCopy);
        }
        return es;
    }

    Acad::ErrorStatus SetEntry(AcDbObjectId dictionaryId, const std::wstring& name, AcDbObjectId entryId)
    {
        AcDbDictionary* dictionary = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite);
        if (es != Acad::eOk)
            return es;
        // setAt wants an open object, so the entry is opened for read. It is in the database by
        // now, which makes setAt list its id without changing its owner.
        AcDbObject* entry = nullptr;
        if ((es = acdbOpenObject(entry, entryId, AcDb::kForRead)) == Acad::eOk) {
            AcDbObjectId stored;
            es = dictionary->setAt(name.c_str(), entry, stored);
            entry->close();
        }
        dictionary->close();
        return es;
    }

    // The destination's counterpart of a source dictionary that holds a referenced object: the named
    // objects dictionary for the source's, a dictionary of the same name under the counterpart of its
    // owner (merged, not copied), the copy of an extension dictionary that came with its owner.
    Acad::ErrorStatus MapContainer(AcDbObjectId id, AcDbObjectId& destId)
    {
        // MapContainer and MapEntry call each other up the chain of owners until they reach one
        // that is already mapped or the named objects dictionary. For a record in a dictionary
        // "Parts" under the named objects, "Parts" gets its counterpart first, and then the record
        // goes into that.
        if (!(destId = Lookup(id)).isNull())
            return Acad::eOk;
        if (id == m_source.namedObjectsDictionaryId()) {
            destId = m_dest.namedObjectsDictionaryId();
            m_map.assign(AcDbIdPair(id, destId, false));
            return Acad::eOk;
        }
        return MapEntry(id, destId);
    }

    // An object held by a dictionary, or the extension dictionary of an object: merged with the
    // destination's entry of its name or copied into the counterpart of its owner.
    Acad::ErrorStatus MapEntry(AcDbObjectId id, AcDbObjectId& destId)
    {
        AcDbObject* object = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead);
        if (es != Acad::eOk)
            return es;
        const AcDbObjectId owner = object->ownerId();
        object->close();
        AcDbObject* ownerObject = nullptr;
        if (owner.isNull() || (es = acdbOpenObject(ownerObject, owner, AcDb::kForRead)) != Acad::eOk)
            return Acad::eNotApplicable;
        // Both facts are read before the owner is closed. It holds id either as its extension
        // dictionary or under a name; if neither applies, there is no place for a copy and the
        // result is eNotApplicable.
        const bool extension = ownerObject->extensionDictionary() == id;
        const auto* ownerDictionary = AcDbDictionary::cast(ownerObject);
        const std::wstring name = ownerDictionary ? EntryName(*ownerDictionary, id) : std::wstring();
        ownerObject->close();
        if (extension) {
            // The dictionary travels with its owner.
            AcDbObjectId ownerCopy;
            // Cloning the owner brings its extension dictionary along, so the result is picked up
            // from the map. An owner that was already mapped isn't copied again and may leave id
            // without a counterpart, hence the check.
            if ((es = CloneReferenced(owner, ownerCopy)) != Acad::eOk)
                return es;
            destId = Lookup(id);
            return destId.isNull() ? Acad::eNotApplicable : Acad::eOk;
        }
        if (name.empty())
            return Acad::eNotApplicable;
        AcDbObjectId destOwner;
        if ((es = MapContainer(owner, destOwner)) != Acad::eOk)
            return es;
        AcDbDictionary* destDictionary = nullptr;
        // Opened for read just to look up the name and closed again, as SetEntry opens the same
        // dictionary for write.
        if ((es = acdbOpenObject(destDictionary, destOwner, AcDb::kForRead)) != Acad::eOk)
            return es;
        AcDbObjectId existing;
        destDictionary->getAt(name.c_str(), existing);
        destDictionary->close();
        // An existing dictionary is kept even under kDrcReplace, since replacing it would lose
        // entries that the source doesn't have. Other objects are kept unless the rule is
        // kDrcReplace.
        if (!existing.isNull() && (m_drc != AcDb::kDrcReplace || AcDbDictionary::cast(existing.slot()->object.get()))) {
            destId = existing;
            m_map.assign(AcDbIdPair(id, destId, false));
            return Acad::eOk;
        }
        if ((es = CloneOwned(id, destOwner, destId)) != Acad::eOk)
            return es;
        if (existing.isNull())
            m_addedEntries.emplace_back(destOwner, name);
        return SetEntry(destOwner, name, destId);
    }

    // The object a hard reference points at, taken along: an entity into the counterpart of its block,
    // a layer or text style merged by name, a dictionary entry with the dictionaries that hold it.
    Acad::ErrorStatus CloneReferenced(AcDbObjectId id, AcDbObjectId& copyId)
    {
        if (!(copyId = Lookup(id)).isNull())
            return Acad::eOk;
        AcDbObject* object = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead);
        if (es != Acad::eOk)
            return es;
        const bool entity = AcDbEntity::cast(object) != nullptr;
        const bool layer = AcDbLayerTableRecord::cast(object) != nullptr;
        const bool style = AcDbTextStyleTableRecord::cast(object) != nullptr;
        const AcDbObjectId owner = object->ownerId();
        object->close();
        if (entity) {
            // The current spaces of the two databases correspond to each other. An entity in
            // another block needs that block in the map already; otherwise it can't be placed and
            // the result is eNotApplicable.
            AcDbObjectId space = owner == m_source.currentSpaceId() ? m_dest.currentSpaceId() : Lookup(owner);
            if (space.isNull())
                return Acad::eNotApplicable;
            es = CloneEntity(id, space, false);
        } else if (layer) {
            es = MapRecord(id, m_dest.layerTableId());
        } else if (style) {
            es = MapRecord(id, m_dest.textStyleTableId());
        } else {
            es = MapEntry(id, copyId);
        }
        // CloneEntity and MapRecord return no id, so the result of each branch is read from the
        // map.
        copyId = Lookup(id);
        return es != Acad::eOk ? es : copyId.isNull() ? Acad::eNotApplicable : Acad::eOk;
    }

    AcDbDatabase& m_source;
    AcDbDatabase& m_dest;
    AcDbIdMapping& m_map;
    AcDb::DuplicateRecordCloning m_drc;
    // What this run added to the destination, in order.
    std::vector<AcDbObjectId> m_cloned;
    std::vector<std::pair<AcDbObjectId, std::wstring>> m_addedEntries;
    // The copied records, whose references are translated at the end.
    std::vector<AcDbObjectId> m_records;
};

} // namespace

// Copies entities into the block given by owner, which also decides the destination database. The
// checks come first, so a wrong owner or an id of another database is refused before idMap is
// touched or anything is copied. After that, a failure in either pass ends the run and calls Undo.
Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& objectIds,
                                                   const AcDbObjectId& owner, AcDbIdMapping& idMap,
                                                   AcDb::DuplicateRecordCloning drc, bool deferXlation)
{
    AcDbDatabase* dest = owner.database();
    if (dest == nullptr)
        return Acad::eNullObjectId;
    if (dest == this)
        return Acad::eWrongDatabase;
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(space, owner, AcDb::kForRead);
    if (es != Acad::eOk)
        return es == Acad::eNotThatKindOfClass ? Acad::eWrongObjectType : es;
    // Opened just to prove that owner is a block record. It must be closed by now, as CloneEntity
    // opens it for write for each entity.
    space->close();
    for (const AcDbObjectId& id : objectIds)
        if (id.database() != this)
            return Acad::eWrongDatabase;
    idMap.m_orig = this;
    idMap.m_dest = dest;
    idMap.m_drc = drc;

    CloneRun run(*this, *dest, idMap, drc);
    for (const AcDbObjectId& id : objectIds) {
        // Catches an id listed twice, and one mapped by an earlier call with the same idMap.
        if (!idMap.lookup(id).isNull())
            continue;
        if ((es = run.CloneEntity(id, owner, true)) != Acad::eOk)
            break;
    }
    if (es == Acad::eOk)
        es = run.TranslateReferences();
    if (es != Acad::eOk)
        run.Undo();
    return es;
}

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair)
{
    // The index stored for a new key is the position push_back is about to fill: with two pairs in
    // m_pairs, the third gets 2. A known key keeps its position and has its pair overwritten, so
    // iteration follows the order of first assignment.
    const auto [it, added] = m_index.emplace(pair.key(), m_pairs.size());
    if (added)
        m_pairs.push_back(pair);
    else
        m_pairs[it->second] = pair;
    return Acad::eOk;
}

// pair is both input and output: its key selects the entry, and a hit replaces the whole pair,
// flags included. On a miss it is left as it was.
bool AcDbIdMapping::compute(AcDbIdPair& pair) const
{
    const auto it = m_index.find(pair.key());
    if (it == m_index.end())
        return false;
    pair = m_pairs[it->second];
    return true;
}

AcDbObjectId AcDbIdMapping::lookup(AcDbObjectId key) const
{
    const auto it = m_index.find(key);
    return it == m_index.end() ? AcDbObjectId() : m_pairs[it->second].value();
}

Acad::ErrorStatus AcDbIdMapping::origDb(AcDbDatabase*& db) const
{
    db = m_orig;
    return db ? Acad::eOk : Acad::eNoDatabase;
}

Acad::ErrorStatus AcDbIdMapping::destDb(AcDbDatabase*& db) const
{
    db = m_dest;
    return db ? Acad::eOk : Acad::eNoDatabase;
}

bool AcDbIdMappingIter::getMap(AcDbIdPair& pair) const
{
    if (done())
        return false;
    pair = m_mapping.mvPairs()[m_index];
    return true;
}

bool AcDbIdMappingIter::next()
{
    // The index stops at the end, so further calls keep returning false.
    if (!done())
        ++m_index;
    return !done();
}

AcDbHostApplicationServices* acdbHostApplicationServices()
{
    static AcDbHostApplicationServices services;
    return &services;
}

Acad::ErrorStatus AcDbHostApplicationServices::findFile(ACHAR* pcFullPathOut, int nBufferLength,
                                                        const ACHAR* pcFilename, AcDbDatabase* pDb)
{
    // Tested before the cast, as a negative length would turn into a huge size_t and overstate the
    // buffer.
    if (nBufferLength <= 0)
        return Acad::eInvalidInput;
    return acedFindFile(pcFilename, pcFullPathOut, static_cast<size_t>(nBufferLength)) == RTNORM
               ? Acad::eOk
               : Acad::eFileNotFound;
}
