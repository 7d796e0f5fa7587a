// The welcome dialog: its choices, its recent list, and the pushed page: the download against a local
// server (only a whole archive with status 200 is kept; a server that does not answer gives up), the
// unpacking that refuses a broken, empty or escaping archive and keeps the earlier page, and the page
// shown in the browser while the dialog is open.

#include "project/Dialog_Project_Login.h"

#include "ProjectFixture.h"

#include "core/RecentProjects.h"
#include "project/ProjectFolder.h"
#include "support/CaseName.h"
#include "support/HandDriver.h"
#include "support/LocalService.h"
#include "support/TempFolder.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/zip/ZipFileManager.h"
#include "win32/WebBrowser.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace {

const std::filesystem::path kBadArchives = MV_SOURCE_DIR "/tools/makerservice/site/welcome";
const std::filesystem::path kWelcomeArchive = MV_BIN_DIR "/../service-site/welcome/index.zip";

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

CString Win(const std::filesystem::path& path)
{
    CString text = CString::FromUtf8(path.string());
    text.Replace(L"/", L"\\");
    return text;
}

// ---- the download ---------------------------------------------------------------------------------------

struct DownloadCase
{
    const char* name;
    const char* path; // on the service; "" for no address, null for a server that is gone
    int result;
    bool written;        // the file holds the served archive afterwards; otherwise it is as before
    const wchar_t* said; // part of the reason given, or empty for none
};

class HttpDownload : public ::testing::TestWithParam<DownloadCase>
{
};

TEST_P(HttpDownload, KeepsOnlyAWholeArchiveAnsweredWithStatus200)
{
    const DownloadCase& row = GetParam();
    mvtest::TempFolder folder;
    const std::filesystem::path site = folder.Path() / "site";
    WriteBytes(site / "page.zip", ReadBytes(kWelcomeArchive));
    WriteBytes(site / "short.zip", "<!DOCTYPE");
    const std::filesystem::path target = folder.Path() / "Temp" / "index.zip";
    WriteBytes(target, "the earlier archive");

    mvtest::LocalService service(site);
    ASSERT_TRUE(service.IsListening());
    CString url;
    if (!row.path) {
        url = service.WideUrl("/page.zip").c_str();
        service.Stop();
    } else if (*row.path) {
        url = service.WideUrl(row.path).c_str();
    }
    CString failure;
    EXPECT_EQ(CDialog_Project_Login::HttpDownloadFile(url, Win(target), failure), row.result);
    EXPECT_NE(failure.Find(row.said), -1) << failure.ToUtf8();
    if (!*row.said) {
        EXPECT_TRUE(failure.IsEmpty()) << failure.ToUtf8();
    }
    const std::string served =
        row.path && *row.path ? ReadBytes(site / std::filesystem::path(row.path).filename()) : "";
    EXPECT_EQ(ReadBytes(target), row.written ? served : "the earlier archive");
    // Nothing is left beside the archive.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        ++files;
    EXPECT_EQ(files, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Welcome, HttpDownload,
    ::testing::Values(DownloadCase{"no address", "", 0, false, L""},
                      DownloadCase{"server gone", nullptr, 0, false, L"无法连接"},
                      DownloadCase{"not found", "/status/404", 0, false, L"服务器回答 404"},
                      DownloadCase{"failure page", "/doctype", 0, false, L"网页而不是压缩包"},
                      DownloadCase{"body cut short", "/truncated/page.zip", 0, false, L"下载不完整"},
                      DownloadCase{"short body beginning like the failure page", "/short.zip", 1, true, L""},
                      DownloadCase{"whole archive", "/page.zip", 1, true, L""},
                      DownloadCase{"server that does not answer", "/silent?ms=30000", 0, false, L"没有应答"}),
    mvtest::CaseName());

// ---- the unpacking --------------------------------------------------------------------------------------

struct UnpackCase
{
    const char* name;
    const char* archive; // a file of the bad archives, or "" for the welcome page's own
    const wchar_t* startHtml;
    bool accepted;
    const wchar_t* said;
};

class UnpackPushWeb : public ::testing::TestWithParam<UnpackCase>
{
};

TEST_P(UnpackPushWeb, ReplacesTheEarlierPageOnlyWithASoundArchiveHoldingTheStartPage)
{
    const UnpackCase& row = GetParam();
    mvtest::TempFolder folder;
    const std::filesystem::path sysData = folder.Path() / "SysData";
    const std::filesystem::path pushWeb = sysData / "PushWeb";
    WriteBytes(pushWeb / "index.html", "<html><body>earlier page</body></html>");
    const std::filesystem::path archive = folder.Path() / "index.zip";
    std::filesystem::copy_file(*row.archive ? kBadArchives / row.archive : kWelcomeArchive, archive);

    CString failure;
    EXPECT_EQ(CDialog_Project_Login::UnpackPushWeb(Win(archive), Win(pushWeb), row.startHtml, failure),
              row.accepted ? TRUE : FALSE);
    EXPECT_NE(failure.Find(row.said), -1) << failure.ToUtf8();
    const std::string page = ReadBytes(pushWeb / "index.html");
    if (row.accepted) {
        EXPECT_NE(page.find("欢迎使用 Morvane"), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(pushWeb / "img" / "logo.png"));
    } else {
        EXPECT_EQ(page, "<html><body>earlier page</body></html>");
    }
    // Nothing lands beside the page folder, not even the folder the archive was tried in.
    std::vector<std::string> beside;
    for (const auto& entry : std::filesystem::directory_iterator(sysData))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"PushWeb"});
}

