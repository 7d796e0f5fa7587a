/*
 * Tests a drawing database and its file: round trips, file locking, damaged content, handles,
 * extended data, open modes, cloning and the modified flag. The fixture fills a database with a
 * fixed small drawing and turns a database into lines of text, so two drawings are compared by
 * comparing their descriptions. Saved drawings are SQLite files, and several tests save one,
 * change it with SQL and read it again. A database holds its file while it is open, so tests end
 * its scope or call closeInput before the file is touched from elsewhere.
 */
#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"

#include "ArxFixture.h"
#include "support/TempFolder.h"
#include "win32/Error.h"
#include "win32/Files.h"
#include "win32/Sync.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The helpers are static where they need only a database; the folder gives each test its own place
// for files.
struct DrawingTest : mvtest::ArxTest
{
    CString PathOf(const char* name) const { return CString::FromUtf8((folder.Path() / name).string()); }

    // A drawing with two layers (one locked), a text style with a big font and three entities.
    static void Fill(AcDbDatabase& db)
    {
        // A failing ASSERT here returns from Fill only, and the calling test goes on with a partly
        // filled drawing.
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        auto* walls = new AcDbLayerTableRecord;
        walls->setName(L"VQ_墙");
        AcCmColor red;
        red.setColorIndex(1);
        walls->setColor(red);
        // After a successful add the table's database owns the record, which stays open until its
        // own close.
        ASSERT_EQ(layers->add(walls), Acad::eOk);
        walls->close();
        auto* locked = new AcDbLayerTableRecord;
        // No colour is set, so this layer keeps the default, which the clone test sees as 7.
        locked->setName(L"Locked");
        locked->setIsLocked(true);
        ASSERT_EQ(layers->add(locked), Acad::eOk);
        locked->close();
        layers->close();

        AcDbTextStyleTable* styles = nullptr;
        ASSERT_EQ(db.getTextStyleTable(styles, AcDb::kForWrite), Acad::eOk);
        auto* style = new AcDbTextStyleTableRecord;
        style->setName(L"HZ");
        style->setFileName(L"simplex.shx");
        style->setBigFontFileName(L"hzfs");
        ASSERT_EQ(styles->add(style), Acad::eOk);
        style->close();
        styles->close();

        AcDbBlockTable* blocks = nullptr;
        // Reading is enough for the block table, since only the model space record below is
        // changed.
        ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
        blocks->close();
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0));
        line->setLayer(L"VQ_墙");
        ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
        line->close();
        // No layer is set, so the text lands on the current layer, 0. The arguments after the
        // string are a null text style and the height.
        auto* text = new AcDbText(AcGePoint3d(1, 2, 0), L"一层平面", AcDbObjectId::kNull, 350);
        ASSERT_EQ(space->appendAcDbEntity(text), Acad::eOk);
        text->close();
        // The order line, text, circle is relied on elsewhere: other tests take the first id as
        // the line and the third as the circle on the locked layer.
        auto* circle = new AcDbCircle(AcGePoint3d(3, 3, 0), AcGeVector3d::kZAxis, 2);
        circle->setLayer(L"Locked");
        ASSERT_EQ(space->appendAcDbEntity(circle), Acad::eOk);
        circle->close();
        space->close();
    }

    // Lists layers, then the style, then the entities in model space order. For the drawing from
    // Fill that makes seven lines: three layers counting 0, one style and three entities. Only
    // what is written here takes part in a comparison; the circle's radius, for instance, does
    // not.
    static std::vector<std::wstring> Describe(AcDbDatabase& db)
    {
        std::vector<std::wstring> lines;
        AcDbLayerTable* layers = nullptr;
        db.getLayerTable(layers, AcDb::kForRead);
        AcDbSymbolTableIterator* it = nullptr;
        layers->newIterator(it);
        for (; !it->done(); it->step()) {
            AcDbSymbolTableRecord* record = nullptr;
            it->getRecord(record);
            auto* layer = AcDbLayerTableRecord::cast(record);
            lines.push_back(L"layer " + std::wstring(layer->name()) + L" " +
                            std::to_wstring(layer->color().colorIndex()) +
                            (layer->isLocked() ? L" locked" : L""));
            record->close();
        }
        // The iterator from newIterator belongs to the caller.
        delete it;
        layers->close();
        AcDbTextStyleTable* styles = nullptr;
        db.getTextStyleTable(styles, AcDb::kForRead);
        AcDbTextStyleTableRecord* style = nullptr;
        // Asking for hz finds the style added as HZ, as names are matched without regard to case.
        // A drawing without the style just gets no line for it.
        if (styles->getAt(L"hz", style, AcDb::kForRead) == Acad::eOk) {
            const ACHAR* bigFont = nullptr;
            style->bigFontFileName(bigFont);
            // The font name is copied while the style is still open, because the pointer leads
            // into the record.
            lines.push_back(L"style HZ " + std::wstring(bigFont));
            style->close();
        }
        styles->close();
        EachEntity(db, [&lines](AcDbEntity* entity) {
            std::wstring line = std::wstring(entity->isA()->name()) + L" on " + entity->layerName();
            if (auto* text = AcDbText::cast(entity))
                line += L" \"" + std::wstring(text->textStringConst()) + L"\"";
            // Only the end's x is shown, cut to a whole number, so the line from Fill reads "to
            // 10".
            if (auto* l = AcDbLine::cast(entity))
                line += L" to " + std::to_wstring(static_cast<int>(l->endPoint().x));
            lines.push_back(line);
        });
        return lines;
    }

    // "x,y x,y ... at elevation", "closed" at the end when it is.
    static std::wstring VerticesOf(const AcDbPolyline& polyline)
    {
        std::wstring text;
        for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
            AcGePoint3d vertex;
            polyline.getPointAt(i, vertex);
            // %g keeps six significant digits. -3000.25 uses exactly six, so a test value with
            // more would come back rounded.
            text += FormatString(L"%g,%g ", vertex.x, vertex.y).GetString();
        }
        text += FormatString(L"at %g", polyline.elevation()).GetString();
        return text + (polyline.isClosed() ? L" closed" : L"");
    }

    // Calls visit with each model-space entity opened for read.
    template <class Visit>
    static void EachEntity(AcDbDatabase& db, Visit visit)
    {
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* space = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
        blocks->close();
        AcDbBlockTableRecordIterator* entities = nullptr;
        space->newIterator(entities);
        for (; !entities->done(); entities->step()) {
            AcDbEntity* entity = nullptr;
            entities->getEntity(entity);
            // The visitor must neither close nor keep the entity, as it is closed right after the
            // call.
            visit(entity);
            entity->close();
        }
        delete entities;
        space->close();
    }

    mvtest::TempFolder folder;
};

