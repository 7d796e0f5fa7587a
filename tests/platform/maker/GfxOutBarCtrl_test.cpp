// The folder bar draws its folder captions above and below the open folder and the open folder's items.

#include "maker/ui/GfxOutBarCtrl.h"

#include <gtest/gtest.h>

namespace {

int LightPixels(const mvplatform::WindowImage& image, const RECT& r)
{
    // Item text is drawn in the window colour on the shadow-coloured folder face.
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = image.At(x, y);
            count += GetRValue(c) + GetGValue(c) + GetBValue(c) > 3 * 220 ? 1 : 0;
        }
    return count;
}

int DarkPixels(const mvplatform::WindowImage& image, const RECT& r)
{
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = image.At(x, y);
            count += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 90 ? 1 : 0;
        }
    return count;
}

TEST(GfxOutBarCtrl, PaintsCaptionsAroundTheOpenFolderAndItsItems)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, L"host", WS_POPUP | WS_VISIBLE, 0, 0, 240, 400, nullptr, nullptr));
    CGfxOutBarCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 300), &host, 77));
    const int walls = bar.AddFolder(L"墙体", 1);
    const int slabs = bar.AddFolder(L"楼板", 2);
    bar.AddFolder(L"门窗", 3);
    bar.InsertItem(slabs, 0, L"现浇板", -1, 10);
    bar.InsertItem(slabs, 1, L"预制板", -1, 11);
    bar.InsertItem(walls, 0, L"外墙", -1, 12);
    bar.SetSelFolder(slabs);

    // Folders up to the open one stack at the top, the rest at the bottom.
    EXPECT_EQ(bar.GetFolderRect(0), CRect(0, 0, 220, 22));
    EXPECT_EQ(bar.GetFolderRect(1), CRect(0, 22, 220, 44));
    EXPECT_EQ(bar.GetFolderRect(2), CRect(0, 278, 220, 300));
    EXPECT_TRUE(bar.GetItemRect(2).IsRectEmpty());

    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(bar.GetSafeHwnd());
    for (int f = 0; f < 3; ++f)
        EXPECT_GT(DarkPixels(image, bar.GetFolderRect(f)), 10) << f;
    for (int i = 0; i < 2; ++i) {
        const CRect row = bar.GetItemRect(i);
        EXPECT_GT(LightPixels(image, CRect(row.left + 28, row.top, row.right, row.bottom)), 10) << i;
        // The icon placeholder's raised edge.
        EXPECT_EQ(image.At(row.left + 6, row.top + 4), GetSysColor(COLOR_BTNHIGHLIGHT)) << i;
    }
    // Below the last item only the folder face.
    const CRect after = bar.GetItemRect(1);
    EXPECT_EQ(LightPixels(image, CRect(0, after.bottom, 220, 270)), 0);
    EXPECT_EQ(image.At(100, 200), GetSysColor(COLOR_BTNSHADOW));
    bar.DestroyWindow();
    host.DestroyWindow();
}

} // namespace
