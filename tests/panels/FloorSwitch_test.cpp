/*
 * Switches floors in a project made from the sample template, by calling the drawer directly or by
 * acting on its floor combo, and compares the current floor, open drawings, status pane, command
 * line and messages afterwards. OpenFirstFloor is the common start: it opens the foundation and
 * empties the command line, so that later output belongs to the switch under test. Parameterised
 * suites cover refused switches and the whole-building entry. A further fixture registers
 * callbacks that write to g_heard, which shows what other modules are told and in which order.
 */
#include "DrawerFixture.h"

#include "core/DVOInputContextReactor.h"
#include "core/DocData.h"
#include "core/UIControl_Function.h"
#include "core/VQLayerRecorderDatabaseReactor.h"
#include "panels/FloorSwitch.h"
#include "panels/Morvane_Control.h"
#include "project/Project_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcStatusBar.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"
#include "maker/project/AccessProject_ProjectInfoTable.h"
#include "mfc/File.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The floors of the sample template by id, with their drawings.
constexpr int kFoundation = 1; // JC.dwg
// An id is not the floor's number: the first floor has id 3, and "3" is also its value in the
// floor combo.
constexpr int kFirst = 3;      // 1F.dwg
constexpr int kSecond = 4;     // 2F.dwg

class FloorSwitchTest : public DrawerTest
{
public:
    // The two helpers name the same project files in different forms, this one for std::filesystem
    // and Drawing for the product's own calls. They are public because the arrange functions of
    // the refusal cases use them from outside the class.
    std::filesystem::path ProjectFile(const char* name) const { return Posix(std::string("工程甲/") + name); }
    CString Drawing(const char* name) const { return Win(std::string("工程甲/") + name); }

protected:
    void SetUp() override
    {
        DrawerTest::SetUp();
        ASSERT_EQ(CProject_Control::Instance()->NewProject(Win("工程甲")), PROJECT_DONE);
        // Called for its effect: the first call creates the dock bar, so the drawer exists before
        // a test uses it.
        Drawer();
    }

    void OpenFirstFloor()
    {
        // The refresh does more than fill the combo: with no floor open yet it also opens the
        // foundation's drawing.
        ASSERT_EQ(Drawer().ReFreshFloorInfo(), 1);
        ASSERT_EQ(CurrentFloor(), kFoundation);
        ASSERT_EQ(OpenDrawings(), std::set<std::string>{"JC.dwg"});
        // Runs and discards what opening the floor queued. Without this, a test that expects no
        // STOPHOOPSENTSHOW could find the one from the opening.
        RunCommandLine();
    }

    static int CurrentFloor() { return CSLComponentManager::Instance()->GetCurFloorID(); }

    static std::set<std::string> OpenDrawings()
    {
        std::set<std::string> names;
        // The caller owns the iterator that the document manager returns, so it is held in a
        // unique_ptr.
        std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
        for (; !it->done(); it->step()) {
            const std::string path = CString(it->document()->fileName()).ToUtf8();
            // Keeps the part after the last separator. For a name without a folder, npos + 1 wraps
            // to 0 and the whole name stays.
            names.insert(path.substr(path.find_last_of("\\/") + 1));
        }
        return names;
    }

    // The user picks a floor in the floor combo.
    void ChooseInCombo(int floorId)
    {
        CString value;
        value.Format(L"%d", floorId);
        ASSERT_TRUE(Drawer().GetFloorCombo().SetValue(value)) << floorId;
        // Windows sends CBN_SELCHANGE only for a choice made by the user, so after setting the
        // value the notification is sent by hand to run the drawer's handler.
        Drawer().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMBO_FLOOR, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(Drawer().GetFloorCombo().GetSafeHwnd()));
    }

    static bool HasLayer(AcDbDatabase& db, const wchar_t* name)
    {
        AcDbLayerTable* layers = nullptr;
        if (db.getLayerTable(layers, AcDb::kForRead) != Acad::eOk)
            return false;
        const bool found = layers->has(name);
        // An object left open would get in the way of a later open for writing, so the table is
        // closed whether or not the layer was found.
        layers->close();
        return found;
    }

    static void AddLayer(AcDbDatabase& db, const wchar_t* name)
    {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        // Once added, the record belongs to the database: it is closed here, not deleted.
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(name);
        ASSERT_EQ(layers->add(layer), Acad::eOk);
        layer->close();
        layers->close();
    }
};