TEST_F(DrawingTest, RoundTripKeepsTablesEntitiesAndTheFormatVersion)
{
    struct Case
    {
        AcDb::AcDbDwgVersion version;
        const wchar_t* name;
    };
    const Case cases[] = {{AcDb::kDHL_1014, L"AC1014"}, {AcDb::kDHL_1015, L"AC1015"},
                          {AcDb::kDHL_1018, L"AC1018"}, {AcDb::kDHL_1021, L"AC1021"},
                          {AcDb::kDHL_1024, L"AC1024"}, {AcDb::kDHL_1027, L"AC1027"}};
    AcDbDatabase original;
    Fill(original);
    const std::vector<std::wstring> expected = Describe(original);
    // Guards the loop below: an empty or short description would make the comparisons prove
    // little.
    ASSERT_EQ(expected.size(), 7u);
    for (const Case& c : cases) {
        const CString path = PathOf("round.dwg");
        ASSERT_EQ(original.saveAs(path, false, c.version), Acad::eOk);
        EXPECT_EQ(original.lastSavedAsVersion(), c.version);
        // Lets go of the file just saved so that the copy can read it. The copy in turn ends with
        // each round, which frees the same path for the next save.
        original.closeInput(true);
        // With false the database starts without the default content, as is usual before reading a
        // file into it.
        AcDbDatabase copy(false);
        ASSERT_EQ(copy.readDwgFile(path), Acad::eOk);
        EXPECT_EQ(copy.originalFileVersion(), c.version);
        EXPECT_STREQ(mvarx::DwgVersionName(copy.originalFileVersion()), c.name);
        EXPECT_EQ(Describe(copy), expected);
    }
    EXPECT_EQ(original.saveAs(PathOf("bad.dwg"), false, static_cast<AcDb::AcDbDwgVersion>(30)),
              Acad::eInvalidDwgVersion);
    // The refusal has to come before a file is made.
    EXPECT_EQ(GetFileAttributesW(PathOf("bad.dwg")), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DrawingTest, AnOpenDrawingIsInUseForOtherProcessesUntilItIsClosed)
{
    const CString path = PathOf("locked.dwg");
    {
        AcDbDatabase db;
        ASSERT_EQ(db.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eOk);
    }
    EXPECT_FALSE(mvplatform::IsFileInUse(path));
    // Held by pointer so that the test can end the database midway and check the file before and
    // after.
    auto db = std::make_unique<AcDbDatabase>(false);
    ASSERT_EQ(db->readDwgFile(path), Acad::eOk);
    // The lock is checked three ways: by the database's own word, by the helper that asks about
    // the file, and by a delete that has to fail with a sharing violation.
    EXPECT_TRUE(db->mvHoldsFileLock());
    EXPECT_TRUE(mvplatform::IsFileInUse(path));
    EXPECT_FALSE(DeleteFileW(path));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));

    // The child repeats the checks from outside the process that holds the lock. It leaves through
    // _exit, which runs no destructors, so the temporary folder and the open database stay the
    // parent's to clean up. Exit code 0 means the file was in use and the delete failed.
    const pid_t child = fork();
    if (child == 0)
        _exit(mvplatform::IsFileInUse(path) && !DeleteFileW(path) ? 0 : 1);
    // Starts at a value that is no clean exit, in case waitpid does not fill it in.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process could take the drawing";

    // Saving over its own file is allowed and keeps the lock.
    EXPECT_EQ(db->saveAs(path, true, AcDb::kDHL_1018), Acad::eOk);
    EXPECT_TRUE(mvplatform::IsFileInUse(path));
    // The backup comes from the true passed to saveAs and takes the drawing's name with another
    // extension.
    EXPECT_NE(GetFileAttributesW(PathOf("locked.bak")), INVALID_FILE_ATTRIBUTES);
    // Destroying the database releases the file, and only then does the delete go through.
    db.reset();
    EXPECT_FALSE(mvplatform::IsFileInUse(path));
    EXPECT_TRUE(DeleteFileW(path));
}

