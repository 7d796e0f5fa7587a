// The hosted web browser lays a page out with litehtml and paints it: boxes in their colours, borders,
// text, pictures from beside the page, stylesheets it links; Chinese text wraps to the window; a page
// that cannot be had or laid out shows its file name and title; web addresses come from a server.

#include "win32/PageAddress.h"
#include "win32/WebBrowser.h"
#include "win32/Windows.h"

#include "support/LocalService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// MV_SOURCE_DIR must be a string literal: the compiler joins it with the rest of the path.
const std::string kPages = MV_SOURCE_DIR "/tests/platform/win32/pages";

// Each channel may be off by up to 39, so (230, 20, 10) still counts as red (255, 0, 0), while a
// neighbouring colour of the test page does not.
bool Near(COLORREF c, int r, int g, int b)
{
    return std::abs(GetRValue(c) - r) < 40 && std::abs(GetGValue(c) - g) < 40 &&
           std::abs(GetBValue(c) - b) < 40;
}

// Pixels whose channels sum to less than 300, an average below 100, within the rectangle; right
// and bottom are exclusive.
int DarkPixels(const mvplatform::WindowImage& image, const RECT& r)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = image.At(x, y);
            count += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100 ? 1 : 0;
        }
    return count;
}

// Writes the bytes as they are: binary mode keeps line ends untouched, and the string's own length
// lets NUL bytes through. The temporary stream closes the file before the function returns.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A browser window of 300 by 200 as child of a dialog, new for each test. Local pages are loaded
// within the navigate call, web pages later through the message pump, so web tests go through
// NavigateAndWait while local ones can check the result at once.
class Browser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog = CreateWindowEx(0, L"#32770", L"页面", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, nullptr,
                                nullptr, nullptr, nullptr);
        browser = CreateWindowEx(0, kWebBrowserClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, dialog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(322)), nullptr, nullptr);
        ASSERT_TRUE(browser);
    }
    void TearDown() override
    {
        // A test that destroys the dialog itself sets the handle to null, so it is not destroyed a
        // second time here.
        if (dialog)
            DestroyWindow(dialog);
    }

    // A web page comes on the pump, after the worker has fetched it; true when it was shown.
    bool NavigateAndWait(const std::string& address) const
    {
        // False is right for a web address: nothing has been shown yet when the call returns.
        EXPECT_FALSE(mvplatform::WebBrowserNavigate(browser, CString::FromUtf8(address)));
        // Bounds the wait, so that a fetch that never ends fails the test instead of hanging it.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (mvplatform::WebBrowserReadyState(browser) == READYSTATE_LOADING &&
               std::chrono::steady_clock::now() < limit) {
            // The wait has to pump, as the finished page is delivered by a message; without it the
            // state would stay at loading until the limit.
            mvplatform::PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // READYSTATE_LOADED, for a page that could not be shown, and a state still loading after
        // the limit both give false.
        return mvplatform::WebBrowserReadyState(browser) == READYSTATE_COMPLETE;
    }

    mvplatform::WindowImage Picture() const
    {
        // Lets the window carry out any pending paint before the picture is taken.
        UpdateWindow(browser);
        return mvplatform::RenderWindowToImage(browser);
    }

    HWND dialog = nullptr;
    HWND browser = nullptr;
};

