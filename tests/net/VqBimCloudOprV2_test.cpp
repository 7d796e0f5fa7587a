// The cloud client and its link dialog against the cloud-access tool as a real process, and the tool
// against the local service that plays the cloud.

#include "net/VqBimCloudOprV2.h"

#include "net/DlgVqBimCloudOpr.h"
#include "support/NetFixture.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <cstdlib>

namespace {

// Runs the real tool as a child process against the local service. The client instance, the
// greeting timeout and the environment variable are shared by the whole test process, so the
// destructor puts them back for the next test.
class CloudTest : public mvtest::NetFixture
{
protected:
    CloudTest()
    {
        std::filesystem::create_directories(App() / "CloudAccess");
        // The client is to find the tool under the application folder, so a link there leads to
        // the built program. The CloudAccess folder has to exist before the link can be made.
        std::filesystem::create_symlink(std::filesystem::path(MV_BIN_DIR) / ".." / "CloudAccess" / "VqBimCloudTool.exe",
                                        App() / "CloudAccess" / "VqBimCloudTool.exe");
        // The login state the service hands out. Companys lists name|id pairs separated by commas,
        // and UserCompanyId picks one: 7 matches the second pair, which is why the first test
        // expects that pair's name and the id 7.
        WriteSite("cloud/user.ini", "[LoginFormUIData]\nUserId=1001\nUserTrueName=演示用户\nUserCompanyId=7\n"
                                    "Companys=甲|3,乙|7\nToken=secret-token\n");
        // The service's address is known only at run time, so it is written into the boot file
        // before any tool is started.
        VqMfc::Fun::WriteIniFileInfo(L"CloudAccess", L"ServerUrl", CString::FromUtf8(Service().Url("")),
                                     CString::FromUtf8((App() / "VQCAD_Boot.ini").string()));
        CDlgVqBimCloudOpr::SetGreetingTimeout(5000);
    }
    ~CloudTest() override
    {
        // The instance outlives the test, so its dialog, and with it the link to this test's tool,
        // must be released here and not be carried into the next test.
        Client()->ReleaseDlg();
        unsetenv("MV_CLOUDTOOL_BEHAVIOUR");
        CDlgVqBimCloudOpr::SetGreetingTimeout(30000);
    }
    static CVqBimCloudOprV2* Client() { return CVqBimCloudOprV2::Instance(); }
    // A child process takes over the environment when it is created, so this has to be called
    // before Login. The last argument replaces a value already set.
    static void Behave(const char* behaviour) { setenv("MV_CLOUDTOOL_BEHAVIOUR", behaviour, 1); }
    // Sends text in the form the link dialog receives it: UTF-16 with its terminating null, the
    // length in bytes. "0#5" gives (3 + 1) * 2 = 8. SendMessage returns only after the receiver
    // has handled the message, so the local buffer lives long enough.
    static LRESULT SendText(HWND target, HWND sender, const CString& text)
    {
        const std::u16string wide = text.ToUtf16();
        COPYDATASTRUCT copy{};
        copy.cbData = static_cast<DWORD>((wide.size() + 1) * sizeof(char16_t));
        copy.lpData = const_cast<char16_t*>(wide.c_str());
        return SendMessage(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&copy));
    }
};

TEST_F(CloudTest, LoggingOnThroughTheToolLeavesTheLoginStateAndReusesTheTool)
{
    Client()->Login();
    ASSERT_TRUE(Client()->IsRun());
    const DWORD tool = Client()->GetProcessId();
    // The window the dialog has linked to must belong to the very process that the client started.
    EXPECT_EQ(GetWindowThreadProcessId(Client()->GetLinkDialog()->GetToolWindow(), nullptr), tool);
    CString user;
    ASSERT_EQ(Client()->GetLogin_UserId(user), 1);
    EXPECT_EQ(user, CString(L"1001"));
    CString name;
    int id = 0;
    EXPECT_EQ(Client()->GetCurCompanyInfo(name, id), 1);
    EXPECT_EQ(name, CString(L"乙"));
    EXPECT_EQ(id, 7);

    // With the tool still running, a second login must reuse it; an unchanged process id shows
    // that no other was started.
    Client()->LoginV2();
    EXPECT_EQ(Client()->GetProcessId(), tool);

    Client()->CloseApp();
    EXPECT_FALSE(Client()->IsRun());
    EXPECT_EQ(Client()->GetProcessId(), CVqBimCloudOprV2::kNoProcess);
}

