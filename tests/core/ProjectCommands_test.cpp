// The project commands and the launcher hand-over on real projects made from the sample templates.

#include "core/CommandTable.h"
#include "core/DisableAutoSave_Ctrl.h"
#include "core/DisableFloor_Ctrl.h"
#include "core/ProjectCommands.h"
#include "core/Startup.h"
#include "core/UIControl_Function.h"
#include "panels/Morvane_Control.h"
#include "project/Project_Control.h"
#include "project/TarnProject_Control.h"

#include "CommandsFixture.h"
#include "support/TempFolder.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/zip/ZipFileManager.h"
#include "win32/Platform.h"
#include "win32/UiDriver.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The callback is a plain function without a context argument, so what it hears goes into a global
// that SetUp empties for each test.
std::vector<int> g_buildShowControl;
void RecordBuildShowControl(int build)
{
    g_buildShowControl.push_back(build);
}

class ProjectCommandsTest : public mvtest::CommandsFixture
{
protected:
    void SetUp() override
    {
        mvtest::CommandsFixture::SetUp();
        g_buildShowControl.clear();
    }

    CProject_Control* Project() const { return CProject_Control::Instance(); }

    // The tests pass the same word twice because a new project's main file is named after its
    // folder: "saved" gives saved\saved.mvp.
    CString MainFile(const std::string& folder, const std::string& name) const
    {
        return Win(folder) + L"\\" + CString::FromUtf8(name) + L".mvp";
    }
    CString Key(const CString& mainFile, const wchar_t* section, const wchar_t* key) const
    {
        CString value;
        VqMfc::Fun::ReadIniFileInfo(section, key, value, mainFile);
        return value;
    }
    // The new project stays open afterwards; a test that needs it closed has to call
    // CloseCurProject itself.
    void CreateProject(const std::string& folder)
    {
        ASSERT_EQ(Project()->NewProject(Win(folder)), PROJECT_DONE);
    }
    void WriteBoot(const wchar_t* runModel, const CString& projectPath) const
    {
        const CString boot = VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini";
        // A null value makes the profile call delete the key, while an empty string leaves the key
        // there without text. The hand-over cases use both.
        if (runModel)
            WritePrivateProfileStringW(L"Run", L"RunModel", runModel, boot);
        else
            WritePrivateProfileStringW(L"Run", L"RunModel", nullptr, boot);
        WritePrivateProfileStringW(L"Run", L"ProjectPath", projectPath, boot);
    }

};

// ---- the launcher hand-over ------------------------------------------------------------------------

enum class HandOverTarget {
    NewFolder,    // a folder that does not exist yet
    SavedProject, // the main file of a project made and closed before
    MissingFile,  // a main file that is not there
};

struct HandOverCase
{
    const char* name;
    const wchar_t* runModel; // null: the key is missing
    HandOverTarget target;
    int result;
    bool projectOpen;
    bool slashes = false; // the launcher writes the path with forward slashes
};

// gtest finds this overload through the argument's type and prints the case name; without it a
// failure would show the bytes of the struct.
void PrintTo(const HandOverCase& c, std::ostream* os)
{
    *os << c.name;
}

class HandOverTest : public ProjectCommandsTest, public ::testing::WithParamInterface<HandOverCase>
{
};

