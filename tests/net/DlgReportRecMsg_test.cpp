// The report link against the report application as a real process: the report command starts it on
// the project's report database, and its reverse lookup comes back as WM_COPYDATA; a report application
// that never sends, ends at once or sends bad messages leaves the host as it was.

#include "net/DlgReportRecMsg.h"

#include "core/NetCommands.h"
#include "core/UIControl_Function.h"
#include "net/BuildComponentReportTable.h"
#include "net/ReportRelationOpr.h"
#include "support/CaseName.h"
#include "support/NetFixture.h"

#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/ui/SL_UIFunction.h"
#include "win32/Windows.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Gives each test an application folder with the report programs and their template database, an
// open copy of the sample project, and helpers that watch the link from the host's side.
class ReportLinkTest : public mvtest::NetFixture
{
protected:
    ReportLinkTest()
    {
        const std::filesystem::path built = std::filesystem::path(MV_BIN_DIR) / ".." / "ReportApp";
        std::filesystem::create_directories(App() / "ReportApp");
        // The programs are only linked, while the template below is copied, so whatever a test
        // does to the template stays in its own folder.
        for (const char* program : {"YxReport_x64.exe", "YxReport.exe"})
            std::filesystem::create_symlink(built / program, App() / "ReportApp" / program);
        std::filesystem::copy_file(built / "report.vqdb", App() / "ReportApp" / "report.vqdb");
        std::filesystem::create_directories(Project());
        std::filesystem::copy_file(SysData() / "sysdata" / "project.vqdb", Project() / "demo.vqdb");
        EXPECT_TRUE(CConnectManager::Instance()->ConnectDataBase(0, Wide(Project() / "demo.vqdb")));
        // The floor of the report's last line, which the report application looks up: no drawer here to
        // change floors.
        CSLComponentManager::Instance()->SetCurFloorID(8);
        CProjectVar::SetRunMode(0);
    }
    // Ends the report application first, while the project it was started on is still connected.
    // The behaviour variable and the run mode belong to the whole process, so they are put back
    // for the next test.
    ~ReportLinkTest() override
    {
        ReleaseReportDialog();
        unsetenv("MV_YXREPORT_BEHAVIOUR");
        CProjectVar::ResetRunMode();
        CConnectManager::Release();
    }
    std::filesystem::path Project() const { return App() / "projects" / "demo"; }
    static CString Wide(const std::filesystem::path& path) { return CString::FromUtf8(path.string()); }
    // The report application gets the variable with its environment when it starts, so this must
    // be called before the report command.
    static void Behave(const char* behaviour) { setenv("MV_YXREPORT_BEHAVIOUR", behaviour, 1); }
    // The count runs on across tests and is never set back here, so callers take it before they
    // act and compare with it afterwards.
    static int CheckDialogs() { return SL_UIFunction::GetLastCheckDlg().count; }
    // Serves the messages of other processes until the check dialog was shown once more, the report
    // application ended or a long while passed; whether it was shown.
    static bool PumpUntilLookedUp(int before)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (CheckDialogs() == before && std::chrono::steady_clock::now() < deadline) {
            // A WM_COPYDATA sent by another process is delivered only while this thread handles
            // messages, so a plain sleep would never see the lookup.
            mvplatform::PumpMessages();
            Sleep(2);
        }
        return CheckDialogs() > before;
    }
    // Reads the whole log, through a path the standard library can open. A log that does not exist
    // gives an empty text, so a search in it finds nothing and returns -1.
    static CString ErrorLog()
    {
        CString text;
        const std::string path = mvplatform::ToPosixPath(VqCls::oth::CErrLog::Instance()->GetErrorLogPath());
        std::ifstream in(path, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        return CString::FromUtf8(read.str());
    }
    static CReportRelationOpr* Link() { return CReportRelationOpr::Instance(); }
};

