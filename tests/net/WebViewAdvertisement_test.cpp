// The recommendation window over a page of the local service or a local file: placed over the middle of
// the drawing area, above the other windows, its page asked after every half second until it has come and
// never once the window is hidden, hidden after ten seconds; without a frame or an address it has nothing
// to show.

#include "net/WebViewAdvertisement.h"

#include "support/NetFixture.h"

#include "arx/AcadApp.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "win32/WebBrowser.h"
#include "win32/Windows.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

// The title comes back as window caption and location name and the heading is searched for in the
// document, so the checks below change with this text.
constexpr char kPage[] = "<html><head><title>为您推荐</title></head>"
                         "<body><h1>模板工程</h1><p>新版本的模板工程已经发布。</p></body></html>";

// Puts the platform clock under the test's control, so ten seconds of timers pass without waiting.
// The page itself still loads in real time, which is why waiting for the page and running the
// clock are separate steps.
class WebAdvertisementTest : public mvtest::NetFixture
{
protected:
    WebAdvertisementTest()
    {
        // Set before the frame and any window exist, so that no timer starts on the real clock.
        mvplatform::Clock::SetManual(true);
        m_frame = mvarx::CreateAcadFrame();
    }
    ~WebAdvertisementTest() override
    {
        // A test may have opened no window or have closed it already, so both are checked. The
        // window goes before the frame it was placed over, and the clock returns to real time
        // last, as other tests share it.
        if (m_window && ::IsWindow(m_window->GetSafeHwnd()))
            m_window->DestroyWindow();
        m_window.reset();
        mvarx::DestroyAcadFrame();
        mvplatform::Clock::SetManual(false);
    }