TEST_F(Browser, ALocalPageShowsItsBoxesBordersTextAndPictureAsItsStylesheetPlacesThem)
{
    // The page names its stylesheet and picture relative to itself; the path is given as the module
    // spells paths, with backslashes.
    CString page = CString::FromUtf8(kPages + "/page.html");
    page.Replace(L"/", L"\\");
    EXPECT_EQ(mvplatform::WebBrowserReadyState(browser), READYSTATE_UNINITIALIZED);
    // The page is loaded and laid out within this call, so the state below is complete without any
    // pumping.
    ASSERT_TRUE(mvplatform::WebBrowserNavigate(browser, page));
    EXPECT_EQ(mvplatform::WebBrowserReadyState(browser), READYSTATE_COMPLETE);
    EXPECT_EQ(mvplatform::WebBrowserLocationName(browser), L"推送页面");
    // The address comes back as it was given, backslashes included.
    EXPECT_EQ(mvplatform::WebBrowserLocationUrl(browser), page);
    // The document's text is available in decoded form, so the Chinese heading can be searched for
    // directly.
    EXPECT_NE(mvplatform::WebBrowserDocumentHtml(browser).Find(L"<h1 id=\"heading\">欢迎使用</h1>"), -1);

    const mvplatform::WindowImage image = Picture();
    std::filesystem::create_directories(mvtest::TestOutputFolder());
    mvplatform::RenderWindowToPng(
        browser, CString::FromUtf8((mvtest::TestOutputFolder() / "browser-page.png").string()));
    ASSERT_EQ(image.width, 300);
    // The points below are fixed by the page's stylesheet and lie inside plain areas; changing the
    // page or its stylesheet means changing them too.
    EXPECT_TRUE(Near(image.At(40, 30), 255, 0, 0)) << "the red box";
    EXPECT_TRUE(Near(image.At(102, 30), 0, 0, 255)) << "the framed box's left border";
    EXPECT_TRUE(Near(image.At(130, 12), 0, 0, 255)) << "the framed box's top border";
    EXPECT_TRUE(Near(image.At(130, 30), 255, 255, 0)) << "inside the border";
    EXPECT_TRUE(Near(image.At(220, 20), 0, 160, 0)) << "the picture";
    EXPECT_TRUE(Near(image.At(250, 20), 255, 255, 255)) << "beside the picture";
    EXPECT_GT(DarkPixels(image, RECT{10, 60, 160, 100}), 40) << "the heading's Chinese text";
    // Nothing may spill down here, which would happen if the boxes were stacked or the heading
    // wrapped.
    EXPECT_EQ(DarkPixels(image, RECT{10, 120, 300, 200}), 0) << "below the page";
}

TEST_F(Browser, ChineseTextWrapsToTheWindowWidthBetweenAnyTwoCharacters)
{
    mvtest::TempFolder folder;
    std::string text;
    // There is no space in the text, so it can wrap only if a break is allowed between two
    // characters.
    for (int i = 0; i < 60; ++i)
        text += "工";
    WriteBytes(folder.Path() / "long.html", "<html><body><p>" + text + "</p></body></html>");
    ASSERT_TRUE(
        mvplatform::WebBrowserNavigate(browser, CString::FromUtf8((folder.Path() / "long.html").string())));
    const int wide = mvplatform::WebBrowserPageHeight(browser);
    // No repaint is asked for; the height read next must follow the new width anyway.
    MoveWindow(browser, 0, 0, 100, 200, FALSE);
    const int narrow = mvplatform::WebBrowserPageHeight(browser);
    EXPECT_GT(wide, 0);
    // A third of the width takes about three times the lines; asking for more than twice leaves
    // room for parts of the height that do not grow.
    EXPECT_GT(narrow, 2 * wide) << "sixty characters take several lines in a narrow window";
}

// A page that cannot be shown, and the name the browser must display in its place: the page's
// title if one can be read, otherwise the file name.
struct UnshownPage
{
    const char* name;
    const char* file; // written into the folder, unless bytes is null
    const char* bytes;
    // Given separately because the bytes may contain NULs, at which a plain C string would end.
    size_t length;
    const wchar_t* locationName;
};

// Browser is already a ::testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class UnshownPages : public Browser, public ::testing::WithParamInterface<UnshownPage>
{
};

