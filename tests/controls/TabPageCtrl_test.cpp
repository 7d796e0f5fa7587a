/*
 * Checks the tab column: header sizes, scrolling, hit tests, selection and the ownership of header
 * images and pages. The fixture puts a 200 x 120 control on a popup window and registers a
 * callback that records the data of each reported selection. Pages are allocated for the control,
 * which takes them over when AddPage succeeds. Selection is driven by mouse messages as well as by
 * direct calls, and the drawn result is read back as pixels.
 */
#include "controls/TabPageCtrl.h"

#include "core/UIControl_Function.h"

#include "maker/base/VQMemoryManager.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> g_reported;

int RecordTabSelect(int data)
{
    g_reported.push_back(data);
    return 1;
}

CString WriteImage(const mvtest::TempFolder& folder, const char* name, int w, int h, Gdiplus::Color colour)
{
    Gdiplus::Bitmap picture(w, h);
    {
        // The inner block ends the drawing object before the picture is saved.
        Gdiplus::Graphics g(&picture);
        Gdiplus::SolidBrush brush(colour);
        g.FillRectangle(&brush, 0, 0, w, h);
    }
    const CString path = CString::FromUtf8((folder.Path() / name).string());
    picture.SavePng(path);
    return path;
}

class TabPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, L"tabs", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr, nullptr));
        ASSERT_TRUE(tab.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &parent, 337));
        // Fully transparent, so the header's own fill shows through in the pixel checks; square,
        // so each header is 50 high.
        square = WriteImage(folder, "square.png", 40, 40, Gdiplus::Color(0, 0, 0, 0));
        g_reported.clear();
        CUIControl_Function::RegOnDrawBarTabSelect(&RecordTabSelect);
    }
    void TearDown() override
    {
        // The callback is registered for the whole class and not for one control, so it has to be
        // taken back after each test.
        CUIControl_Function::UnRegOnDrawBarTabSelect();
        tab.DestroyWindow();
        parent.DestroyWindow();
    }
    CWnd* NewPage()
    {
        // Comes from the project's allocator, so a page the control did not take must be released
        // with MvDelete.
        CWnd* page = MV_NEW(CWnd);
        page->Create(nullptr, L"", WS_CHILD, CRect(0, 0, 10, 10), &parent, 0);
        return page;
    }
    mvtest::TempFolder folder;
    CWnd parent;
    CTabPageCtrl tab;
    CString square;
};

TEST_F(TabPageTest, HeaderHeightFollowsTheImageShape)
{
    struct Case
    {
        // Headers are 50 wide and keep the image's proportions, rounded down: 100 x 40 gives 50 *
        // 40 / 100 = 20, and 3 x 7 gives 350 / 3 = 116.
        int w, h, expected;
    } cases[] = {{100, 40, 20}, {3, 7, 116}, {50, 50, 50}};
    for (const Case& c : cases) {
        const CString path = WriteImage(folder, "shape.png", c.w, c.h, Gdiplus::Color(255, 1, 2, 3));
        const int index = tab.AddPage(path, 0, NewPage());
        ASSERT_GE(index, 0);
        EXPECT_EQ(tab.GetHeader(index)->GetRect().Height(), c.expected) << c.w << "x" << c.h;
    }
    CWnd* page = NewPage();
    // A failed AddPage leaves the page with the caller, which is why it is destroyed and freed
    // below.
    EXPECT_EQ(tab.AddPage(L"/no/such.png", 0, page), -1);
    EXPECT_EQ(tab.AddPage(square, 0, nullptr), -1);
    page->DestroyWindow();
    MvDelete(page);
}