TEST_F(CloudTest, AToolThatEndedIsStartedAgain)
{
    Client()->Login();
    const DWORD first = Client()->GetProcessId();
    // "clean" ends the tool by itself.
    Client()->GetLinkDialog()->RequestClean();
    // The tool ends in its own time, so its state is polled for at most 500 * 10 ms = 5 seconds.
    // The assertion below then tells an ended tool from a loop that ran out.
    for (int i = 0; i < 500 && Client()->IsRun(); ++i)
        Sleep(10);
    ASSERT_FALSE(Client()->IsRun());
    Client()->Login();
    EXPECT_TRUE(Client()->IsRun());
    EXPECT_NE(Client()->GetProcessId(), first);
    EXPECT_NE(Client()->GetLinkDialog()->GetToolWindow(), nullptr);
}

// Left alone by a module that ended without logging off, the tool ends too, as the real one does when
// CAD closes.
TEST_F(CloudTest, TheToolEndsOnceTheModulesProcessHasEnded)
{
    STARTUPINFOW startup{};
    PROCESS_INFORMATION module{};
    // Plays the module's process and ends by itself after 0.3 seconds. The command line sits in a
    // CString because CreateProcessW requires a writable buffer.
    CString sleeper = L"/bin/sleep 0.3";
    ASSERT_TRUE(CreateProcessW(nullptr, sleeper.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &module));
    CString line;
    // The first field of the argument is the id of the process the tool belongs to, here the
    // sleeper. The tool is started directly and not through the client, so no link dialog can be
    // what ends it.
    line.Format(L"\"%s\" %u#1#294#1#100#%s#0#Morvane#%s",
                CString::FromUtf8((App() / "CloudAccess" / "VqBimCloudTool.exe").string()).GetString(),
                module.dwProcessId, CString::FromUtf8((App() / "VQCAD_Boot.ini").string()).GetString(),
                CString::FromUtf8(App().string()).GetString());
    PROCESS_INFORMATION tool{};
    ASSERT_TRUE(CreateProcessW(nullptr, line.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &tool));
    EXPECT_EQ(WaitForSingleObject(tool.hProcess, 10000), WAIT_OBJECT_0);
    // If the wait above failed, the tool is still running; it is ended here so that it does not
    // outlive the test.
    if (WaitForSingleObject(tool.hProcess, 0) != WAIT_OBJECT_0)
        TerminateProcess(tool.hProcess, 1);
    // CreateProcessW hands over a process and a thread handle for each of the two processes, and
    // the caller has to close all four.
    for (HANDLE handle : {module.hProcess, module.hThread, tool.hProcess, tool.hThread})
        CloseHandle(handle);
}

struct Misbehaviour
{
    const char* name;
    const char* behaviour;
    bool greets;
};

class CloudToolMisbehaving : public CloudTest, public testing::WithParamInterface<Misbehaviour>
{
};

// However the tool behaves, the start returns and the module goes on; requests without a tool go nowhere.
TEST_P(CloudToolMisbehaving, LeavesTheModuleResponsive)
{
    Behave(GetParam().behaviour);
    // Shorter than the fixture's 5000 ms, because a tool that stays silent makes Login wait the
    // whole time. The fixture's destructor sets the normal value again.
    CDlgVqBimCloudOpr::SetGreetingTimeout(1500);
    Client()->Login();
    // The link dialog exists whether or not the tool greeted; what tells the cases apart is the
    // tool window, which stays null until a greeting is accepted.
    ASSERT_TRUE(Client()->HasLinkDialog());
    EXPECT_EQ(Client()->GetLinkDialog()->GetToolWindow() != nullptr, GetParam().greets);
    CString user;
    EXPECT_EQ(Client()->GetLogin_UserId(user), GetParam().greets ? 1 : 0);
    Client()->ReleaseDlg();
    EXPECT_FALSE(Client()->IsRun());
}

