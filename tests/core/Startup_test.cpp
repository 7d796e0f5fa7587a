/*
 * Drives the module through its entry point in a simulated host and checks what start-up and
 * unload do to the ini file, registry, command stack, dock bars and callback slots. Load and
 * Unload send the two messages and keep m_loaded in step, so TearDown can unload a module that a
 * test left running. A table of callback slots lets two tests compare who holds each hook before
 * and after. The crash-report sender and the update notice are called directly, without loading
 * the module.
 */
#include "core/Startup.h"

#include "CoreFixture.h"
#include "core/CommandTable.h"
#include "core/LockAppOneRun.h"
#include "core/UIControl_Function.h"
#include "dialogs/ToolsCommand.h"
#include "panels/ComponentBar_Control.h"
#include "panels/Morvane_Control.h"
#include "panels/PFInputTable_Control.h"
#include "panels/PYSZ_ToolBar.h"
#include "panels/ShowGJBar_Control.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"
#include "maker/log/ErrLog.h"
#include "mfc/Afx.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);

namespace {

// Binary mode keeps line ends as they are. A missing file reads as an empty string and is not
// created by the attempt.
std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class StartupTest : public CoreFolderTest
{
protected:
    void SetUp() override
    {
        CoreFolderTest::SetUp();
        UseSampleSysData();
        // The host's main frame docks bars at all its sides.
        mvarx::CreateAcadFrame()->EnableDocking(CBRS_ALIGN_ANY);
        // The host treats the application id as an opaque pointer, so the fixture's own address
        // serves for both messages.
        m_appId = this;
    }
    void TearDown() override
    {
        // Unloading has to come before the frame is destroyed, because the module's bars are
        // docked in it. A test that already unloaded has cleared the flag, so the message is not
        // sent twice.
        if (m_loaded)
            Unload();
        mvarx::DestroyAcadFrame();
        CoreFolderTest::TearDown();
    }
    void Load()
    {
        ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, m_appId), AcRx::kRetOK);
        // Set only after the load succeeded; a failed ASSERT returns before this, and TearDown
        // then sends no unload message.
        m_loaded = true;
    }
    void Unload()
    {
        // EXPECT rather than ASSERT, so the flag is cleared even on failure and TearDown does not
        // unload a second time.
        EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, m_appId), AcRx::kRetOK);
        m_loaded = false;
    }
    void SetShowDrawBar(const char* line)
    {
        // Opening the stream truncates the file, so it holds just this section and line; with
        // "Other=1" the ShowDrawBar key is absent. The temporary stream is closed at the end of
        // the statement, before Load can read the file.
        std::ofstream(mvplatform::ToPosixPath(VqConfig::GetConfigFilePath()), std::ios::binary)
            << "[DrawBarMode]\n"
            << line << "\n";
    }

    void* m_appId = nullptr;
    bool m_loaded = false;
};

TEST_F(StartupTest, StartUpWritesNeedQuitZero)
{
    VqMfc::Fun::WriteIniFileInfo(L"Run", L"NeedQuit", L"1", BootIni());
    // Makes sure the flag really reads as 1 first, since a 0 after start-up would otherwise prove
    // nothing.
    EXPECT_EQ(IsNeedQuit(), 1);
    Load();
    CString value;
    EXPECT_TRUE(VqMfc::Fun::ReadIniFileInfo(L"Run", L"NeedQuit", value, BootIni()));
    EXPECT_EQ(value, CString(L"0"));
    EXPECT_EQ(IsNeedQuit(), 0);
}