INSTANTIATE_TEST_SUITE_P(
    Welcome, UnpackPushWeb,
    ::testing::Values(UnpackCase{"welcome page", "", L"index.html", true, L""},
                      UnpackCase{"entry leaving the folder", "unsafe.zip", L"index.html", false, L"无法使用"},
                      UnpackCase{"empty archive", "empty.zip", L"index.html", false, L"是空的"},
                      UnpackCase{"broken archive", "broken.zip", L"index.html", false, L"无法使用"},
                      UnpackCase{"archive without the start page", "", L"start.html", false, L"没有起始页"},
                      UnpackCase{"start page outside the folder", "", L"..\\index.html", false,
                                 L"没有起始页"}),
    mvtest::CaseName());

// ---- the dialog -----------------------------------------------------------------------------------------

class WelcomeDialog : public ProjectTest
{
protected:
    // Shows the dialog, worked by the hand; its result.
    INT_PTR Show(CDialog_Project_Login& dialog, std::function<void(mvplatform::UiDialog&)> hand)
    {
        mvtest::HandDriver driver(std::move(hand));
        mvplatform::ScopedUiDriver scoped(driver);
        return dialog.DoModal();
    }
};

TEST_F(WelcomeDialog, EnterStartsANewProjectAndTheLinksChooseNewOrOpen)
{
    CDialog_Project_Login enter;
    EXPECT_EQ(Show(enter, [](mvplatform::UiDialog& dialog) { dialog.Press(IDOK); }), IDOK);
    EXPECT_EQ(enter.GetChoice(), 0);
    EXPECT_TRUE(enter.GetProjectPath().IsEmpty());

    CDialog_Project_Login open;
    EXPECT_EQ(Show(open,
                   [](mvplatform::UiDialog& dialog) {
                       dialog.SetControlValue(IDC_STATIC_LOGIN_OPEN, L"click 5,5");
                   }),
              IDOK);
    EXPECT_EQ(open.GetChoice(), 1);
    EXPECT_TRUE(open.GetProjectPath().IsEmpty());

    CDialog_Project_Login fresh;
    CString caption;
    EXPECT_EQ(Show(fresh,
                   [&caption](mvplatform::UiDialog& dialog) {
                       caption = dialog.Title();
                       dialog.SetControlValue(IDC_STATIC_LOGIN_NEW, L"click 5,5");
                   }),
              IDOK);
    EXPECT_EQ(fresh.GetChoice(), 0);
    EXPECT_EQ(caption, L"欢迎使用" + CSoftShowTextInfoOpr::GetSimSoftName());
}

TEST_F(WelcomeDialog, ADoubleClickedRecentProjectIsOpenedAndTheEmptyPartOfTheListDoesNothing)
{
    CreateProject("first");
    CreateProject("second");
    Control()->CloseCurProject();
    CDialog_Project_Login dialog;
    int rows = 0;
    bool openAfterEmptyClick = false;
    EXPECT_EQ(Show(dialog,
                   [&](mvplatform::UiDialog& shown) {
                       const HWND list = GetDlgItem(shown.Window(), IDC_LIST_LOGIN_RECENT);
                       rows = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
                       shown.SetControlValue(IDC_LIST_LOGIN_RECENT, L"click 20,200");
                       SendMessage(list, WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, 200));
                       openAfterEmptyClick = !shown.IsEnded();
                       // The newest project is the first row.
                       RECT row{LVIR_BOUNDS, 0, 0, 0};
                       SendMessage(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
                       const int y = (row.top + row.bottom) / 2;
                       CString at;
                       at.Format(L"click 20,%d", y);
                       shown.SetControlValue(IDC_LIST_LOGIN_RECENT, at);
                       SendMessage(list, WM_LBUTTONDBLCLK, 0, MAKELPARAM(20, y));
                   }),
              IDOK);
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(openAfterEmptyClick);
    EXPECT_EQ(dialog.GetChoice(), 1);
    EXPECT_TRUE(ProjectFolder::IsSame(dialog.GetProjectPath(), MainFileOf("first")))
        << dialog.GetProjectPath().ToUtf8();
}