TEST_F(DrawingTest, FilesThatAreNotDrawingsGiveAClearErrorAndLoseNothing)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {"empty.dwg", "", Acad::eFilerError},
        {"text.dwg", "this is not a drawing", Acad::eFilerError},
    };
    for (const Case& c : cases) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the drawing is read.
        std::ofstream(folder.Path() / c.name, std::ios::binary) << c.bytes;
        // Made with the default content, so that there is a layer 0 the failed read could lose.
        AcDbDatabase db;
        EXPECT_EQ(db.readDwgFile(PathOf(c.name)), c.expected) << c.name;
        EXPECT_FALSE(db.mvHoldsFileLock());
        // The database keeps what it had.
        AcDbLayerTable* layers = nullptr;
        db.getLayerTable(layers, AcDb::kForRead);
        EXPECT_TRUE(layers->has(L"0"));
        layers->close();
    }
    AcDbDatabase db(false);
    EXPECT_EQ(db.readDwgFile(PathOf("missing.dwg")), Acad::eFileNotFound);
}

// Runs SQL on a saved drawing file, as another program editing it would; the first column of the first
// row comes back as text.
std::string RunOnDrawingFile(const CString& path, const char* sql)
{
    // Any failure to open, prepare or run gives an empty string, so a caller that needs a value
    // has to check for one. Only the first statement of the text is prepared.
    sqlite3* file = nullptr;
    std::string first;
    if (sqlite3_open(path.ToUtf8().c_str(), &file) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // The step is what runs the SQL. An UPDATE is complete after this one step although it
        // gives no row, so the condition is false and the result stays empty.
        if (sqlite3_prepare_v2(file, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            first = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Has to come before the close, as SQLite does not close a connection with a live
        // statement; the text was copied out above because it belongs to the statement. The close
        // is also due when opening failed.
        sqlite3_finalize(statement);
    }
    sqlite3_close(file);
    return first;
}

TEST_F(DrawingTest, APolylineKeepsItsVerticesAndADamagedRowTheVerticesThatAreNumbers)
{
    AcDbDatabase original;
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(original.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
    blocks->close();
    auto* slab = new AcDbPolyline;
    slab->addVertexAt(0, AcGePoint2d(0, 0));
    slab->addVertexAt(1, AcGePoint2d(4000.5, -3000.25));
    // Inserted at index 1, ahead of the vertex added before it, so the order becomes 0,0 then
    // 4000.5,0 then 4000.5,-3000.25.
    slab->addVertexAt(1, AcGePoint2d(4000.5, 0));
    slab->setClosed(true);
    slab->setElevation(2900);
    ASSERT_EQ(space->appendAcDbEntity(slab), Acad::eOk);
    slab->close();
    space->close();
    const CString path = PathOf("slab.dwg");
    ASSERT_EQ(original.saveAs(path), Acad::eOk);
    // Frees the file for the reads and the SQL that follow.
    original.closeInput(true);
    // Reads the file anew on each call, so the same lambda serves before and after the SQL. Its
    // database ends with the call and does not hold the file in between.
    auto polylinesOf = [&] {
        AcDbDatabase copy(false);
        EXPECT_EQ(copy.readDwgFile(path), Acad::eOk);
        std::vector<std::wstring> polylines;
        EachEntity(copy, [&](AcDbEntity* entity) {
            if (auto* polyline = AcDbPolyline::cast(entity))
                polylines.push_back(VerticesOf(*polyline));
        });
        return polylines;
    };
    EXPECT_EQ(polylinesOf(), std::vector<std::wstring>{L"0,0 4000.5,0 4000.5,-3000.25 at 2900 closed"});

    // Of the seven parts only 1,2 and 9,10 are a pair of numbers. x,3 has no number first, 4,
    // lacks the second, 5,6,7 has one too many, the next part is empty, and 8e400 is beyond the
    // range of a double. Setting size to 0 takes the closed mark away, while the elevation stays
    // at 2900.
    RunOnDrawingFile(path, "UPDATE entities SET text = '1,2;x,3;4,;5,6,7;;8e400,1;9,10', size = 0 "
                           "WHERE type = 'AcDbPolyline'");
    EXPECT_EQ(polylinesOf(), std::vector<std::wstring>{L"1,2 9,10 at 2900"});
}

// Returns the handle the database gave the new line, which shows where its handle counter stands.
Adesk::UInt64 AppendLine(AcDbDatabase& db)
{
    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    blocks->close();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    line->close();
    space->close();
    return id.handle().value();
}

// Every default or filled drawing here has this layer, so its handle serves as a low, known one to
// compare against.
Adesk::UInt64 HandleOfLayerZero(AcDbDatabase& db)
{
    AcDbLayerTable* layers = nullptr;
    db.getLayerTable(layers, AcDb::kForRead);
    AcDbObjectId zero;
    layers->getAt(L"0", zero);
    layers->close();
    return zero.handle().value();
}

struct DamagedHandleCase
{
    const char* name;
    // Applied to a saved copy of the drawing from Fill, so it can rely on the layer Locked, the
    // style HZ and a single circle.
    const char* sql;
};

class DamagedHandleTest : public DrawingTest, public ::testing::WithParamInterface<DamagedHandleCase>
{
};

// Handles are stored as positive 64-bit integers; one past that would wrap the handle counter onto the
// handles every drawing has, so such a file is damaged.
TEST_P(DamagedHandleTest, IsRefusedAsDamagedAndChangesNothing)
{
    const CString path = PathOf("handles.dwg");
    {
        // Saved in a scope of its own so that the file is free for the SQL.
        AcDbDatabase original;
        Fill(original);
        ASSERT_EQ(original.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eOk);
    }
    RunOnDrawingFile(path, GetParam().sql);
    AcDbDatabase db;
    // Taken before the failed read, to tell afterwards whether the database still has its own
    // objects.
    const Adesk::UInt64 zero = HandleOfLayerZero(db);
    EXPECT_EQ(db.readDwgFile(path), Acad::eFilerError);
    EXPECT_FALSE(db.mvHoldsFileLock());
    EXPECT_EQ(HandleOfLayerZero(db), zero);
    // If the failed read had moved the counter past its end, the next handle would start low again
    // and could meet that of layer 0.
    EXPECT_GT(AppendLine(db), zero);
}

// SQLite integers are signed, so the values are written by their bit pattern: -9223372036854775808
// is 2 to the 63 and -1 is 2 to the 64 less 1 when taken as unsigned. The seed is stored as
// hexadecimal text; 8000000000000001 is 2 to the 63 plus 1, and the last one has 17 digits, which
// makes 65 bits.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedHandleTest,
    ::testing::Values(
        DamagedHandleCase{"EntityHandleOf2To63",
                          "UPDATE entities SET handle = -9223372036854775808 WHERE type = 'AcDbCircle'"},
        DamagedHandleCase{"EntityHandleOf2To64Less1",
                          "UPDATE entities SET handle = -1 WHERE type = 'AcDbCircle'"},
        DamagedHandleCase{"LayerHandleOf2To64Less1", "UPDATE layers SET handle = -1 WHERE name = 'Locked'"},
        DamagedHandleCase{"TextStyleHandleOf2To63", "UPDATE text_styles SET handle = -9223372036854775808 "
                                                    "WHERE name = 'HZ'"},
        DamagedHandleCase{"HandleSeedPast2To63",
                          "UPDATE header SET value = '8000000000000001' WHERE name = 'HANDSEED'"},
        DamagedHandleCase{"HandleSeedLongerThan64Bits",
                          "UPDATE header SET value = '1FFFFFFFFFFFFFFFF' WHERE name = 'HANDSEED'"}),
    [](const ::testing::TestParamInfo<DamagedHandleCase>& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, TheHandleCounterStaysAboveEveryHandleOfTheFile)
{
    const CString path = PathOf("high.dwg");
    {
        AcDbDatabase original;
        Fill(original);
        ASSERT_EQ(original.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eOk);
    }
    // A seed below the file's handles is lifted above them.
    RunOnDrawingFile(path, "UPDATE entities SET handle = 9223372036854775792 WHERE type = 'AcDbCircle'");
    // Hexadecimal 20 is 32, far below the circle's handle, which was just set to 2 to the 63 less
    // 16.
    RunOnDrawingFile(path, "UPDATE header SET value = '20' WHERE name = 'HANDSEED'");
    {
        AcDbDatabase db(false);
        ASSERT_EQ(db.readDwgFile(path), Acad::eOk);
        const Adesk::UInt64 added = AppendLine(db);
        // A counter that trusted the seed would hand out a handle near 32 and fail here.
        EXPECT_GT(added, 9223372036854775792u);
        EXPECT_NE(added, HandleOfLayerZero(db));
        ASSERT_EQ(db.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eOk);
        // The seed written is the next free handle, one past the line just added; base 16 because
        // it is stored as hexadecimal text.
        EXPECT_EQ(std::stoull(RunOnDrawingFile(path, "SELECT value FROM header WHERE name = 'HANDSEED'"),
                              nullptr, 16),
                  added + 1);
    }
    // The last handle a file can hold opens and saves, but a drawing that would need a handle past it
    // is not saved: the file could not be read again.
    RunOnDrawingFile(path, "UPDATE entities SET handle = 9223372036854775807 WHERE type = 'AcDbCircle'");
    AcDbDatabase db(false);
    // The circle now has 2 to the 63 less 1, the highest value a signed 64-bit column can hold.
    // Opening, saving and opening again work because no further handle is needed yet.
    ASSERT_EQ(db.readDwgFile(path), Acad::eOk);
    ASSERT_EQ(db.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eOk);
    ASSERT_EQ(db.readDwgFile(path), Acad::eOk);
    std::string before;
    ASSERT_TRUE(mvplatform::ReadWholeFile(path.ToUtf8(), before));
    // The counter already stands past the highest handle, so this line is valid in memory but has
    // a handle the file cannot store.
    AppendLine(db);
    EXPECT_EQ(db.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eFilerError);
    std::string after;
    ASSERT_TRUE(mvplatform::ReadWholeFile(path.ToUtf8(), after));
    // The refused save must leave the file byte for byte as the last good save wrote it.
    EXPECT_EQ(after, before);
}

// Extended data on disk may hold any code; only the extended-data items come back, each read as its
// own kind, so nothing is released as a string it never was.
TEST_F(DrawingTest, StoredExtendedDataKeepsOnlyItsOwnCodes)
{
    const CString path = PathOf("xdata.dwg");
    {
        AcDbDatabase original;
        Fill(original);
        ASSERT_EQ(original.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eOk);
    }
    // Each item is a code, a tab, the value and a line break. Codes 1, 300 and 99999999999 are not
    // extended-data codes, and the last would not even fit 32 bits, so three of the seven items
    // are dropped.
    RunOnDrawingFile(path, "UPDATE entities SET xdata = '1001\tVQ\n1\t3.5\n300\t1e300\n"
                           "99999999999\tx\n1071\t42\n1000\tKZ-1\n1040\t2.5\n' WHERE type = 'AcDbCircle'");
    AcDbDatabase db(false);
    ASSERT_EQ(db.readDwgFile(path), Acad::eOk);
    std::vector<std::wstring> items;
    EachEntity(db, [&items](AcDbEntity* entity) {
        // Returns from the visitor only; the walk goes on with the next entity.
        if (!AcDbCircle::cast(entity))
            return;
        resbuf* chain = entity->xData(L"VQ");
        for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
            std::wstring item = std::to_wstring(rb->restype) + L"=";
            // The value is a union, so the member read has to match the code; taking a number as a
            // string would follow a pointer that is none.
            if (rb->restype == 1000 || rb->restype == 1001)
                item += rb->resval.rstring;
            else if (rb->restype == 1071)
                item += std::to_wstring(rb->resval.rlong);
            else if (rb->restype == 1040)
                item += std::to_wstring(rb->resval.rreal);
            items.push_back(item);
        }
        // The caller owns the chain that xData returns.
        acutRelRb(chain);
    });
    // The order of the file is kept. The real shows as 2.500000 because std::to_wstring always
    // writes six decimals.
    EXPECT_EQ(items, (std::vector<std::wstring>{L"1001=VQ", L"1071=42", L"1000=KZ-1", L"1040=2.500000"}));
}

TEST_F(DrawingTest, AFailedSaveLeavesThePreviousFileWhole)
{
    const CString path = PathOf("keep.dwg");
    AcDbDatabase db;
    Fill(db);
    ASSERT_EQ(db.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eOk);
    // Without this the drawing's own hold on the file could be what refuses the save below.
    db.closeInput(true);
    std::string before;
    ASSERT_TRUE(mvplatform::ReadWholeFile(path.ToUtf8(), before));

    // Another program holds the file: the save is refused and the file is unchanged.
    HANDLE other = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    // The handle shares the file for reading only, so no one else can write to it or replace it
    // until it is closed.
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    // Its content differs from the file's, so a save that got through would show in the byte
    // comparison.
    AcDbDatabase empty;
    EXPECT_EQ(empty.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eFileSharingViolation);
    CloseHandle(other);
    // The folders do not exist, and the save reports that rather than making them.
    EXPECT_EQ(empty.saveAs(PathOf("no/such/folder/x.dwg"), false, AcDb::kDHL_CURRENT), Acad::eFileAccessErr);
    std::string after;
    ASSERT_TRUE(mvplatform::ReadWholeFile(path.ToUtf8(), after));
    EXPECT_EQ(after, before);
}

TEST_F(DrawingTest, OpenRulesFollowTheHost)
{
    AcDbDatabase db;
    Fill(db);
    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    blocks->close();
    // Copied, since the list belongs to the space, which is closed on the next line.
    std::vector<AcDbObjectId> ids(space->mvEntityIds().begin(), space->mvEntityIds().end());
    space->close();
    ASSERT_EQ(ids.size(), 3u);
    const AcDbObjectId line = ids[0];
    const AcDbObjectId onLockedLayer = ids[2];

    AcDbEntity* first = nullptr;
    AcDbEntity* second = nullptr;
    ASSERT_EQ(acdbOpenObject(first, line, AcDb::kForRead), Acad::eOk);
    // Several readers may have the same object open at once.
    EXPECT_EQ(acdbOpenObject(second, line, AcDb::kForRead), Acad::eOk);
    AcDbEntity* writer = nullptr;
    // One reader is enough to keep a writer out, and the pointer stays null on refusal.
    EXPECT_EQ(acdbOpenObject(writer, line, AcDb::kForWrite), Acad::eWasOpenForRead);
    EXPECT_EQ(writer, nullptr);
    // Two readers are open; upgrading works only once the other one has closed.
    first->close();
    EXPECT_EQ(second->upgradeOpen(), Acad::eOk);
    AcDbEntity* third = nullptr;
    // A writer shuts out readers as well as other writers.
    EXPECT_EQ(acdbOpenObject(third, line, AcDb::kForRead), Acad::eWasOpenForWrite);
    // Moves the line's end from x 10 to 110, which is read back after the erase to show that an
    // erased object keeps its data.
    EXPECT_EQ(second->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0))), Acad::eOk);
    EXPECT_EQ(second->erase(), Acad::eOk);
    second->close();

    EXPECT_EQ(acdbOpenObject(first, line, AcDb::kForRead), Acad::eWasErased);
    // The fourth argument asks for erased objects too; without it the same open was refused just
    // above.
    ASSERT_EQ(acdbOpenObject(first, line, AcDb::kForRead, true), Acad::eOk);
    EXPECT_DOUBLE_EQ(AcDbLine::cast(first)->endPoint().x, 110);
    first->close();

    EXPECT_EQ(acdbOpenObject(first, onLockedLayer, AcDb::kForWrite), Acad::eOnLockedLayer);
    AcDbDictionary* notADictionary = nullptr;
    // The type of the pointer is checked against the object, and here a circle is asked for as a
    // dictionary.
    EXPECT_EQ(acdbOpenObject(notADictionary, onLockedLayer, AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_EQ(notADictionary, nullptr);
    // Nothing stayed open: a write open works once the layer is unlocked.
    EXPECT_EQ(acdbOpenObject(first, onLockedLayer, AcDb::kForRead), Acad::eOk);
    first->close();

    // Erased entities are skipped by the iterator and not saved.
    db.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    int live = 0;
    for (; !it->done(); it->step())
        ++live;
    delete it;
    space->close();
    // Fill made three entities and the line was erased, which leaves the text and the circle.
    EXPECT_EQ(live, 2);
}

// Hears of every appended object but notes only layers, by a copy of their name.
struct AppendRecorder : AcDbDatabaseReactor
{
    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override
    {
        if (auto* layer = AcDbLayerTableRecord::cast(object))
            appended.push_back(layer->name());
    }
    std::vector<std::wstring> appended;
};

TEST_F(DrawingTest, ReactorsHearOfAppendedRecordsAndClonesBringTheirLayers)
{
    AcDbDatabase source;
    Fill(source);
    AcDbDatabase target;
    AppendRecorder recorder;
    // The recorder is declared after the target and so is destroyed before it, which is why it is
    // taken off again by hand.
    target.addReactor(&recorder);

    AcDbBlockTable* blocks = nullptr;
    source.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    blocks->close();
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : space->mvEntityIds())
        ids.append(id);
    space->close();

    AcDbObjectId targetSpace;
    target.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, targetSpace);
    blocks->close();
    AcDbIdMapping mapping;
    ASSERT_EQ(source.wblockCloneObjects(ids, targetSpace, mapping, AcDb::kDrcIgnore), Acad::eOk);
    target.removeReactor(&recorder);

    // The layers arrive in the order the entities need them: the line's, then the circle's. The
    // text is on layer 0, which the target already has, so nothing is appended for it.
    EXPECT_EQ(recorder.appended, (std::vector<std::wstring>{L"VQ_墙", L"Locked"}));
    int primary = 0;
    int cloned = 0;
    AcDbIdMappingIter iter(mapping);
    for (iter.start(); !iter.done(); iter.next()) {
        AcDbIdPair pair;
        iter.getMap(pair);
        primary += pair.isPrimary();
        cloned += pair.isCloned();
        EXPECT_EQ(pair.value().database(), &target);
    }
    // Three primary pairs for the ids handed in, and five cloned ones with the two layers that
    // came along.
    EXPECT_EQ(primary, 3);
    EXPECT_EQ(cloned, 5);
    AcDbDatabase* orig = nullptr;
    mapping.origDb(orig);
    EXPECT_EQ(orig, &source);
    const std::vector<std::wstring> copied = Describe(target);
    // The copied line is on the copied layer, so its layer reference was moved to the target as
    // well.
    EXPECT_NE(std::find(copied.begin(), copied.end(), L"AcDbLine on VQ_墙 to 10"), copied.end());
    EXPECT_NE(std::find(copied.begin(), copied.end(), L"layer Locked 7 locked"), copied.end());
}

