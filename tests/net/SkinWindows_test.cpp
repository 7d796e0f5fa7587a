// The skinned About and advert windows over the sample skins: their notifications, the rule for the
// addresses a skin opens, the advert pages and download settings, and the frameless hit test.

#include "net/SkinWindow.h"
#include "net/VqAboutWnd.h"
#include "net/VqAdvertDlg.h"

#include "core/AboutCommands.h"
#include "support/CaseName.h"
#include "support/NetFixture.h"

#include "duilib/UIlib.h"
#include "maker/Maker.h"
#include "win32/Windows.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

void ClickCentre(HWND window, const DuiLib::CControlUI& control)
{
    const RECT& rect = control.GetPos();
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    SendMessage(window, WM_MOUSEMOVE, 0, at);
    SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessage(window, WM_LBUTTONUP, 0, at);
}

class SkinWindowsTest : public mvtest::NetFixture
{
protected:
    SkinWindowsTest()
    {
        DuiLib::CPaintManagerUI::SetResourcePath(CString::FromUtf8((SysData() / "Skin").string()));
    }
    ~SkinWindowsTest() override { DuiLib::CPaintManagerUI::SetResourcePath(L""); }
};

TEST_F(SkinWindowsTest, TheAboutWindowShowsTheFullVersionOnItsInit)
{
    CVqAboutWnd about(L"About.xml");
    ASSERT_NE(about.Create(nullptr, L"关于", WS_POPUP, 0), nullptr) << about.GetSkinError().ToUtf8();
    EXPECT_EQ(about.GetPaintManager().FindControl(L"LabelVersion")->GetText(), L"1.0.0.0");
}

struct LinkCase
{
    const char* name;
    const wchar_t* text;   // the BtnLink button's text in the skin
    const char* opened;    // the shell log afterwards
    bool refused;
};

class SkinLinkTest : public SkinWindowsTest, public testing::WithParamInterface<LinkCase>
{
};