TEST_P(UnshownPages, ShowTheirFileNameAndTitleInstead)
{
    const UnshownPage& row = GetParam();
    mvtest::TempFolder folder;
    if (row.bytes)
        WriteBytes(folder.Path() / row.file, std::string(row.bytes, row.length));
    const CString path = CString::FromUtf8((folder.Path() / row.file).string());
    EXPECT_FALSE(mvplatform::WebBrowserNavigate(browser, path));
    // Loaded, not complete: the browser has finished with the address but has no page laid out,
    // hence the height of 0 below.
    EXPECT_EQ(mvplatform::WebBrowserReadyState(browser), READYSTATE_LOADED);
    EXPECT_EQ(mvplatform::WebBrowserLocationName(browser), row.locationName);
    EXPECT_EQ(mvplatform::WebBrowserPageHeight(browser), 0);
    // The name is written at the top left of an otherwise white window.
    const mvplatform::WindowImage image = Picture();
    EXPECT_GT(DarkPixels(image, RECT{0, 0, 300, 60}), 20);
    EXPECT_EQ(DarkPixels(image, RECT{0, 80, 300, 200}), 0);
}

// Arrays rather than pointers, so that sizeof gives the full length past the embedded NUL; the
// table subtracts 1 for the terminator.
constexpr char kBinaryWithTitle[] =
    "<html><head><title>坏页</title></head><body>\0\x01\x02\xff</body></html>";
