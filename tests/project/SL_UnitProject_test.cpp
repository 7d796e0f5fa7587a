#include "ProjectFixture.h"
#include "support/CaseName.h"

#include "project/SL_UnitProject.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"
#include "maker/Maker.h"
#include "maker/cad/SLPubFun.h"
#include "maker/data/Data.h"
#include "maker/project/ExternProject.h"
#include "maker/project/FloorDwg_Control.h"
#include "win32/Windows.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// The floor ids of the sample template: "1" and "2" are floors 3 and 4.
constexpr int kFirstFloor = 3;
constexpr int kSecondFloor = 4;
constexpr int kFrameColumn = 101;
constexpr int kDoor = 701;

// Two projects of the same template: Target is open, Source is its copy, closed normally.
class UnitProjectTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        CreateProject("Target");
        ASSERT_EQ(Control()->CopyProjectTo(Win("Source")), 1);
        ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"0", MainFileOf("Source")));
        m_source = std::make_unique<CConnectBase>(Win("Source") + L"\\project.vqdb");
        ASSERT_TRUE(m_source->IsOpen());
    }
    void TearDown() override
    {
        m_source.reset();
        ProjectTest::TearDown();
    }

    CConnectBase& Source() { return *m_source; }
    CConnectBase& Target() { return *CConnectManager::Instance()->GetConnectCtrl(0); }

    static std::int64_t AddComponent(CConnectBase& db, int floor, int type, const wchar_t* name)
    {
        EXPECT_TRUE(db.Execute(L"INSERT INTO Components (id, comname, floorid, comtype, bz, editmode, showid, vectorparms) "
                               L"VALUES ((SELECT coalesce(max(id), 0) + 1 FROM Components), ?, ?, ?, ?, 'free', 7, x'0102')",
                               {name, floor, type, CString(name) + L"-bz"}));
        return db.QueryInt(L"SELECT max(id) FROM Components");
    }
    static void AddParm(CConnectBase& db, std::int64_t comId, const wchar_t* name, const CString& value, int dataType = 15)
    {
        EXPECT_TRUE(db.Execute(L"INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (?, ?, ?, ?)",
                               {comId, name, value, dataType}));
    }
    static CString Parm(CConnectBase& db, std::int64_t comId, const wchar_t* name)
    {
        return db.QueryString(L"SELECT parmvalue FROM ComParms WHERE comid = ? AND parmname = ?", {comId, name});
    }
    std::int64_t TargetId(int floor, int type, const wchar_t* name)
    {
        return Target().QueryInt(L"SELECT id FROM Components WHERE floorid = ? AND comtype = ? AND comname = ?",
                                 {floor, type, name}, -1);
    }
    // Everything the import may write, as one text to compare before and after.
    CString TargetRows()
    {
        return Target().QueryString(
            L"SELECT group_concat(c.id || c.comname || c.floorid || c.bz || coalesce(p.parmvalue, ''), '|') "
            L"FROM Components c LEFT JOIN ComParms p ON p.comid = c.id") +
               Target().QueryString(L"SELECT group_concat(id, '|') FROM VectorGraph");
    }

    // The answers of one run: the source's main file, the selection, and No to clearing the targets.
    void Answer(const CString& components, const CString& types = CString(), int sameName = 0)
    {
        Ui().ExpectFileDialog(MainFileOf("Source"));
        Ui().ExpectDialog(L"CDialog_UnitProject_Sel", IDOK,
                          {{1001, components}, {1002, types}, {1003, sameName ? L"1" : L"0"}});
        Ui().ExpectMessageBox(IDNO);
    }
    // Adds a line to a floor drawing on its file: a component's entity when comId is given.
    void Draw(const std::string& drawing, const wchar_t* layer, int comId = -1)
    {
        AcDbDatabase db(false, true);
        ASSERT_EQ(db.readDwgFile(Win(drawing)), Acad::eOk) << drawing;
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        if (!layers->has(layer)) {
            auto* added = new AcDbLayerTableRecord;
            added->setName(layer);
            layers->add(added);
            added->close();
        }
        layers->close();
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
        space->appendAcDbEntity(line);
        space->close();
        line->setLayer(layer);
        if (comId > 0)
            CFloorDwg_Control::SetEntityComID(line, comId, L"source");
        line->close();
        db.closeInput(true);
        ASSERT_EQ(db.saveAs(Win(drawing), false, AcDb::kDHL_1024), Acad::eOk);
    }
    // The live entities of a drawing: "layer", or "layer #id name" for component entities.
    std::vector<std::wstring> Drawn(const std::string& drawing)
    {
        std::vector<std::wstring> drawn;
        AcDbDatabase* db = nullptr;
        int read = 0;
        db = CFloorDwg_Control::GetDWGFileDataBase(Win(drawing), read);
        EXPECT_NE(db, nullptr);
        if (!db)
            return drawn;
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead), Acad::eOk);
        for (const AcDbObjectId& id : space->mvEntityIds()) {
            AcDbEntity* entity = nullptr;
            if (id.isErased() || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
                continue;
            std::wstring text = entity->layerName();
            int comId = -1;
            CString name;
            if (CFloorDwg_Control::GetEntityComID(entity, &comId, &name))
                text += L" #" + std::to_wstring(comId) + L" " + name.GetString();
            entity->close();
            drawn.push_back(text);
        }
        space->close();
        if (read)
            delete db;
        return drawn;
    }
    static std::string FileText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static CString Entry(int floor, int type, std::int64_t id)
    {
        CString entry;
        entry.Format(L"%d|%d|%lld", floor, type, static_cast<long long>(id));
        return entry;
    }

