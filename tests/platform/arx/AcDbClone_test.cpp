/*
 * Checks which objects a clone from one database to another takes along and where the references
 * in the copies point. Small helpers build lines, dictionaries and records and read them back,
 * closing what they open so that the clone and later helpers can open the same objects. The
 * fixture sets up a source graph and an empty target, and keeps the id mapping as a member so a
 * test can go from a source object to its copy after the clone. Tests vary the reference codes,
 * the rule for duplicate names and the validity of the ids passed in.
 */
#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"

#include "ArxFixture.h"
#include "support/CaseName.h"

#include <string>
#include <vector>

namespace {

// Goes by the current space of the database, which these tests leave as it was when the database
// was made.
AcDbObjectId ModelSpace(AcDbDatabase& db)
{
    return db.currentSpaceId();
}

AcDbObjectId AddLine(AcDbDatabase& db, double x)
{
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, ModelSpace(db), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 10, 0));
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    // Appending hands the line to the database but leaves it open; without this close a later open
    // for write would be refused.
    line->close();
    space->close();
    return id;
}

// A record holding one text (code 1) and, when given, one reference of that code.
AcDbObjectId AddRecord(AcDbObjectId dictionaryId, const wchar_t* name, const wchar_t* text, int refCode = 0,
                       AcDbObjectId ref = AcDbObjectId())
{
    AcDbDictionary* dictionary = nullptr;
    EXPECT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite), Acad::eOk);
    resbuf* chain = acutBuildList(1, text, 0);
    // A code of 0 means no reference, so the chain stays at its one text item.
    if (refCode != 0) {
        chain->rbnext = acutNewRb(refCode);
        acdbGetAdsName(chain->rbnext->resval.rlname, ref);
    }
    auto* record = new AcDbXrecord;
    record->setFromRbChain(*chain);
    // The record keeps its own copy of the items, so the chain built here is released here.
    acutRelRb(chain);
    AcDbObjectId id;
    EXPECT_EQ(dictionary->setAt(name, record, id), Acad::eOk);
    record->close();
    dictionary->close();
    return id;
}

AcDbObjectId AddDictionary(AcDbObjectId ownerId, const wchar_t* name)
{
    AcDbDictionary* owner = nullptr;
    EXPECT_EQ(acdbOpenObject(owner, ownerId, AcDb::kForWrite), Acad::eOk);
    auto* dictionary = new AcDbDictionary;
    AcDbObjectId id;
    EXPECT_EQ(owner->setAt(name, dictionary, id), Acad::eOk);
    dictionary->close();
    owner->close();
    return id;
}

// Returns the object's extension dictionary, made on first use, with its entries set to be treated
// as hard-owned or not. That flag decides whether a clone of the object brings the entries along.
AcDbObjectId ExtensionDictionary(AcDbObjectId objectId, bool hard)
{
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, objectId, AcDb::kForWrite), Acad::eOk);
    if (object->extensionDictionary().isNull())
        object->createExtensionDictionary();
    const AcDbObjectId id = object->extensionDictionary();
    object->close();
    AcDbDictionary* dictionary = nullptr;
    EXPECT_EQ(acdbOpenObject(dictionary, id, AcDb::kForWrite), Acad::eOk);
    dictionary->setTreatElementsAsHard(hard);
    dictionary->close();
    return id;
}

// Gives a null id when the dictionary cannot be opened, so calls can be nested to walk down a path
// of names and the test checks only the end.
AcDbObjectId Entry(AcDbObjectId dictionaryId, const wchar_t* name)
{
    AcDbDictionary* dictionary = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) == Acad::eOk) {
        dictionary->getAt(name, id);
        dictionary->close();
    }
    return id;
}

AcDbObjectId ExtensionOf(AcDbObjectId objectId)
{
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, objectId, AcDb::kForRead) != Acad::eOk)
        return AcDbObjectId();
    const AcDbObjectId id = object->extensionDictionary();
    object->close();
    return id;
}

// The record's text and the object its reference points at.
std::pair<std::wstring, AcDbObjectId> ReadRecord(AcDbObjectId recordId)
{
    AcDbXrecord* record = nullptr;
    // A record that cannot be opened reads as empty text and a null id.
    std::pair<std::wstring, AcDbObjectId> read;
    if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk)
        return read;
    resbuf* chain = nullptr;
    record->rbChain(&chain);
    record->close();
    for (resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        // Code 1 is text and 330 to 369 are object references, among them 330 (soft pointer), 340
        // (hard pointer) and 360 (hard owner). The string is copied here because the chain is
        // released below.
        if (rb->restype == 1)
            read.first = rb->resval.rstring;
        else if (rb->restype >= 330 && rb->restype <= 369)
            acdbGetObjectId(read.second, rb->resval.rlname);
    }
    acutRelRb(chain);
    return read;
}