constexpr char kNotText[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";

INSTANTIATE_TEST_SUITE_P(
    Browser, UnshownPages,
    ::testing::Values(UnshownPage{"MissingFile", "gone.html", nullptr, 0, L"gone.html"},
                      UnshownPage{"PictureUnderAPageName", "picture.html", kNotText, sizeof(kNotText) - 1,
                                  L"picture.html"},
                      UnshownPage{"BinaryBodyWithATitle", "broken.html", kBinaryWithTitle,
                                  sizeof(kBinaryWithTitle) - 1, L"坏页"}),
    [](const ::testing::TestParamInfo<UnshownPage>& info) { return std::string(info.param.name); });

TEST_F(Browser, APageInTheChineseAnsiCodePageIsShownWithItsTitle)
{
    mvtest::TempFolder folder;
    // "欢迎" in GBK.
    WriteBytes(folder.Path() / "gbk.html",
               "<html><head><title>\xBB\xB6\xD3\xAD</title></head><body>x</body></html>");
    EXPECT_TRUE(
        mvplatform::WebBrowserNavigate(browser, CString::FromUtf8((folder.Path() / "gbk.html").string())));
    // The page declares no charset and the title's bytes are not valid UTF-8, so the title comes
    // out right only when they are read as GBK.
    EXPECT_EQ(mvplatform::WebBrowserLocationName(browser), L"欢迎");
}

TEST_F(Browser, SilentIsKeptAndAWindowOfAnotherClassIsNoBrowser)
{
    EXPECT_FALSE(mvplatform::WebBrowserIsSilent(browser));
    mvplatform::WebBrowserSetSilent(browser, true);
    EXPECT_TRUE(mvplatform::WebBrowserIsSilent(browser));
    // The address is good and the window exists, so the refusal must come from the window's class.
    EXPECT_FALSE(mvplatform::WebBrowserNavigate(dialog, CString::FromUtf8(kPages + "/page.html")));
    EXPECT_TRUE(mvplatform::WebBrowserLocationUrl(dialog).IsEmpty());
}

TEST_F(Browser, AWebPageComesWithItsStylesheetAndPictureFromTheServer)
{
    mvtest::TempFolder site;
    // The server's root is a copy of the whole folder, so the page's relative links to stylesheet
    // and picture can be served as well.
    std::filesystem::copy(kPages, site.Path(), std::filesystem::copy_options::recursive);
    mvtest::LocalService service(site.Path());
    ASSERT_TRUE(service.IsListening());
    ASSERT_TRUE(NavigateAndWait(service.Url("/page.html")));
    EXPECT_EQ(mvplatform::WebBrowserLocationName(browser), L"推送页面");
    const mvplatform::WindowImage image = Picture();
    // The same points as in the local test: the red box depends on the stylesheet and the green
    // area on the picture, so both must have been fetched.
    EXPECT_TRUE(Near(image.At(40, 30), 255, 0, 0));
    EXPECT_TRUE(Near(image.At(220, 20), 0, 160, 0));

    // An error answer is no page.
    EXPECT_FALSE(NavigateAndWait(service.Url("/status/404")));
    // NavigateAndWait also returns false on a timeout; this state tells that an answer did arrive.
    EXPECT_EQ(mvplatform::WebBrowserReadyState(browser), READYSTATE_LOADED);
    // For want of a title the last part of the address is shown, as the file name is for local
    // pages.
    EXPECT_EQ(mvplatform::WebBrowserLocationName(browser), L"404");
}

TEST_F(Browser, APageOfAServerThatDoesNotAnswerLeavesTheWindowGoingOnAndIsDroppedByTheNextNavigation)
{
    mvtest::TempFolder site;
    std::filesystem::copy(kPages, site.Path(), std::filesystem::copy_options::recursive);
    mvtest::LocalService service(site.Path());
    ASSERT_TRUE(service.IsListening());
    // The call comes back at once; the page is on its way for as long as the server keeps silent.
    EXPECT_FALSE(mvplatform::WebBrowserNavigate(browser, CString::FromUtf8(service.Url("/silent?ms=60000"))));
    mvplatform::PumpMessages();
    // The server keeps silent for 60 seconds, so one round of the pump cannot finish the page.
    EXPECT_EQ(mvplatform::WebBrowserReadyState(browser), READYSTATE_LOADING);
    EXPECT_TRUE(mvplatform::WebBrowserDocumentHtml(browser).IsEmpty());
    // Another page takes its place; the silent one is given up.
    CString page = CString::FromUtf8(kPages + "/page.html");
    ASSERT_TRUE(mvplatform::WebBrowserNavigate(browser, page));
    // Gives anything left over from the dropped fetch a chance to arrive; it must not replace the
    // page now shown.
    mvplatform::PumpMessages();
    EXPECT_EQ(mvplatform::WebBrowserLocationUrl(browser), page);
    EXPECT_EQ(mvplatform::WebBrowserReadyState(browser), READYSTATE_COMPLETE);
    // A window that goes while a page is on its way takes its fetch with it.
    EXPECT_FALSE(mvplatform::WebBrowserNavigate(browser, CString::FromUtf8(service.Url("/silent?ms=60000"))));
    DestroyWindow(dialog);
    // Keeps TearDown from destroying the window again.
    dialog = nullptr;
    // Whatever the ended fetch may still have queued is handled now, with the browser window
    // already gone.
    mvplatform::PumpMessages();
}

struct Resolution
{
    const char* name;
    const char* address;
    // The page that the address stands in, as a file path or a web address.
    const char* base;
    const char* resolved;
};

class Resolving : public ::testing::TestWithParam<Resolution>
{
};

TEST_P(Resolving, RelativeAddressesStartFromThePageAndNeverClimbAboveTheRoot)
{
    EXPECT_EQ(mvplatform::ResolvePageAddress(GetParam().address, GetParam().base), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Browser, Resolving,
    ::testing::Values(Resolution{"BesideAFile", "img/a.png", "/s/PushWeb/index.html", "/s/PushWeb/img/a.png"},
                      Resolution{"InAFolder", "a.png", "/s/PushWeb/", "/s/PushWeb/a.png"},
                      Resolution{"DotSteps", "./css/../a.png", "/s/p/index.html", "/s/p/a.png"},
                      Resolution{"RootOfTheServer", "/a.png", "http://h:8/p/i.html", "http://h:8/a.png"},
                      Resolution{"ParentFolder", "../a.png", "/s/p/index.html", "/s/a.png"},
                      Resolution{"AbsolutePathKept", "/t/a.png", "/s/p/index.html", "/t/a.png"},
                      Resolution{"WebAddressKept", "http://h/a.png", "/s/p/index.html", "http://h/a.png"},
                      Resolution{"BesideAWebPage", "a.png", "http://h:8/p/i.html?x=/y", "http://h:8/p/a.png"},
                      Resolution{"NotAboveTheServerRoot", "../../../a.png", "http://h/p/i.html",
                                 "http://h/a.png"},
                      Resolution{"NotAboveTheFileRoot", "../../../a.png", "/s/i.html", "/a.png"}),
    [](const ::testing::TestParamInfo<Resolution>& info) { return std::string(info.param.name); });

} // namespace