// The boot file is written first, then the controller is exchanged, and InitProject acts on what
// it finds. A refused hand-over must leave no open project and, for a new folder, no main file on
// disk.
TEST_P(HandOverTest, CreatesOrOpensWhatTheLauncherAsked)
{
    const HandOverCase& c = GetParam();
    CString path;
    switch (c.target) {
    case HandOverTarget::NewFolder:
        path = Win("handed");
        break;
    case HandOverTarget::SavedProject:
        CreateProject("saved");
        // The project is closed again so that InitProject has to open it; a project left open
        // would satisfy the later checks without any hand-over.
        ASSERT_EQ(Project()->CloseCurProject(), 1);
        path = MainFile("saved", "saved");
        break;
    case HandOverTarget::MissingFile:
        path = MainFile("nowhere", "nowhere");
        break;
    }
    if (c.slashes)
        path.Replace(L'\\', L'/');
    WriteBoot(c.runModel, path);
    CProject_Control* variant = MV_NEW(CTarnProject_Control);
    // The call takes over the controller and sets the caller's pointer to null, so from here on it
    // is reached through Project() only.
    CProject_Control::SetInstance(variant);
    EXPECT_EQ(variant, nullptr);

    EXPECT_EQ(Project()->InitProject(), c.result);
    EXPECT_EQ(!Project()->GetProjectPath().IsEmpty(), c.projectOpen);
    if (c.target == HandOverTarget::NewFolder) {
        EXPECT_EQ(std::filesystem::exists(Posix("handed/handed.mvp")), c.projectOpen);
    }
    if (c.projectOpen) {
        EXPECT_NE(CConnectManager::Instance()->GetConnectCtrl(0), nullptr);
        // Slashes from the launcher must have become backslashes by now. The check runs for each
        // opened project, not only for the cases with slashes.
        EXPECT_EQ(Project()->GetMainFilePath().Find(L'/'), -1) << Project()->GetMainFilePath().ToUtf8();
    }
    for (const CString& seen : m_ui.Seen())
        EXPECT_EQ(seen.Find(L"dialog"), -1) << "the hand-over asks nothing: " << seen.ToUtf8();
}