private:
    std::unique_ptr<CConnectBase> m_source;
};

TEST_F(UnitProjectTest, ComponentsArriveWithNewIdsTheirRowsParametersAndOwnSectionDrawings)
{
    ASSERT_TRUE(Source().Execute(L"INSERT INTO VectorGraph (id, vectorinfo) VALUES (10000001, x'AABB')"));
    // The open project has a drawing of its own under that id.
    ASSERT_TRUE(Target().Execute(L"INSERT INTO VectorGraph (id, vectorinfo) VALUES (10000001, x'CC')"));
    const std::int64_t own = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1");
    AddParm(Source(), own, L"b", L"400");
    AddParm(Source(), own, L"VectorID", L"10000001");
    const std::int64_t system = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ2");
    AddParm(Source(), system, L"VectorID", L"10000000");

    Answer(Entry(kFirstFloor, kFrameColumn, own) + L";" + Entry(kFirstFloor, kFrameColumn, system));
    CSL_UnitProject unit;
    EXPECT_EQ(unit.ImportUnitProject(), 1);

    const std::int64_t copy = TargetId(kFirstFloor, kFrameColumn, L"TZ1");
    ASSERT_GT(copy, 0);
    EXPECT_EQ(Parm(Target(), copy, L"b"), L"400");
    EXPECT_EQ(Target().QueryString(L"SELECT bz || '/' || editmode || '/' || showid || '/' || hex(vectorparms) "
                                   L"FROM Components WHERE id = ?",
                                   {copy}),
              L"TZ1-bz/free/7/0102");
    // The project's own drawing is copied under a new id; the system's one is kept as it is.
    const CString graph = Parm(Target(), copy, L"VectorID");
    EXPECT_NE(graph, L"10000001");
    EXPECT_EQ(Target().QueryString(L"SELECT hex(vectorinfo) FROM VectorGraph WHERE id = ?", {graph}), L"AABB");
    EXPECT_EQ(Parm(Target(), TargetId(kFirstFloor, kFrameColumn, L"TZ2"), L"VectorID"), L"10000000");
    EXPECT_EQ(unit.GetFloorInfos().at(0)->mapComInfo.at(static_cast<int>(own))->nNewComID, copy);
    EXPECT_EQ(CExternManager::Connection(), nullptr);
    EXPECT_TRUE(Ui().Unexpected().empty());
}

TEST_F(UnitProjectTest, ANamesakeIsKeptAndTheCopyTakesTheFirstFreeNameWithSuffixes)
{
    AddComponent(Target(), kFirstFloor, kFrameColumn, L"TZ1");
    AddComponent(Target(), kFirstFloor, kFrameColumn, L"TZ1[1]");
    const std::int64_t source = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1");

    Answer(Entry(kFirstFloor, kFrameColumn, source));
    EXPECT_EQ(CSL_UnitProject().ImportUnitProject(), 1);

    EXPECT_GT(TargetId(kFirstFloor, kFrameColumn, L"TZ1[1][1]"), 0);
    EXPECT_EQ(Target().QueryInt(L"SELECT count(*) FROM Components WHERE comname LIKE 'TZ1%'"), 3);
}