TEST_P(SkinLinkTest, OnlyWebAddressesAreOpened)
{
    if (GetParam().refused)
        m_driver.ExpectMessageBox(IDOK);
    CVqAboutWnd about(L"About.xml");
    ASSERT_NE(about.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    DuiLib::CControlUI* link = about.GetPaintManager().FindControl(L"BtnLink");
    link->SetText(GetParam().text);
    ClickCentre(about, *link);
    CString expected = CString::FromUtf8(GetParam().opened);
    expected.Replace(L"<sysdata>", CString::FromUtf8(SysData().string()));
    EXPECT_EQ(CString::FromUtf8(ShellLog()), expected);
    EXPECT_EQ(m_driver.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Links, SkinLinkTest,
    testing::Values(LinkCase{"https address", L"https://www.morvane.example/help",
                             "open\thttps://www.morvane.example/help\t\n", false},
                    LinkCase{"http address in capitals", L"HTTP://A.EXAMPLE/x", "open\tHTTP://A.EXAMPLE/x\t\n", false},
                    LinkCase{"system-data path in an address", L"https://a.example/?from=<syspath>",
                             "open\thttps://a.example/?from=<sysdata>\t\n", false},
                    LinkCase{"program under the system data", L"<syspath>\\tools\\run.exe", "", true},
                    LinkCase{"file address", L"file:///etc/passwd", "", true},
                    LinkCase{"network share", L"\\\\server\\share\\setup.exe", "", true}),
    mvtest::CaseName());

TEST_F(SkinWindowsTest, ATextLinkOpensItsFirstAddress)
{
    CVqAboutWnd about(L"About.xml");
    ASSERT_NE(about.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    auto* site = static_cast<DuiLib::CTextUI*>(about.GetPaintManager().FindControl(L"TextSite"));
    const RECT& rect = site->GetPos();
    const LPARAM at = MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
    SendMessage(about, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessage(about, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(ShellLog(), "open\thttps://www.morvane.example/\t\n");
}

TEST_F(SkinWindowsTest, TheReleaseNotesOpenOverTheAboutWindowWithTheNotesText)
{
    CString notes;
    m_driver.SetDialogObserver([&notes](mvplatform::UiDialog& dialog) { notes = dialog.GetControlValue(344); });
    m_driver.ExpectDialog(327, IDOK);
    CVqAboutWnd about(L"About.xml");
    ASSERT_NE(about.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    ClickCentre(about, *about.GetPaintManager().FindControl(L"UpdateLog"));
    EXPECT_EQ(notes.Find(L"Morvane 1.0.0.0 更新说明"), 0) << notes.ToUtf8();
}

TEST_F(SkinWindowsTest, TheExitButtonEndsTheModalRunWithOne)
{
    m_driver.ExpectDialog(L"VqAboutWnd", IDCANCEL, {{0, L"click 460,18"}});
    CVqAboutWnd about(L"About.xml");
    ASSERT_NE(about.Create(nullptr, L"关于", WS_POPUP, 0), nullptr);
    EXPECT_EQ(about.ShowModal(), 1u);
}

struct PageCase
{
    const char* name;
    int page;
    const char* shown; // the visible layouts, in skin order
};

class AdvertPageTest : public SkinWindowsTest, public testing::WithParamInterface<PageCase>
{
};

TEST_P(AdvertPageTest, ShowsOnlyItsPage)
{
    CVqAdvertDlg advert(L"AdvertWnd.xml", GetParam().page);
    ASSERT_NE(advert.Create(nullptr, L"产品推荐", WS_POPUP, 0), nullptr) << advert.GetSkinError().ToUtf8();
    std::string shown;
    for (const wchar_t* name : {L"rzktlayout", L"qellayout", L"vornlayout", L"daxlayout"})
        if (advert.GetPaintManager().FindControl(name)->IsVisible())
            shown += (shown.empty() ? "" : " ") + CString(name).ToUtf8();
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Pages, AdvertPageTest,
                         testing::Values(PageCase{"first", 1, "rzktlayout"}, PageCase{"second", 2, "qellayout"},
                                         PageCase{"third", 3, "vornlayout"}, PageCase{"fourth", 4, "daxlayout"},
                                         PageCase{"none below the range keeps the skin", 0, "rzktlayout"},
                                         PageCase{"none above the range keeps the skin", 5, "rzktlayout"}),
                         mvtest::CaseName());

TEST_F(SkinWindowsTest, AnAdvertSkinWithoutAllFourPagesIsLeftAsItIs)
{
    std::ifstream in(SysData() / "Skin" / "AdvertWnd.xml");
    std::string skin((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = skin.find("name=\"daxlayout\"");
    ASSERT_NE(at, std::string::npos);
    skin.replace(at, 16, "name=\"other\"");
    std::ofstream(SysData() / "Skin" / "ThreePages.xml") << skin;
    CVqAdvertDlg advert(L"ThreePages.xml", 3);
    ASSERT_NE(advert.Create(nullptr, L"产品推荐", WS_POPUP, 0), nullptr);
    EXPECT_TRUE(advert.GetPaintManager().FindControl(L"rzktlayout")->IsVisible());
    EXPECT_FALSE(advert.GetPaintManager().FindControl(L"vornlayout")->IsVisible());
}

TEST_F(SkinWindowsTest, ADownloadButtonOpensItsSettingAndAMissingSettingIsTold)
{
    CVqAdvertDlg first(L"AdvertWnd.xml", 1);
    ASSERT_NE(first.Create(nullptr, L"产品推荐", WS_POPUP, 0), nullptr);
    ClickCentre(first, *first.GetPaintManager().FindControl(L"rzktdown"));
    EXPECT_EQ(ShellLog(), "open\t" + CVqAdvertDlg::GetDownloadAddress(L"rzktdown").ToUtf8() + "\t\n");
    EXPECT_NE(CVqAdvertDlg::GetDownloadAddress(L"rzktdown").Find(L"/soft/bim/"), -1);

    VqMfc::Fun::WriteIniFileInfo(L"WWWLink", L"QelDown", L"", VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini");
    m_driver.ExpectMessageBox(IDOK);
    CVqAdvertDlg second(L"AdvertWnd.xml", 2);
    ASSERT_NE(second.Create(nullptr, L"产品推荐", WS_POPUP, 0), nullptr);
    ClickCentre(second, *second.GetPaintManager().FindControl(L"qeldown"));
    EXPECT_EQ(m_driver.Remaining(), 0u);
    const std::string log = ShellLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
}

TEST_F(SkinWindowsTest, AMissingOrBrokenSkinIsToldAndNoWindowShows)
{
    CProjectVar::SetRunMode(0);
    std::filesystem::remove(SysData() / "Skin" / "About.xml");
    m_driver.ExpectMessageBox(IDOK);
    VqTarnAboutBody();
    ASSERT_EQ(m_driver.Seen().size(), 1u);
    EXPECT_NE(m_driver.Seen()[0].Find(L"About.xml"), -1);
    std::ofstream(SysData() / "Skin" / "AdvertWnd.xml") << "<Window><VerticalLayout>";
    m_driver.ExpectMessageBox(IDOK);
    VqAdvertBody<2>();
    ASSERT_EQ(m_driver.Seen().size(), 2u);
    EXPECT_NE(m_driver.Seen()[1].Find(L"not well-formed"), -1);
    CProjectVar::ResetRunMode();
}

struct HitCase
{
    const char* name;
    POINT at;
    bool maximised;
    LRESULT about;  // the About and advert rule
    LRESULT cloud;  // the cloud panel's rule
};

class SkinHitTest : public testing::TestWithParam<HitCase>
{
};

// A window of a test skin: 200 x 100, a size box of 5, a caption band 30 high (all but the right 20
// pixels) that holds a label and a button.
class HitWindow : public DuiLib::WindowImplBase
{
public:
    explicit HitWindow(CString folder) : m_folder(std::move(folder)) {}

protected:
    LPCWSTR GetWindowClassName() const override { return L"MvHitTestWnd"; }
    DuiLib::CDuiString GetSkinFolder() override { return m_folder; }
    DuiLib::CDuiString GetSkinFile() override { return L"hit.xml"; }

private:
    CString m_folder;
};

TEST_P(SkinHitTest, GivesTheResizeCaptionAndClientCodes)
{
    mvtest::TempFolder folder;
    std::ofstream(folder.Path() / "hit.xml") << R"(<Window size="200,100" caption="0,0,20,30" sizebox="5,5,5,5">
      <Container><Label pos="0,0,100,30"/><Button pos="100,0,160,30"/><Option pos="160,0,180,30"/></Container></Window>)";
    DuiLib::CPaintManagerUI::SetResourcePath(CString(folder.WinPath().c_str()));
    HitWindow window(L"");
    ASSERT_NE(window.Create(nullptr, L"hit", WS_POPUP, 0), nullptr) << window.GetSkinError().ToUtf8();
    SetWindowPos(window, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (GetParam().maximised)
        ShowWindow(window, SW_MAXIMIZE);
    RECT rect{};
    GetWindowRect(window, &rect);
    const POINT screen{rect.left + GetParam().at.x, rect.top + GetParam().at.y};
    EXPECT_EQ(SkinWindowHitTest(window, window.GetPaintManager(), screen, SkinCaptionRule::DragUnlessInputControl),
              GetParam().about);
    EXPECT_EQ(SkinWindowHitTest(window, window.GetPaintManager(), screen, SkinCaptionRule::DragOnlyOverOtherControls),
              GetParam().cloud);
    DuiLib::CPaintManagerUI::SetResourcePath(L"");
}

INSTANTIATE_TEST_SUITE_P(
    Points, SkinHitTest,
    testing::Values(HitCase{"top left corner", {2, 2}, false, HTTOPLEFT, HTTOPLEFT},
                    HitCase{"top edge", {50, 2}, false, HTTOP, HTTOP},
                    HitCase{"top right corner", {197, 2}, false, HTTOPRIGHT, HTTOPRIGHT},
                    HitCase{"left edge", {2, 50}, false, HTLEFT, HTLEFT},
                    HitCase{"right edge", {197, 50}, false, HTRIGHT, HTRIGHT},
                    HitCase{"bottom left corner", {2, 97}, false, HTBOTTOMLEFT, HTBOTTOMLEFT},
                    HitCase{"bottom edge", {50, 97}, false, HTBOTTOM, HTBOTTOM},
                    HitCase{"bottom right corner", {197, 97}, false, HTBOTTOMRIGHT, HTBOTTOMRIGHT},
                    HitCase{"caption label", {50, 15}, false, HTCAPTION, HTCAPTION},
                    HitCase{"caption button", {130, 15}, false, HTCLIENT, HTCLIENT},
                    HitCase{"caption option", {170, 15}, false, HTCLIENT, HTCLIENT},
                    HitCase{"right of the caption", {190, 15}, false, HTCLIENT, HTCLIENT},
                    HitCase{"below the caption", {50, 60}, false, HTCLIENT, HTCLIENT},
                    HitCase{"maximised corner is caption", {2, 2}, true, HTCAPTION, HTCAPTION}),
    mvtest::CaseName());

} // namespace
