// The component-type strip as the pointer uses it: rows hit and not hit, scrolling by its arrows, the
// highlight band of the clicked item, and the menu a holder opens when the pointer rests on it.

#include "DrawerFixture.h"

#include "arx/AcApDocManager.h"
#include "arx/ArxHost.h"
#include "win32/WinGdi.h"

#include <string>
#include <vector>

namespace {

// The strip under test is the real one inside the drawer, so a test goes through the folder bar
// first. Pointer input is given in the strip's client coordinates, the same ones GetItemRect
// answers in.
struct StripTest : DrawerTest
{
    // The strip's folder open with the sample's type 101 (框架柱): 15 rows, two of them separators. The
    // user works in the host: its drawing view has the focus.
    CDialog_DrawBar_ComType& OpenStrip()
    {
        CDialog_Drawer_Property& drawer = Drawer();
        CDialog_Drawer_Property::DocumentGetFocus();
        // Folder 1 has to be open before the pointer tests make sense, because the drawer starts
        // with folder 2 open and keeps the strip hidden until its own folder is chosen.
        drawer.GetOutBar().SetSelFolder(1);
        CDialog_DrawBar_ComType& strip = drawer.GetDrawBarComType();
        strip.LoadComTypeItems(101);
        return strip;
    }
    static CPoint RowCentre(const CDialog_DrawBar_ComType& strip, int index)
    {
        // Only the height is the row's middle. The x is a fixed 20 pixels from the left edge,
        // because a row's width changes with its name.
        const CRect row = strip.GetItemRect(index);
        return CPoint(row.left + 20, (row.top + row.bottom) / 2);
    }
    // The arrows shown are the ones the last paint drew, as on the screen.
    static void Paint(CWnd& window) { mvplatform::RenderWindowToImage(window.GetSafeHwnd()); }
    static void Click(CWnd& window, const CPoint& point, mvarx::PointerAction action = mvarx::PointerAction::Click)
    {
        mvarx::PointerInput(window.GetSafeHwnd(), POINT{point.x, point.y}, action);
    }
};

TEST_F(StripTest, RowsAreHitUnlessTheirImageIndexIsNegative)
{
    CDialog_DrawBar_ComType& strip = OpenStrip();
    ASSERT_EQ(strip.GetItems().size(), 15u);
    // Row 2 must be a separator for the cases below to mean anything; a negative image index is
    // what marks it.
    ASSERT_LT(strip.GetItems()[2].imageIndex, 0);
    struct Case
    {
        const char* what;
        CPoint point;
        int hit;
        int index;
    };
    // HitTest answers 1 for a row and -1 for nothing, and hands back the row's index. The
    // separator counts as nothing although it takes up a place: row 2 gives -1, while the row
    // after it still gives index 3, not 2.
    const Case cases[] = {
        {"first row", RowCentre(strip, 0), 1, 0},
        {"a separator", RowCentre(strip, 2), -1, -1},
        {"the row after it", RowCentre(strip, 3), 1, 3},
        {"the combos above the list", CPoint(20, 30), -1, -1},
        {"the gap between two rows", CPoint(20, strip.GetItemRect(0).bottom + 2), -1, -1},
    };
    for (const Case& c : cases) {
        // Starts at -1 for each case, so an index left over from the previous hit cannot pass for
        // this one.
        int index = -1;
        EXPECT_EQ(strip.HitTest(c.point, index), c.hit) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
    }
}

TEST_F(StripTest, TheArrowsScrollUntilTheLastRowIsInsideAndBackToTheFirst)
{
    CDialog_DrawBar_ComType& strip = OpenStrip();
    // At 300 pixels high the 15 rows do not fit, which the assertion on the last row confirms;
    // without that overflow there would be no down arrow to click.
    strip.MoveWindow(0, 44, 200, 300);
    Paint(strip);
    const int last = static_cast<int>(strip.GetItems().size()) - 1;
    ASSERT_GT(strip.GetItemRect(last).bottom, strip.GetItemArea().bottom);
    int clicks = 0;
    // The limit of 40 ends the loop even if the arrow never goes away. Each round paints first,
    // because the hit test knows the arrows by what the last paint drew, and 3 is its answer for
    // the down arrow.
    for (; clicks < 40; ++clicks) {
        Paint(strip);
        int index = -1;
        if (strip.HitTest(strip.GetDownArrowRect().CenterPoint(), index) != 3)
            break;
        Click(strip, strip.GetDownArrowRect().CenterPoint());
    }
    EXPECT_LE(strip.GetItemRect(last).bottom, strip.GetItemArea().bottom);
    EXPECT_GT(strip.GetFirstVisible(), 0);
    // One click moves the list by exactly one row, so the number of clicks equals the index of the
    // first visible row.
    EXPECT_EQ(clicks, strip.GetFirstVisible());
    for (int i = 0; i < 40 && strip.GetFirstVisible() > 0; ++i) {
        Paint(strip);
        Click(strip, strip.GetUpArrowRect().CenterPoint());
    }
    EXPECT_EQ(strip.GetFirstVisible(), 0);
    Paint(strip);
    int index = -1;
    EXPECT_NE(strip.HitTest(strip.GetUpArrowRect().CenterPoint(), index), 2) << "no up arrow at the top";
}

TEST_F(StripTest, AClickedRowGetsTheHighlightBandAndSendsItsCommand)
{
    // The clicked row's command goes to a document, so one must be open first.
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    CDialog_DrawBar_ComType& strip = OpenStrip();
    // Runs what is already queued, so that the text read after the click is not mixed with earlier
    // input.
    RunCommandLine();
    const CPoint centre = RowCentre(strip, 0);
    Click(strip, centre);
    EXPECT_EQ(strip.GetSelectedItem(), 0);
    const mvplatform::WindowImage picture = mvplatform::RenderWindowToImage(strip.GetSafeHwnd());
    const COLORREF band = CDialog_DrawBar_ComType::kHighlightBand;
    // Sampled one pixel from the strip's left edge, to show that the band reaches beyond the row's
    // icon and name. The same column at row 1 must not have the colour.
    EXPECT_EQ(picture.At(1, centre.y), band);
    EXPECT_NE(picture.At(1, RowCentre(strip, 1).y), band);
    EXPECT_NE(RunCommandLine().Find(L"VQ_GJ_WEIGHT"), -1);
}

TEST_F(StripTest, ThePointerRestingOnAHolderOpensItsMenu)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    CDialog_DrawBar_ComType& strip = OpenStrip();
    RunCommandLine();
    // The number is the menu entry to choose, counted from 1: entry 1 is 查看柱结果, whose command is
    // looked for at the end.
    Ui().ExpectMenu(1);
    Click(strip, RowCentre(strip, 6), mvarx::PointerAction::Move);
    PumpMessages();
    EXPECT_EQ(strip.GetHoverItem(), 6);
    ASSERT_FALSE(Ui().Seen().empty());
    EXPECT_EQ(Ui().Seen().back(), L"menu: [查看柱结果] [查看全部结果]");
    EXPECT_NE(RunCommandLine().Find(L"VQTRACECOMPONENTRESULT"), -1);
}