// Every write starts from empty tables: a small drawing written after a large one is as small as before,
// and reads back as itself.
TEST_F(DrawingTest, AWriteCarriesNothingOfTheDrawingWrittenBeforeIt)
{
    const CString small = PathOf("small.dwg");
    const CString large = PathOf("large.dwg");
    AcDbDatabase few;
    Fill(few);
    ASSERT_EQ(few.saveAs(small, false, AcDb::kDHL_CURRENT), Acad::eOk);
    // The size stands in for the content: rows left over from another drawing would make the file
    // larger.
    const auto sizeOf = [](const CString& path) { return std::filesystem::file_size(path.ToUtf8()); };
    const auto smallSize = sizeOf(small);

    AcDbDatabase many;
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(many.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
    blocks->close();
    // Many more rows than the small drawing has, so that leftovers could not hide in the free
    // space of a page.
    for (int i = 0; i < 5000; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 100, 0));
        ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
        line->close();
    }
    space->close();
    ASSERT_EQ(many.saveAs(large, false, AcDb::kDHL_CURRENT), Acad::eOk);
    EXPECT_GT(sizeOf(large), smallSize);

    // Saved again after the large one and with another format version; the size has to match the
    // first save exactly.
    ASSERT_EQ(few.saveAs(small, false, AcDb::kDHL_1018), Acad::eOk);
    EXPECT_EQ(sizeOf(small), smallSize);
    AcDbDatabase copy(false, true);
    ASSERT_EQ(copy.readDwgFile(small), Acad::eOk);
    EXPECT_EQ(Describe(copy), Describe(few));
}