// Text that is no number counts as 0 and creates, and a number other than 0, negative ones
// included, opens. A missing or empty RunModel does nothing, although ProjectPath is filled in.
// The last two cases repeat creating and opening with a slash path.
INSTANTIATE_TEST_SUITE_P(
    RunModel, HandOverTest,
    ::testing::Values(HandOverCase{"Missing", nullptr, HandOverTarget::NewFolder, 0, false},
                      HandOverCase{"Empty", L"", HandOverTarget::NewFolder, 0, false},
                      HandOverCase{"ZeroCreates", L"0", HandOverTarget::NewFolder, 1, true},
                      HandOverCase{"TextCountsAsZero", L"abc", HandOverTarget::NewFolder, 1, true},
                      HandOverCase{"OneOpens", L"1", HandOverTarget::SavedProject, 1, true},
                      HandOverCase{"MinusOneOpens", L"-1", HandOverTarget::SavedProject, 1, true},
                      HandOverCase{"OpenOfAMissingFile", L"2", HandOverTarget::MissingFile, 0, false},
                      HandOverCase{"CreatesASlashPath", L"0", HandOverTarget::NewFolder, 1, true, true},
                      HandOverCase{"OpensASlashPath", L"1", HandOverTarget::SavedProject, 1, true, true}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

// SetInstance takes a reference to a pointer, so the null has to be in a variable. The controller
// in use must survive the call.
TEST_F(ProjectCommandsTest, SetInstanceWithNullKeepsTheController)
{
    CProject_Control* before = Project();
    CProject_Control* none = nullptr;
    CProject_Control::SetInstance(none);
    EXPECT_EQ(Project(), before);
}

// ---- archive -------------------------------------------------------------------------------------

enum class ArchiveTarget {
    // The file dialog is answered with an empty path.
    Cancelled,
    BesideTheProject,
    InsideTheProject,
};

struct ArchiveCase
{
    const char* name;
    ArchiveTarget target;
    bool written;
};

void PrintTo(const ArchiveCase& c, std::ostream* os)
{
    *os << c.name;
}

class ArchiveTest : public ProjectCommandsTest, public ::testing::WithParamInterface<ArchiveCase>
{
};

// The archived copy must carry RunMode 0, while the project that stays open keeps the mode it had.
// So the main file is read before and after the command, and the copy only after unpacking.
TEST_P(ArchiveTest, ArchiveHoldsTheProjectMarkedClosed)
{
    const ArchiveCase& c = GetParam();
    CreateProject("site");
    const CString mainFile = MainFile("site", "site");
    const CString runModeBefore = Key(mainFile, L"Project", L"RunMode");
    // Two empty values would compare as equal below even if the key had never been written.
    ASSERT_FALSE(runModeBefore.IsEmpty());
    std::filesystem::path archive;
    switch (c.target) {
    case ArchiveTarget::Cancelled:
        m_ui.ExpectFileDialog(L"");
        break;
    case ArchiveTarget::BesideTheProject:
        archive = Posix("site.zip");
        m_ui.ExpectFileDialog(Win("site.zip"));
        break;
    case ArchiveTarget::InsideTheProject:
        archive = Posix("site/site.zip");
        m_ui.ExpectFileDialog(Win("site/site.zip"));
        break;
    }

    VqArchiveProjectBody();

    EXPECT_EQ(Key(mainFile, L"Project", L"RunMode"), runModeBefore);
    // A cancelled dialog names no archive, so there is no file to look for.
    if (!archive.empty()) {
        EXPECT_EQ(std::filesystem::exists(archive), c.written);
    }
    // The message has to appear for the inside case and must not appear for the other two.
    EXPECT_EQ(Shown(L"归档文件不能放在工程文件夹内！"), c.target == ArchiveTarget::InsideTheProject);
    if (!c.written)
        return;
    // Only the case beside the project gets this far, so the archive name can be fixed.
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(Win("site.zip"), Win("unpacked")));
    EXPECT_EQ(Key(Win("unpacked") + L"\\site.mvp", L"Project", L"RunMode"), L"0");
    EXPECT_TRUE(std::filesystem::exists(Posix("unpacked/project.vqdb")));
    EXPECT_TRUE(std::filesystem::exists(Posix("unpacked/AllFloor.Dwg")));
}

INSTANTIATE_TEST_SUITE_P(Targets, ArchiveTest,
                         ::testing::Values(ArchiveCase{"Cancelled", ArchiveTarget::Cancelled, false},
                                           ArchiveCase{"Beside", ArchiveTarget::BesideTheProject, true},
                                           ArchiveCase{"Inside", ArchiveTarget::InsideTheProject, false}),
                         [](const ::testing::TestParamInfo<ArchiveCase>& info) {
                             return std::string(info.param.name);
                         });

// Without an open project the command must end before its file dialog, so the driver has seen
// nothing at all.
TEST_F(ProjectCommandsTest, ArchiveWithoutAProjectAsksNothing)
{
    VqArchiveProjectBody();
    EXPECT_TRUE(m_ui.Seen().empty());
}

// ---- new and open by dialog --------------------------------------------------------------------------

TEST_F(ProjectCommandsTest, RefusedNewProjectLeavesTheBuildSwitchOn)
{
    // No answer is queued for the file dialog, so no project comes about. The switch is set to 1
    // once and not set back, unlike in the refused open below, which goes on to 0.
    CUIControl_Function::RegRUVBuildShowControl(&RecordBuildShowControl);
    VqNewProjectBody();
    EXPECT_EQ(g_buildShowControl, (std::vector<int>{1}));
    EXPECT_TRUE(Project()->GetProjectPath().IsEmpty());
}

TEST_F(ProjectCommandsTest, RefusedOpenStillRefreshes)
{
    CUIControl_Function::RegRUVBuildShowControl(&RecordBuildShowControl);
    VqOpenProjectBody();
    EXPECT_EQ(g_buildShowControl, (std::vector<int>{1, 0}));
}

TEST_F(ProjectCommandsTest, NewProjectByDialogOpensTheNewProject)
{
    // A project is open already, so the command has to replace it and not merely open one.
    CreateProject("first");
    m_ui.ExpectFileDialog(Win("second"));
    VqNewProjectBody();
    EXPECT_EQ(Project()->GetProjectPath(), Win("second"));
    EXPECT_TRUE(std::filesystem::exists(Posix("second/second.mvp")));
}

// ---- save -------------------------------------------------------------------------------------------

TEST_F(ProjectCommandsTest, SaveLeavesTheSavingFlagDown)
{
    // After a save both marks must be down again: the running flag in memory and ThrowError in the
    // main file.
    CreateProject("saving");
    VqSaveProjectBody();
    EXPECT_EQ(IsProjectSaveRunning(), 0);
    EXPECT_EQ(Key(MainFile("saving", "saving"), L"Project", L"ThrowError"), L"0");
}

// ---- facade ---------------------------------------------------------------------------------------

TEST_F(ProjectCommandsTest, ChangFloorToTheCurrentFloorIsDoneAtOnce)
{
    // There is no drawer in this fixture. Asking for floor 3 while it is current still gives 1, so
    // that answer does not depend on the drawer; floor 4 needs it, gives 0 and leaves the current
    // floor at 3.
    CSLComponentManager::Instance()->SetCurFloorID(3);
    EXPECT_EQ(CUIControl_Function::ChangFloor(3), 1);
    // Without the drawer there is no floor switch to run.
    EXPECT_EQ(CUIControl_Function::ChangFloor(4), 0);
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 3);
}