TEST_F(FloorSwitchTest, RefreshListsTheFloorsAndOpensTheFirstOne)
{
    OpenFirstFloor();
    CParmControlComboBox& floors = Drawer().GetFloorCombo();
    // Nine entries make 8 the last index, and that last one is the whole-building entry with the
    // value -1000.
    ASSERT_EQ(floors.GetValueCount(), 9);
    EXPECT_EQ(floors.GetValue(), L"1");
    CString lastText;
    floors.GetLBText(8, lastText);
    EXPECT_EQ(lastText, L"整栋三维显示");
    EXPECT_EQ(floors.GetValueAt(8), L"-1000");
    EXPECT_TRUE(GetLayerRecorderReactor()->IsAttachedTo(acDocManager->curDocument()->database()));
    EXPECT_EQ(Drawer().GetDrawBarComType().GetFloorText(), L"1");
}

TEST_F(FloorSwitchTest, SwitchSavesClosesTheOthersAndOpensTheChosenDrawing)
{
    OpenFirstFloor();
    // The new layer is never saved by the test itself, so finding it in JC.dwg later proves that
    // the switch saved the drawing.
    AddLayer(*acDocManager->curDocument()->database(), L"VQ_楼层测试");

    EXPECT_EQ(Drawer().SelchangeFloorComboBox_Logic(kFirst), 1);
    EXPECT_EQ(CurrentFloor(), kFirst);
    EXPECT_EQ(OpenDrawings(), std::set<std::string>{"1F.dwg"});
    EXPECT_EQ(Drawer().GetFloorCombo().GetValue(), L"3");
    AcDbDatabase* opened = acDocManager->curDocument()->database();
    EXPECT_TRUE(GetLayerRecorderReactor()->IsAttachedTo(opened));
    EXPECT_EQ(GetLayerRecorderReactor()->GetAttachedCount(), 1) << "the closed drawing left the reactor";

    // The edit made on the foundation floor is in its file.
    AcDbDatabase saved(false, true);
    // Reads the file into a separate database, so the check sees what is on disk and not the
    // drawing that was open.
    ASSERT_EQ(saved.readDwgFile(Drawing("JC.dwg")), Acad::eOk);
    EXPECT_TRUE(HasLayer(saved, L"VQ_楼层测试"));

    const AcPane* pane = acedGetApplicationStatusBar()->GetPane(0);
    ASSERT_NE(pane, nullptr);
    // The height is in millimetres and the range in metres: 4200 mm from 0.00 gives 4.20.
    EXPECT_EQ(pane->GetText(), L"层高(mm):4200,工程标高范围(m):0.00~4.20");
    // The switch only queues the command; it reaches the transcript when the command line is run
    // here.
    EXPECT_NE(RunCommandLine().Find(L"STOPHOOPSENTSHOW"), -1);

    ChooseInCombo(kSecond);
    EXPECT_EQ(CurrentFloor(), kSecond);
    EXPECT_EQ(OpenDrawings(), std::set<std::string>{"2F.dwg"});
    EXPECT_EQ(acedGetApplicationStatusBar()->GetPane(0), pane) << "one pane for the module's lifetime";
    // The second floor starts where the first ends: 4.20 m plus 3300 mm gives 7.50.
    EXPECT_EQ(pane->GetText(), L"层高(mm):3300,工程标高范围(m):4.20~7.50");
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(FloorSwitchTest, DrawingsOutsideTheProjectStayOpen)
{
    OpenFirstFloor();
    // The new drawing becomes the current one and is not a file of the project, so the switch
    // starts with a foreign drawing in front.
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    std::string untitled = CString(acDocManager->curDocument()->fileName()).ToUtf8();
    // Cut down to the bare file name, the form in which OpenDrawings lists it.
    untitled = untitled.substr(untitled.find_last_of("\\/") + 1);
    EXPECT_EQ(Drawer().SelchangeFloorComboBox_Logic(kFirst), 1);
    EXPECT_EQ(OpenDrawings(), (std::set<std::string>{"1F.dwg", untitled}));
    // Two drawings are open now, so it matters which is current: it must be the chosen floor's.
    EXPECT_EQ(CString(acDocManager->curDocument()->fileName()), Drawing("1F.dwg"));
}

TEST_F(FloorSwitchTest, ChoosingTheCurrentFloorOpensNothing)
{
    OpenFirstFloor();
    // The database pointer is remembered because a drawing that was closed and opened again would
    // have the same file name.
    AcDbDatabase* before = acDocManager->curDocument()->database();
    // Choosing the floor that is already current counts as success and returns 1, not as a
    // refusal.
    EXPECT_EQ(Drawer().SelchangeFloorComboBox_Logic(kFoundation), 1);
    EXPECT_EQ(acDocManager->curDocument()->database(), before);
    EXPECT_EQ(RunCommandLine().Find(L"STOPHOOPSENTSHOW"), -1);
    // The pane is filled without a switch as well: -5.50 m plus 1500 mm gives -4.00.
    EXPECT_EQ(acedGetApplicationStatusBar()->GetPane(0)->GetText(),
              L"层高(mm):1500,工程标高范围(m):-5.50~-4.00");
}

struct RefusalCase
{
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Makes the switch impossible; returns what must be released afterwards.
    std::function<std::shared_ptr<void>(FloorSwitchTest&, CDialog_Drawer_Property&)> arrange;
    int floorId;
    // The combo route yields no result to compare, so the return value of 0 is checked for direct
    // calls only.
    bool fromCombo;
    // A part of the one message the user sees.
    const wchar_t* message;
};

class FloorRefusalTest : public FloorSwitchTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(FloorRefusalTest, LeavesFloorAndDrawingsAsTheyWere)
{
    const RefusalCase& c = GetParam();
    OpenFirstFloor();
    // Keeps the obstacle in place through all the checks. As a local it is released when the test
    // body ends, before TearDown closes the project and the drawings.
    const std::shared_ptr<void> held = c.arrange(*this, Drawer());
    // Taken after the opening and the arranging, so that only a save made by the refused switch
    // could change it.
    const auto jcTime = std::filesystem::last_write_time(Posix("工程甲/JC.dwg"));
    if (c.fromCombo)
        ChooseInCombo(c.floorId);
    else
        EXPECT_EQ(Drawer().SelchangeFloorComboBox_Logic(c.floorId), 0);
    bool shown = false;
    for (const CString& seen : Ui().Seen())
        shown = shown || (seen.Find(L"messagebox: ") == 0 && seen.Find(c.message) > 0);
    EXPECT_TRUE(shown) << c.name;
    EXPECT_EQ(ShownCount(), 1) << "one message says why";
    EXPECT_EQ(CurrentFloor(), kFoundation);
    EXPECT_EQ(OpenDrawings(), std::set<std::string>{"JC.dwg"});
    // In the combo cases the value had already been set to the new floor, so the refusal has to
    // put it back to 1.
    EXPECT_EQ(Drawer().GetFloorCombo().GetValue(), L"1");
    EXPECT_EQ(Drawer().GetDrawBarComType().GetFloorText(), L"1");
    EXPECT_EQ(std::filesystem::last_write_time(Posix("工程甲/JC.dwg")), jcTime) << "nothing was saved";
    EXPECT_EQ(CProject_Control::Instance()->GetProjectName(), L"工程甲");
}

// For cases where the floor id alone causes the refusal; there is nothing to arrange or release.
std::shared_ptr<void> Nothing(FloorSwitchTest&, CDialog_Drawer_Property&)
{
    return nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloorRefusalTest,
    ::testing::Values(
        RefusalCase{"EditingDialogHoldsFloors",
                    [](FloorSwitchTest&, CDialog_Drawer_Property& drawer) {
                        drawer.SetIsCanChangeFloor(0);
                        // A shared_ptr built from nullptr with a deleter still runs that deleter
                        // when the last copy goes. It serves here as a scope guard that lets
                        // floors be changed again.
                        return std::shared_ptr<void>(nullptr,
                                                     [&drawer](void*) { drawer.SetIsCanChangeFloor(1); });
                    },
                    kFirst, false, L"当前命令没有结束，请结束后切换楼层!"},
        RefusalCase{"EditingDialogHoldsFloorsInCombo",
                    [](FloorSwitchTest&, CDialog_Drawer_Property& drawer) {
                        drawer.SetIsCanChangeFloor(0);
                        return std::shared_ptr<void>(nullptr,
                                                     [&drawer](void*) { drawer.SetIsCanChangeFloor(1); });
                    },
                    kFirst, true, L"当前命令没有结束，请结束后切换楼层!"},
        RefusalCase{"CommandInProgress",
                    [](FloorSwitchTest&, CDialog_Drawer_Property&) {
                        AcApDocument* document = acDocManager->curDocument();
                        GetDocDataManager().docData(document).SetInputContextReactor(
                            MV_NEW(DVOInputContextReactor, false, document));
                        // The host makes this call when the editor leaves its idle state. Calling
                        // it directly makes the document look busy without running a real command.
                        GetCurDocInputContextReactor()->endQuiescentState();
                        return std::shared_ptr<void>();
                    },
                    kFirst, true, L"当前命令没有结束，请结束后切换楼层!"},
        RefusalCase{"BasementRefusesFloorZero",
                    [](FloorSwitchTest& test, CDialog_Drawer_Property&) {
                        // Floor 0 gets a table row and, further down, an existing drawing, so
                        // neither an unknown floor nor a missing file can be the reason for the
                        // refusal.
                        CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
                        EXPECT_TRUE(db->Execute(
                            L"INSERT INTO Floor (id, lcmc, cs, filename, px) VALUES (0, '0层', 0, "
                            L"'Z0.dwg', 0)",
                            {}));
                        std::filesystem::copy_file(test.ProjectFile("JC.dwg"), test.ProjectFile("Z0.dwg"));
                        EXPECT_TRUE(CAccessProject_ProjectInfoTable::SetProjectInfo_ParmValue(
                            L"NoChange0Floor", L"1"));
                        return std::shared_ptr<void>();
                    },
                    0, false, L"存在地下室，不能切换到0层!"},
        RefusalCase{"UnknownFloor", Nothing, 99, false, L"楼层(99)不存在，不能切换楼层!"},
        RefusalCase{"MissingDrawing",
                    [](FloorSwitchTest& test, CDialog_Drawer_Property&) {
                        // The floor's row stays in the table; only its file is gone, which sets
                        // this case apart from the unknown floor.
                        std::filesystem::remove(test.ProjectFile("1F.dwg"));
                        return std::shared_ptr<void>();
                    },
                    kFirst, false, L"1F.dwg不存在，不能切换楼层!"},
        RefusalCase{"DrawingInUse",
                    [](FloorSwitchTest& test, CDialog_Drawer_Property&) {
                        // The open file is itself the returned object: the exclusive lock lasts as
                        // long as the test holds the pointer, and destroying the CFile closes it.
                        // The cast to void keeps the original deleter.
                        auto file = std::make_shared<CFile>();
                        EXPECT_TRUE(
                            file->Open(test.Drawing("1F.dwg"), CFile::modeReadWrite | CFile::shareExclusive));
                        return std::static_pointer_cast<void>(file);
                    },
                    kFirst, false, L"1F.dwg，被占用请先关闭!"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

struct WholeBuildingCase
{
    const char* name;
    int runMode;
    bool listed;
    // The value GetWholeBuilding3DFlag must have after the choice; of the three cases only run
    // mode 3 sets it to 1.
    int flag;
    // Null where no command is expected; the transcript is then not compared.
    const wchar_t* command;
};

class WholeBuildingTest : public FloorSwitchTest, public ::testing::WithParamInterface<WholeBuildingCase>
{
};

TEST_P(WholeBuildingTest, ShowsTheBuildingWithoutTouchingTheDrawings)
{
    const WholeBuildingCase& c = GetParam();
    // The run mode decides whether the whole-building entry is listed, so it is set before the
    // refresh fills the combo.
    CProjectVar::SetRunMode(c.runMode);
    OpenFirstFloor();
    EXPECT_EQ(Drawer().GetFloorCombo().FindValue(L"-1000") >= 0, c.listed);
    // A mode that does not list the entry also refuses it when it is asked for directly, with 0 as
    // the result.
    EXPECT_EQ(Drawer().SelchangeFloorComboBox_Logic(WHOLE_BUILDING_FLOOR_ID), c.listed ? 1 : 0);
    EXPECT_EQ(GetWholeBuilding3DFlag(), c.flag);
    EXPECT_EQ(OpenDrawings(), std::set<std::string>{"JC.dwg"});
    const CString transcript = RunCommandLine();
    if (c.command) {
        EXPECT_NE(transcript.Find(c.command), -1) << transcript.ToUtf8();
    }
    // The whole building has no single storey height, so the pane is emptied; where the entry was
    // refused the pane is not checked.
    if (c.listed) {
        EXPECT_EQ(acedGetApplicationStatusBar()->GetPane(0)->GetText(), L"");
    }

    // Leaving the view is an ordinary switch: it clears the flag and replaces the foundation's
    // drawing, which had stayed open throughout.
    EXPECT_EQ(Drawer().SelchangeFloorComboBox_Logic(kFirst), 1);
    EXPECT_EQ(GetWholeBuilding3DFlag(), 0);
    EXPECT_EQ(OpenDrawings(), std::set<std::string>{"1F.dwg"});
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeBuildingTest,
                         ::testing::Values(WholeBuildingCase{"Normal", 0, true, 0, L"GCL_ZDSWXS"},
                                           WholeBuildingCase{"Quantity3D", 3, true, 1, L"GCL_ZDSWXS"},
                                           WholeBuildingCase{"NotListedInMode4", 4, false, 0, nullptr}),
                         [](const ::testing::TestParamInfo<WholeBuildingCase>& info) {
                             return std::string(info.param.name);
                         });

// What the other modules' callbacks heard.
struct Heard
{
    std::vector<std::string> calls;
    // Counted apart from the calls, so that appended objects do not disturb the comparison of the
    // call order.
    int appended = 0;
};
// The registered lambdas capture nothing, so they record into this global; tests reset it to look
// at one action alone.
Heard g_heard;

class CountingReactor : public AcDbDatabaseReactor
{
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override { ++g_heard.appended; }
};
// Has static lifetime and so outlives every drawing it gets attached to.
CountingReactor g_otherReactor;

class FloorCallbackTest : public FloorSwitchTest
{
protected:
    void SetUp() override
    {
        FloorSwitchTest::SetUp();
        // Removes what an earlier test in the same process left behind.
        g_heard = Heard();
        CUIControl_Function::RegistBeforeFloorChange([] {
            g_heard.calls.push_back("before");
            return 1;
        });
        CUIControl_Function::RegistFloorChangeCallBack([](int floor) {
            g_heard.calls.push_back("floor " + std::to_string(floor));
            return 1;
        });
        CUIControl_Function::RegistGetOtherDbReactor(
            []() -> AcDbDatabaseReactor* { return &g_otherReactor; });
        CUIControl_Function::RegOnDrawBarTabSelect([](int value) {
            g_heard.calls.push_back("tab " + std::to_string(value));
            return 1;
        });
        CUIControl_Function::RegStageHasChanged([](int oldStage, int newStage) {
            g_heard.calls.push_back("stage " + std::to_string(oldStage) + ">" + std::to_string(newStage));
        });
    }
    void TearDown() override
    {
        // The drawings that the other module's reactor listens to are closed before its provider
        // is unregistered; the base class's own closeAll comes only later.
        acDocManager->closeAll();
        CUIControl_Function::UnRegistBeforeFloorChange();
        CUIControl_Function::UnRegistFloorChangeCallBack();
        CUIControl_Function::UnRegistGetOtherDbReactor();
        CUIControl_Function::UnRegStageHasChanged();
        CUIControl_Function::UnRegOnDrawBarTabSelect();
        FloorSwitchTest::TearDown();
    }
};

TEST_F(FloorCallbackTest, UserSwitchTellsTheOtherModulesAndAttachesTheirReactor)
{
    OpenFirstFloor();
    // Drops the calls made while the foundation was opened, leaving those of the switch alone.
    g_heard = Heard();
    ChooseInCombo(kFirst);
    // The order matters: "before" comes ahead of the switch and "floor" ends it, carrying the
    // floor's id 3 and not its number 1.
    EXPECT_EQ(g_heard.calls, (std::vector<std::string>{"before", "tab 0", "floor 3"}));
    AddLayer(*acDocManager->curDocument()->database(), L"VQ_新图层");
    // One layer was added, so a reactor that was not attached would give 0 and one attached twice
    // would give 2.
    EXPECT_EQ(g_heard.appended, 1) << "the other module's reactor listens to the opened drawing";

    g_heard = Heard();
    // The file is removed after the first switch, so the second gets as far as the "before"
    // callback and then fails on the missing drawing.
    std::filesystem::remove(ProjectFile("2F.dwg"));
    ChooseInCombo(kSecond);
    EXPECT_EQ(g_heard.calls, (std::vector<std::string>{"before"})) << "a failed switch is no floor change";
    EXPECT_EQ(CurrentFloor(), kFirst);
}

TEST_F(FloorCallbackTest, StagesOfRunModeSevenReplaceTheSubLevels)
{
    CProjectVar::SetRunMode(7);
    // The stages are value|name pairs separated by semicolons, here the values 1 and 2. They are
    // stored before the refresh that fills the stage combo.
    ASSERT_TRUE(
        CAccessProject_ProjectInfoTable::SetProjectInfo_ParmValue(L"TARNJDXS", L"1|基础阶段;2|主体阶段"));
    OpenFirstFloor();
    EXPECT_LT(Drawer().GetFloorCombo().FindValue(L"-1000"), 0);
    EXPECT_EQ(RunCommandLine().Find(L"STOPHOOPSENTSHOW"), -1);
    CParmControlColorComboBox& stages = Drawer().GetStageCombo();
    ASSERT_EQ(stages.GetValueCount(), 2);
    EXPECT_EQ(stages.GetValue(), L"1") << "an unlisted current stage gives the first";
    EXPECT_FALSE(Drawer().GetLevelCombo().IsWindowVisible());
    // The current stage was 0, which is not in the list, so the change to the first is reported as
    // 0>1. A refresh is not a user's switch, hence no "before" and no "floor".
    EXPECT_EQ(g_heard.calls, (std::vector<std::string>{"tab 0", "stage 0>1"}));

    ASSERT_TRUE(stages.SetValue(L"2"));
    Drawer().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMBO_STAGE, CBN_SELCHANGE), 0);
    EXPECT_EQ(g_heard.calls.back(), "stage 1>2");
}

class OutsideFolder : public CWnd
{
public:
    int refreshes = 0;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        // Counts only this message and still hands every message on to CWnd, so the window
        // otherwise behaves as usual.
        if (message == 0x8D2)
            ++refreshes;
        return CWnd::OnWndMsg(message, wParam, lParam, result);
    }
};

TEST_F(FloorSwitchTest, RefreshTellsTheFoldersOfOtherModules)
{
    OutsideFolder folder;
    ASSERT_TRUE(folder.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 10, 10), &Drawer().GetOutBar(), 900));
    const int index = Drawer().GetOutBar().AddFolderBar(&folder, L"外部", 77);
    OpenFirstFloor();
    EXPECT_EQ(folder.refreshes, 1);
    // The folder is a local object while the bar lives on until TearDown, so it is taken out of
    // the bar before its window is destroyed.
    Drawer().GetOutBar().RemoveFolder(index);
    folder.DestroyWindow();
}