TEST_F(UnitProjectTest, WithOverwriteTheNamesakeKeepsItsIdAndTakesTheSourceProperties)
{
    const std::int64_t kept = AddComponent(Target(), kFirstFloor, kFrameColumn, L"TZ1");
    AddParm(Target(), kept, L"b", L"500");
    AddParm(Target(), kept, L"h", L"900");
    const std::int64_t source = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1");
    AddParm(Source(), source, L"b", L"400");
    ASSERT_TRUE(Source().Execute(L"UPDATE Components SET bz = 'changed' WHERE id = ?", {source}));

    Answer(Entry(kFirstFloor, kFrameColumn, source), CString(), 1);
    EXPECT_EQ(CSL_UnitProject().ImportUnitProject(), 1);

    EXPECT_EQ(TargetId(kFirstFloor, kFrameColumn, L"TZ1"), kept);
    EXPECT_EQ(Parm(Target(), kept, L"b"), L"400");
    EXPECT_EQ(Parm(Target(), kept, L"h"), L"900");
    EXPECT_EQ(Target().QueryString(L"SELECT bz FROM Components WHERE id = ?", {kept}), L"changed");
}

TEST_F(UnitProjectTest, ReferencesOfDoorsPointAtTheCopiesOrTheirNamesakesOrNowhere)
{
    const std::int64_t wallInTarget = AddComponent(Target(), kFirstFloor, 401, L"QW");
    const std::int64_t wall = AddComponent(Source(), kFirstFloor, 401, L"QW");
    const std::int64_t copiedWall = AddComponent(Source(), kFirstFloor, 401, L"QC");
    const std::int64_t lonely = AddComponent(Source(), kFirstFloor, 401, L"QN");
    const std::int64_t door = AddComponent(Source(), kFirstFloor, kDoor, L"M1");
    AddParm(Source(), door, L"wall", CString(std::to_wstring(wall).c_str()), 7);
    AddParm(Source(), door, L"copied", CString(std::to_wstring(copiedWall).c_str()), 7);
    AddParm(Source(), door, L"lonely", CString(std::to_wstring(lonely).c_str()), 7);
    AddParm(Source(), door, L"width", CString(std::to_wstring(wall).c_str()));

    Answer(Entry(kFirstFloor, kDoor, door) + L";" + Entry(kFirstFloor, 401, copiedWall));
    EXPECT_EQ(CSL_UnitProject().ImportUnitProject(), 1);

    const std::int64_t copy = TargetId(kFirstFloor, kDoor, L"M1");
    EXPECT_EQ(Parm(Target(), copy, L"wall"), CString(std::to_wstring(wallInTarget).c_str()));
    EXPECT_EQ(Parm(Target(), copy, L"copied"),
              CString(std::to_wstring(TargetId(kFirstFloor, 401, L"QC")).c_str()));
    EXPECT_EQ(Parm(Target(), copy, L"lonely"), L"-1");
    // A plain parameter that happens to hold an id is no reference.
    EXPECT_EQ(Parm(Target(), copy, L"width"), CString(std::to_wstring(wall).c_str()));
}

TEST_F(UnitProjectTest, FloorsAreMatchedByNameNotById)
{
    // The source's floor "1" carries the id of the target's "2".
    ASSERT_TRUE(Source().Execute(L"PRAGMA foreign_keys = OFF"));
    ASSERT_TRUE(Source().Execute(L"UPDATE Floor SET lcmc = 'x' WHERE id = ?", {kSecondFloor}));
    ASSERT_TRUE(Source().Execute(L"UPDATE Floor SET lcmc = '2' WHERE id = ?", {kFirstFloor}));
    const std::int64_t source = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1");

    Answer(Entry(kFirstFloor, kFrameColumn, source));
    EXPECT_EQ(CSL_UnitProject().ImportUnitProject(), 1);

    EXPECT_GT(TargetId(kSecondFloor, kFrameColumn, L"TZ1"), 0);
    EXPECT_EQ(TargetId(kFirstFloor, kFrameColumn, L"TZ1"), -1);
}

