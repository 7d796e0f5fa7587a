// Docking: where the frame puts its bars and its pane, showing, hiding and floating bars.

#include "mfc/Afx.h"

#include <gtest/gtest.h>

namespace {

// Docks bars in a real frame window and compares the resulting rectangles, in the frame's client
// coordinates, with the room left for the pane. Panel reports whatever size it currently holds, so
// a test can steer the layout by changing that size and recalculating. The fixture creates an 800
// by 600 frame with docking enabled and later destroys it by window handle. Expected rectangles
// use the full 800 by 600 as client area. The toolbar test at the end builds its own frame and
// checks button positions as well.
class Panel : public CControlBar
{
public:
    Panel(int cx, int cy) : m_size(cx, cy) {}
    BOOL Make(CFrameWnd* frame, UINT id)
    {
        return CreateControlBar(frame, WS_CHILD | WS_VISIBLE | CBRS_LEFT, id,
                                CRect(0, 0, m_size.cx, m_size.cy));
    }
    // Ignores both arguments, so the panel asks for the same size whichever side it is docked on.
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override { return m_size; }

    CSize m_size;
};

// Goes through screen coordinates because a docked bar is placed inside a dock bar, not directly
// in the frame.
CRect ClientRectIn(CWnd& frame, CWnd& child)
{
    CRect rect;
    child.GetWindowRect(&rect);
    frame.ScreenToClient(&rect);
    return rect;
}

class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be on the heap, since the frame deletes itself.
        m_frame = new CMDIFrameWnd;
        ASSERT_TRUE(m_frame->Create(nullptr, L"AutoCAD", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        // Kept apart from m_frame because a test may destroy the frame; the pointer is then
        // dangling, while the handle can still be tested.
        m_frameWindow = m_frame->GetSafeHwnd();
        // Sets up the dock bars on the four sides, which DockControlBar needs.
        m_frame->EnableDocking(CBRS_ALIGN_ANY);
    }
    void TearDown() override
    {
        // The frame deletes itself with its window.
        if (IsWindow(m_frameWindow))
            ::DestroyWindow(m_frameWindow);
        // Handles messages still queued, so they do not carry over into the next test.
        mvplatform::PumpMessages();
    }
    CMDIFrameWnd* m_frame = nullptr;
    HWND m_frameWindow = nullptr;
};

// The left bar is docked first, yet the top one gets its 30 rows before it: the left column runs
// from 30 to 600, and the pane starts at 200,30. The top bar keeps its own width of 400.
TEST_F(FrameTest, DockBarsTakeTheSidesAndThePaneGetsTheRest)
{
    Panel left(200, 300);
    Panel top(400, 30);
    ASSERT_TRUE(left.Make(m_frame, 123));
    ASSERT_TRUE(top.Make(m_frame, 124));
    left.EnableDocking(CBRS_ALIGN_ANY);
    top.EnableDocking(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&left, AFX_IDW_DOCKBAR_LEFT);
    m_frame->DockControlBar(&top, AFX_IDW_DOCKBAR_TOP);
    m_frame->RecalcLayout();
    EXPECT_EQ(ClientRectIn(*m_frame, top), CRect(0, 0, 400, 30));
    // A panel alone in its column fills the side.
    EXPECT_EQ(ClientRectIn(*m_frame, left), CRect(0, 30, 200, 600));
    EXPECT_EQ(m_frame->GetPaneRect(), CRect(200, 30, 800, 600));
    CRect client;
    ::GetWindowRect(m_frame->m_hWndMDIClient, &client);
    m_frame->ScreenToClient(&client);
    EXPECT_EQ(client, CRect(200, 30, 800, 600));
    EXPECT_EQ(m_frame->GetControlBar(123), &left);
    EXPECT_TRUE(left.IsVertDocked());
    EXPECT_TRUE(top.IsHorzDocked());
}

TEST_F(FrameTest, ADockedPanelKeepsTheWidthItIsGivenAndAToolbarKeepsItsOwnSize)
{
    // A bar that wants the size it was made with, as the module's panels do.
    struct SizedPanel : CControlBar
    {
        BOOL Make(CFrameWnd* frame, UINT id)
        {
            return CreateControlBar(frame, WS_CHILD | WS_VISIBLE | CBRS_LEFT, id, CRect(0, 0, 100, 100));
        }
    } left;
    ASSERT_TRUE(left.Make(m_frame, 123));
    left.EnableDocking(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&left, AFX_IDW_DOCKBAR_LEFT);
    m_frame->RecalcLayout();
    // Changes only the size. The next layout has to keep the new width of 260 while stretching the
    // height from 100 to 600.
    left.SetWindowPos(nullptr, 0, 0, 260, 100, SWP_NOMOVE | SWP_NOZORDER);
    m_frame->RecalcLayout();
    EXPECT_EQ(ClientRectIn(*m_frame, left), CRect(0, 0, 260, 600));
    EXPECT_EQ(m_frame->GetPaneRect(), CRect(260, 0, 800, 600));

    CToolBar toolbar;
    mvplatform::RegisterToolBarResource(9261, mvplatform::ToolBarResource{16, 15, {1, 2}});
    ASSERT_TRUE(toolbar.CreateEx(m_frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    ASSERT_TRUE(toolbar.LoadToolBar(9261));
    toolbar.EnableDocking(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&toolbar, AFX_IDW_DOCKBAR_RIGHT);
    m_frame->RecalcLayout();
    // Unlike the panel, a toolbar alone at a side does not fill the column.
    EXPECT_LT(ClientRectIn(*m_frame, toolbar).Height(), 600);
}

TEST_F(FrameTest, BarsDockedWithARectangleShareARowInOrder)
{
    Panel first(100, 20);
    Panel second(150, 26);
    ASSERT_TRUE(first.Make(m_frame, 1));
    ASSERT_TRUE(second.Make(m_frame, 2));
    CRect frameRect;
    m_frame->GetWindowRect(&frameRect);
    m_frame->DockControlBar(&first, AFX_IDW_DOCKBAR_TOP);
    // Screen coordinates. The top, 5 below the frame's, falls within the first bar's 20 rows, so
    // the second bar joins that row instead of opening a new one.
    CRect at(frameRect.left + 500, frameRect.top + 5, frameRect.left + 650, frameRect.top + 31);
    m_frame->DockControlBar(&second, AFX_IDW_DOCKBAR_TOP, &at);
    m_frame->RecalcLayout();
    // The row is as high as its tallest bar, so the first grows from 20 to 26.
    EXPECT_EQ(ClientRectIn(*m_frame, first), CRect(0, 0, 100, 26));
    EXPECT_EQ(ClientRectIn(*m_frame, second), CRect(500, 0, 650, 26));
    EXPECT_EQ(m_frame->GetPaneRect().top, 26);
}

TEST_F(FrameTest, ABarWithNothingToShowTakesNoRoomAndKeepsNoSizeFromBefore)
{
    struct Case
    {
        UINT dockBar;
        CSize empty;
    } cases[] = {{AFX_IDW_DOCKBAR_TOP, CSize(800, 0)}, {AFX_IDW_DOCKBAR_LEFT, CSize(0, 0)}};
    for (const Case& c : cases) {
        Panel bar(100, 20);
        ASSERT_TRUE(bar.Make(m_frame, 125));
        bar.EnableDocking(CBRS_ALIGN_ANY);
        m_frame->DockControlBar(&bar, c.dockBar);
        m_frame->RecalcLayout();
        // Makes sure that the bar had room before, so the check after the change means something.
        EXPECT_FALSE(ClientRectIn(*m_frame, bar).IsRectEmpty());
        // The two cases differ in shape: one keeps a width of 800 with no height, the other has
        // neither.
        bar.m_size = c.empty;
        m_frame->RecalcLayout();
        EXPECT_TRUE(ClientRectIn(*m_frame, bar).IsRectEmpty()) << c.dockBar;
        EXPECT_EQ(m_frame->GetPaneRect(), CRect(0, 0, 800, 600)) << c.dockBar;
        // Clears the frame for the next case, which uses the same id again.
        bar.DestroyWindow();
        m_frame->RecalcLayout();
    }
}

TEST_F(FrameTest, AHiddenBarGivesItsRoomBackAndADelayedShowWaitsForIdle)
{
    Panel left(200, 300);
    ASSERT_TRUE(left.Make(m_frame, 123));
    m_frame->DockControlBar(&left, AFX_IDW_DOCKBAR_LEFT);
    // The last argument asks for a delay; with FALSE the bar is hidden and the pane widened at
    // once.
    m_frame->ShowControlBar(&left, FALSE, FALSE);
    EXPECT_FALSE(left.IsWindowVisible());
    EXPECT_EQ(m_frame->GetPaneRect().left, 0);
    m_frame->ShowControlBar(&left, TRUE, TRUE);
    // IsVisible already reports the pending state, while the window style and the layout stay as
    // they were until messages are pumped.
    EXPECT_TRUE(left.IsVisible());
    EXPECT_FALSE(left.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_frame->GetPaneRect().left, 0);
    mvplatform::PumpMessages();
    EXPECT_TRUE(left.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_frame->GetPaneRect().left, 200);
}

TEST_F(FrameTest, FloatingPutsTheBarInAMiniFrameAndDockingBringsItBack)
{
    Panel input(180, 90);
    ASSERT_TRUE(input.Make(m_frame, 1235));
    input.EnableDocking(CBRS_ALIGN_ANY);
    CRect at(300, 200, 480, 290);
    m_frame->DockControlBar(&input, AFX_IDW_DOCKBAR_FLOAT, &at);
    EXPECT_TRUE(input.IsFloating());
    CWnd* mini = input.GetParentFrame();
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(mini->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)));
    CRect rect;
    input.GetWindowRect(&rect);
    // The bar itself gets exactly the requested screen rectangle, so the mini frame's border lies
    // outside it.
    EXPECT_EQ(rect, CRect(300, 200, 480, 290));
    EXPECT_EQ(m_frame->GetPaneRect().left, 0);
    // The handle is taken now because docking the bar again destroys the mini frame, after which
    // mini must not be used.
    const HWND miniWindow = mini->GetSafeHwnd();
    m_frame->DockControlBar(&input, AFX_IDW_DOCKBAR_LEFT);
    EXPECT_FALSE(input.IsFloating());
    EXPECT_FALSE(IsWindow(miniWindow));
    EXPECT_EQ(m_frame->GetPaneRect().left, 180);
}

TEST_F(FrameTest, ClosingABarForgetsItAndDestroyingTheFrameFreesItsDockBars)
{
    auto* bar = new Panel(50, 50);
    // The bar deletes itself with its window, so it is on the heap and not touched after WM_CLOSE.
    bar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(bar->Make(m_frame, 77));
    m_frame->DockControlBar(bar, AFX_IDW_DOCKBAR_RIGHT);
    ::SendMessage(bar->GetSafeHwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(m_frame->GetControlBar(77), nullptr);
    m_frame->RecalcLayout();
    EXPECT_EQ(m_frame->GetPaneRect().right, 800);
    // TearDown then finds the handle no longer valid and skips its own destroy.
    EXPECT_TRUE(m_frame->DestroyWindow());
}

TEST(ToolBar, ButtonsComeFromTheRegisteredResourceAndLayOutInARow)
{
    mvplatform::RegisterToolBarResource(9260,
                                        mvplatform::ToolBarResource{16, 15, {100, 101, ID_SEPARATOR, 102}});
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(frame, TBSTYLE_FLAT, 0x50002834, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR));
    // An unregistered number fails and does not prevent the load that follows.
    EXPECT_FALSE(bar.LoadToolBar(9999));
    ASSERT_TRUE(bar.LoadToolBar(9260));
    bar.SetWindowText(L"偏移设置");
    EXPECT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.CommandToIndex(102), 3);
    CRect rect;
    bar.GetItemRect(1, &rect);
    // A button is its image plus 7 each way, 23 by 22. The first runs from 2 to 25, so the second
    // runs from 25 to 48.
    EXPECT_EQ(rect, CRect(25, 2, 48, 24));
    // For a separator the last argument is its width, not an image index.
    bar.SetButtonInfo(2, 0, TBBS_SEPARATOR, 120);
    bar.GetItemRect(3, &rect);
    // The separator starts at 48 and is 120 wide, so the button runs from 168 to 191.
    EXPECT_EQ(rect, CRect(168, 2, 191, 24));
    // The last button's right and bottom edges, 191 and 24, plus a margin of 2.
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE), CSize(193, 26));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(frame->GetPaneRect().top, 26);
    CString caption;
    bar.GetWindowText(caption);
    // Neither docking nor layout may lose the title set before.
    EXPECT_EQ(caption, CString(L"偏移设置"));
    frame->DestroyWindow();
}

} // namespace