TEST_F(ReportLinkTest, TheReportApplicationLooksUpAFourPartHandleOfTheBuiltReport)
{
    // Taken before the command, so that a lookup arriving early is still counted as new.
    const int before = CheckDialogs();
    VqReportBody();
    ASSERT_TRUE(Link()->IsRun());
    ASSERT_TRUE(PumpUntilLookedUp(before));
    // The report's last line: the roof (floor 8), type 402, "NEQ1", component 161 of the sample project.
    const SL_UIFunction::CheckDlgCall& shown = SL_UIFunction::GetLastCheckDlg();
    EXPECT_EQ(shown.floor, 8);
    EXPECT_EQ(shown.part3, CString(L"NEQ1"));
    EXPECT_EQ(shown.typeName, CString(L"402"));
    EXPECT_EQ(shown.countText, CString(L"1"));
    ASSERT_EQ(shown.components.size(), 1u);
    EXPECT_EQ(shown.components[0], CString(L"161"));
    EXPECT_TRUE(std::filesystem::exists(Project() / "report.vqdb"));
    const auto& calls = CUICommonCallBack::GetReportCalls();
    ASSERT_FALSE(calls.empty());
    // The start of the application is the last call on record, so the lookup itself went to the
    // check dialog and not to a report callback.
    EXPECT_EQ(calls.back(), CString(L"CallReportAppStart"));
}

TEST_F(ReportLinkTest, ASecondReportCommandEndsTheFirstApplication)
{
    Behave("silent");
    VqReportBody();
    // The handle is opened while the first application still runs, because the link forgets this
    // process id as soon as the second one starts.
    const HANDLE first = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, Link()->GetProcessId());
    ASSERT_TRUE(first);
    VqReportBody();
    EXPECT_EQ(WaitForSingleObject(first, 5000), WAIT_OBJECT_0);
    CloseHandle(first);
    EXPECT_TRUE(Link()->IsRun());
    ReleaseReportDialog();
    EXPECT_FALSE(Link()->IsRun());
    // After the release the link must hold no process id either, so that a later check cannot
    // mistake an unrelated process for the report application.
    EXPECT_EQ(Link()->GetProcessId(), CReportRelationOpr::kNoProcess);
}

TEST_F(ReportLinkTest, AnApplicationThatNeverSendsHoldsNothing)
{
    Behave("silent");
    const int before = CheckDialogs();
    VqReportBody();
    EXPECT_TRUE(Link()->IsRun());
    // Serves messages for at least 50 times 2 ms, a tenth of a second, in which a lookup would
    // have been seen.
    for (int i = 0; i < 50; ++i) {
        mvplatform::PumpMessages();
        Sleep(2);
    }
    EXPECT_EQ(CheckDialogs(), before);
}

TEST_F(ReportLinkTest, AnApplicationThatEndsAtOnceIsSeenAsGone)
{
    Behave("crash");
    VqReportBody();
    const HANDLE watch = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, Link()->GetProcessId());
    // The application may be gone before its process can be opened. There is then nothing to wait
    // for, and the link must report it as not running all the same.
    if (watch) {
        WaitForSingleObject(watch, 5000);
        CloseHandle(watch);
    }
    EXPECT_FALSE(Link()->IsRun());
    // With the variable cleared, the next start behaves normally. This shows that a crashed
    // application does not block the following report command.
    unsetenv("MV_YXREPORT_BEHAVIOUR");
    const int before = CheckDialogs();
    VqReportBody();
    EXPECT_TRUE(PumpUntilLookedUp(before));
}

TEST_F(ReportLinkTest, BadMessagesAreRefusedWithALogLineAndTheLookupStillComes)
{
    Behave("noisy");
    const int before = CheckDialogs();
    VqReportBody();
    ASSERT_TRUE(PumpUntilLookedUp(before));
    // Exactly one more dialog: the lookup that was in order. None of the refused messages may have
    // opened one.
    EXPECT_EQ(CheckDialogs(), before + 1);
    const CString log = ErrorLog();
    // Each of the four searches stands for another ground of refusal: no code, a code that is no
    // number, a message that is too long, and a handle without a floor.
    EXPECT_GE(log.Find(L"报表消息没有代码"), 0);
    EXPECT_GE(log.Find(L"报表消息的代码不是数字"), 0);
    EXPECT_GE(log.Find(L"拒绝了报表程序发来的过长消息"), 0);
    EXPECT_GE(log.Find(L"反查的报表句柄没有楼层"), 0);
    // The record is either empty or ends with the start call, so no bad message reached a callback
    // after the start.
    EXPECT_TRUE(CUICommonCallBack::GetReportCalls().empty() ||
                CUICommonCallBack::GetReportCalls().back() == CString(L"CallReportAppStart"));
}