// A project is open when the call names a main file that does not exist. The failed call does not
// fall back to the old project: afterwards no project is open.
TEST_F(ProjectCommandsTest, RefusedFacadeOpenDropsTheConnection)
{
    CreateProject("kept");
    EXPECT_EQ(CUIControl_Function::OpenProject(MainFile("gone", "gone")), 0);
    // Refused (no such main file): the connection is dropped, as the caller asked.
    EXPECT_TRUE(Project()->GetProjectPath().IsEmpty());
}

TEST_F(ProjectCommandsTest, CreatingByModeSavesTheOpenProjectFirst)
{
    CreateProject("old");
    CString path = Win("fresh");
    EXPECT_EQ(CUIControl_Function::UseModeCreatProject(path, 0), 1);
    EXPECT_EQ(Project()->GetProjectPath(), Win("fresh"));
    // The old project's own file must show mode 0, the same mark that an archived copy carries.
    EXPECT_EQ(Key(MainFile("old", "old"), L"Project", L"RunMode"), L"0");
}

TEST_F(ProjectCommandsTest, SetCurProjectRunModeReportsTheWrite)
{
    // Without a project there is no main file to write to, and the result is 0. The second call is
    // checked in the file itself, where 5 is stored as text.
    EXPECT_EQ(CUIControl_Function::SetCurProjectRunMode(5), 0);
    CreateProject("mode");
    EXPECT_EQ(CUIControl_Function::SetCurProjectRunMode(5), 1);
    EXPECT_EQ(Key(MainFile("mode", "mode"), L"Project", L"RunMode"), L"5");
}

// ---- guards -----------------------------------------------------------------------------------------

TEST_F(ProjectCommandsTest, NestedAutoSaveGuardsStartNoTimerThatDidNotRun)
{
    // The guards may restart only what they stopped. With no timer running at the start, neither
    // the inner nor the outer one may leave a timer behind.
    ASSERT_EQ(Project()->GetAutoSaveTimerId(), 0u);
    {
        CDisableAutoSave_Ctrl outer;
        {
            CDisableAutoSave_Ctrl inner;
        }
        EXPECT_EQ(Project()->GetAutoSaveTimerId(), 0u);
    }
    EXPECT_EQ(Project()->GetAutoSaveTimerId(), 0u);
}

TEST_F(ProjectCommandsTest, NestedAutoSaveGuardsRestartARunningTimerOnlyAtTheEnd)
{
    CreateProject("timer");
    Project()->StartAutoSaveTimer();
    ASSERT_NE(Project()->GetAutoSaveTimerId(), 0u);
    {
        CDisableAutoSave_Ctrl outer;
        {
            CDisableAutoSave_Ctrl inner;
        }
        // The inner guard has ended but the outer one still holds, so the timer must stay off
        // until the outer block closes.
        EXPECT_EQ(Project()->GetAutoSaveTimerId(), 0u);
    }
    // Only a timer id other than 0 is asked for, since a restarted timer need not get its old id.
    EXPECT_NE(Project()->GetAutoSaveTimerId(), 0u);
}

} // namespace

