/*
 * Tests how floor drawings are found, loaded and brought into line with the project's components.
 * Each test works on copies of a sample project and a template drawing, with the project connected
 * in slot 0. The refresh tests write tagged lines into the drawing, run the refresh against floor
 * 3, save, and read the ids back from the file. A drawing loaded from a file must be freed by its
 * caller, whereas the database of an open document stays with the host.
 */
#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "maker/data/ConnectManager.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "maker/project/LogicDwg_Control.h"
#include "maker/project/ProjectConnectTransaction.h"
#include "maker/project/Project_CheckLayerCache.h"
#include "maker/project/ProjectDb.h"
#include "maker/project/VqBimComIdOpr.h"
#include "win32/Platform.h"

#include "DataTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{

class FloorDwgControlTest : public ::testing::Test
{
protected:
    // The drawing is stored as 1F.dwg because that is the file name the sample project records for
    // floor 3. Working on copies keeps the shared sample data unchanged.
    void SetUp() override
    {
        const std::string sys = std::string(MV_SYSDATA_DIR) + "/sysdata/";
        std::filesystem::copy_file(sys + "project.vqdb", m_folder.File("project.vqdb"));
        std::filesystem::copy_file(sys + "Tem.dwg", m_folder.File("1F.dwg"));
        ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(0, m_folder.Wide("project.vqdb")));
    }
    // Drops the connection before m_folder deletes the database file beneath it.
    void TearDown() override { CConnectManager::Release(); }

    DataTestFolder m_folder;
};

TEST_F(FloorDwgControlTest, ReadsAFloorDrawingFromItsFile)
{
    // Reports where the database came from: 1 means it was read from the file and the caller has
    // to free it, 0 means it was not.
    int readFromFile = 0;
    AcDbDatabase* db = CFloorDwg_Control::GetDWGFileDataBase(m_folder.Wide("1F.dwg"), readFromFile);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(readFromFile, 1);
    EXPECT_EQ(db->originalFileVersion(), AcDb::kDHL_1024) << "the template is a 2010-platform drawing";
    CLogicDwg_Control::FreeDbDataBase(db);
}

TEST_F(FloorDwgControlTest, AnOpenDrawingIsTheHostsDocument)
{
    ASSERT_EQ(acDocManager->appContextOpenDocument(m_folder.Wide("1F.dwg")), Acad::eOk);
    // Starts at 7, a value the function does not return, so the check for 0 proves that it was
    // really written.
    int readFromFile = 7;
    // Another spelling of the same file still finds the open document.
    CString path = CConnectManager::Instance()->GetFileDir(0) + L"\\1f.DWG";
    AcDbDatabase* db = CFloorDwg_Control::GetDWGFileDataBase(path, readFromFile);
    EXPECT_EQ(readFromFile, 0);
    EXPECT_EQ(db, acDocManager->curDocument()->database());
    // Closing goes through the document manager. The database is not freed here, since it belongs
    // to the document.
    acDocManager->closeAll();
}

TEST_F(FloorDwgControlTest, FilesThatAreNoDrawingGiveNothing)
{
    DataTestFolder::Write(m_folder.File("broken.dwg"), "not a drawing");
    const std::pair<const char*, CString> cases[] = {
        {"missing", m_folder.Wide("2F.dwg")},
        {"broken", m_folder.Wide("broken.dwg")},
        {"empty path", CString()},
    };
    for (const auto& [name, path] : cases)
    {
        SCOPED_TRACE(name);
        int readFromFile = 7;
        EXPECT_EQ(CFloorDwg_Control::GetDWGFileDataBase(path, readFromFile), nullptr);
        EXPECT_EQ(readFromFile, 0);
    }
}

TEST_F(FloorDwgControlTest, FloorDrawingPathIsInTheProjectFolder)
{
    const CString path = CFloorDwg_Control::GetDWGFilePath_FloorID(3);
    EXPECT_EQ(path, CConnectManager::Instance()->GetFileDir(0) + L"\\1F.dwg");
    // An unknown floor id gives an empty path, not the project folder with no file name.
    EXPECT_TRUE(CFloorDwg_Control::GetDWGFilePath_FloorID(999).IsEmpty());
}

// One entity of a floor drawing: its layer and, when tagged, its component id and name.
struct Tagged
{
    const wchar_t* layer;
    int comId; // 0: no component data
    const wchar_t* name;
};