// A drawing file laid out otherwise than the host writes it: built anew from a written drawing, with SQL
// run on the empty file before its tables are copied in and after, and its schema version set back to
// the one it had, so that only its layout (text encoding, pages, columns) tells it from its source.
struct LayoutCase
{
    const char* name;
    // Runs while the target is still empty, the only time its text encoding can be chosen.
    const char* before;
    // Runs once the tables and rows are in, and may rebuild or drop them.
    const char* after;
};

class DrawingLayoutTest : public DrawingTest, public ::testing::WithParamInterface<LayoutCase>
{
protected:
    // Reports the SQL with SQLite's message on failure and also returns false, so calls can be
    // chained and stop at the first that fails.
    static bool Exec(sqlite3* file, const std::string& sql)
    {
        const bool done = sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        EXPECT_TRUE(done) << sql << ": " << sqlite3_errmsg(file);
        return done;
    }

    // Copies every table of the source, in the source's order, with its rows.
    static bool CopyTables(sqlite3* source, sqlite3* target)
    {
        std::vector<std::pair<std::string, std::string>> tables;
        sqlite3_stmt* schema = nullptr;
        // Row order is the order the tables were made in, and the stored CREATE text brings their
        // columns and constraints with it.
        if (sqlite3_prepare_v2(source, "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid",
                               -1, &schema, nullptr) != SQLITE_OK)
            return false;
        while (sqlite3_step(schema) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)),
                                reinterpret_cast<const char*>(sqlite3_column_text(schema, 1)));
        sqlite3_finalize(schema);
        // A source without tables counts as a failure, since an empty copy would test nothing.
        bool done = !tables.empty();
        for (const auto& [name, sql] : tables) {
            done = done && Exec(target, sql);
            sqlite3_stmt* rows = nullptr;
            sqlite3_stmt* insert = nullptr;
            if (done && sqlite3_prepare_v2(source, ("SELECT * FROM " + name).c_str(), -1, &rows, nullptr) == SQLITE_OK) {
                // One mark for each column, so a table of three gives "?, ?, ?".
                std::string marks = "?";
                for (int column = 1; column < sqlite3_column_count(rows); ++column)
                    marks += ", ?";
                done = sqlite3_prepare_v2(target, ("INSERT INTO " + name + " VALUES (" + marks + ")").c_str(), -1,
                                          &insert, nullptr) == SQLITE_OK;
                while (done && sqlite3_step(rows) == SQLITE_ROW) {
                    // Parameters count from 1 and columns from 0. Binding the value itself keeps
                    // its type, so integers, text and nulls arrive as they were.
                    for (int column = 0; column < sqlite3_column_count(rows); ++column)
                        sqlite3_bind_value(insert, column + 1, sqlite3_column_value(rows, column));
                    done = sqlite3_step(insert) == SQLITE_DONE;
                    // The statement has to be reset before the next row can be bound to it.
                    sqlite3_reset(insert);
                }
            }
            // Both may still be null when an earlier step failed; SQLite takes a null statement
            // here as nothing to do.
            sqlite3_finalize(insert);
            sqlite3_finalize(rows);
        }
        return done;
    }

    void Relayout(const CString& from, const CString& to, const LayoutCase& layout)
    {
        // SQLite raises this number with every change of the schema, so the target's own would
        // differ. It is read up front and written last, after the final statement that could raise
        // it.
        const std::string version = RunOnDrawingFile(from, "PRAGMA schema_version");
        ASSERT_FALSE(version.empty());
        sqlite3* source = nullptr;
        sqlite3* target = nullptr;
        ASSERT_EQ(sqlite3_open(from.ToUtf8().c_str(), &source), SQLITE_OK);
        ASSERT_EQ(sqlite3_open(to.ToUtf8().c_str(), &target), SQLITE_OK);
        // Pages are laid out as the host's own files have them, so that the file header is theirs.
        const bool done = Exec(target, "PRAGMA auto_vacuum = FULL") && Exec(target, layout.before) &&
                          CopyTables(source, target) && Exec(target, layout.after) &&
                          Exec(target, "PRAGMA schema_version = " + version);
        // Both files are closed before the outcome is asserted, because a failing ASSERT returns
        // at once. The target also has to be closed before its version is read back.
        sqlite3_close(target);
        sqlite3_close(source);
        ASSERT_TRUE(done);
        EXPECT_EQ(RunOnDrawingFile(to, "PRAGMA schema_version"), version);
    }
};

