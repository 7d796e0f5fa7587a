// The tree grid with more rows than fit: its vertical scroll bar scrolls the rows, and a click then hits
// the row shown where it lands.

#include "maker/ui/TreeGridCtrlForDataSet.h"

#include "support/CaseName.h"

#include "maker/data/NDataModelDataSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

constexpr int kRows = 30;
constexpr int kFitting = 5;
constexpr int kWidth = 220;
constexpr int kHeight = CGridCtrl::kHeaderHeight + kFitting * CGridCtrl::kRowHeight;

// The grid's parent: keeps the row of the last click the grid told it of.
class GridParent : public CWnd
{
public:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        const auto* notify = reinterpret_cast<const CGridNotify*>(lParam);
        if (notify->hdr.code == NM_CLICK)
            clicked = notify->row;
        *result = 0;
        return TRUE;
    }
    int clicked = -1;
};

// Public, for the rows of the table below to work the grid.
class TreeGridScrollTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr,
                                      nullptr));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &m_parent, 329));
        m_rows.AddField(L"name", NDataModelDataSet::kFieldText);
        m_rows.AddField(L"level", NDataModelDataSet::kFieldInteger);
        for (int i = 1; i <= kRows; ++i) {
            CString name;
            name.Format(L"row %d", i);
            m_rows.SetAsString(L"name", m_rows.InsertRow(), name);
        }
        m_grid.AddColumn(L"name", L"名称", 150, false);
        m_grid.SetDataSet(&m_rows);
    }

    void Press(UINT down, UINT up, CPoint point)
    {
        m_grid.SendMessage(down, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        m_grid.SendMessage(up, 0, MAKELPARAM(point.x, point.y));
    }
    void Click(CPoint point) { Press(WM_LBUTTONDOWN, WM_LBUTTONUP, point); }
    // Takes the scroll bar's thumb and moves the pointer down or up to each height in turn, letting go
    // at the last.
    void DragThumb(std::initializer_list<int> heights)
    {
        const CPoint grip = m_grid.GetScrollThumbRect().CenterPoint();
        m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
        int last = grip.y;
        for (const int y : heights) {
            m_grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grip.x, y));
            last = y;
        }
        m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(grip.x, last));
    }
    CPoint BarPoint(int y) const { return CPoint(m_grid.GetScrollBarRect().CenterPoint().x, y); }

    GridParent m_parent;
    CTreeGridCtrlForDataSet m_grid;
    NDataModelDataSet m_rows;
};

struct ScrollCase
{
    const char* name;
    std::function<void(TreeGridScrollTest&)> scroll;
    int top;
};

const int kLastTop = kRows - kFitting;

class TreeGridScrollCaseTest : public TreeGridScrollTest, public ::testing::WithParamInterface<ScrollCase>
{
};

const ScrollCase kScrollCases[] = {
    {"down arrow", [](TreeGridScrollTest& t) { t.Click(t.BarPoint(kHeight - 2)); }, 1},
    {"down arrow twice and up arrow once",
     [](TreeGridScrollTest& t) {
         t.Click(t.BarPoint(kHeight - 2));
         t.Click(t.BarPoint(kHeight - 2));
         t.Click(t.BarPoint(1));
     },
     1},
    {"up arrow at the top", [](TreeGridScrollTest& t) { t.Click(t.BarPoint(1)); }, 0},
    {"track below the thumb",
     [](TreeGridScrollTest& t) { t.Click(t.BarPoint(t.m_grid.GetScrollThumbRect().bottom + 1)); }, kFitting},
    {"thumb dragged to the end", [](TreeGridScrollTest& t) { t.DragThumb({kHeight + 40}); }, kLastTop},
    {"thumb dragged to the end and back above the track",
     [](TreeGridScrollTest& t) {
         t.DragThumb({kHeight + 40, 0});
     },
     0},
    {"scroll message to the bottom",
     [](TreeGridScrollTest& t) { t.m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0); }, kLastTop},
    {"scroll message past the end",
     [](TreeGridScrollTest& t) { t.m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 99), 0); },
     kLastTop},
    {"scroll message a page down and a line up",
     [](TreeGridScrollTest& t) {
         t.m_grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
         t.m_grid.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
     },
     kFitting - 1},
    {"wheel down",
     [](TreeGridScrollTest& t) {
         t.m_grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
     },
     3},
};

TEST_P(TreeGridScrollCaseTest, AClickAfterTheScrollHitsTheRowShownThere)
{
    ASSERT_FALSE(m_grid.GetScrollBarRect().IsRectEmpty());
    GetParam().scroll(*this);
    EXPECT_EQ(GetParam().top, m_grid.GetTopRow());
    // The bar's own presses click no row.
    EXPECT_EQ(-1, m_parent.clicked);
    Click(CPoint(40, CGridCtrl::kHeaderHeight + CGridCtrl::kRowHeight + 5));
    EXPECT_EQ(GetParam().top + 1, m_parent.clicked);
    EXPECT_EQ(GetParam().top + 1, m_grid.GetFocusRow());
    // The thumb stays on the track and shows the share of the rows that fits.
    const CRect thumb = m_grid.GetScrollThumbRect();
    const CRect bar = m_grid.GetScrollBarRect();
    EXPECT_GE(thumb.top, bar.top + bar.Width());
    EXPECT_LE(thumb.bottom, bar.bottom - bar.Width());
    const double track = bar.Height() - 2 * bar.Width();
    EXPECT_NEAR(static_cast<double>(kFitting) / kRows, thumb.Height() / track, 1 / track);
}

INSTANTIATE_TEST_SUITE_P(Scrolls, TreeGridScrollCaseTest, ::testing::ValuesIn(kScrollCases),
                         mvtest::CaseName{});

TEST_F(TreeGridScrollTest, TheBarIsPaintedOverTheCellsAtTheRightEdgeOnlyWhileRowsDoNotFit)
{
    const CRect bar = m_grid.GetScrollBarRect();
    EXPECT_EQ(CRect(kWidth - ::GetSystemMetrics(SM_CXVSCROLL), 0, kWidth, kHeight), bar);
    m_grid.AddColumn(L"level", L"层", 100, false);
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(m_grid.GetSafeHwnd());
    const CPoint thumb = m_grid.GetScrollThumbRect().CenterPoint();
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), image.At(thumb.x, thumb.y));
    // A click on the bar over the second column is the bar's.
    Click(BarPoint(kHeight - 2));
    EXPECT_EQ(-1, m_parent.clicked);

    while (m_rows.GetRowCount() > kFitting)
        m_rows.DeleteRow(m_rows.GetRowCount());
    m_grid.Refresh();
    EXPECT_TRUE(m_grid.GetScrollBarRect().IsRectEmpty());
    EXPECT_EQ(0, m_grid.GetTopRow());
    Click(CPoint(bar.CenterPoint().x, CGridCtrl::kHeaderHeight + 5));
    EXPECT_EQ(0, m_parent.clicked);
}

TEST_F(TreeGridScrollTest, AnEditInProgressEndsWhenTheRowsScroll)
{
    m_grid.SetColumnEditable(0, true);
    ASSERT_TRUE(m_grid.BeginEdit(2, 0));
    m_grid.SetEditText(L"changed");
    m_grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_FALSE(m_grid.IsEditing());
    EXPECT_EQ(CString(L"changed"), m_rows.GetAsString(L"name", 3));
    EXPECT_EQ(1, m_grid.GetTopRow());
}

} // namespace