TEST_F(TabPageTest, ScrollHeadersPageTheColumn)
{
    tab.EnablePageControl(square, square);
    for (int i = 0; i < 3; ++i)
        tab.AddPage(square, i, NewPage());
    // Three 50-pixel headers in a 120-pixel control: scroll headers at 0..25 and 95..120.
    EXPECT_EQ(tab.GetUpperHeader()->GetRect(), CRect(0, 0, 50, 25));
    EXPECT_EQ(tab.GetLowerHeader()->GetRect(), CRect(0, 95, 50, 120));
    EXPECT_EQ(tab.GetHeader(0)->GetRect(), CRect(0, 25, 50, 75));
    EXPECT_EQ(tab.GetHeader(1)->GetRect(), CRect(0, 75, 50, 125));
    for (int i = 0; i < 5; ++i) {
        ::SendMessage(tab.GetSafeHwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
        ::SendMessage(tab.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    }
    // Five clicks on the upper scroll header, but the position stops at 2, the last of the three
    // headers.
    EXPECT_EQ(tab.GetFirstVisible(), 2);
    CTabPageCtrl::eHitTest hit;
    // Header 2 now starts at 25, right under the upper scroll header.
    EXPECT_EQ(tab.HitTest(CPoint(10, 30), hit), tab.GetHeader(2));
    EXPECT_EQ(hit, CTabPageCtrl::HitHeader);
    EXPECT_EQ(tab.HitTest(CPoint(50, 30), hit), nullptr); // the right edge is outside
}

TEST_F(TabPageTest, SelectionShowsThePageReportsItAndIsDrawn)
{
    for (int i = 0; i < 2; ++i)
        tab.AddPage(square, 10 + i, NewPage());
    // The first page added becomes the selection without being reported.
    EXPECT_EQ(tab.GetCurSelect(), 0);
    EXPECT_EQ(tab.SelectByIndex(5), -1);
    EXPECT_TRUE(g_reported.empty());
    ::SendMessage(tab.GetSafeHwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(20, 70));
    ::SendMessage(tab.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(20, 70));
    // Headers span 0..50 and 50..100, so the click at y = 70 falls on the second one, whose data
    // is 10 + 1 = 11.
    EXPECT_EQ(tab.GetCurSelect(), 1);
    ASSERT_EQ(g_reported.size(), 1u);
    EXPECT_EQ(g_reported[0], 11);
    EXPECT_TRUE(tab.GetPage(1)->IsWindowVisible());
    EXPECT_FALSE(tab.GetPage(0)->IsWindowVisible());
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(parent.GetSafeHwnd());
    EXPECT_EQ(image.At(25, 75), RGB(0, 255, 0)); // the selected header's colour
    EXPECT_EQ(image.At(25, 25), RGB(255, 255, 255));
    // Column 49 is the last of the 50-pixel header, where the frame line between headers and page
    // runs.
    EXPECT_EQ(image.At(49, 25), RGB(0xAA, 0xAA, 0xAA)); // frame beside an unselected header
    EXPECT_NE(image.At(49, 75), RGB(0xAA, 0xAA, 0xAA)); // open beside the selected one
    EXPECT_EQ(tab.SelectByData(10), 0);
    EXPECT_EQ(tab.SelectByData(12), -1);
    // The failed lookup for 12 added no report.
    EXPECT_EQ(g_reported, (std::vector<int>{11, 10}));
    const auto out = mvtest::TestOutputFolder();
    std::filesystem::create_directories(out);
    EXPECT_TRUE(mvplatform::RenderWindowToPng(parent.GetSafeHwnd(),
                                              CString::FromUtf8((out / "tabpage.png").string())));
}

TEST(TablePageHeader, CopiesDoNotShareWhatTheyOwn)
{
    mvtest::TempFolder folder;
    const CString path = WriteImage(folder, "h.png", 10, 10, Gdiplus::Color(255, 0, 0, 255));
    CTablePageHeader* original = MV_NEW(CTablePageHeader);
    original->SetImage(path);
    original->SetData(42);
    CTablePageHeader copy(*original);
    EXPECT_EQ(copy.GetData(), 42);
    ASSERT_NE(copy.GetImage(), nullptr);
    EXPECT_NE(copy.GetImage(), original->GetImage());
    EXPECT_EQ(copy.GetPage(), nullptr);
    // The original goes first: had the copy shared its image, the width read next would come from
    // freed memory.
    MvDelete(original);
    EXPECT_EQ(copy.GetImage()->GetWidth(), 10u);
}

} // namespace