// "noisy" expects a greeting: garbage arriving first must neither end the wait nor spoil the
// greeting that follows it.
INSTANTIATE_TEST_SUITE_P(Tools, CloudToolMisbehaving,
                         testing::Values(Misbehaviour{"NeverGreets", "silent", false},
                                         Misbehaviour{"Crashes", "crash", false},
                                         Misbehaviour{"SendsGarbageFirst", "noisy", true}),
                         [](const testing::TestParamInfo<Misbehaviour>& info) { return std::string(info.param.name); });

TEST_F(CloudTest, MessagesFromAnotherProcessAreNotHeard)
{
    Client()->Login();
    CDlgVqBimCloudOpr* dialog = Client()->GetLinkDialog();
    const HWND tool = dialog->GetToolWindow();
    ASSERT_NE(tool, nullptr);
    // This process is not the tool: its greeting, naming its own window, changes nothing.
    const HWND stranger = CreateWindowEx(0, L"Static", L"stranger", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // A greeting is code 0, a '#' and the window handle as a decimal number. The result 0 alone
    // proves little, as a greeting without a tool also gives 0 in the cases below; the unchanged
    // tool window is the decisive check.
    EXPECT_EQ(SendText(dialog->GetSafeHwnd(), stranger, FormatString(L"0#%llu", static_cast<unsigned long long>(
                                                                                   reinterpret_cast<std::uintptr_t>(stranger)))),
              0);
    EXPECT_EQ(dialog->GetToolWindow(), tool);
    DestroyWindow(stranger);
}

struct ToolMessage
{
    const char* name;
    const wchar_t* text;
    LRESULT result;
};

// Builds on the plain fixture and not on CloudTest, since the messages go straight into a dialog
// that has no tool behind it.
class CloudDispatch : public mvtest::NetFixture, public testing::WithParamInterface<ToolMessage>
{
};

TEST_P(CloudDispatch, AnswersByCode)
{
    CDlgVqBimCloudOpr dialog;
    // The only case with result 5 is the empty model, which raises a message box. The answer has
    // to be set up before the dispatch that opens it.
    if (GetParam().result == 5)
        m_driver.ExpectMessageBox(IDOK);
    EXPECT_EQ(dialog.DispatchToolMessage(GetParam().text), GetParam().result);
}

// A message is a code, '#' and a payload. A missing '#' and an unknown code both give 0. The
// result need not equal the code: "4#" gives 5, while "8#x" gives 8.
INSTANTIATE_TEST_SUITE_P(Codes, CloudDispatch,
                         testing::Values(ToolMessage{"NoSeparator", L"12", 0}, ToolMessage{"UnknownCode", L"12#x", 0},
                                         ToolMessage{"EmptyModel", L"4#", 5}, ToolMessage{"GreetingWithoutATool", L"0#55", 0},
                                         ToolMessage{"PanoramaProject", L"8#x", 8}),
                         [](const testing::TestParamInfo<ToolMessage>& info) { return std::string(info.param.name); });

TEST_F(CloudTest, UploadPreparationWithoutAProjectCopiesNothing)
{
    CDlgVqBimCloudOpr dialog;
    // Code 5 is still answered with 5 although no project is open, so the missing folder is what
    // shows that nothing was copied.
    EXPECT_EQ(dialog.DispatchToolMessage(L"5#a;b"), 5);
    EXPECT_FALSE(std::filesystem::exists(App() / "Temp" / "CloudProject"));
}

struct MidCase
{
    const char* name;
    const wchar_t* text;
    const wchar_t* mid;
};

class CloudMidString : public testing::TestWithParam<MidCase>
{
};

TEST_P(CloudMidString, TakesTheTextBetweenTheLastMarks)
{
    EXPECT_EQ(CVqBimCloudOprV2::GetMidString(GetParam().text, L'.', L'?'), CString(GetParam().mid));
}

INSTANTIATE_TEST_SUITE_P(Texts, CloudMidString,
                         testing::Values(MidCase{"Extension", L"http://h/a.PNG?x=1", L"PNG"},
                                         MidCase{"NoQuestionMark", L"http://h/a.jpeg", L"jpeg"},
                                         MidCase{"NoDotSkipsTheFirstCharacter", L"abc?x", L"bc"},
                                         MidCase{"SecondBeforeFirst", L"a?b.c", L""}),
                         [](const testing::TestParamInfo<MidCase>& info) { return std::string(info.param.name); });

} // namespace