int LiveEntities(AcDbDatabase& db)
{
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, ModelSpace(db), AcDb::kForRead), Acad::eOk);
    int count = 0;
    // Adds 1 for an entity that is not erased and 0 for one that is, since the id list is not
    // relied on to leave erased ones out.
    for (const AcDbObjectId& id : space->mvEntityIds())
        count += !id.isErased();
    space->close();
    return count;
}

// A source with a selected line whose hard-owned extension dictionary holds a record pointing at an
// entry of the named objects dictionary, and at other objects by the code under test.
struct CloneTest : mvtest::ArxTest
{
    void SetUp() override
    {
        mvtest::ArxTest::SetUp();
        selected = AddLine(source, 0);
        shared = AddDictionary(source.namedObjectsDictionaryId(), L"VQ_SHARED");
        item = AddRecord(shared, L"ITEM", L"source item");
        extension = ExtensionDictionary(selected, true);
        // The hard pointer leads out of the extension dictionary to ITEM, which sits under the
        // named objects dictionary and so is not owned by the selected line.
        data = AddRecord(extension, L"DATA", L"data", 340, item);
    }

    // The copies go to the target's current space and the pairs into the fixture's mapping, which
    // CopyOf and IsCloned read, so they mean something only after this call.
    Acad::ErrorStatus Clone(std::vector<AcDbObjectId> ids, AcDb::DuplicateRecordCloning drc = AcDb::kDrcIgnore)
    {
        AcDbObjectIdArray array;
        for (const AcDbObjectId& id : ids)
            array.append(id);
        return source.wblockCloneObjects(array, ModelSpace(target), mapping, drc);
    }
    AcDbObjectId CopyOf(AcDbObjectId id) const { return mapping.lookup(id); }
    bool IsCloned(AcDbObjectId id) const
    {
        // The pair goes in with only its key; compute fills in the rest and returns false when the
        // mapping has no such key.
        AcDbIdPair pair(id, AcDbObjectId(), false);
        return mapping.compute(pair) && pair.isCloned();
    }

    AcDbDatabase source;
    AcDbDatabase target;
    AcDbIdMapping mapping;
    AcDbObjectId selected, shared, item, extension, data;
};

TEST_F(CloneTest, AHardOwnedExtensionDictionaryTravelsWithItsEntriesAndTheirHardReferences)
{
    const AcDbObjectId soft = AddLine(source, 5);
    AddRecord(ExtensionDictionary(soft, false), L"NOTE", L"soft note");

    ASSERT_EQ(Clone({selected, soft}), Acad::eOk);

    const AcDbObjectId copiedData = Entry(ExtensionOf(CopyOf(selected)), L"DATA");
    ASSERT_FALSE(copiedData.isNull());
    // The copy is reached in two ways, by name through the copied dictionary and by id through the
    // mapping, and both have to agree.
    EXPECT_EQ(copiedData, CopyOf(data));
    EXPECT_EQ(copiedData.database(), &target);
    // The referenced entry came along into a dictionary of the same name, and the reference follows it.
    const AcDbObjectId copiedItem = Entry(Entry(target.namedObjectsDictionaryId(), L"VQ_SHARED"), L"ITEM");
    ASSERT_FALSE(copiedItem.isNull());
    EXPECT_EQ(ReadRecord(copiedData), std::make_pair(std::wstring(L"data"), copiedItem));
    EXPECT_EQ(ReadRecord(copiedItem).first, L"source item");
    // Entries of a dictionary that does not treat them as hard stay behind; the dictionary itself comes.
    ASSERT_FALSE(ExtensionOf(CopyOf(soft)).isNull());
    EXPECT_TRUE(Entry(ExtensionOf(CopyOf(soft)), L"NOTE").isNull());
    // The source is only read.
    EXPECT_EQ(Entry(extension, L"DATA"), data);
    EXPECT_EQ(ReadRecord(data).second, item);
}

TEST_F(CloneTest, AnEntityReferencedHardIsTakenAlongAndASoftReferenceToWhatStaysBehindIsCleared)
{
    const AcDbObjectId hardTarget = AddLine(source, 20);
    const AcDbObjectId softTarget = AddLine(source, 30);
    // Both records are hard-owned entries and get copied; only the code differs. 360 pulls its
    // line along, 330 does not.
    const AcDbObjectId hard = AddRecord(extension, L"HARD", L"hard", 360, hardTarget);
    const AcDbObjectId soft = AddRecord(extension, L"SOFT", L"soft", 330, softTarget);

    ASSERT_EQ(Clone({selected}), Acad::eOk);

    EXPECT_TRUE(IsCloned(hardTarget));
    EXPECT_EQ(ReadRecord(CopyOf(hard)).second, CopyOf(hardTarget));
    EXPECT_EQ(CopyOf(softTarget), AcDbObjectId());
    EXPECT_TRUE(ReadRecord(CopyOf(soft)).second.isNull());
    // The two are the selected line and the one referenced hard; the soft target was not copied.
    EXPECT_EQ(LiveEntities(target), 2);
    // A pair is primary only for an id handed to the clone itself, and this line came by
    // reference.
    AcDbIdPair pair(hardTarget, AcDbObjectId(), false);
    ASSERT_TRUE(mapping.compute(pair));
    EXPECT_FALSE(pair.isPrimary());
}