TEST_F(UnitProjectTest, TheSelectedEntitiesArriveOnTheTargetFloorWithTheNewIdsAndTheClearedOnesGo)
{
    const std::int64_t column = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1");
    const std::int64_t other = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ2");
    const std::int64_t grid = AddComponent(Source(), kFirstFloor, 1001, L"AXIS");
    AddComponent(Target(), kFirstFloor, kFrameColumn, L"TZ1");
    Draw("Source/1F.dwg", L"VQ_柱", static_cast<int>(column));
    Draw("Source/1F.dwg", L"VQ_柱", static_cast<int>(other));
    Draw("Source/1F.dwg", L"vq_轴网DIM");
    Draw("Source/1F.dwg", L"VQ_标注");
    Draw("Target/1F.dwg", L"VQ_柱", 4242);
    Draw("Target/1F.dwg", L"VQ_框架梁", 4343);
    const std::string sourceBefore = FileText(Posix("Source/1F.dwg"));

    Ui().ExpectFileDialog(MainFileOf("Source"));
    Ui().ExpectDialog(L"CDialog_UnitProject_Sel", IDOK,
                      {{1001, Entry(kFirstFloor, kFrameColumn, column) + L";" + Entry(kFirstFloor, 1001, grid)},
                       {1002, CString()},
                       {1003, L"0"}});
    Ui().ExpectMessageBox(IDYES);
    EXPECT_EQ(CSL_UnitProject().ImportUnitProject(), 1);

    const std::int64_t copy = TargetId(kFirstFloor, kFrameColumn, L"TZ1[1]");
    ASSERT_GT(copy, 0);
    // The old column went with the clear; the beam, of a type not chosen, stays; the grid line travels
    // with the grid component; the other column and the plain annotation stay behind.
    std::vector<std::wstring> drawn = Drawn("Target/1F.dwg");
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::wstring>{L"VQ_柱 #" + std::to_wstring(copy) + L" TZ1[1]", L"VQ_框架梁 #4343 source",
                                                L"vq_轴网DIM"}));
    EXPECT_EQ(TargetId(kFirstFloor, 1001, L"AXIS"), -1);
    EXPECT_EQ(FileText(Posix("Source/1F.dwg")), sourceBefore);
}

// A target floor open in the host keeps its merge in its document; the refresh after the import writes
// it and closes it, so only the drawing that was active before stays open.
TEST_F(UnitProjectTest, TheTargetFloorsAreRebuiltWrittenAndClosedLeavingTheActiveDrawingOpen)
{
    const std::int64_t first = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1");
    const std::int64_t second = AddComponent(Source(), kSecondFloor, kFrameColumn, L"TZ2");
    Draw("Source/1F.dwg", L"VQ_柱", static_cast<int>(first));
    Draw("Source/2F.dwg", L"VQ_柱", static_cast<int>(second));
    ASSERT_EQ(acDocManager->appContextOpenDocument(Win("Target/2F.dwg")), Acad::eOk);
    ASSERT_EQ(acDocManager->appContextOpenDocument(Win("Target/1F.dwg")), Acad::eOk);

    Answer(Entry(kFirstFloor, kFrameColumn, first) + L";" + Entry(kSecondFloor, kFrameColumn, second));
    EXPECT_EQ(CSL_UnitProject().ImportUnitProject(), 1);

    ASSERT_EQ(acDocManager->documentCount(), 1);
    EXPECT_EQ(CString(acDocManager->curDocument()->fileName()).CompareNoCase(Win("Target/1F.dwg")), 0);
    const std::int64_t copy = TargetId(kSecondFloor, kFrameColumn, L"TZ2");
    AcDbDatabase written(false, true);
    ASSERT_EQ(written.readDwgFile(Win("Target/2F.dwg"), _SH_DENYNO), Acad::eOk);
    AcDbObjectIdArray entities;
    ASSERT_EQ(SLPubFun::GetAllCustomEnt(&written, entities), 1);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, entities[0], AcDb::kForRead), Acad::eOk);
    int comId = -1;
    CString name;
    EXPECT_TRUE(CFloorDwg_Control::GetEntityComID(entity, &comId, &name));
    entity->close();
    EXPECT_EQ(comId, copy);
    EXPECT_EQ(name, L"TZ2");
}