TEST_F(FloorSwitchTest, SubLevelTenMeansAllLevels)
{
    // Each entry is a name, a backslash and a value, ended by a semicolon. The list is set before
    // the refresh, which fills the level combo from it.
    CProjectVar::Instance()->SetLevelName(L"全部\\10;一层\\1;二层\\2;");
    OpenFirstFloor();
    CParmControlColorComboBox& levels = Drawer().GetLevelCombo();
    ASSERT_EQ(levels.GetValueCount(), 3);
    ASSERT_TRUE(levels.SetValue(L"10"));
    Drawer().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMBO_LEVEL, CBN_SELCHANGE), 0);
    // The combo's value 10 is stored as -1, while another value such as 2 is stored unchanged, as
    // the second choice shows.
    EXPECT_EQ(CProjectVar::Instance()->GetCurLevel(), -1);
    ASSERT_TRUE(levels.SetValue(L"2"));
    Drawer().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMBO_LEVEL, CBN_SELCHANGE), 0);
    EXPECT_EQ(CProjectVar::Instance()->GetCurLevel(), 2);
    // The singleton keeps these values beyond the test body, so they are put back for the tests
    // that follow.
    CProjectVar::Instance()->SetLevelName(L"");
    CProjectVar::Instance()->SetCurLevel(0);
}

} // namespace