namespace {

// The facade's floor switch through the drawer on a real project.
class FloorSwitchTest : public ProjectCommandsTest
{
protected:
    // The bars come first because the drawer is taken from them, and the project comes before the
    // refresh so that the drawer can list its floors.
    void SetUp() override
    {
        ProjectCommandsTest::SetUp();
        InitDockBars();
        ASSERT_NE(GetStoredDrawerBar(), nullptr);
        CreateProject("floors");
        GetStoredDrawerBar()->GetDrawerDialog().ReFreshFloorInfo();
        // What the drawer posted to the command line (its Esc) is not what a test types.
        mvarx::ClearQueuedInput();
    }
    void TearDown() override
    {
        // The bars go before the base fixture takes down what they were built on.
        DestroyDockBars();
        ProjectCommandsTest::TearDown();
    }
};

// Both callbacks write into one list, so the order in which they ran can be compared too. -1
// stands for the call before the change, which gets no floor.
std::vector<int> g_floorEvents;
int BeforeFloorChange()
{
    g_floorEvents.push_back(-1);
    return 1;
}
int FloorChanged(int floor)
{
    g_floorEvents.push_back(floor);
    return 1;
}

struct FloorSwitchCase
{
    const char* name;
    int floor;
    bool heldByGuard;
    int result;
    std::vector<int> events; // -1 the before-change callback, else the floor the change callback heard
};

void PrintTo(const FloorSwitchCase& c, std::ostream* os)
{
    *os << c.name;
}

class FloorSwitchCases : public FloorSwitchTest, public ::testing::WithParamInterface<FloorSwitchCase>
{
};

// A refused switch must leave the current floor as it was and must not reach the change callback.
// The comparison with the expected list covers both callbacks and their order.
TEST_P(FloorSwitchCases, SwitchesOnlyWhenItCanAndTellsOnlyAfterSuccess)
{
    const FloorSwitchCase& c = GetParam();
    // The list is global and would otherwise still hold the events of the case before.
    g_floorEvents.clear();
    CUIControl_Function::RegistBeforeFloorChange(&BeforeFloorChange);
    CUIControl_Function::RegistFloorChangeCallBack(&FloorChanged);
    const int before = CSLComponentManager::Instance()->GetCurFloorID();
    int result;
    if (c.heldByGuard) {
        // The guard lives only for the one call. When the checks run it has ended, so the drawer
        // must allow changes again in each case.
        CDisableFloor_Ctrl hold;
        result = CUIControl_Function::ChangFloor(c.floor);
    } else {
        result = CUIControl_Function::ChangFloor(c.floor);
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), c.result ? c.floor : before);
    EXPECT_EQ(g_floorEvents, c.events);
    EXPECT_EQ(GetStoredDrawerBar()->GetDrawerDialog().GetIsCanChangeFloor(), 1);
}

// The three cases stop at different points. A held floor is refused before any callback, so its
// list is empty. Floor 99 is found to be missing only after the before-change callback, which
// leaves {-1}. A change that works gives {-1, 4}.
INSTANTIATE_TEST_SUITE_P(Floors, FloorSwitchCases,
                         ::testing::Values(FloorSwitchCase{"AnotherFloor", 4, false, 1, {-1, 4}},
                                           FloorSwitchCase{"HeldByAnEditingDialog", 4, true, 0, {}},
                                           FloorSwitchCase{"UnknownFloor", 99, false, 0, {-1}}),
                         [](const ::testing::TestParamInfo<FloorSwitchCase>& info) {
                             return std::string(info.param.name);
                         });

// The depth counts the guards alive: 2 inside, 1 after the inner block, 0 at the end. The drawer
// is released only with the last one, which is why it still refuses at depth 1.
TEST_F(FloorSwitchTest, NestedFloorGuardsHoldUntilTheLastEnds)
{
    CDialog_Drawer_Property& drawer = GetStoredDrawerBar()->GetDrawerDialog();
    {
        CDisableFloor_Ctrl outer;
        {
            CDisableFloor_Ctrl inner;
            EXPECT_EQ(CDisableFloor_Ctrl::GetDepth(), 2);
        }
        EXPECT_EQ(drawer.GetIsCanChangeFloor(), 0);
    }
    EXPECT_EQ(drawer.GetIsCanChangeFloor(), 1);
    EXPECT_EQ(CDisableFloor_Ctrl::GetDepth(), 0);
}

} // namespace