TEST_F(ReportLinkTest, AMessageFromAnotherSenderIsRefused)
{
    Behave("silent");
    VqReportBody();
    // The report application has to be running, so that the message is refused because of its
    // sender and not because there is no application at all.
    ASSERT_TRUE(Link()->IsRun());
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = L"ReportLinkTestSender";
    RegisterClassEx(&wc);
    const HWND sender = CreateWindowEx(0, L"ReportLinkTestSender", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                        nullptr, nullptr);
    CDlgReportRecMsg probe;
    ASSERT_TRUE(probe.Create(IDD_DIALOG_REPORTRECMSG, nullptr));
    // A well-formed lookup: code 2, then a four-part handle for floor 8. Only the sender can be
    // the reason for the refusal.
    const std::u16string text = CString(L"2:8##402##NEQ1##161").ToUtf16();
    COPYDATASTRUCT copy{};
    // The length is in bytes and includes the closing null: 19 characters and the null make 20
    // units of two bytes, so 40.
    copy.cbData = static_cast<DWORD>((text.size() + 1) * sizeof(char16_t));
    copy.lpData = const_cast<char16_t*>(text.c_str());
    const int before = CheckDialogs();
    // WM_COPYDATA names its sender in wParam, which is what the receiver has to go by. The call
    // returns after the message was handled, so the local text lives long enough.
    SendMessage(probe.GetSafeHwnd(), WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&copy));
    EXPECT_EQ(CheckDialogs(), before);
    EXPECT_GE(ErrorLog().Find(L"拒绝了不是报表程序发来的消息"), 0);
    DestroyWindow(sender);
}

struct DispatchCase
{
    const char* name;
    const wchar_t* text;
    const wchar_t* call; // the callback's record, or null when none is made
};

class ReportDispatch : public ReportLinkTest, public testing::WithParamInterface<DispatchCase>
{};

// Calls the dispatcher directly, without a process or a window message, so the sender plays no
// part here.
TEST_P(ReportDispatch, TheCodeChoosesTheCallback)
{
    CUICommonCallBack::UnRegistAll();
    CDlgReportRecMsg dialog;
    dialog.DispatchReportMessage(GetParam().text);
    const auto& calls = CUICommonCallBack::GetReportCalls();
    // A null call stands for a text that must be ignored, so no callback at all may be on record.
    if (!GetParam().call) {
        EXPECT_TRUE(calls.empty());
        return;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], CString(GetParam().call));
}

// Only the first colon separates, so "1:a:b" is code 1 with the text "a:b". The code 99999999999
// lies beyond 2147483647, the largest 32-bit int, and must be refused rather than wrapped to some
// other code.
INSTANTIATE_TEST_SUITE_P(
    Codes, ReportDispatch,
    testing::Values(DispatchCase{"code 0 to the yl analysis", L"0:yl data", L"CallAnalyseReportYlMsg: yl data"},
                    DispatchCase{"code 1 to the fc analysis", L"1:a:b", L"CallAnalyseReportFcMsg: a:b"},
                    DispatchCase{"code 17 to the generic one", L"17:x", L"CallAnalyseReportXMsg: 17 x"},
                    DispatchCase{"no colon ignored", L"17 x", nullptr},
                    DispatchCase{"letters are no code", L"abc:x", nullptr},
                    DispatchCase{"an empty code is no code", L":x", nullptr},
                    DispatchCase{"a code past any int is no code", L"99999999999:x", nullptr}),
    mvtest::CaseName());