TEST_F(StripTest, AFolderMenuClosesWhenThePointerLeavesItsItem)
{
    CDialog_Drawer_Property& drawer = Drawer();
    CGfxOutBarCtrl& bar = drawer.GetOutBar();
    bar.SetSelFolder(0);
    CRect item = bar.GetItemRect(4);
    bar.ClientToScreen(&item);
    // The cursor itself must be over item 4 when the menu opens, since the menu stays only while
    // the pointer is on the item it belongs to.
    mvplatform::SetCursorPosition(item.CenterPoint());
    Ui().ExpectMenu(0);
    bar.ClickItem(4, true);
    // Hands the drawer a mouse move as the open menu would see it, in screen coordinates. The
    // result is true when the move closes the menu; dy shifts the point down from the item's
    // middle.
    auto moveTo = [&](int index, int dy) {
        CRect rect = bar.GetItemRect(index);
        bar.ClientToScreen(&rect);
        MSG move;
        move.message = WM_MOUSEMOVE;
        move.pt = POINT{rect.left + 30, rect.CenterPoint().y + dy};
        return drawer.OnPopupMenuMsgInput(move) != FALSE;
    };
    // Takes the message out of the queue, so each check sees only the cancel posted by the move
    // just before it.
    auto cancelPosted = [&] {
        MSG posted;
        return ::PeekMessage(&posted, drawer.GetSafeHwnd(), WM_CANCELMODE, WM_CANCELMODE, PM_REMOVE) != FALSE;
    };
    EXPECT_FALSE(moveTo(4, 0)) << "on its own item the menu stays";
    EXPECT_FALSE(cancelPosted());
    EXPECT_TRUE(moveTo(3, 0)) << "another item closes it";
    EXPECT_TRUE(cancelPosted());
    // Item 5 is the last of the folder's six, so 200 pixels below its middle there is no item at
    // all.
    EXPECT_TRUE(moveTo(5, 200)) << "below the items, on nothing";
    EXPECT_TRUE(cancelPosted());
}

TEST_F(StripTest, ThePointerFramesRowsOnlyWhileAWindowOfTheProcessHasTheFocus)
{
    CDialog_DrawBar_ComType& strip = OpenStrip();
    ::SetFocus(nullptr);
    Click(strip, RowCentre(strip, 0), mvarx::PointerAction::Move);
    EXPECT_EQ(strip.GetHoverItem(), -1) << "the user works in another application";
    strip.SetFocus();
    Click(strip, RowCentre(strip, 1), mvarx::PointerAction::Move);
    EXPECT_EQ(strip.GetHoverItem(), 1);
}