    // To be called before Open, since the window looks up its address while it is being created.
    void SetAddress(const CString& address) const
    {
        WritePrivateProfileStringW(L"WWWLink", L"Advertisement", address,
                                   CString::FromUtf8((SysData() / "VQCAD_Boot.ini").string()));
    }
    // Each call replaces the window object of the one before, so a reference from an earlier Open
    // is no longer valid. A test that opens twice destroys the first window itself.
    CWebViewAdvertisement& Open()
    {
        m_window = std::make_unique<CWebViewAdvertisement>();
        EXPECT_TRUE(m_window->Create(IDD_DIALOG_WEBVIEW_ADVERTISEMENT, nullptr));
        return *m_window;
    }
    // The page's worker runs in real time; the window hears of it on the pump.
    void WaitForPage() const
    {
        // Uses the steady clock because the platform clock stands still here. After 30 seconds the
        // loop gives up without a failure of its own and leaves that to the checks that follow.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (m_window->GetExplorer().get_ReadyState() == READYSTATE_LOADING &&
               std::chrono::steady_clock::now() < limit) {
            mvplatform::PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The platform clock runs on, and the timers that fell due go off.
    static void Run(ULONGLONG milliseconds)
    {
        // Small steps with a pump after each let timers go off in their order; one big jump would
        // run several due times together. The time is rounded up to whole steps, so 250 would
        // advance 300.
        for (ULONGLONG step = 0; step < milliseconds; step += 100) {
            mvplatform::Clock::Advance(100);
            mvplatform::PumpMessages();
        }
    }
    // Whether the timer is still set; asking ends it.
    bool TakeTimer(UINT_PTR id) const { return ::KillTimer(m_window->GetSafeHwnd(), id) != FALSE; }

    // Not owned by the fixture: DestroyAcadFrame ends it, and the pointer must not be used after
    // that.
    CMDIFrameWnd* m_frame = nullptr;
    std::unique_ptr<CWebViewAdvertisement> m_window;
};

TEST_F(WebAdvertisementTest, ShowsThePageOfTheServiceOverTheDrawingAreaAndHidesItselfAfterTenSeconds)
{
    WriteSite("advert/index.html", kPage);
    SetAddress(CString::FromUtf8(Service().Url("/advert/index.html")));
    CWebViewAdvertisement& window = Open();
    ASSERT_TRUE(window.HasPage());
    window.ShowWindow(SW_SHOWNORMAL);

    CString caption;
    window.GetWindowText(caption);
    EXPECT_EQ(caption, L"为您推荐");
    CRect area;
    ::GetWindowRect(m_frame->m_hWndMDIClient, &area);
    CRect placed;
    window.GetWindowRect(&placed);
    // The window is 610 by 470 and placed by half of the right and bottom edges. With an area
    // ending at 1000 and 800 that gives 200, 200, 810, 670.
    EXPECT_EQ(placed, CRect(area.right / 2 - 300, area.bottom / 2 - 200, area.right / 2 + 310, area.bottom / 2 + 270));
    EXPECT_TRUE(::GetWindowLong(window.GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    // In silent mode the browser control shows no dialogs of its own, such as script errors.
    EXPECT_TRUE(window.GetExplorer().get_Silent());
    CRect client;
    window.GetClientRect(&client);
    CRect page;
    window.GetExplorer().GetWindowRect(&page);
    EXPECT_EQ(page.Size(), client.Size()) << "the page fills the window";

    // Waiting does not move the platform clock, so the page has arrived while the window does not
    // know it yet. The first probe falls due 500 ms later, in the Run below.
    WaitForPage();
    EXPECT_FALSE(window.IsPageReady()) << "the page is asked after on the timer";
    Run(500);
    EXPECT_TRUE(window.IsPageReady());
    EXPECT_EQ(window.GetExplorer().get_LocationName(), L"为您推荐");
    EXPECT_NE(window.GetExplorer().GetDocumentHtml().Find(L"<h1>模板工程</h1>"), -1);
    mvplatform::RenderWindowToPng(window,
                                  CString::FromUtf8((mvtest::TestOutputFolder() / "web-advertisement.png").string()));
    // The clock is now at 500 + 9000 = 9500 ms, just short of the ten seconds; the 600 further
    // down bring it to 10100 and past the hiding.
    Run(9000);
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_FALSE(TakeTimer(CWebViewAdvertisement::kProbeTimer)) << "a page that came is not asked after again";
    Run(600);
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_TRUE(::IsWindow(window.GetSafeHwnd())) << "hidden, the window stays until it is released";
    EXPECT_FALSE(TakeTimer(CWebViewAdvertisement::kHideTimer));
}

// Pages that never come or cannot be shown are asked after while the window is seen, and no longer once
// it is hidden.
enum class Unshown {
    Silent,
    NotFound,
    NotText,
    MissingFile,
};

struct UnshownCase
{
    const char* name;
    Unshown page;
};

class WebAdvertisementUnshown : public WebAdvertisementTest, public testing::WithParamInterface<UnshownCase>
{
};

TEST_P(WebAdvertisementUnshown, IsAskedAfterUntilTheWindowHidesAndNeverAfter)
{
    // Four ways to have an address but no page: no answer in time, an error, bytes that are no
    // text, and a local file that was not created. HasPage is true for each, as it does not depend
    // on the page arriving.
    switch (GetParam().page) {
    case Unshown::Silent:
        SetAddress(CString::FromUtf8(Service().Url("/silent?ms=60000")));
        break;
    case Unshown::NotFound:
        SetAddress(CString::FromUtf8(Service().Url("/advert/gone.html")));
        break;
    case Unshown::NotText:
        SetAddress(CString::FromUtf8(Service().Url("/garbage?bytes=4000")));
        break;
    case Unshown::MissingFile:
        SetAddress(CString::FromUtf8((SysData() / "Advert" / "gone.html").string()));
        break;
    }
    CWebViewAdvertisement& window = Open();
    ASSERT_TRUE(window.HasPage());
    window.ShowWindow(SW_SHOWNORMAL);
    // The silent server would keep the page loading, and WaitForPage would use up its whole 30
    // seconds.
    if (GetParam().page != Unshown::Silent)
        WaitForPage();
    Run(9500);
    EXPECT_FALSE(window.IsPageReady());
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_TRUE(TakeTimer(CWebViewAdvertisement::kProbeTimer)) << "still asked after while seen";
    // Set again as it was, to see whether the hidden window sets it once more.
    window.SetTimer(CWebViewAdvertisement::kProbeTimer, CWebViewAdvertisement::kProbeMs);
    // At 10000 ms the hiding and the probe set again above fall due together. The 5000 that follow
    // leave room for ten more probes, had the hidden window gone on setting them.
    Run(500);
    EXPECT_FALSE(window.IsWindowVisible());
    Run(5000);
    EXPECT_FALSE(TakeTimer(CWebViewAdvertisement::kProbeTimer)) << "not asked after once hidden";
    EXPECT_FALSE(TakeTimer(CWebViewAdvertisement::kHideTimer));
}

INSTANTIATE_TEST_SUITE_P(Pages, WebAdvertisementUnshown,
                         testing::Values(UnshownCase{"ServerThatDoesNotAnswer", Unshown::Silent},
                                         UnshownCase{"NotFound", Unshown::NotFound},
                                         UnshownCase{"NoText", Unshown::NotText},
                                         UnshownCase{"MissingLocalFile", Unshown::MissingFile}),
                         [](const testing::TestParamInfo<UnshownCase>& info) { return std::string(info.param.name); });

TEST_F(WebAdvertisementTest, AWindowHiddenBeforeItsTimeIsNotAskedAfterEither)
{
    SetAddress(CString::FromUtf8(Service().Url("/silent?ms=60000")));
    CWebViewAdvertisement& window = Open();
    window.ShowWindow(SW_SHOWNORMAL);
    Run(1000);
    // Hidden by the caller after one second, long before the hide timer is due. The next probe has
    // to notice this for itself and not set its timer again.
    window.ShowWindow(SW_HIDE);
    Run(1000);
    EXPECT_FALSE(TakeTimer(CWebViewAdvertisement::kProbeTimer));
}

TEST_F(WebAdvertisementTest, ALocalPageIsShownAndClosingTheWindowEndsItsTimers)
{
    const std::filesystem::path file = SysData() / "Advert" / "index.html";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << kPage;
    CString address = CString::FromUtf8(file.string());
    // The address is stored in the Windows form with backslashes, so this form too has to be
    // recognised as a local page.
    address.Replace(L"/", L"\\");
    SetAddress(address);
    CWebViewAdvertisement& window = Open();
    ASSERT_TRUE(window.HasPage());
    window.ShowWindow(SW_SHOWNORMAL);
    Run(500);
    EXPECT_TRUE(window.IsPageReady());
    // Closing destroys the window, unlike the hide timer, which leaves it in place until it is
    // released.
    window.SendMessage(WM_CLOSE);
    mvplatform::PumpMessages();
    EXPECT_FALSE(::IsWindow(window.GetSafeHwnd()));
    // Runs past the time of hiding with the window already gone. Nothing is asserted; a timer that
    // still reached the dead window would have to show itself here.
    Run(10000);
}

TEST_F(WebAdvertisementTest, WithoutAnAddressOrAFrameThereIsNothingToShow)
{
    // An address of blanks counts as none: no page, neither timer set, and the browser not sent
    // anywhere.
    SetAddress(L"  ");
    EXPECT_FALSE(Open().HasPage());
    EXPECT_FALSE(TakeTimer(CWebViewAdvertisement::kProbeTimer));
    EXPECT_FALSE(TakeTimer(CWebViewAdvertisement::kHideTimer));
    EXPECT_TRUE(m_window->GetExplorer().get_LocationURL().IsEmpty());
    // The next Open replaces the object, so its window is destroyed first.
    m_window->DestroyWindow();

    SetAddress(CString::FromUtf8(Service().Url("/advert/index.html")));
    // The address is a proper one now, so the missing frame alone is the reason for having no
    // page. The fixture's destructor calls this once more, so a second call must do no harm.
    mvarx::DestroyAcadFrame();
    EXPECT_FALSE(Open().HasPage());
    EXPECT_TRUE(m_window->GetExplorer().get_LocationURL().IsEmpty());
}

} // namespace
