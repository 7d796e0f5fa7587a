// Control bars paint their face, a caption with their title, or a gripper; toolbars their buttons.

#include "mfc/Afx.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Creates bars as children of a hidden-content popup host, renders them to an image and checks the
// pixels. Dark pixels stand for text, while faces, grippers and button edges are matched by exact
// system colour. The fixture opens the host before a test body and destroys it after; the body
// creates its bar, sets it up, renders, and destroys the bar first. A pixel counts as dark when
// its channels add up to less than 270, so RGB(89, 90, 90) is dark and RGB(90, 90, 90) is not.
bool Dark(COLORREF c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 90;
}

// The right and bottom edges are left out, as in Windows rectangles, so a width of 180 counts 180
// columns.
int DarkPixels(const mvplatform::WindowImage& image, const RECT& r)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += Dark(image.At(x, y)) ? 1 : 0;
    return count;
}

// Matches exactly, without tolerance; a count equal to the area means that the whole rectangle has
// the colour.
int PixelsOf(const mvplatform::WindowImage& image, const RECT& r, COLORREF colour)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += image.At(x, y) == colour ? 1 : 0;
    return count;
}

class BarPaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, L"host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override { host.DestroyWindow(); }
    CWnd host;
};

TEST_F(BarPaint, TitledBarShowsItsTitleInTheCaptionAndItsFaceBelow)
{
    struct Case
    {
        const wchar_t* title;
        bool text;
    } cases[] = {{L"属性工具栏", true}, {L"", false}};
    for (const Case& c : cases) {
        CControlBar bar;
        ASSERT_TRUE(bar.CreateControlBar(&host, WS_CHILD | WS_VISIBLE, 1234, CRect(0, 0, 180, 120), c.title));
        const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(bar.GetSafeHwnd());
        const RECT caption{0, 0, 90, CControlBar::kCaptionHeight};
        // Ten dark pixels are the limit between text and no text, so the empty title has to stay
        // at or below it.
        EXPECT_EQ(DarkPixels(image, caption) > 10, c.text) << DarkPixels(image, caption);
        // Starts one row below the caption, so the row at kCaptionHeight itself is not checked.
        const RECT face{0, CControlBar::kCaptionHeight + 1, 180, 120};
        EXPECT_EQ(PixelsOf(image, face, GetSysColor(COLOR_BTNFACE)),
                  180 * (120 - CControlBar::kCaptionHeight - 1));
        bar.DestroyWindow();
    }
}

TEST_F(BarPaint, GripperReplacesTheCaptionOfAHorizontalBar)
{
    CControlBar bar;
    ASSERT_TRUE(bar.CreateControlBar(&host, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 1235,
                                     CRect(0, 0, 200, 26), L"偏移"));
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(bar.GetSafeHwnd());
    EXPECT_EQ(image.At(2, 12), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(image.At(3, 12), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(image.At(5, 12), GetSysColor(COLOR_BTNHIGHLIGHT));
    // The bar has a title too, so a count of zero right of the gripper proves that no caption text
    // was drawn.
    EXPECT_EQ(DarkPixels(image, RECT{8, 0, 200, 26}), 0);
    bar.DestroyWindow();
}

TEST_F(BarPaint, ToolBarSinksItsCheckedButtonAndEtchesItsSeparator)
{
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&host, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    // The separator takes an index of its own, which makes button 101 index 2 in the calls below.
    const UINT ids[] = {100, ID_SEPARATOR, 101};
    ASSERT_TRUE(bar.SetButtons(ids, 3));
    bar.MoveWindow(0, 0, 120, 26);
    bar.SetButtonStyle(2, TBBS_CHECKBOX | TBBS_CHECKED);
    CRect plain, separator, checked;
    bar.GetItemRect(0, &plain);
    bar.GetItemRect(1, &separator);
    bar.GetItemRect(2, &checked);
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(bar.GetSafeHwnd());
    // A checked button: shadow above and left, light inside; a plain flat button shows no edge.
    EXPECT_EQ(image.At(checked.left, checked.top + 5), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(image.At(checked.left + 5, checked.top + 5), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(image.At(plain.left, plain.top + 5), GetSysColor(COLOR_BTNFACE));
    // The etched line is two pixels wide around the centre: for a separator from 25 to 33 the
    // centre is 29, so 28 is shadow and 29 highlight.
    const int middle = separator.CenterPoint().x - 1;
    EXPECT_EQ(image.At(middle, separator.top + 5), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(image.At(middle + 1, separator.top + 5), GetSysColor(COLOR_BTNHIGHLIGHT));
    bar.DestroyWindow();
}

TEST_F(BarPaint, ToolBarDrawsItsStripImagesAndFadesDisabledOnes)
{
    // A strip of two 16 x 16 images, both red.
    std::vector<DWORD> bits(32 * 16, 0xFFFF0000u);
    const HBITMAP strip = CreateBitmap(32, 16, 1, 32, bits.data());
    const HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 2, 0);
    // ImageList_Add returns the index of the first image added, or -1 on failure.
    ASSERT_EQ(ImageList_Add(images, strip, nullptr), 0);
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&host, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    const UINT ids[] = {100, 101};
    ASSERT_TRUE(bar.SetButtons(ids, 2));
    bar.MoveWindow(0, 0, 80, 26);
    bar.SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    // Both images are the same red, so a difference between the two centres comes from this style.
    bar.SetButtonStyle(1, TBBS_DISABLED);
    CRect enabled, disabled;
    bar.GetItemRect(0, &enabled);
    bar.GetItemRect(1, &disabled);
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(bar.GetSafeHwnd());
    const CPoint a = enabled.CenterPoint();
    const CPoint b = disabled.CenterPoint();
    EXPECT_EQ(image.At(a.x, a.y), RGB(255, 0, 0));
    EXPECT_NE(image.At(b.x, b.y), RGB(255, 0, 0));
    // Red still has to exceed green, so an image that was left out or turned grey would fail here.
    EXPECT_GT(GetRValue(image.At(b.x, b.y)), GetGValue(image.At(b.x, b.y)));
    // The bar goes before the image list it draws from, which stays the test's to destroy.
    bar.DestroyWindow();
    ImageList_Destroy(images);
    DeleteObject(strip);
}

} // namespace