// Reads go through statements kept from the drawing read before; a file of another layout still reads
// as the drawing it holds, and so does the next file of the host's own layout.
TEST_P(DrawingLayoutTest, ReadsAsTheDrawingItHolds)
{
    const CString written = PathOf("written.dwg");
    const CString other = PathOf("other.dwg");
    AcDbDatabase original;
    Fill(original);
    ASSERT_EQ(original.saveAs(written, false, AcDb::kDHL_1018), Acad::eOk);
    const std::vector<std::wstring> expected = Describe(original);
    Relayout(written, other, GetParam());

    // The order matters: the host's layout first, then the other, then the host's again, so that
    // statements kept from one read meet a file laid out differently in both directions.
    for (const CString& path : {written, other, written}) {
        AcDbDatabase read(false, true);
        ASSERT_EQ(read.readDwgFile(path, _SH_DENYNO), Acad::eOk) << path.ToUtf8();
        EXPECT_EQ(Describe(read), expected) << path.ToUtf8();
        EXPECT_EQ(read.originalFileVersion(), AcDb::kDHL_1018) << path.ToUtf8();
    }
}

// The first case only rebuilds the file and shows that the rebuilding itself changes nothing. The
// filler table is there while the others are made, so they get different pages, and is dropped
// afterwards. The last case puts value before name in the header table, which a read going by
// column position would mix up.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DrawingLayoutTest,
    testing::Values(LayoutCase{"TheSameLayout", "", ""},
                    LayoutCase{"TextInUtf16", "PRAGMA encoding = 'UTF-16le'", ""},
                    LayoutCase{"TablesOnOtherPages", "CREATE TABLE filler (x); INSERT INTO filler VALUES (1)",
                               "DROP TABLE filler"},
                    LayoutCase{"HeaderColumnsInAnotherOrder", "",
                               "CREATE TABLE swapped (value TEXT NOT NULL, name TEXT PRIMARY KEY); "
                               "INSERT INTO swapped (value, name) SELECT value, name FROM header; "
                               "DROP TABLE header; ALTER TABLE swapped RENAME TO header"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// What an edit of a drawing read from its file does to DBMOD, which tells a save whether the file is
// behind the drawing in memory.
struct DbmodCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; whatever an edit needs
    // it has to find in the database passed in.
    void (*edit)(AcDbDatabase& db);
    Adesk::UInt16 expected;
};

// Leaves the space open for the caller to close. A failing ASSERT returns from this helper only,
// and the caller's pointer is then not set.
void OpenModelSpace(AcDbDatabase& db, AcDbBlockTableRecord*& space, AcDb::OpenMode mode)
{
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, mode), Acad::eOk);
    blocks->close();
}