// From "5;;3;5" the empty entry is skipped and the second 5 dropped, which leaves 5 and 3 and the
// count "2". Floor 8 is already the current one, so no floor change gets in the way.
TEST_F(ReportLinkTest, ALookupShowsEachComponentOnceInFirstSeenOrder)
{
    CDlgReportRecMsg dialog;
    dialog.ReverseLookup(CBuildTableBaseV2::BuildHandle(L"8", L"101", L"KZ1", L"5;;3;5"));
    const SL_UIFunction::CheckDlgCall& shown = SL_UIFunction::GetLastCheckDlg();
    EXPECT_EQ(shown.countText, CString(L"2"));
    ASSERT_EQ(shown.components.size(), 2u);
    EXPECT_EQ(shown.components[0], CString(L"5"));
    EXPECT_EQ(shown.components[1], CString(L"3"));
}

TEST_F(ReportLinkTest, ALookupWithoutANumericFloorDoesNothing)
{
    const int before = CheckDialogs();
    CDlgReportRecMsg dialog;
    // This handle does split into four parts and fails only on its floor "x", while the next one
    // does not split at all.
    dialog.ReverseLookup(L"x##101##KZ1##5");
    dialog.ReverseLookup(L"not a handle");
    EXPECT_EQ(CheckDialogs(), before);
}

TEST_F(ReportLinkTest, ARefusedFloorChangeIsShown)
{
    // No drawer holds the floors here, so a change to another floor is refused.
    m_driver.ExpectMessageBox(IDOK);
    const int before = CheckDialogs();
    CDlgReportRecMsg dialog;
    // The current floor is 8, so floor 4 needs a change. When that is refused, the user gets a
    // message and no check dialog, which would otherwise show components of the wrong floor.
    dialog.ReverseLookup(L"4##101##KZ1##5");
    EXPECT_EQ(CheckDialogs(), before);
    EXPECT_NE(Seen().find("反查失败,可能有命令未结束!"), std::string::npos);
}

// Filled by the callback below, which is registered as a plain function pointer and so has no
// object to keep the handle in. Each case empties it first.
CString g_checkedHandle;

int RememberCheckedHandle(const CString& handle)
{
    g_checkedHandle = handle;
    return 1;
}

// What one run mode does to the frame and to the handle when a lookup comes in.
struct FrameCase
{
    const char* name;
    int runMode;
    bool maximised;
    bool handedWhole; // the whole handle goes to the module's check dialog
};

class ReportLookupFrame : public ReportLinkTest, public testing::WithParamInterface<FrameCase>
{};

