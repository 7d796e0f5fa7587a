/*
 * Creates toolbars of each kind on a frame and checks their images, who updates their buttons and
 * how they are freed. The fixture's frame is the parent of the bars, while a separate window can
 * be given as the owner that answers update requests. Strips built by the toolbar resources serve
 * as the reference for the image counts and pixels. A bar that was created is freed by closing its
 * window, never by delete.
 */
#include "controls/OwnerToolBar.h"

#include "resources/ToolbarResources.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Answers the update requests of one enabled, one checked and one disabled command.
class Owner : public CWnd
{
public:
    // Ids in the order the bar asked for them.
    std::vector<UINT> asked;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override
    {
        if (code != CN_UPDATE_COMMAND_UI)
            return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
        asked.push_back(id);
        auto* cmdUI = static_cast<CCmdUI*>(extra);
        switch (id) {
        case 500:
            cmdUI->Enable(TRUE);
            return TRUE;
        case 501:
            cmdUI->SetCheck(1);
            return TRUE;
        case 502:
            cmdUI->Enable(FALSE);
            return TRUE;
        // FALSE tells the bar that nobody handled the id, which is the case for button 503.
        default:
            return FALSE;
        }
    }
};

// Counts the bars that were freed with their window.
int g_freed = 0;
class CountedBar : public COwnerToolBar
{
public:
    ~CountedBar() override { ++g_freed; }
};

class OwnerToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Allocated with new because a CFrameWnd deletes itself when its window is destroyed;
        // TearDown therefore only closes it.
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
        ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    }
    void TearDown() override
    {
        frame->DestroyWindow();
        owner.DestroyWindow();
    }
    // A bar of the kind with buttons 500..503 and a separator; freed with the frame.
    COwnerToolBar* MakeBar(int kind, CWnd* barOwner)
    {
        // Only a failed creation is deleted here. Once the window exists, closing it frees the
        // bar, and a delete would free it twice.
        auto* bar = new COwnerToolBar;
        if (!bar->CreateBar(kind, frame, barOwner, 0x50002834, AFX_IDW_TOOLBAR)) {
            delete bar;
            return nullptr;
        }
        // The separator takes index 2, so 502 is button 3 and 503 is button 4.
        const UINT ids[] = {500, 501, ID_SEPARATOR, 502, 503};
        bar->SetButtons(ids, 5);
        return bar;
    }

    CFrameWnd* frame = nullptr;
    Owner owner;
};

TEST_F(OwnerToolBarTest, EachKindLoadsItsStripCutIntoImages)
{
    struct Case
    {
        int kind;
        UINT bitmap;
        int initialCount;
        int images;
    } cases[] = {{0, 1110, 5, 5},   {1, 1111, 15, 15}, {2, 1112, 14, 14}, {3, 209, 10, 10}, {4, 208, 8, 8},
                 {5, 1113, 14, 14}, {6, 208, 14, 8},   {-1, 0, 0, 0},     {7, 0, 0, 0}};
    // Kind 6 borrows strip 208 with an initial count of 14 but ends with 8 images: the strip's
    // width decides, not the count. Kinds -1 and 7 have no strip, yet the bar is still created,
    // with no image list set.
    for (const Case& c : cases) {
        UINT bitmap = 0;
        int initialCount = 0;
        EXPECT_EQ(COwnerToolBar::GetStripOfType(c.kind, bitmap, initialCount), c.bitmap != 0) << c.kind;
        EXPECT_EQ(bitmap, c.bitmap) << c.kind;
        EXPECT_EQ(initialCount, c.initialCount) << c.kind;
        COwnerToolBar* bar = MakeBar(c.kind, &owner);
        ASSERT_NE(bar, nullptr) << c.kind;
        EXPECT_EQ(bar->GetImageList().GetImageCount(), c.images) << c.kind;
        EXPECT_EQ(reinterpret_cast<HIMAGELIST>(bar->SendMessage(TB_GETIMAGELIST, 0, 0)),
                  c.images ? bar->GetImageList().GetSafeHandle() : nullptr)
            << c.kind;
        bar->DestroyWindow();
    }
}