namespace {

struct TypedFloorCase
{
    const char* name;
    const wchar_t* typed; // null: the prompt is cancelled
    int floorAfter; // 0: the floor before
};

void PrintTo(const TypedFloorCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedFloorTest : public FloorSwitchTest, public ::testing::WithParamInterface<TypedFloorCase>
{
};

TEST_P(TypedFloorTest, SwitchesToTheTypedFloorOnly)
{
    const TypedFloorCase& c = GetParam();
    const int before = CSLComponentManager::Instance()->GetCurFloorID();
    // With null nothing is queued, and the prompt finds no answer, which counts as cancelled.
    if (c.typed)
        m_ui.ExpectInput(c.typed);
    VqTestChangeFloorBody();
    // A floorAfter of 0 is replaced by the floor read at the start: after "99" or "abc" the
    // current floor must not have moved.
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), c.floorAfter ? c.floorAfter : before);
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedFloorTest,
                         ::testing::Values(TypedFloorCase{"Existing", L"5", 5}, TypedFloorCase{"Unknown", L"99", 0},
                                           TypedFloorCase{"NotANumber", L"abc", 0},
                                           TypedFloorCase{"Cancelled", nullptr, 0}),
                         [](const ::testing::TestParamInfo<TypedFloorCase>& info) {
                             return std::string(info.param.name);
                         });

// The hook is a plain function pointer, so its calls are counted in a global that the test sets to
// 0 before it registers the hook.
int g_saveHooks = 0;
int CountSaveHook()
{
    ++g_saveHooks;
    return 1;
}

struct EndsEarlyCase
{
    const char* name;
    const wchar_t* command;
    const wchar_t* typed;   // the answer to the command's prompt, if any
    const char* archive;    // the file dialog's answer below the test folder ("" cancels), if any
    bool floorsHeld;        // an editing dialog holds the floors
};

void PrintTo(const EndsEarlyCase& c, std::ostream* os)
{
    *os << c.name;
}

class EndsEarlyTest : public FloorSwitchTest, public ::testing::WithParamInterface<EndsEarlyCase>
{
protected:
    void TearDown() override
    {
        // The registration outlives the fixture; left in place, the hook would also be called by
        // later tests.
        SubCallBack::SubUIControl::UnRegistForSaveAsCurProject();
        FloorSwitchTest::TearDown();
    }
};

// The save hook has to run once for each command, whether its body does its work, returns early or
// has nothing to do. Running it twice fails as well.
TEST_P(EndsEarlyTest, AGuardedCommandRunsTheSaveHookHoweverItsBodyEnds)
{
    const EndsEarlyCase& c = GetParam();
    g_saveHooks = 0;
    SubCallBack::SubUIControl::RegistForSaveAsCurProject(&CountSaveHook);
    if (c.typed)
        m_ui.ExpectInput(c.typed);
    // Null and "" differ here: null queues no dialog answer at all, "" queues an empty one, which
    // cancels. Other text is taken as a path below the test folder.
    if (c.archive)
        m_ui.ExpectFileDialog(*c.archive ? Win(c.archive) : CString());
    // The command is started through its table entry and not through its body function, because
    // the call of the save hook belongs to the guarded entry.
    const CommandHandler entry = FindCommandHandler(c.command);
    ASSERT_NE(entry, nullptr);
    if (c.floorsHeld) {
        // The guard must live until the entry returns; it then meets a floor switch that is
        // refused although floor 5 exists.
        CDisableFloor_Ctrl hold;
        entry();
    } else {
        entry();
    }
    EXPECT_EQ(g_saveHooks, 1);
}