void OpenFirstEntity(AcDbDatabase& db, AcDbEntity*& entity, AcDb::OpenMode mode)
{
    AcDbBlockTableRecord* space = nullptr;
    OpenModelSpace(db, space, AcDb::kForRead);
    // Catches a failure inside the helper above, which could not stop this function itself.
    ASSERT_NE(space, nullptr);
    // In the drawing from Fill this is the line, whose layer is not locked; the circle could not
    // be opened for write.
    const AcDbObjectId first = space->mvEntityIds().front();
    space->close();
    ASSERT_EQ(acdbOpenObject(entity, first, mode), Acad::eOk);
}

// Appending, changing and erasing an entity each expect 1, while a new current layer expects 4.
// Opening for read expects 0, and so does setting the layer that is already current, so the flag
// follows real changes and not calls.
const DbmodCase kDbmodCases[] = {
    {"ReadingEntitiesAndTables",
     [](AcDbDatabase& db) {
         AcDbEntity* entity = nullptr;
         OpenFirstEntity(db, entity, AcDb::kForRead);
         entity->close();
         AcDbLayerTable* layers = nullptr;
         db.getLayerTable(layers, AcDb::kForRead);
         layers->close();
     },
     0},
    {"AppendingAnEntity",
     [](AcDbDatabase& db) {
         AcDbBlockTableRecord* space = nullptr;
         OpenModelSpace(db, space, AcDb::kForWrite);
         auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
         ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
         line->close();
         space->close();
     },
     1},
    {"ChangingAnEntity",
     [](AcDbDatabase& db) {
         AcDbEntity* entity = nullptr;
         OpenFirstEntity(db, entity, AcDb::kForWrite);
         entity->setColorIndex(3);
         entity->close();
     },
     1},
    {"ErasingAnEntity",
     [](AcDbDatabase& db) {
         AcDbEntity* entity = nullptr;
         OpenFirstEntity(db, entity, AcDb::kForWrite);
         ASSERT_EQ(entity->erase(), Acad::eOk);
         entity->close();
     },
     1},
    {"SettingTheCurrentLayer",
     [](AcDbDatabase& db) {
         AcDbLayerTable* layers = nullptr;
         db.getLayerTable(layers, AcDb::kForRead);
         AcDbObjectId walls;
         layers->getAt(L"VQ_墙", walls);
         layers->close();
         ASSERT_EQ(db.setClayer(walls), Acad::eOk);
     },
     4},
    {"SettingTheCurrentLayerItAlreadyHas",
     [](AcDbDatabase& db) { ASSERT_EQ(db.setClayer(db.clayer()), Acad::eOk); }, 0},
};