// The rebuild gives each entity of a listed component its name as the project holds it now.
TEST_F(UnitProjectTest, TheRebuildOfAComponentRenamesItsEntitiesInTheCurrentDrawing)
{
    const std::int64_t column = AddComponent(Target(), kFirstFloor, kFrameColumn, L"TZ1");
    const std::int64_t other = AddComponent(Target(), kFirstFloor, kFrameColumn, L"TZ2");
    Draw("Target/1F.dwg", L"VQ_柱", static_cast<int>(column));
    Draw("Target/1F.dwg", L"VQ_柱", static_cast<int>(other));
    ASSERT_EQ(CFloorDwg_Control::OpenDWGFile_FloorID(kFirstFloor, 1), 1);

    CUIntArray ids;
    ids.Add(static_cast<UINT>(column));
    EXPECT_EQ(SL_UIFunction::UpdataGJ(ids, 35), 1);
    std::vector<std::wstring> drawn = Drawn("Target/1F.dwg");
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::wstring>{L"VQ_柱 #" + std::to_wstring(column) + L" TZ1",
                                                L"VQ_柱 #" + std::to_wstring(other) + L" source"}));
    EXPECT_EQ(SL_UIFunction::UpdataGJ(ids, 35), 0);
}

TEST_F(UnitProjectTest, ADrawingThatCannotBeWrittenLeavesTheDatabaseAsItWasAndNamesTheFloorsWritten)
{
    const std::int64_t first = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1");
    const std::int64_t second = AddComponent(Source(), kSecondFloor, kFrameColumn, L"TZ2");
    Draw("Source/1F.dwg", L"VQ_柱", static_cast<int>(first));
    Draw("Source/2F.dwg", L"VQ_柱", static_cast<int>(second));
    const CString before = TargetRows();
    // Another reader holds the second floor's drawing, so it cannot be replaced.
    AcDbDatabase holder(false, true);
    ASSERT_EQ(holder.readDwgFile(Win("Target/2F.dwg")), Acad::eOk);

    Answer(Entry(kFirstFloor, kFrameColumn, first) + L";" + Entry(kSecondFloor, kFrameColumn, second));
    EXPECT_EQ(CSL_UnitProject().ImportUnitProject(), 0);

    EXPECT_TRUE(Shown(L"导入工程失败:楼层2的图形无法保存!\n已写入图形的楼层:1"));
    EXPECT_EQ(TargetRows(), before);
    EXPECT_EQ(CExternManager::Connection(), nullptr);
}

struct FailedImport
{
    const char* name;
    // Spoils the run after the first component was chosen; gives the entries to choose.
    std::function<CString(UnitProjectTest&, CConnectBase& source, CConnectBase& target)> prepare;
    const wchar_t* message;
};

class FailedImportTest : public UnitProjectTest, public testing::WithParamInterface<FailedImport>
{
public:
    using UnitProjectTest::AddComponent;
    using UnitProjectTest::AddParm;
    using UnitProjectTest::Entry;
};

TEST_P(FailedImportTest, LeavesTheOpenProjectAsItWasAndSaysWhy)
{
    const FailedImport& c = GetParam();
    const std::int64_t first = AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1");
    const CString entries = Entry(kFirstFloor, kFrameColumn, first) + L";" + c.prepare(*this, Source(), Target());
    const CString before = TargetRows();

    Answer(entries);
    EXPECT_EQ(CSL_UnitProject().ImportUnitProject(), 0);

    EXPECT_TRUE(Shown(c.message)) << "shown: " << (Ui().Seen().empty() ? "" : Ui().Seen().back().ToUtf8());
    EXPECT_EQ(TargetRows(), before);
    EXPECT_EQ(CExternManager::Connection(), nullptr);
}

const FailedImport kFailedImports[] = {
    {"a floor the open project lacks",
     [](UnitProjectTest&, CConnectBase& source, CConnectBase&) {
         source.Execute(L"INSERT INTO Floor (id, lcmc, filename) VALUES (99, '夹层', 'JC2.dwg')");
         return FailedImportTest::Entry(99, kFrameColumn, FailedImportTest::AddComponent(source, 99, kFrameColumn, L"TZ9"));
     },
     L"导入工程失败:要导入的楼层夹层,在主工程没有找到!"},
    {"a row the open project refuses",
     [](UnitProjectTest&, CConnectBase& source, CConnectBase& target) {
         target.Execute(L"CREATE TRIGGER refuse BEFORE INSERT ON Components WHEN NEW.comname = 'TZ9' "
                        L"BEGIN SELECT RAISE(ABORT, 'refused'); END");
         return FailedImportTest::Entry(kFirstFloor, kFrameColumn,
                                        FailedImportTest::AddComponent(source, kFirstFloor, kFrameColumn, L"TZ9"));
     },
     L"导入工程失败:构件TZ9无法复制!"},
    {"a section drawing the source lacks",
     [](UnitProjectTest&, CConnectBase& source, CConnectBase&) {
         const std::int64_t id = FailedImportTest::AddComponent(source, kFirstFloor, kFrameColumn, L"TZ9");
         FailedImportTest::AddParm(source, id, L"VectorID", L"10000005");
         return FailedImportTest::Entry(kFirstFloor, kFrameColumn, id);
     },
     L"导入工程失败:构件TZ9的截面图无法复制:截面图10000005在源工程中不存在"},
    {"a component the source lacks",
     [](UnitProjectTest&, CConnectBase&, CConnectBase&) { return FailedImportTest::Entry(kFirstFloor, kFrameColumn, 9999); },
     L"导入工程失败:源工程没有构件9999!"},
};