// Frees a drawing that was read from a file when the scope ends. A failing ASSERT returns early
// from the test, and the destructor still releases the drawing then. Copying is disabled because
// two owners would free the same database twice.
struct OwnedDb
{
    explicit OwnedDb(AcDbDatabase* database) : db(database) {}
    ~OwnedDb() { CLogicDwg_Control::FreeDbDataBase(db); }
    OwnedDb(const OwnedDb&) = delete;
    OwnedDb& operator=(const OwnedDb&) = delete;
    AcDbDatabase* db;
};

// The floor "1" of the sample project (id 3) draws KZ1 (108) and KZ2 (109) as columns and KL1 (111)
// as a beam; the next floor's KZ1 is 119.
class ComIdRefreshTest : public FloorDwgControlTest
{
protected:
    // Replaces 1F.dwg with a version holding one line per entry, appended in list order, so index
    // i in the id lists refers to entry i. A failed ASSERT in here leaves only this function; the
    // calling test goes on.
    void Draw(const std::vector<Tagged>& entities)
    {
        int readFromFile = 0;
        OwnedDb drawing(CFloorDwg_Control::GetDWGFileDataBase(m_folder.Wide("1F.dwg"), readFromFile));
        ASSERT_NE(drawing.db, nullptr);
        AcDbBlockTable* blocks = nullptr;
        ASSERT_EQ(drawing.db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
        // The table is only needed to find the model space, which stays open for writing on its
        // own.
        blocks->close();
        double x = 0;
        for (const Tagged& tagged : entities)
        {
            auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 600, 0));
            x += 1000;
            ASSERT_EQ(line->setLayer(tagged.layer), Acad::eOk);
            // Id 0 skips the tagging altogether, so the line carries no component data instead of
            // a stored 0.
            if (tagged.comId) {
                ASSERT_EQ(CFloorDwg_Control::SetEntityComID(line, tagged.comId, tagged.name), 1);
            }
            ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
            // After the append the line belongs to the drawing's database, so it is closed and not
            // deleted.
            line->close();
        }
        space->close();
        ASSERT_EQ(drawing.db->saveAs(m_folder.Wide("1F.dwg"), false), Acad::eOk);
    }

    // The component id of every entity of the saved drawing, in drawing order (0: none).
    std::vector<int> SavedIds(std::vector<CString>* names = nullptr)
    {
        int readFromFile = 0;
        OwnedDb drawing(CFloorDwg_Control::GetDWGFileDataBase(m_folder.Wide("1F.dwg"), readFromFile));
        return Ids(drawing.db, names);
    }

    static std::vector<int> Ids(AcDbDatabase* db, std::vector<CString>* names = nullptr)
    {
        std::vector<int> ids;
        // A drawing that could not be loaded gives an empty list, which a size check or comparison
        // in the test then reports.
        if (!db)
            return ids;
        AcDbBlockTable* blocks = nullptr;
        db->getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* space = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
        blocks->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* entity = nullptr;
            it->getEntity(entity, AcDb::kForRead);
            // Both are reset for each entity, so one without component data yields 0 and an empty
            // name instead of the values of the entity before it.
            int id = 0;
            CString name;
            CFloorDwg_Control::GetEntityComID(entity, &id, &name);
            ids.push_back(id);
            if (names)
                names->push_back(name);
            entity->close();
        }
        // The caller owns the iterator that newIterator returned.
        delete it;
        space->close();
        return ids;
    }

    static int ComponentCount()
    {
        // Counts the components of the whole project, not of one floor, so an addition on any
        // floor shows up.
        return static_cast<int>(MakerProject::ProjectConnection()->QueryInt(L"SELECT count(*) FROM Components"));
    }

    // Refreshes the saved drawing as the repair after a recovery does: read, refresh, save.
    int RefreshSaved(int checkOnly)
    {
        CProject_CheckLayerCache cache;
        // Declared before the drawing and therefore destroyed after it: the transaction object
        // spans the refresh, the save and the freeing of the drawing.
        CProjectConnectTransaction transaction;
        int readFromFile = 0;
        OwnedDb drawing(CFloorDwg_Control::GetDWGFileDataBase(m_folder.Wide("1F.dwg"), readFromFile));
        const int result = CFloorDwg_Control::ReFreshComIDDwgDataBase(drawing.db, 3, checkOnly, &cache);
        // Saves after a check-only run too, so a later SavedIds would reveal changes made to the
        // drawing in memory. -1 marks a failed save and cannot be confused with the refresh
        // results 0 and 1.
        if (drawing.db->saveAs(m_folder.Wide("1F.dwg"), true, static_cast<AcDb::AcDbDwgVersion>(29)) != Acad::eOk)
            return -1;
        return result;
    }
};