struct DuplicateCase
{
    const char* name;
    AcDb::DuplicateRecordCloning drc;
    // The text ITEM in the target has to hold after the clone.
    const wchar_t* itemText;
    // Which side's layer settings win, as source or target; the test derives the word from the
    // colour index.
    const wchar_t* layerColourName;
};

class DuplicateRecordTest : public CloneTest, public testing::WithParamInterface<DuplicateCase>
{
};

TEST_P(DuplicateRecordTest, MergesRecordsTheTargetHasByName)
{
    const DuplicateCase& c = GetParam();
    // The target's own ITEM exists before the clone, so the copy meets a record of the same path
    // and name.
    const AcDbObjectId own = AddRecord(AddDictionary(target.namedObjectsDictionaryId(), L"VQ_SHARED"), L"ITEM",
                                       L"target item");
    for (AcDbDatabase* db : {&source, &target}) {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(L"VQ_轴网");
        AcCmColor colour;
        // Same layer name, different colours: 1 marks the source and 3 the target, so the colour
        // tells afterwards whose record stayed.
        colour.setColorIndex(db == &source ? 1 : 3);
        layer->setColor(colour);
        layers->add(layer);
        layer->close();
        layers->close();
    }
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, selected, AcDb::kForWrite), Acad::eOk);
    // The selected line has to be on this layer, or the clone would have no reason to bring the
    // layer at all.
    line->setLayer(L"VQ_轴网");
    line->close();

    ASSERT_EQ(Clone({selected}, c.drc), Acad::eOk);

    // These two locals hide the fixture members of the same name, which are ids in the source
    // database.
    const AcDbObjectId shared = Entry(target.namedObjectsDictionaryId(), L"VQ_SHARED");
    const AcDbObjectId item = Entry(shared, L"ITEM");
    EXPECT_EQ(ReadRecord(item).first, c.itemText);
    // Whichever record wins, the copied reference has to point at the ITEM now found in the
    // target.
    EXPECT_EQ(ReadRecord(CopyOf(data)).second, item);
    // Ignoring keeps the target's object itself; replacing leaves a different object under the
    // name.
    EXPECT_EQ(item == own, c.drc == AcDb::kDrcIgnore);
    AcDbLayerTable* layers = nullptr;
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(target.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    // The name is asked for in lower case, so the lookup has to ignore case.
    ASSERT_EQ(layers->getAt(L"vq_轴网", layer, AcDb::kForRead), Acad::eOk);
    layers->close();
    EXPECT_EQ(layer->color().colorIndex() == 1 ? std::wstring(L"source") : std::wstring(L"target"), c.layerColourName);
    layer->close();
}

const DuplicateCase kDuplicateCases[] = {
    {"ignore keeps the target's", AcDb::kDrcIgnore, L"target item", L"target"},
    {"replace takes the source's", AcDb::kDrcReplace, L"source item", L"source"},
};

// The case names hold spaces and an apostrophe, which GoogleTest does not accept in test names, so
// a name generator is needed.
INSTANTIATE_TEST_SUITE_P(Rules, DuplicateRecordTest, testing::ValuesIn(kDuplicateCases), mvtest::CaseName());

TEST_F(CloneTest, AFailedCloneLeavesTheTargetAsItWas)
{
    const AcDbObjectId erased = AddLine(source, 40);
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, erased, AcDb::kForWrite), Acad::eOk);
    line->erase();
    line->close();
    const int before = LiveEntities(target);

    // The first id is good and only the second is erased, so a clone that copied as it went would
    // leave a line or the shared dictionary behind.
    EXPECT_NE(Clone({selected, erased}), Acad::eOk);

    EXPECT_EQ(LiveEntities(target), before);
    EXPECT_TRUE(Entry(target.namedObjectsDictionaryId(), L"VQ_SHARED").isNull());
}

TEST_F(CloneTest, EntitiesOfAnotherDatabaseAreRefusedBeforeAnythingIsCopied)
{
    AcDbDatabase third;
    const AcDbObjectId foreign = AddLine(third, 0);

    // The good id comes first here too; the status names the cause, and the target has to stay
    // empty.
    EXPECT_EQ(Clone({selected, foreign}), Acad::eWrongDatabase);

    EXPECT_EQ(LiveEntities(target), 0);
}

} // namespace