INSTANTIATE_TEST_SUITE_P(Runs, FailedImportTest, testing::ValuesIn(kFailedImports), mvtest::CaseName());

struct RefusedUnitSource
{
    const char* name;
    // Spoils the source project; gives the main file to choose.
    std::function<CString(UnitProjectTest&, CConnectBase& source)> prepare;
    const wchar_t* message;
};

class RefusedUnitSourceTest : public UnitProjectTest, public testing::WithParamInterface<RefusedUnitSource>
{
public:
    using UnitProjectTest::MainFileOf;
    using UnitProjectTest::Win;
};

TEST_P(RefusedUnitSourceTest, IsRefusedBeforeAnySelection)
{
    const RefusedUnitSource& c = GetParam();
    const CString path = c.prepare(*this, Source());
    const CString before = TargetRows();
    Ui().ExpectFileDialog(path);

    EXPECT_EQ(CSL_UnitProject().ImportUnitProject(), 0);

    EXPECT_TRUE(Shown(c.message));
    EXPECT_EQ(Ui().Remaining(), 0u);
    EXPECT_TRUE(Ui().Unexpected().empty());
    EXPECT_EQ(TargetRows(), before);
    EXPECT_EQ(CExternManager::Connection(), nullptr);
}

const RefusedUnitSource kRefusedUnitSources[] = {
    {"left open or ended abnormally",
     [](UnitProjectTest& t, CConnectBase&) {
         const CString main = static_cast<RefusedUnitSourceTest&>(t).MainFileOf("Source");
         VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"1", main);
         return main;
     },
     L"此工程为异常工程，不能导入!"},
    {"the open project in other letter case",
     [](UnitProjectTest& t, CConnectBase&) {
         CString own = static_cast<RefusedUnitSourceTest&>(t).MainFileOf("Target");
         VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"0", own);
         own.Replace(L"\\Target\\", L"\\TARGET\\");
         return own;
     },
     L"不要添加当前工程文件!"},
    {"another version",
     [](UnitProjectTest& t, CConnectBase& source) {
         source.Execute(L"UPDATE ProjectCode SET parmvalue = '2' WHERE parmname = 'ProjectVersion'");
         return static_cast<RefusedUnitSourceTest&>(t).MainFileOf("Source");
     },
     L"两工程版本不一致!"},
    {"a missing column",
     [](UnitProjectTest& t, CConnectBase& source) {
         source.Execute(L"ALTER TABLE Components DROP COLUMN editmode");
         return static_cast<RefusedUnitSourceTest&>(t).MainFileOf("Source");
     },
     L"所选文件不是可用的工程数据库!"},
    {"a database that is no database",
     [](UnitProjectTest& t, CConnectBase&) {
         const CString main = static_cast<RefusedUnitSourceTest&>(t).MainFileOf("Source");
         std::ofstream(mvplatform::ToPosixPath(static_cast<RefusedUnitSourceTest&>(t).Win("Source") + L"\\project.vqdb"),
                       std::ios::trunc)
             << "not a database at all";
         return main;
     },
     L"所选文件不是可用的工程数据库!"},
    {"a main file that is no project file",
     [](UnitProjectTest& t, CConnectBase&) {
         const CString path = static_cast<RefusedUnitSourceTest&>(t).Win("notes.txt");
         std::ofstream(mvplatform::ToPosixPath(path)) << "plain text";
         return path;
     },
     L"所选文件不是可用的工程文件!"},
};

INSTANTIATE_TEST_SUITE_P(Sources, RefusedUnitSourceTest, testing::ValuesIn(kRefusedUnitSources), mvtest::CaseName());

} // namespace