TEST_F(OwnerToolBarTest, StripImagesAreCutWhereEachButtonStarts)
{
    COwnerToolBar* bar = MakeBar(1, &owner);
    ASSERT_NE(bar, nullptr);
    CImageList& images = bar->GetImageList();
    ASSERT_EQ(images.GetImageCount(), GetToolbarStripCount(1111));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&dc, 16, 16);
    CBitmap* old = dc.SelectObject(&canvas);
    // Image i holds i + 1 dots in a 4 x 4 grid starting at (2, 2), three pixels apart.
    const COLORREF white = RGB(255, 255, 255);
    for (int i = 0; i < images.GetImageCount(); ++i) {
        // A colour that occurs in no strip, so a pixel the image failed to cover cannot pass for
        // the button face.
        dc.FillSolidRect(0, 0, 16, 16, RGB(1, 2, 3));
        images.Draw(&dc, i, CPoint(0, 0), ILD_NORMAL);
        for (int dot = 0; dot < 16; ++dot) {
            // Dots are numbered row by row: dot 5 is at column 1, row 1, pixel (5, 5).
            const int x = 2 + dot % 4 * 3, y = 2 + dot / 4 * 3;
            EXPECT_EQ(dc.GetPixel(x, y) != white, dot <= i) << "image " << i << " dot " << dot;
        }
        EXPECT_EQ(dc.GetPixel(0, 0), RGB(192, 192, 192)) << i;
    }
    dc.SelectObject(old);
    EXPECT_TRUE(BuildToolbarStrip(4711).empty());
}

TEST_F(OwnerToolBarTest, TheOwnerNotTheFrameUpdatesTheButtons)
{
    struct Case
    {
        const char* name;
        bool withOwner;
    } cases[] = {{"given owner", true}, {"parent as owner", false}};
    for (const Case& c : cases) {
        COwnerToolBar* bar = MakeBar(0, c.withOwner ? &owner : nullptr);
        ASSERT_NE(bar, nullptr) << c.name;
        EXPECT_EQ(bar->GetOwnerWnd(), c.withOwner ? static_cast<CWnd*>(&owner) : frame) << c.name;
        if (!c.withOwner) {
            bar->DestroyWindow();
            continue;
        }
        // Both buttons start in the opposite of a default state: 500 disabled, so the owner has
        // something to enable, and 503 checked, so a lost state would show.
        bar->SetButtonStyle(0, TBBS_DISABLED);
        bar->SetButtonStyle(4, TBBS_CHECKED);
        owner.asked.clear();
        // The TRUE in wParam asks for buttons without a handler to be disabled.
        bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        EXPECT_EQ(owner.asked, (std::vector<UINT>{500, 501, 502, 503}));
        EXPECT_FALSE(bar->GetButtonStyle(0) & TBBS_DISABLED);
        EXPECT_TRUE(bar->GetButtonStyle(1) & TBBS_CHECKED);
        EXPECT_TRUE(bar->GetButtonStyle(3) & TBBS_DISABLED);
        // Nobody answers for 503: it keeps its state although the frame asked to disable such buttons.
        EXPECT_FALSE(bar->GetButtonStyle(4) & TBBS_DISABLED);
        EXPECT_TRUE(bar->GetButtonStyle(4) & TBBS_CHECKED);
        bar->DestroyWindow();
    }
}

TEST_F(OwnerToolBarTest, ClosingTheBarsWindowFreesTheBar)
{
    // Reset here because the counter outlives each test.
    g_freed = 0;
    auto* bar = new CountedBar;
    ASSERT_TRUE(bar->CreateBar(3, frame, &owner, 0x50002834, AFX_IDW_TOOLBAR));
    bar->DestroyWindow();
    EXPECT_EQ(g_freed, 1);
}

} // namespace
