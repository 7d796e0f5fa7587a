// The list view keeps rows with sub-items, pictures and states, and tells its parent of clicks as
// Windows does: the row and column hit, -1 beside every row; a click selects the row it hits.

#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Heard
{
    UINT code = 0;
    // Starts at -2 because -1 is a real answer, the one for a click beside every row; an unfilled
    // record cannot pass for it.
    int item = -2;
    int subItem = -2;
};

// The window procedure is a plain function and cannot see the fixture, so it reaches the running
// test's record through this pointer. It is set only between SetUp and TearDown; while null,
// nothing is recorded.
std::vector<Heard>* g_heard = nullptr;

LRESULT CALLBACK ParentProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && g_heard) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The code is checked before the cast: other notifications carry other structures behind
        // the same NMHDR.
        if (header->code == NM_CLICK || header->code == NM_DBLCLK || header->code == NM_RCLICK) {
            const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
            g_heard->push_back({header->code, activate->iItem, activate->iSubItem});
        }
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

class ListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSEX wc;
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = L"ListViewTestParent";
        RegisterClassEx(&wc);
        parent = CreateWindowEx(0, L"ListViewTestParent", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                nullptr, nullptr, nullptr);
        // For a child window the menu argument carries the control's id, here 321. Report style is
        // what shows the sub-items as columns.
        list = CreateWindowEx(0, WC_LISTVIEW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER,
                              10, 10, 300, 200, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(321)),
                              nullptr, nullptr);
        g_heard = &heard;
        LVCOLUMNW first;
        first.mask = LVCF_WIDTH | LVCF_TEXT;
        first.cx = 120;
        first.pszText = const_cast<LPWSTR>(L"名称");
        SendMessage(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&first));
        // Copies the width as well, so the columns cover x 0 to 119 and 120 to 239 of the 300 wide
        // list; the positions in the tests below count on this.
        LVCOLUMNW second = first;
        second.pszText = const_cast<LPWSTR>(L"路径");
        SendMessage(list, LVM_INSERTCOLUMNW, 1, reinterpret_cast<LPARAM>(&second));
    }
    void TearDown() override
    {
        // Cleared before the windows go, so nothing sent during their destruction is recorded.
        // Destroying the parent takes the list with it.
        g_heard = nullptr;
        DestroyWindow(parent);
    }

    // Returns the row the list really used, which can differ from `at`.
    int Insert(int at, const wchar_t* text)
    {
        LVITEMW item;
        item.mask = LVIF_TEXT;
        item.iItem = at;
        item.pszText = const_cast<LPWSTR>(text);
        return static_cast<int>(SendMessage(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    }
    // The row travels in wParam and the column in iSubItem. The buffer holds 63 characters and the
    // terminator, and starts zeroed, so a cell that yields nothing reads as "".
    std::wstring Text(int row, int column) const
    {
        wchar_t buffer[64] = {};
        LVITEMW item;
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = 64;
        SendMessage(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    RECT RowRect(int row) const
    {
        // The message reads from `left` which part is wanted, then overwrites the whole rectangle;
        // LVIR_BOUNDS asks for the entire row.
        RECT rect{LVIR_BOUNDS, 0, 0, 0};
        SendMessage(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    // Takes client coordinates of the list, not of the parent. SendMessage returns once the
    // message is handled, so a test can read `heard` right after.
    void Click(int x, int y)
    {
        SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessage(list, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    bool Selected(int row) const
    {
        return SendMessage(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
    }

    HWND parent = nullptr;
    HWND list = nullptr;
    std::vector<Heard> heard;
};

TEST_F(ListViewTest, RowsAreInsertedWhereAskedAndPastTheEndAtTheEnd)
{
    EXPECT_EQ(Insert(0, L"一层"), 0);
    // Row 5 is past the end of a one-row list, so the text lands at 1; the next insert at 1 then
    // pushes it on to 2.
    EXPECT_EQ(Insert(5, L"三层"), 1);
    EXPECT_EQ(Insert(1, L"二层"), 1);
    ASSERT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(Text(0, 0), L"一层");
    EXPECT_EQ(Text(1, 0), L"二层");
    EXPECT_EQ(Text(2, 0), L"三层");

    LVITEMW sub;
    sub.pszText = const_cast<LPWSTR>(L"D:\\工程");
    sub.iSubItem = 1;
    ASSERT_TRUE(SendMessage(list, LVM_SETITEMTEXTW, 2, reinterpret_cast<LPARAM>(&sub)));
    EXPECT_EQ(Text(2, 1), L"D:\\工程");
    // A sub-item that was never set reads as empty text.
    EXPECT_EQ(Text(1, 1), L"");
}

TEST_F(ListViewTest, AClickSelectsTheRowItHitsAndTellsTheParentRowAndColumn)
{
    Insert(0, L"甲");
    Insert(1, L"乙");
    const RECT second = RowRect(1);
    // 130 is 10 pixels past the first column's width of 120, so the click falls in column 1 of the
    // second row.
    Click(second.left + 130, (second.top + second.bottom) / 2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].code, NM_CLICK);
    EXPECT_EQ(heard[0].item, 1);
    EXPECT_EQ(heard[0].subItem, 1);
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(0));
    // Starting from -1 searches from the first row on; the same call gives -1 when no row is
    // selected.
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);

    // Beside every row: the parent hears row -1 and the selection is gone.
    Click(20, 190);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].item, -1);
    EXPECT_FALSE(Selected(1));
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), -1);
}

TEST_F(ListViewTest, PicturesAndDataStayWithTheirRow)
{
    Insert(0, L"甲");
    LVITEMW set;
    set.mask = LVIF_IMAGE | LVIF_PARAM;
    set.iItem = 0;
    set.iImage = 3;
    set.lParam = 77;
    ASSERT_TRUE(SendMessage(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&set)));
    // Inserting in front moves the first row from 0 to 1; picture 3 and value 77 have to be found
    // there.
    Insert(0, L"乙");
    LVITEMW get;
    get.mask = LVIF_IMAGE | LVIF_PARAM;
    get.iItem = 1;
    ASSERT_TRUE(SendMessage(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)));
    EXPECT_EQ(get.iImage, 3);
    EXPECT_EQ(get.lParam, 77);
    // The list has two rows, so asking for row 5 must fail.
    get.iItem = 5;
    EXPECT_FALSE(SendMessage(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)));
}

TEST_F(ListViewTest, ASelectedRowIsPaintedInTheHighlightAcrossTheRowWithFullRowSelection)
{
    Insert(0, L"甲");
    LVITEMW state;
    state.state = LVIS_SELECTED;
    // Only the bits named in the mask are changed.
    state.stateMask = LVIS_SELECTED;
    SendMessage(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    // Focus comes before painting, because a list view without it does not draw its selection in
    // the highlight colour.
    SetFocus(list);
    // A mask of 0 in wParam replaces all the extended styles; the later call names the one style
    // in the mask and so clears only that.
    SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(list);
    const RECT row = RowRect(0);
    // x = 200 lies in the empty second column, clear of the label, so the pixel shows the row's
    // background and not text.
    EXPECT_EQ(image.At(200, (row.top + row.bottom) / 2), GetSysColor(COLOR_HIGHLIGHT));
    SendMessage(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, 0);
    const mvplatform::WindowImage labelOnly = mvplatform::RenderWindowToImage(list);
    EXPECT_NE(labelOnly.At(200, (row.top + row.bottom) / 2), GetSysColor(COLOR_HIGHLIGHT));
}

} // namespace