TEST_F(ComIdRefreshTest, StaleIdsArePointedAtTheFloorsComponents)
{
    CVqBimComIdOpr::InitMaxComId();
    // Layer and name decide the component, and the stored id is only checked against them. The
    // beam entry shows this: id 108 exists, but it is the column KZ1, so the name KL1 on the beam
    // layer leads to 111.
    Draw({
        {L"VQ_柱", 108, L"KZ1"},     // agrees
        {L"VQ_柱", 119, L"KZ1"},     // the next floor's KZ1
        {L"VQ_柱", 9001, L"KZ9"},    // unknown: a new column of this floor
        {L"VQ_柱", 9001, L"KZ9"},    // the same stale component
        {L"VQ_框架梁", 108, L"KL1"}, // a column's id on a beam
        {L"0", 9999, L"X"},          // not a component layer
        {L"VQ_柱", 0, L""},          // a plain line on a component layer
        {L"VQ_柱", 9002, L""},       // unknown and unnamed
    });
    const int before = ComponentCount();
    ASSERT_EQ(RefreshSaved(0), 1);

    std::vector<CString> names;
    const std::vector<int> ids = SavedIds(&names);
    ASSERT_EQ(ids.size(), 8u);
    EXPECT_EQ(ids[0], 108);
    EXPECT_EQ(ids[1], 108);
    EXPECT_GT(ids[2], 160) << "new ids come after every id the project handed out";
    // Both lines named KZ9 must share one new component instead of getting one each.
    EXPECT_EQ(ids[3], ids[2]);
    EXPECT_EQ(ids[4], 111);
    EXPECT_EQ(ids[5], 9999);
    EXPECT_EQ(ids[6], 0);
    EXPECT_GT(ids[7], 160);
    EXPECT_NE(ids[7], ids[2]);
    // An unnamed component is named after its stale id, here 9002, so it can still be recognised.
    EXPECT_EQ(names[7], L"GJ-9002");
    // Three entities had unknown ids but only two components are added: KZ9, shared by two lines,
    // and GJ-9002.
    EXPECT_EQ(ComponentCount(), before + 2);

    int found = 0;
    ASSERT_TRUE(CAccessProject_ComponentsTable::FindComponent_ComName(L"KZ9", 101, found, 3));
    EXPECT_EQ(found, ids[2]) << "the new component was kept in the project";
}

TEST_F(ComIdRefreshTest, CheckOnlyChangesNothingAndARefreshedDrawingAgrees)
{
    Draw({{L"VQ_柱", 109, L"KZ2"}, {L"VQ_柱", 119, L"KZ1"}});
    const int before = ComponentCount();
    // In check-only mode 0 reports that at least one id is stale, here 119, which belongs to the
    // next floor's KZ1. Neither the drawing nor the component table may change.
    EXPECT_EQ(RefreshSaved(1), 0);
    EXPECT_EQ(SavedIds(), (std::vector<int>{109, 119}));
    EXPECT_EQ(ComponentCount(), before);

    EXPECT_EQ(RefreshSaved(0), 1);
    EXPECT_EQ(SavedIds(), (std::vector<int>{109, 108}));
    // After the repair the check returns 1. Running the refresh again changes nothing and adds no
    // component, so it can be repeated.
    EXPECT_EQ(RefreshSaved(1), 1);
    EXPECT_EQ(RefreshSaved(0), 1);
    EXPECT_EQ(SavedIds(), (std::vector<int>{109, 108}));
    EXPECT_EQ(ComponentCount(), before);
}

TEST_F(ComIdRefreshTest, NothingToRefreshAgainst)
{
    Draw({{L"VQ_柱", 119, L"KZ1"}});
    int readFromFile = 0;
    OwnedDb drawing(CFloorDwg_Control::GetDWGFileDataBase(m_folder.Wide("1F.dwg"), readFromFile));
    CProject_CheckLayerCache cache;
    EXPECT_EQ(CFloorDwg_Control::ReFreshComIDDwgDataBase(nullptr, 3, 0, &cache), 0);
    EXPECT_EQ(CFloorDwg_Control::ReFreshComIDDwgDataBase(drawing.db, 999, 0, &cache), 0) << "no such floor";
    // The drawing was loaded beforehand and stays in memory, so the next call lacks only the
    // project connection and has no cache to use either.
    ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(0));
    EXPECT_EQ(CFloorDwg_Control::ReFreshComIDDwgDataBase(drawing.db, 3, 0, nullptr), 0) << "no project";
    // Reads the database in memory rather than the file, because nothing was saved here: the
    // refused calls must have left the stale 119 as it was.
    EXPECT_EQ(Ids(drawing.db), std::vector<int>{119});
}

} // namespace