// The fixture's project is called "floors", so floors/a.zip lies inside it and is refused, while
// floors.zip lies beside it and is written. The floor cases take the same prompt through a
// cancelled, an unknown, a refused and a successful change.
INSTANTIATE_TEST_SUITE_P(
    Bodies, EndsEarlyTest,
    ::testing::Values(EndsEarlyCase{"NotBuiltBody", L"VQGLC_CCBZ", nullptr, nullptr, false},
                      EndsEarlyCase{"EmptyWrapper", L"VqTraceComponentResult", nullptr, nullptr, false},
                      EndsEarlyCase{"ArchiveCancelled", L"VQARCHIVEPROJECT", nullptr, "", false},
                      EndsEarlyCase{"ArchiveInsideTheProject", L"VQARCHIVEPROJECT", nullptr, "floors/a.zip", false},
                      EndsEarlyCase{"ArchiveWritten", L"VQARCHIVEPROJECT", nullptr, "floors.zip", false},
                      EndsEarlyCase{"FloorPromptCancelled", L"VQTestChangeFloor", nullptr, nullptr, false},
                      EndsEarlyCase{"UnknownFloor", L"VQTestChangeFloor", L"99", nullptr, false},
                      EndsEarlyCase{"FloorChangeRefused", L"VQTestChangeFloor", L"5", nullptr, true},
                      EndsEarlyCase{"FloorChanged", L"VQTestChangeFloor", L"5", nullptr, false}),
    [](const ::testing::TestParamInfo<EndsEarlyCase>& info) { return std::string(info.param.name); });


} // namespace

namespace {

struct MenuCase
{
    const char* name;
    int mode;
    const char* menu;
};

void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class MenuPathTest : public ProjectCommandsTest, public ::testing::WithParamInterface<MenuCase>
{
};

// Asking for a menu path also deletes files: the compiled forms of the chosen menu go, those of
// the other menu stay.
TEST_P(MenuPathTest, RemovesTheCompiledMenuAndNamesTheCustomisationFile)
{
    const MenuCase& c = GetParam();
    const std::filesystem::path menuFolder =
        std::filesystem::path(VqMfc::Fun::GetSysDataPath().ToUtf8()) / "menu";
    std::filesystem::create_directories(menuFolder);
    // All six files are made for both menus, so a deletion that missed an extension or hit the
    // wrong menu would show.
    for (const char* ext : {".mns", ".mnr", ".mnc"})
        for (const char* menu : {"acad_sl", "acad_gj"})
            std::ofstream(menuFolder / (std::string(menu) + ext)) << "compiled";

    const CString path = CUIControl_Function::GetCADMenuPath(c.mode);

    EXPECT_EQ(path, VqMfc::Fun::GetSysDataPath() + L"\\menu\\" + CString::FromUtf8(c.menu) + L".cuix");
    // The menu that was not asked for; its three files must still exist after the call.
    const std::string other = std::string(c.menu) == "acad_sl" ? "acad_gj" : "acad_sl";
    for (const char* ext : {".mns", ".mnr", ".mnc"}) {
        EXPECT_FALSE(std::filesystem::exists(menuFolder / (std::string(c.menu) + ext))) << ext;
        EXPECT_TRUE(std::filesystem::exists(menuFolder / (other + ext))) << ext;
    }
}

// Only mode 1 leads to acad_sl. Both 0 and 2 lead to acad_gj, so a mode without its own menu gets
// that one.
INSTANTIATE_TEST_SUITE_P(Modes, MenuPathTest,
                         ::testing::Values(MenuCase{"Quantity", 1, "acad_sl"},
                                           MenuCase{"Rebar", 0, "acad_gj"}, MenuCase{"Other", 2, "acad_gj"}),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProjectCommandsTest, ExportKeepsTheProjectOpen)
{
    CreateProject("exported");
    CString archive = Win("exported-copy.zip");
    EXPECT_EQ(CUIControl_Function::ExportVqProjectMode(archive), 1);
    EXPECT_TRUE(std::filesystem::exists(Posix("exported-copy.zip")));
    // Finding the archive is not enough: the project must still be the current one and its
    // database in slot 0 still connected, so that work can go on after the export.
    EXPECT_EQ(Project()->GetProjectPath(), Win("exported"));
    EXPECT_NE(CConnectManager::Instance()->GetConnectCtrl(0), nullptr);
}

} // namespace