// The pixels of the down arrow's square as the strip paints it now.
std::vector<COLORREF> DownArrowPixels(CDialog_DrawBar_ComType& strip)
{
    const mvplatform::WindowImage picture = mvplatform::RenderWindowToImage(strip.GetSafeHwnd());
    const CRect arrow = strip.GetDownArrowRect();
    std::vector<COLORREF> pixels;
    // Row by row, so two pictures of the same square can be compared as plain vectors.
    for (int y = arrow.top; y < arrow.bottom; ++y)
        for (int x = arrow.left; x < arrow.right; ++x)
            pixels.push_back(picture.At(x, y));
    return pixels;
}

TEST_F(StripTest, AnArrowLooksPressedUntilItsButtonIsLetGoAnywhere)
{
    CDialog_DrawBar_ComType& strip = OpenStrip();
    strip.MoveWindow(0, 44, 200, 300);
    const std::vector<COLORREF> raised = DownArrowPixels(strip);
    const CPoint arrow = strip.GetDownArrowRect().CenterPoint();
    // Press and release are sent as separate messages, because the test looks at the state between
    // them.
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(arrow.x, arrow.y));
    EXPECT_TRUE(strip.IsDownArrowPressed());
    EXPECT_FALSE(strip.IsUpArrowPressed());
    EXPECT_EQ(strip.GetFirstVisible(), 1) << "one press scrolls one row";
    EXPECT_NE(DownArrowPixels(strip), raised);
    // The button goes up with the pointer outside the strip: the capture still brings it here.
    EXPECT_EQ(::GetCapture(), strip.GetSafeHwnd());
    strip.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-50, -50));
    EXPECT_FALSE(strip.IsDownArrowPressed());
    EXPECT_EQ(::GetCapture(), nullptr);
    // The list stays scrolled by one row, but the arrow's square looks as it did before the press.
    EXPECT_EQ(DownArrowPixels(strip), raised);

    // Pressed again, and this time the capture is lost without any button-up. Windows reports that
    // with WM_CAPTURECHANGED, which has to raise the arrow as well.
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(arrow.x, arrow.y));
    ::ReleaseCapture();
    EXPECT_FALSE(strip.IsDownArrowPressed()) << "another window took the capture";
}

// What the rows' rectangles are made of: the items, the icons and the folder bar's spacing.
std::vector<CRect> RowRects(const CDialog_DrawBar_ComType& strip)
{
    std::vector<CRect> rects;
    for (size_t i = 0; i < strip.GetItems().size(); ++i)
        rects.push_back(strip.GetItemRect(static_cast<int>(i)));
    return rects;
}

TEST_F(StripTest, RowsAreMeasuredAgainWhenTheItemsTheIconsOrTheSpacingChange)
{
    CDialog_DrawBar_ComType& strip = OpenStrip();
    const std::vector<CRect> columns = RowRects(strip);
    ASSERT_GE(columns.size(), 2u);
    // The gap is the same before a separator as between two ordinary rows.
    EXPECT_EQ(columns[1].top - columns[0].bottom, strip.GetItemRect(2).top - columns[1].bottom);

    strip.LoadComTypeItems(102);
    ASSERT_FALSE(strip.GetItems().empty());
    // Compares only as many rectangles as type 102 has rows, so that type must not have more rows
    // than 101.
    EXPECT_NE(RowRects(strip), std::vector<CRect>(columns.begin(), columns.begin() + strip.GetItems().size()))
        << "other names, other widths";

    strip.LoadComTypeItems(101);
    EXPECT_EQ(RowRects(strip), columns);
    CGfxOutBarCtrl& bar = Drawer().GetOutBar();
    // The spacing is a plain field of the folder bar and nobody tells the strip that it changed,
    // so rectangles measured earlier must not be reused.
    bar.ySmallIconSpacing += 6;
    EXPECT_EQ(strip.GetItemRect(1).top - strip.GetItemRect(0).bottom, columns[1].top - columns[0].bottom + 6);
    bar.ySmallIconSpacing -= 6;

    // Icons of 32 pixels in place of 16 make a row 32 high and 32 - 16 = 16 pixels wider.
    CImageList large;
    large.Create(32, 32, ILC_COLOR24 | ILC_MASK, 2, 1);
    strip.SetImageList(&large);
    EXPECT_EQ(strip.GetItemRect(0).Height(), 32);
    EXPECT_EQ(strip.GetItemRect(0).Width(), columns[0].Width() + 16);
    // The drawer's own list goes back in before the local one ends with the test.
    strip.SetImageList(&Drawer().GetSmallImgList());
    EXPECT_EQ(RowRects(strip), columns);
}

} // namespace