TEST_F(StartupTest, DrawerAndPropertyBarsFollowShowDrawBar)
{
    struct Case
    {
        const char* line;
        bool shown;
    };
    // Only the exact lower-case word "false" hides the bars. "FALSE", "0", an empty value and a
    // missing key all leave them shown.
    const Case cases[] = {{"ShowDrawBar=false", false},
                          {"ShowDrawBar=FALSE", true},
                          {"ShowDrawBar=0", true},
                          {"ShowDrawBar=", true},
                          {"Other=1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetShowDrawBar(c.line);
        // Every case loads and unloads within one test, so the module also has to start again
        // cleanly in the same process.
        Load();
        CMorvane_Control* drawer = GetDrawerDockBar();
        CComponentBar_Control* property = GetComponentBar();
        // If this fails, the test returns with the module still loaded and TearDown unloads it.
        ASSERT_NE(drawer, nullptr);
        ASSERT_NE(property, nullptr);
        // Lets the frame lay out its bars, so that visibility and docking are read in their
        // settled state.
        acedGetAcadFrame()->RecalcLayout();
        EXPECT_EQ(drawer->IsVisible() != FALSE, c.shown);
        EXPECT_EQ(property->IsVisible() != FALSE, c.shown);
        EXPECT_TRUE(drawer->IsVertDocked());
        EXPECT_TRUE(property->IsVertDocked());
        EXPECT_EQ(drawer->GetDlgCtrlID(), 123);
        EXPECT_EQ(property->GetDlgCtrlID(), 1234);
        Unload();
    }
}

TEST_F(StartupTest, OtherBarsAndTheHiddenWindowStartHidden)
{
    Load();
    acedGetAcadFrame()->RecalcLayout();
    CShowGJBar_Control* showBar = GetShowGJBar();
    ASSERT_NE(showBar, nullptr);
    EXPECT_FALSE(showBar->IsVisible());
    EXPECT_TRUE(showBar->IsVertDocked());
    EXPECT_EQ(showBar->GetDlgCtrlID(), 124);
    CPFInputTable_Control* inputBar = GetPFInputTableBar();
    ASSERT_NE(inputBar, nullptr);
    EXPECT_FALSE(inputBar->IsVisible());
    // Unlike the other bars, the input bar starts floating, so being hidden does not mean being
    // docked.
    EXPECT_TRUE(inputBar->IsFloating());
    CPYSZ_ToolBar* offset = GetOffsetToolBar();
    ASSERT_NE(offset, nullptr);
    EXPECT_FALSE(offset->IsVisible());
    EXPECT_TRUE(offset->IsHorzDocked());
    CToolsCommand* tools = GetToolsCommandWnd();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetDlgCtrlID(), 10);
    EXPECT_FALSE(IsWindowVisible(tools->GetSafeHwnd()));
    EXPECT_EQ(offset->GetOwnerWnd(), tools);
}