class DrawingDbmod : public DrawingTest, public testing::WithParamInterface<DbmodCase>
{
};

TEST_P(DrawingDbmod, TellsWhetherTheFileIsBehind)
{
    const CString path = PathOf("dbmod.dwg");
    {
        AcDbDatabase original;
        EXPECT_EQ(acdbGetDbmod(&original), 0) << "a new drawing has nothing to save yet";
        Fill(original);
        EXPECT_NE(acdbGetDbmod(&original), 0);
        // A successful save brings the flag back to 0, as the next check shows.
        ASSERT_EQ(original.saveAs(path, false, AcDb::kDHL_CURRENT), Acad::eOk);
        EXPECT_EQ(acdbGetDbmod(&original), 0) << "saved";
    }
    // The edit runs on a database read from the file, so the objects made by Fill do not count as
    // changes here.
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(path), Acad::eOk);
    EXPECT_EQ(acdbGetDbmod(&db), 0) << "just read";
    GetParam().edit(db);
    EXPECT_EQ(acdbGetDbmod(&db), GetParam().expected);
    // Setting the flag returns the value it had, so this reads the expected value once more and
    // clears it in one call.
    EXPECT_EQ(acdbSetDbmod(&db, 0), GetParam().expected);
    EXPECT_EQ(acdbGetDbmod(&db), 0);
}

// The names go to GoogleTest unchanged, so they may hold only letters, digits and underscores and
// must be unique.
INSTANTIATE_TEST_SUITE_P(Edits, DrawingDbmod, testing::ValuesIn(kDbmodCases),
                         [](const testing::TestParamInfo<DbmodCase>& info) { return info.param.name; });

} // namespace