TEST_F(WelcomeDialog, ANameWiderThanTheListWidensItsColumnAndTheTooltipShowsTheCellUnderThePointer)
{
    CreateProject("综合楼工程第一期地下室及裙楼部分施工图预算工程量计算书最终版本");
    Control()->CloseCurProject();
    CDialog_Project_Login dialog;
    int columnWidth = 0;
    int listWidth = 0;
    CString name;
    CString tipOverRow;
    CString tipOverNothing;
    Show(dialog, [&](mvplatform::UiDialog& shown) {
        const HWND list = GetDlgItem(shown.Window(), IDC_LIST_LOGIN_RECENT);
        RECT client;
        GetClientRect(list, &client);
        listWidth = client.right;
        columnWidth = static_cast<int>(SendMessage(list, LVM_GETCOLUMNWIDTH, 0, 0));
        auto* recent = dynamic_cast<CLoginList_XListCtrl*>(CWnd::FromHandlePermanent(list));
        ASSERT_TRUE(recent);
        name = recent->GetItemText(0, 0);
        RECT row{LVIR_BOUNDS, 0, 0, 0};
        SendMessage(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
        SendMessage(list, WM_MOUSEMOVE, 0, MAKELPARAM(30, (row.top + row.bottom) / 2));
        recent->GetToolTip().GetText(tipOverRow, recent);
        SendMessage(list, WM_MOUSEMOVE, 0, MAKELPARAM(30, client.bottom - 5));
        recent->GetToolTip().GetText(tipOverNothing, recent);
        shown.Press(IDCANCEL);
    });
    EXPECT_GT(columnWidth, listWidth);
    EXPECT_FALSE(name.IsEmpty());
    EXPECT_EQ(tipOverRow, name);
    EXPECT_TRUE(tipOverNothing.IsEmpty()) << tipOverNothing.ToUtf8();
}

TEST_F(WelcomeDialog, ThePushedPageArrivesWhileTheDialogIsOpenAndCancelWritesNoDrawing)
{
    mvtest::TempFolder site;
    WriteBytes(site.Path() / "welcome" / "index.zip", ReadBytes(kWelcomeArchive));
    mvtest::LocalService service(site.Path());
    ASSERT_TRUE(service.IsListening());
    SetConfig(L"PushUrl", L"DownUrl", service.WideUrl("/welcome/index.zip").c_str());
    SetConfig(L"PushUrl", L"StartHtml", L"index.html");
    // The drawing a user has at the start: new and unnamed.
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    AcApDocument* document = acDocManager->curDocument();
    ASSERT_TRUE(document);
    const std::filesystem::path drawing = mvplatform::ToPosixPath(document->fileName());
    const bool drawingExisted = std::filesystem::exists(drawing);

    CDialog_Project_Login dialog;
    CString shownName;
    EXPECT_EQ(Show(dialog,
                   [&shownName](mvplatform::UiDialog& shown) {
                       const HWND browser = GetDlgItem(shown.Window(), IDC_EXPLORER_LOGIN);
                       // The user waits for the page: the dialog's messages are served meanwhile.
                       const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                       while (mvplatform::WebBrowserReadyState(browser) != READYSTATE_COMPLETE &&
                              std::chrono::steady_clock::now() < until) {
                           mvplatform::PumpMessages();
                           std::this_thread::sleep_for(std::chrono::milliseconds(10));
                       }
                       shownName = mvplatform::WebBrowserLocationName(browser);
                       shown.Press(IDCANCEL);
                   }),
              IDCANCEL);
    EXPECT_EQ(shownName, L"欢迎使用 Morvane");
    EXPECT_TRUE(VqMfc::Fun::CheckFile(VqMfc::Fun::GetSysDataPath() + L"\\PushWeb\\img\\logo.png"));
    EXPECT_TRUE(VqMfc::Fun::CheckFile(VqMfc::Fun::GetSysDataPath() + L"\\Temp\\index.zip"));
    EXPECT_EQ(std::filesystem::exists(drawing), drawingExisted) << drawing;
    EXPECT_FALSE(std::filesystem::exists(drawing.string() + ".bak"));
    acDocManager->closeDocument(document);
}

TEST_F(WelcomeDialog, AnEarlierPageIsShownAtOnceAndAServerThatDoesNotAnswerDoesNotHoldTheDialog)
{
    const std::filesystem::path sysData = mvplatform::ToPosixPath(VqMfc::Fun::GetSysDataPath());
    WriteBytes(sysData / "PushWeb" / "start.html",
               "<html><head><title>上次的页面</title></head><body>x</body></html>");
    mvtest::TempFolder site;
    mvtest::LocalService service(site.Path());
    SetConfig(L"PushUrl", L"DownUrl", service.WideUrl("/silent?ms=60000").c_str());
    SetConfig(L"PushUrl", L"StartHtml", L"start.html");

    CDialog_Project_Login dialog;
    CString shownName;
    EXPECT_EQ(Show(dialog,
                   [&shownName](mvplatform::UiDialog& shown) {
                       shownName =
                           mvplatform::WebBrowserLocationName(GetDlgItem(shown.Window(), IDC_EXPLORER_LOGIN));
                       shown.Press(IDOK);
                   }),
              IDOK);
    EXPECT_EQ(shownName, L"上次的页面");
}

} // namespace