TEST_F(StartupTest, TheInstanceMarkerIsVisibleToAnotherProcessWhileLoaded)
{
    const CString name = CLockAppOneRun::GetMarkerName();
    // Asks from a forked process whether the named mutex can be opened. OpenMutex finds an
    // existing object and does not create one, so the probe cannot bring about what it looks for.
    auto seenByChild = [&name]() {
        const pid_t child = fork();
        if (child == 0) {
            HANDLE mutex = OpenMutex(SYNCHRONIZE, FALSE, name);
            // _exit ends the child at once; returning would let it run the rest of the test and
            // the parent's exit handlers. Exit code 0 means the marker was found.
            _exit(mutex ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal fails WIFEXITED and counts as not having seen the marker.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    // Rules out a marker left from earlier, which would make the check after Load meaningless.
    EXPECT_FALSE(seenByChild());
    Load();
    EXPECT_TRUE(seenByChild());
    Unload();
    EXPECT_FALSE(seenByChild());
}

TEST_F(StartupTest, AnExistingMarkerIsKeptNotMadeAgain)
{
    // This handle plays a launcher that created the mutex before the module came up.
    HANDLE launcher = CreateMutex(nullptr, FALSE, CLockAppOneRun::GetMarkerName());
    ASSERT_NE(launcher, nullptr);
    {
        CLockAppOneRun marker;
        EXPECT_NE(marker.GetMutexHandle(), nullptr);
        // The marker object has to hold a handle of its own; sharing the launcher's value would
        // mean that its destructor closes the launcher's handle.
        EXPECT_NE(marker.GetMutexHandle(), launcher);
    }
    // The marker object is gone by now, but a named mutex lives until its last handle closes, so
    // the launcher's handle must still keep the name open.
    EXPECT_NE(OpenMutex(SYNCHRONIZE, FALSE, CLockAppOneRun::GetMarkerName()), nullptr);
    CloseHandle(launcher);
}

TEST_F(StartupTest, DdeExecKeysOfTheDrawingTypesAreRemoved)
{
    // The keys are created first, so that start-up has something to remove. Version 17, for
    // example, gives AutoCAD.Drawing.17\shell\open\ddeexec.
    for (int version = 15; version <= 19; ++version) {
        CString key;
        key.Format(L"AutoCAD.Drawing.%d\\shell\\open\\ddeexec", version);
        HKEY handle = nullptr;
        ASSERT_EQ(
            RegCreateKeyEx(HKEY_CLASSES_ROOT, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
            ERROR_SUCCESS);
        RegCloseKey(handle);
    }
    Load();
    for (int version = 15; version <= 19; ++version) {
        CString key;
        key.Format(L"AutoCAD.Drawing.%d\\shell\\open\\ddeexec", version);
        HKEY handle = nullptr;
        EXPECT_NE(RegOpenKeyEx(HKEY_CLASSES_ROOT, key, 0, KEY_READ, &handle), ERROR_SUCCESS) << version;
        CString open;
        open.Format(L"AutoCAD.Drawing.%d\\shell\\open", version);
        // Only the ddeexec key may go. Its parent "open" has to survive, or the cleanup would have
        // taken too much of the file type's registration.
        EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, open, 0, KEY_READ, &handle), ERROR_SUCCESS) << version;
        RegCloseKey(handle);
    }
}

TEST_F(StartupTest, CommandsAreRegisteredAtStartAndEveryGroupIsRemovedAtUnload)
{
    Load();
    AcEdCommandStack* stack = acedRegCmds;
    ASSERT_NE(stack, nullptr);
    for (const CommandRow& row : GetCommandTable()) {
        // The second argument asks for a lookup by global name; the local name is then checked to
        // be the same.
        AcEdCommand* command = stack->lookupCmd(row.name, true);
        ASSERT_NE(command, nullptr) << CString(row.name).ToUtf8();
        EXPECT_STREQ(command->localName(), row.name);
        EXPECT_STREQ(command->groupName(), row.group);
        EXPECT_EQ(command->commandFlags(), row.flags);
    }
    Unload();
    for (const wchar_t* group : GetCommandGroups())
        EXPECT_FALSE(stack->hasGroup(group)) << CString(group).ToUtf8();
    // Looking up each command as well catches one registered under a group that GetCommandGroups
    // does not list.
    for (const CommandRow& row : GetCommandTable())
        EXPECT_EQ(stack->lookupCmd(row.name, true), nullptr) << CString(row.name).ToUtf8();
}

// What another copy of the module in the same process has in the maker's callback slots.
void OtherClear() {}
// The bodies exist to fit the slot signatures; the tests tell holders apart by function address.
// OtherInt stands in for two slots of the same type.
int OtherInt()
{
    return 0;
}
void OtherInfoFile(CString) {}
int OtherLevel(int&)
{
    return 0;
}
int OtherRectify(CUIntArray&, CUIntArray&, int&)
{
    return 0;
}
int OtherSelect(int, int, int)
{
    return 0;
}
void OtherReset(int, int) {}
CWnd* OtherInputBar()
{
    return nullptr;
}

// Someone covers a pointer that is neither the other copy's nor this module's, so an unexpected
// holder is reported as such.
enum class Holder {
    Nobody,
    OtherCopy,
    ThisModule,
    Someone,
};

// The null test comes first, so an empty slot counts as Nobody even if the expected function is
// itself null. All three arguments must have the same pointer type, because Fun is deduced from
// each of them.
template <typename Fun> Holder HolderOf(Fun held, Fun other, Fun mine)
{
    return held == nullptr ? Holder::Nobody
           : held == other ? Holder::OtherCopy
           : held == mine  ? Holder::ThisModule
                           : Holder::Someone;
}

// One hook seen through plain function pointers: fill it for the other copy, empty it whoever
// holds it, and tell the holder. Lambdas without captures convert to these types, so hooks with
// different signatures fit in one table.
struct CallbackSlot
{
    const char* name;
    void (*fillForTheOtherCopy)();
    void (*empty)();
    Holder (*holder)();
};

// This hook is handed out through a reference parameter, so the wrapper turns it into a return
// value that HolderOf can take.
SubCallBack::SubUIControl::SaveAsCurProjectFun HeldSaveHook()
{
    SubCallBack::SubUIControl::SaveAsCurProjectFun hook = nullptr;
    SubCallBack::SubUIControl::GetSaveAsCurProject(hook);
    return hook;
}

using SubCallBack::SubLogiKernel;
using SubCallBack::SubUIControl;
using F = CUIControl_Function;

const CallbackSlot kCallbackSlots[] = {
    {"point-offset clear", [] { CManagePtOffset::RegistClearCallBack(&OtherClear); },
     [] { CManagePtOffset::UnRegistClearCallBack(); },
     [] { return HolderOf(CManagePtOffset::GetClearCallBack(), &OtherClear, &F::ClearPYSZInfo); }},
    {"component type refresh", [] { CRegGJ_GJInfo::RegistReFreshComType2CallBack(&OtherClear); },
     [] { CRegGJ_GJInfo::UnRegistReFreshComType2CallBack(); },
     [] {
         // The module's own function for this slot is the handler of the REFRESHCOMTYPE2 command,
         // so it is looked up in the command table by name.
         return HolderOf(CRegGJ_GJInfo::GetReFreshComType2CallBack(), &OtherClear,
                         FindCommandHandler(L"REFRESHCOMTYPE2"));
     }},
    {"command waiting", [] { CRegGJ_GJInfo::RegHasCmdWaiting(&OtherInt); },
     [] { CRegGJ_GJInfo::UnRegHasCmdWaiting(); },
     [] { return HolderOf(CRegGJ_GJInfo::GetHasCmdWaiting(), &OtherInt, &F::HasCmdWaiting); }},
    {"close application", [] { CVQTryCatch::Instance()->RegCloseAppFun(&OtherClear); },
     [] { CVQTryCatch::Instance()->UnRegCloseAppFun(); },
     [] { return HolderOf(CVQTryCatch::Instance()->GetCloseAppFun(), &OtherClear, &F::Error_CloseCAD); }},
    {"crash information", [] { CVQTryCatch::Instance()->RegCreateInfoFile_ProjectInfoFun(&OtherInfoFile); },
     [] { CVQTryCatch::Instance()->UnRegCreateInfoFile_ProjectInfoFun(); },
     [] {
         return HolderOf(CVQTryCatch::Instance()->GetCreateInfoFile_ProjectInfoFun(), &OtherInfoFile,
                         &F::CreateInfoFile_ProjectInfo);
     }},
    {"level dialog", [] { SubLogiKernel::RegistForLevelSet_Dlg(&OtherLevel); },
     [] { SubLogiKernel::UnRegistForLevelSet_Dlg(); },
     [] { return HolderOf(SubLogiKernel::GetLevelSet_Dlg(), &OtherLevel, &F::GetFloorLevel); }},
    {"floor rectify dialog", [] { SubLogiKernel::RegistForFloorRectify_Dlg(&OtherRectify); },
     [] { SubLogiKernel::UnRegistForFloorRectify_Dlg(); },
     [] {
         return HolderOf(SubLogiKernel::GetFloorRectify_Dlg(), &OtherRectify, &SL_UIFunction::ShowFloorRectifyDlg);
     }},
    {"component selection", [] { SubUIControl::RegistForSelUI_Component(&OtherSelect); },
     [] { SubUIControl::UnRegistForSelUI_Component(); },
     [] { return HolderOf(SubUIControl::GetSelUI_Component(), &OtherSelect, &F::SelUI_Component); }},
    {"selection reset", [] { SubUIControl::RegistForReSetUI_SelComponent(&OtherReset); },
     [] { SubUIControl::UnRegistForReSetUI_SelComponent(); },
     [] { return HolderOf(SubUIControl::GetReSetUI_SelComponent(), &OtherReset, &F::ReSetUI_SelComponent); }},
    {"input bar", [] { SubUIControl::RegistForGetPFInputCtl(&OtherInputBar); },
     [] { SubUIControl::UnRegistForGetPFInputCtl(); },
     [] { return HolderOf(SubUIControl::GetGetPFInputCtl(), &OtherInputBar, &F::GetPFInputCtl); }},
    {"save after command", [] { SubUIControl::RegistForSaveAsCurProject(&OtherInt); },
     [] { SubUIControl::UnRegistForSaveAsCurProject(); },
     [] { return HolderOf(HeldSaveHook(), &OtherInt, &F::SaveProjectInCommand); }},
};

void ExpectEverySlotHeldBy(Holder holder, const char* when)
{
    // EXPECT carries on after a mismatch, so one run reports every slot with the wrong holder.
    for (const CallbackSlot& slot : kCallbackSlots)
        EXPECT_EQ(slot.holder(), holder) << slot.name << " " << when;
}

TEST_F(StartupTest, FreeCallbackSlotsAreTakenAtStartAndGivenBackAtUnload)
{
    // The slots are shared by the whole process, so they are emptied first; start-up leaves a slot
    // alone when someone already holds it.
    for (const CallbackSlot& slot : kCallbackSlots)
        slot.empty();
    Load();
    ExpectEverySlotHeldBy(Holder::ThisModule, "after start-up");
    Unload();
    ExpectEverySlotHeldBy(Holder::Nobody, "after unload");
}

// Another copy of the module loaded first holds some of the same command names and every callback slot:
// this module's start-up and unload leave what it holds.
TEST_F(StartupTest, AnotherCopysCommandsAndCallbacksOutliveThisModule)
{
    // Filled before Load, because the order matters: start-up has to find the slots and the two
    // command names already taken.
    for (const CallbackSlot& slot : kCallbackSlots)
        slot.fillForTheOtherCopy();
    AcEdCommandStack* stack = acedRegCmds;
    ASSERT_EQ(stack->addCommand(L"VQ", L"FDXSKG", L"FDXSKG", 3, &OtherClear), Acad::eOk);
    ASSERT_EQ(stack->addCommand(L"DVO", L"VQTIP", L"VQTIP", 3, &OtherClear), Acad::eOk);
    Load();
    // Checked after start-up and again after unload: the module must neither take over a held slot
    // nor release one that it did not fill.
    ExpectEverySlotHeldBy(Holder::OtherCopy, "after start-up");
    Unload();
    ExpectEverySlotHeldBy(Holder::OtherCopy, "after unload");
    for (const wchar_t* name : {L"FDXSKG", L"VQTIP"}) {
        const AcEdCommand* command = stack->lookupCmd(name, true);
        ASSERT_NE(command, nullptr) << CString(name).ToUtf8();
        // The address shows that the command is still the other copy's. Removing the whole group
        // at unload would have lost it, and registering over it would have changed the handler.
        EXPECT_EQ(command->functionAddr(), &OtherClear) << CString(name).ToUtf8();
    }
    // Must not be found after unload, even though the other copy's commands keep the groups VQ and
    // DVO in place.
    EXPECT_EQ(stack->lookupCmd(L"VQTestChangeFloor", true), nullptr);
    // The command stack and the slots outlast the test, so the other copy's entries are cleared
    // for the tests that follow.
    stack->removeGroup(L"VQ");
    stack->removeGroup(L"DVO");
    for (const CallbackSlot& slot : kCallbackSlots)
        slot.empty();
}

TEST_F(StartupTest, UnloadLogsItsStartAndEndAndFreesTheBars)
{
    Load();
    Unload();
    const std::string log =
        ReadText(mvplatform::ToPosixPath(VqCls::oth::CErrLog::Instance()->GetErrorLogPath()));
    const size_t start = log.find("Morvane::UnloadApplication start");
    const size_t end = log.find("Morvane::UnloadApplication end");
    // Both positions are checked before they are compared, because a missing message gives npos,
    // the largest size_t, and could satisfy the order check.
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(start, end);
    // The getters have to return null after unload, so that later callers do not get a pointer to
    // a destroyed bar.
    EXPECT_EQ(GetDrawerDockBar(), nullptr);
    EXPECT_EQ(GetComponentBar(), nullptr);
    EXPECT_EQ(GetShowGJBar(), nullptr);
    EXPECT_EQ(GetOffsetToolBar(), nullptr);
    EXPECT_EQ(GetToolsCommandWnd(), nullptr);
    EXPECT_EQ(GetMorvaneCriticalSection(), nullptr);
}

TEST_F(StartupTest, UnloadAfterQuitDestroyedTheBarsTouchesNothingFreed)
{
    Load();
    // Sends the editor's quit notice, which destroys the dock bars ahead of unload. The tools
    // window stays until Unload, as the next checks show.
    acedEditor->fireQuitWillStart();
    EXPECT_EQ(GetStoredDrawerBar(), nullptr);
    EXPECT_EQ(GetDrawerDockBar(), nullptr);
    EXPECT_NE(GetToolsCommandWnd(), nullptr);
    // The bars are already gone here, so this call and the unload after it have to cope with bars
    // that no longer exist.
    DestroyDockBars();
    Unload();
    EXPECT_EQ(GetToolsCommandWnd(), nullptr);
}

TEST_F(StartupTest, RunSendDmpStartsOnlyAPlainArchiveFile)
{
    struct Case
    {
        const char* name;
        int kind; // 0 missing, 1 a folder in its place, 2 an executable, 3 a read-only executable
        int expected;
    };
    // Only the writable executable is started. The missing file, the folder and the read-only copy
    // must each give 0.
    const Case cases[] = {{"missing sender", 0, 0},
                          {"a folder in its place", 1, 0},
                          {"the sender", 2, 1},
                          {"a read-only sender is switched off", 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path sender = SysDataPath() / "Sys17" / "VqSendDmp.exe";
        // Clears what the previous case left at this path, whether a file or a folder, before the
        // parent folder is made again.
        std::filesystem::remove_all(sender);
        std::filesystem::create_directories(sender.parent_path());
        if (c.kind == 1)
            std::filesystem::create_directories(sender);
        if (c.kind >= 2) {
            // /bin/true ends at once with success, so it can be started as the sender without
            // further effect.
            std::filesystem::copy_file("/bin/true", sender);
            // Removing the owner's write bit leaves the execute bits alone, so this case differs
            // from the one before it only in being read-only.
            if (c.kind == 3)
                std::filesystem::permissions(sender, std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::remove);
        }
        EXPECT_EQ(RunSendDmp(), c.expected);
    }
}

// The updater stand-in appends one line of its arguments per call to <sysdata>/tools/NotifyUpdate.log.
TEST_F(StartupTest, NotifySoftUpdateCallsTheUpdaterOnlyWithAFourPartVersion)
{
    const std::filesystem::path updater = SysDataPath() / "tools" / "VQUpdate_x64.dll";
    ASSERT_TRUE(std::filesystem::exists(updater))
        << "the updater stand-in is built into the sample system data";
    struct Case
    {
        const char* version;
        bool called;
    };
    const Case cases[] = {{"5.2.1", false}, {"5.2.1.0.7", false}, {"5.2.1.0", true}};
    const std::filesystem::path log = SysDataPath() / "tools" / "NotifyUpdate.log";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The log is removed before each case, so its existence afterwards belongs to this case
        // alone.
        std::filesystem::remove(log);
        WriteSysDataFile("SoftInfo.ini", std::string("[Soft]\nFullVersion=") + c.version + "\n");
        NotifySoftUpdate();
        const std::string text = ReadText(log);
        EXPECT_EQ(std::filesystem::exists(log), c.called);
        if (!c.called)
            continue;
        // One line is written per call, so a single line break means the updater was called
        // exactly once.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        // The tabs on both sides make the match cover a whole field; a longer region name would
        // not pass.
        EXPECT_NE(text.find("\tregion=全国\t"), std::string::npos) << text;
        EXPECT_NE(text.find("\tversion=5.2.1.0\tflag=1"), std::string::npos) << text;
        EXPECT_NE(text.find("\tsysdata=" + SysDataPath().string() + "\t"), std::string::npos) << text;
    }
}

TEST_F(StartupTest, NotifySoftUpdateWithoutTheUpdaterGoesOn)
{
    // The version written below has four parts and would reach the updater, so the missing library
    // is the one reason for no log here.
    std::filesystem::remove(SysDataPath() / "tools" / "VQUpdate_x64.dll");
    WriteSysDataFile("SoftInfo.ini", "[Soft]\nFullVersion=5.2.1.0\n");
    NotifySoftUpdate();
    EXPECT_FALSE(std::filesystem::exists(SysDataPath() / "tools" / "NotifyUpdate.log"));
}

} // namespace

namespace {

TEST_F(StartupTest, UnloadLeavesNoWindowOfTheModule)
{
    Load();
    // The handles are collected while the module is loaded, because most of these getters return
    // null after unload. The drawer's inner dialog is listed beside its bar, as it has a window of
    // its own.
    const std::vector<HWND> windows = {
        GetDrawerDockBar()->GetSafeHwnd(),   GetDrawerDockBar()->GetDrawerDialog().GetSafeHwnd(),
        GetComponentBar()->GetSafeHwnd(),    GetShowGJBar()->GetSafeHwnd(),
        GetPFInputTableBar()->GetSafeHwnd(), GetOffsetToolBar()->GetSafeHwnd(),
        GetToolsCommandWnd()->GetSafeHwnd(),
    };
    // Shows that the handles were live beforehand; a handle that was bad from the start would pass
    // the check after unload for the wrong reason.
    for (HWND window : windows)
        EXPECT_TRUE(IsWindow(window));
    Unload();
    for (HWND window : windows)
        EXPECT_FALSE(IsWindow(window));
}

} // namespace
