/*
 * Imports component properties from one project database into the open one through the import
 * dialog, and checks the rows that result. The fixture creates Target, copies it to Source and
 * keeps a separate connection to the copy, so tests can add components there or spoil it. Choosing
 * a source checks it against the open project, rules pair floors with a component type and a mode,
 * and IDOK runs them. Answers to nested dialogs must be queued before the click that opens them.
 */
#include "ProjectFixture.h"
#include "support/CaseName.h"

#include "project/DataSetFloorInfo.h"
#include "project/Dialog_Import_Property.h"
#include "project/Dialog_Set_Property.h"

#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/project/ExternProject.h"
#include "win32/Windows.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// The floor ids of the sample template: "1" and "2" are floors 3 and 4.
constexpr int kFirstFloor = 3;
constexpr int kSecondFloor = 4;
// Values of Components.comtype; in the rule dialog they are picked as 框架柱 (column) and 框架梁 (beam).
constexpr int kFrameColumn = 101;
constexpr int kFrameBeam = 201;

// Two projects of the same template: Target is open, Source is its copy with components of its own.
class ImportPropertyTest : public ProjectTest
{
protected:
    // Source is copied before anything is added to either project, so both start with the same
    // settings, floors and component ids. Differences come only from what a test does afterwards.
    void SetUp() override
    {
        ProjectTest::SetUp();
        CreateProject("Target");
        ASSERT_EQ(Control()->CopyProjectTo(Win("Source")), 1);
        ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(
            2, VqMfc::Fun::GetSysDataPath() + L"\\sysdata\\SysData.vqdb"));
        // A connection of the test's own, apart from the one the import opens and must release.
        m_source = std::make_unique<CConnectBase>(SourceDatabase());
        ASSERT_TRUE(m_source->IsOpen());
    }
    // The dialog goes first, if it was ever created, and the source connection is closed before
    // the base fixture takes the projects down.
    void TearDown() override
    {
        if (m_dialog.GetSafeHwnd())
            m_dialog.DestroyWindow();
        m_source.reset();
        ProjectTest::TearDown();
    }

    CString SourceDatabase() const { return Win("Source") + L"\\project.vqdb"; }
    CConnectBase& Source() { return *m_source; }
    CConnectBase& Target() { return *CConnectManager::Instance()->GetConnectCtrl(0); }

    // The new id is the highest plus one, or 1 in an empty table, so reading max(id) afterwards
    // gives the row just added: with 40 as the highest, both are 41. The width is stored twice, in
    // bz and as parameter 'b', so a test can see whether an import carried over the parameters
    // too.
    static std::int64_t AddComponent(CConnectBase& db, int floor, int type, const wchar_t* name, const wchar_t* width)
    {
        EXPECT_TRUE(db.Execute(L"INSERT INTO Components (id, comname, floorid, comtype, bz) VALUES "
                               L"((SELECT coalesce(max(id), 0) + 1 FROM Components), ?, ?, ?, ?)",
                               {name, floor, type, width}));
        const std::int64_t id = db.QueryInt(L"SELECT max(id) FROM Components");
        EXPECT_TRUE(db.Execute(L"INSERT INTO ComParms (comid, parmname, parmvalue) VALUES (?, 'b', ?)", {id, width}));
        return id;
    }
    // Does not filter by parameter name, so it suits components with a single parameter, as
    // AddComponent makes them.
    static CString Width(CConnectBase& db, int floor, int type, const wchar_t* name)
    {
        return db.QueryString(L"SELECT p.parmvalue FROM Components c JOIN ComParms p ON p.comid = c.id "
                              L"WHERE c.floorid = ? AND c.comtype = ? AND c.comname = ?",
                              {floor, type, name});
    }
    static std::int64_t Count(CConnectBase& db, int floor, int type)
    {
        return db.QueryInt(L"SELECT count(*) FROM Components WHERE floorid = ? AND comtype = ?", {floor, type});
    }
    // Everything the import may write, as one text to compare before and after.
    CString TargetRows()
    {
        // The outer join keeps components without parameters. The coalesce is needed because one
        // null would turn the whole joined text of a row into null, and group_concat would leave
        // that row out.
        return Target().QueryString(L"SELECT group_concat(c.id || c.comname || c.floorid || c.bz || coalesce(p.parmvalue, ''), '|') "
                                    L"FROM Components c LEFT JOIN ComParms p ON p.comid = c.id");
    }

    void OpenDialog()
    {
        // Created modeless, so the test keeps control and can click and inspect between the steps.
        ASSERT_TRUE(m_dialog.Create(IDD_DIALOG_IMPORT_PROPERTY));
    }
    // Sent, not posted, so the handler and any dialog it opens have finished when this returns.
    void Click(int id) { m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    bool Enabled(int id) const { return m_dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    void ChooseSource(const CString& path)
    {
        // Queued first, because the click opens the file dialog and does not return until it has
        // been answered.
        Ui().ExpectFileDialog(path);
        Click(IDC_BUTTON_IMPORT_PROPERTY_CHOOSE);
    }
    // A rule as a user sets it in the rule dialog: floors by their names, one type, a mode.
    void AddRule(const wchar_t* sourceFloor, const wchar_t* targetFloor, const wchar_t* type, int modeButton)
    {
        Ui().ExpectDialog(IDD_DIALOG_SET_PROPERTY, IDOK,
                          {{IDC_COMBO_SET_PROPERTY_SOURCE, sourceFloor},
                           {IDC_COMBO_SET_PROPERTY_TARGET, targetFloor},
                           {IDC_TREE_SET_PROPERTY_TYPES, type},
                           {modeButton, L"1"}});
        Click(IDC_BUTTON_IMPORT_PROPERTY_ADD);
    }

    CDialog_Import_Property m_dialog;

private:
    std::unique_ptr<CConnectBase> m_source;
};

TEST_F(ImportPropertyTest, RulesOverwriteOrAddComponentsFloorByFloor)
{
    const std::int64_t kept = AddComponent(Target(), kFirstFloor, kFrameColumn, L"TZ1", L"500");
    AddComponent(Target(), kSecondFloor, kFrameBeam, L"TL1", L"250");
    AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1", L"400");
    AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ2", L"600");
    AddComponent(Source(), kFirstFloor, kFrameBeam, L"TL1", L"300");
    AddComponent(Source(), kFirstFloor, kFrameBeam, L"TL2", L"350");

    // The source's beams lie on the first floor but are sent to the second, so this count, which
    // includes the template's beams, must not change.
    const std::int64_t beamsOnFirst = Count(Target(), kFirstFloor, kFrameBeam);
    OpenDialog();
    ChooseSource(SourceDatabase());
    ASSERT_EQ(m_dialog.GetSourcePath(), SourceDatabase());
    // TZ1 exists on both sides and changes from 500 to 400; TZ2 is new and arrives with 600.
    AddRule(L"1层", L"1层", L"框架柱", IDC_RADIO_SET_PROPERTY_OVERWRITE);
    // In add mode TL1 keeps its 250, and only TL2 arrives, with 350.
    AddRule(L"1层", L"2层", L"框架梁", IDC_RADIO_SET_PROPERTY_ADD);
    Click(IDOK);

    EXPECT_TRUE(Shown(L"导入成功!"));
    // Overwrite: the namesake keeps its id and takes the source's properties; the new one is added.
    EXPECT_EQ(Target().QueryInt(L"SELECT id FROM Components WHERE comname = 'TZ1'"), kept);
    EXPECT_EQ(Width(Target(), kFirstFloor, kFrameColumn, L"TZ1"), L"400");
    EXPECT_EQ(Width(Target(), kFirstFloor, kFrameColumn, L"TZ2"), L"600");
    EXPECT_EQ(Count(Target(), kFirstFloor, kFrameBeam), beamsOnFirst);
    // Add: the namesake stays as it was, only the new name arrives.
    EXPECT_EQ(Width(Target(), kSecondFloor, kFrameBeam, L"TL1"), L"250");
    EXPECT_EQ(Width(Target(), kSecondFloor, kFrameBeam, L"TL2"), L"350");
    // Slot 8 is free again once the run is over.
    EXPECT_EQ(CExternManager::Connection(), nullptr);
}

TEST_F(ImportPropertyTest, AFloorPairIsTakenByOneRuleOnly)
{
    OpenDialog();
    ChooseSource(SourceDatabase());
    AddRule(L"1层", L"2层", L"框架柱", IDC_RADIO_SET_PROPERTY_OVERWRITE);
    // Differs from the first rule in type and mode, yet is refused: the pair of floors alone
    // decides.
    AddRule(L"1层", L"2层", L"框架梁", IDC_RADIO_SET_PROPERTY_ADD);
    EXPECT_TRUE(Shown(L"添加失败:楼层重复!"));
    // Floors are passed as the text of their ids. With -1 no rule is passed over and the pair is
    // found; with 1 the sole rule is left out of the search, so the pair counts as free.
    EXPECT_EQ(m_dialog.FindRuleWithFloors(L"3", L"4", -1), 1);
    EXPECT_EQ(m_dialog.FindRuleWithFloors(L"3", L"4", 1), 0);
}

// The column rule alone would succeed and change TZ1 from 500 to 400; the beam rule then hits the
// trigger. Unchanged rows at the end show that the work of the earlier rule was undone as well.
TEST_F(ImportPropertyTest, AFailureInALaterRuleLeavesTheOpenProjectAsItWas)
{
    AddComponent(Target(), kFirstFloor, kFrameColumn, L"TZ1", L"500");
    AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1", L"400");
    AddComponent(Source(), kFirstFloor, kFrameBeam, L"TL9", L"300");
    // The open project's database refuses one of the rows, as a full disk would.
    ASSERT_TRUE(Target().Execute(L"CREATE TRIGGER refuse BEFORE INSERT ON Components WHEN NEW.comname = 'TL9' "
                                 L"BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Taken once the rows and the trigger are in place, so that it differs from the end state only
    // by what the import does.
    const CString before = TargetRows();

    OpenDialog();
    ChooseSource(SourceDatabase());
    AddRule(L"1层", L"1层", L"框架柱", IDC_RADIO_SET_PROPERTY_OVERWRITE);
    AddRule(L"1层", L"2层", L"框架梁", IDC_RADIO_SET_PROPERTY_ADD);
    Click(IDOK);

    EXPECT_TRUE(Shown(L"属性导入失败!"));
    EXPECT_FALSE(Shown(L"导入成功!"));
    EXPECT_EQ(TargetRows(), before);
    EXPECT_EQ(CExternManager::Connection(), nullptr);
}

// One way for a source to be unacceptable, with the message the user must then see.
struct RefusedSource
{
    const char* name;
    // Spoils the source (a copy of the open project) or gives another path; returns the path to choose.
    std::function<CString(ImportPropertyTest&, CConnectBase&)> prepare;
    const wchar_t* message;
};

class RefusedSourceTest : public ImportPropertyTest, public testing::WithParamInterface<RefusedSource>
{
public:
    // Public, so that the lambdas in the case table, which are not members, can build paths in the
    // test folder.
    CString Folder(const char* relative) const { return Win(relative); }
};

TEST_P(RefusedSourceTest, IsRefusedWithItsMessageAndNeverImported)
{
    const RefusedSource& c = GetParam();
    // Gives an import that ran by mistake something to bring over, so the comparison of rows would
    // notice it.
    AddComponent(Source(), kFirstFloor, kFrameColumn, L"TZ1", L"400");
    const CString path = c.prepare(*this, Source());
    const CString before = TargetRows();

    OpenDialog();
    ChooseSource(path);

    EXPECT_TRUE(Shown(c.message));
    // A refusal must leave no path, no button to go on with and no open connection behind.
    EXPECT_TRUE(m_dialog.GetSourcePath().IsEmpty());
    EXPECT_FALSE(Enabled(IDOK));
    EXPECT_FALSE(Enabled(IDC_BUTTON_IMPORT_PROPERTY_ADD));
    EXPECT_EQ(CExternManager::Connection(), nullptr);
    EXPECT_EQ(TargetRows(), before);
}

// The lambdas receive the base fixture and cast it down to RefusedSourceTest. That holds because
// this table is used by that suite alone; another fixture must not run these cases.
const RefusedSource kRefusedSources[] = {
    {"the open project in other letter case",
     [](ImportPropertyTest& t, CConnectBase&) {
         // Both folder and file name get another case, so a plain comparison of the text would
         // take this for a different file. The replacement needs the backslash that the appended
         // file name brings along.
         CString own = static_cast<RefusedSourceTest&>(t).Folder("Target") + L"\\PROJECT.VQDB";
         own.Replace(L"\\Target\\", L"\\tARGET\\");
         return own;
     },
     L"不要添加当前工程文件!"},
    {"the open project through a dotted path",
     [](ImportPropertyTest& t, CConnectBase&) {
         // Leads through Source back into Target, so the paths have to be resolved before they are
         // compared.
         return static_cast<RefusedSourceTest&>(t).Folder("Source") + L"\\..\\Target\\project.vqdb";
     },
     L"不要添加当前工程文件!"},
    {"another version",
     [](ImportPropertyTest& t, CConnectBase& source) {
         source.Execute(L"UPDATE ProjectCode SET parmvalue = '2' WHERE parmname = 'ProjectVersion'");
         return static_cast<RefusedSourceTest&>(t).Folder("Source") + L"\\project.vqdb";
     },
     L"工程版本不一致!"},
    {"another setting",
     [](ImportPropertyTest& t, CConnectBase& source) {
         source.Execute(L"UPDATE ProjectInfo SET parmvalue = 'C35' WHERE parmname = 'ConcreteGrade'");
         return static_cast<RefusedSourceTest&>(t).Folder("Source") + L"\\project.vqdb";
     },
     L"工程设置不统一，混凝土强度等级：设置不一致！"},
    {"a setting missing",
     [](ImportPropertyTest& t, CConnectBase& source) {
         // A setting absent from one side counts as a difference, and the message names it.
         source.Execute(L"DELETE FROM ProjectInfo WHERE parmname = 'SeismicGrade'");
         return static_cast<RefusedSourceTest&>(t).Folder("Source") + L"\\project.vqdb";
     },
     L"工程设置不统一，抗震等级：设置不一致！"},
    {"an extra floor",
     [](ImportPropertyTest& t, CConnectBase& source) {
         source.Execute(L"INSERT INTO Floor (id, lcmc, filename) VALUES (99, '6', '6F.dwg')");
         return static_cast<RefusedSourceTest&>(t).Folder("Source") + L"\\project.vqdb";
     },
     L"楼层设置不统一!"},
    {"another floor id",
     [](ImportPropertyTest& t, CConnectBase& source) {
         // Turned off so that rows pointing at floor 8 cannot block the change of its id. The
         // number of floors stays the same here, so only a comparison of the ids notices it.
         source.Execute(L"PRAGMA foreign_keys = OFF");
         source.Execute(L"UPDATE Floor SET id = 99 WHERE id = 8");
         return static_cast<RefusedSourceTest&>(t).Folder("Source") + L"\\project.vqdb";
     },
     L"楼层设置不统一!"},
    {"a missing table",
     [](ImportPropertyTest& t, CConnectBase& source) {
         // The file still opens as a database, so opening it is not proof enough that it is a
         // project.
         source.Execute(L"DROP TABLE ComParms");
         return static_cast<RefusedSourceTest&>(t).Folder("Source") + L"\\project.vqdb";
     },
     L"所选文件不是可用的工程数据库!"},
    {"a missing column",
     [](ImportPropertyTest& t, CConnectBase& source) {
         // All tables are present here; the check has to look at the columns as well.
         source.Execute(L"ALTER TABLE Components DROP COLUMN editmode");
         return static_cast<RefusedSourceTest&>(t).Folder("Source") + L"\\project.vqdb";
     },
     L"所选文件不是可用的工程数据库!"},
    {"not a database",
     [](ImportPropertyTest& t, CConnectBase&) {
         const CString path = static_cast<RefusedSourceTest&>(t).Folder("notes.vqdb");
         // The temporary stream is closed at the end of the statement, so the text is on disk
         // before the dialog opens the file.
         std::ofstream(mvplatform::ToPosixPath(path)) << "not a database at all";
         return path;
     },
     L"所选文件不是可用的工程数据库!"},
    {"a missing file",
     [](ImportPropertyTest& t, CConnectBase&) { return static_cast<RefusedSourceTest&>(t).Folder("none.vqdb"); },
     L"所选文件不是可用的工程数据库!"},
};

INSTANTIATE_TEST_SUITE_P(Sources, RefusedSourceTest, testing::ValuesIn(kRefusedSources), mvtest::CaseName());

TEST_F(ImportPropertyTest, SettingsThatMayDifferAndFloorsInAnotherOrderAreAccepted)
{
    Source().Execute(L"UPDATE ProjectInfo SET parmvalue = 'other' WHERE parmname IN ('ProjectName', 'Author', "
                     L"'AuthorDate', 'AutoSaveTime', 'AxisColor', 'FloorSort')");
    // Subtracting from 100 reverses the order: values of 10 and 20 become 90 and 80. The names
    // change too while the ids stay, so acceptance cannot depend on order or names.
    Source().Execute(L"UPDATE Floor SET px = 100 - px, lcmc = lcmc || 'x'");
    OpenDialog();
    ChooseSource(SourceDatabase());
    EXPECT_EQ(m_dialog.GetSourcePath(), SourceDatabase());
    EXPECT_TRUE(Enabled(IDOK));
}

TEST_F(ImportPropertyTest, ARefusedChoiceAfterAnAcceptedOneLeavesNoSource)
{
    OpenDialog();
    ChooseSource(SourceDatabase());
    ASSERT_TRUE(Enabled(IDOK));
    // The open project itself is refused. The path accepted before must be cleared with it, or
    // IDOK would import from a source the user no longer sees as chosen.
    ChooseSource(Win("Target") + L"\\project.vqdb");
    EXPECT_TRUE(m_dialog.GetSourcePath().IsEmpty());
    EXPECT_FALSE(Enabled(IDOK));
}

} // namespace