TEST_P(ReportLookupFrame, TheFrameComesToTheFrontWithoutStayingAboveEveryWindow)
{
    CProjectVar::SetRunMode(GetParam().runMode);
    CMDIFrameWnd* frame = mvarx::CreateAcadFrame();
    g_checkedHandle.Empty();
    // Registered in both modes, so the empty handle expected in mode 0 shows that the callback was
    // passed over, not that it was missing.
    CUIControl_Function::RegistShowCheckDlg(&RememberCheckedHandle);
    const int before = CheckDialogs();
    const CString handle = CBuildTableBaseV2::BuildHandle(L"8", L"402", L"NEQ1", L"161");
    CDlgReportRecMsg dialog;
    dialog.ReverseLookup(handle);
    // Being topmost may serve to bring the frame forward, but the style must be gone when the
    // lookup returns, or the frame would cover every other application.
    EXPECT_EQ(GetWindowLong(frame->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(IsZoomed(frame->GetSafeHwnd()) != FALSE, GetParam().maximised);
    EXPECT_EQ(g_checkedHandle, GetParam().handedWhole ? handle : CString());
    // Exactly one of the two dialogs is used: either the module's callback gets the whole handle,
    // or the count of the ui library's dialog rises by one.
    EXPECT_EQ(CheckDialogs(), GetParam().handedWhole ? before : before + 1);
    // The registration is static and would outlast the test, taking over lookups that later tests
    // expect in the ui library's dialog.
    CUIControl_Function::UnRegistShowCheckDlg();
    mvarx::DestroyAcadFrame();
}

INSTANTIATE_TEST_SUITE_P(RunModes, ReportLookupFrame,
                         testing::Values(FrameCase{"mode 0 the check dialog of the ui library", 0, false, false},
                                         FrameCase{"mode 4 maximised and the module's check dialog", 4, true, true}),
                         mvtest::CaseName());

// Here mode is the text expected after "-mode:", which can differ from the run mode, and frame
// says whether the version names the frame table.
struct ModeCase
{
    const char* name;
    int runMode;
    const wchar_t* mode;
    bool frame;
};

class ReportCommandLine : public ReportLinkTest, public testing::WithParamInterface<ModeCase>
{};

TEST_P(ReportCommandLine, TheRunModeGivesTheModeAndTheVersion)
{
    CProjectVar::SetRunMode(GetParam().runMode);
    CDlgReportRecMsg dialog;
    const CString line = dialog.BuildCommandLine(L"D:\\p\\report.vqdb");
    // The line must start with this text, as the position found is 0. For run mode 3 it holds
    // "-mode:6". The program path stands in quotes, so blanks in it do not split the argument.
    EXPECT_EQ(line.Find(L"\"" + CDlgReportRecMsg::GetReportAppPath() + L"\" /dependonyx -mode:" + GetParam().mode +
                        L" -submode:0 -isstudy:false -apphandle:"),
              0)
        << line.ToUtf8();
    EXPECT_GE(line.Find(L" -dbfilename:\"D:\\p\\report.vqdb\" -version:"), 0) << line.ToUtf8();
    EXPECT_EQ(line.Right(1), CString(L" "));
    // The blank after the name belongs to the search, so a longer version text that merely begins
    // the same way does not count.
    EXPECT_EQ(line.Find(L"-version:架体配置表 ") >= 0, GetParam().frame) << line.ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(RunModes, ReportCommandLine,
                         testing::Values(ModeCase{"mode 0 unchanged", 0, L"0", false},
                                         ModeCase{"mode 3 to 6 with the frame table", 3, L"6", true},
                                         ModeCase{"mode 6 to 10 with the frame table", 6, L"10", true},
                                         ModeCase{"mode 7 to 4", 7, L"4", false},
                                         ModeCase{"mode 4 unchanged", 4, L"4", false}),
                         mvtest::CaseName());

// The user gets a message instead of an application, and no report database is left in the project
// folder.
TEST_F(ReportLinkTest, RunModeSixWithoutReportDataStartsNothing)
{
    CProjectVar::SetRunMode(6);
    m_driver.ExpectMessageBox(IDOK);
    VqReportBody();
    EXPECT_FALSE(Link()->IsRun());
    EXPECT_NE(Seen().find("无配架数据, 查看报表可先执行 架体配置 命令"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Project() / "report.vqdb"));
}

// The fixture connected the project in slot 0, so it is disconnected first. No message box is
// arranged here: the refusal is looked for in the log.
TEST_F(ReportLinkTest, WithoutAProjectNothingIsWrittenOrStarted)
{
    CConnectManager::Instance()->DisConnectDataBase(0);
    VqReportBody();
    EXPECT_FALSE(Link()->IsRun());
    EXPECT_GE(ErrorLog().Find(L"没有打开的工程, 不启动报表"), 0);
}

// The project is open and in order, and only the template to copy is gone. The user is told that
// the start failed, while the log names the copy as the cause.
TEST_F(ReportLinkTest, AMissingTemplateIsAFailedStartNotAMissingDatabase)
{
    std::filesystem::remove(App() / "ReportApp" / "report.vqdb");
    m_driver.ExpectMessageBox(IDOK);
    VqReportBody();
    EXPECT_FALSE(Link()->IsRun());
    EXPECT_NE(Seen().find("启动进程失败!"), std::string::npos);
    EXPECT_GE(ErrorLog().Find(L"报表数据库模板未能复制"), 0);
}

} // namespace
