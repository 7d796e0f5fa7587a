// The list view ("SysListView32"): rows of texts with a small picture, shown as a report (one line a
// row, one column a sub-item), with selection and the click notifications of Windows' own.

#include "win32/CommCtrl.h"
#include "win32/UserInternal.h"
#include "win32/WinGdi.h"

#include <algorithm>

using namespace mvplatform::user;

namespace {

// One report column. Columns lie side by side in vector order, so a column's position is never
// stored but summed from the widths before it.
struct ListViewColumn
{
    int format = LVCFMT_LEFT;
    int width = 0;
    std::wstring text;
};

struct ListViewRow
{
    std::vector<std::wstring> texts; // the item's, then its sub-items'
    // Index into the small image list; a negative value draws no picture.
    int image = -1;
    LPARAM data = 0;
    // LVIS_ bits. Once the row is in the list they change through SetRowState, which tells the
    // parent.
    UINT state = 0;
};

struct ListViewState : ControlState
{
    std::vector<ListViewColumn> columns;
    std::vector<ListViewRow> rows;
    // Handed in by LVM_SETIMAGELIST and given back when replaced; nothing here destroys it.
    HIMAGELIST smallImages = nullptr;
    HIMAGELIST normalImages = nullptr;
    DWORD extendedStyle = 0;
    // CLR_INVALID means the system's window colour, looked up at each paint; textColour works
    // alike.
    COLORREF background = CLR_INVALID;
    COLORREF textColour = CLR_INVALID;
    // Index of the first row shown. Painting, hit tests and row rectangles all count from it.
    int top = 0;
    // Set by a left press and taken back by the release, so a release whose press went elsewhere
    // sends no click.
    bool pressed = false;
};

ListViewState& StateOf(HWND hWnd)
{
    return ControlStateOf<ListViewState>(hWnd);
}

DWORD StyleOf(HWND hWnd)
{
    return static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_STYLE));
}

int Count(const ListViewState& state)
{
    return static_cast<int>(state.rows.size());
}

bool Valid(const ListViewState& state, int index)
{
    return index >= 0 && index < Count(state);
}

// Any of the three border styles gives the same one-pixel frame. Inside and PaintList both ask
// here, so the drawn frame and the room left for rows agree.
bool HasEdge(HWND hWnd)
{
    return (StyleOf(hWnd) & WS_BORDER) ||
           (GetWindowLong(hWnd, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
}

// The client area without the frame: a client of 200 by 100 with an edge gives 1, 1, 199, 99.
RECT Inside(HWND hWnd)
{
    RECT client;
    GetClientRect(hWnd, &client);
    if (HasEdge(hWnd))
        client = RECT{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    return client;
}

// Zero when no header is shown, so the row arithmetic can add it in every view.
int HeaderHeight(HWND hWnd)
{
    const DWORD style = StyleOf(hWnd);
    if ((style & LVS_TYPEMASK) != LVS_REPORT || (style & LVS_NOCOLUMNHEADER))
        return 0;
    return TextHeight(hWnd) + 6;
}

// Zero by zero without a list, so callers can add the size without testing for one.
SIZE SmallImageSize(const ListViewState& state)
{
    int cx = 0;
    int cy = 0;
    if (state.smallImages)
        ImageList_GetIconSize(state.smallImages, &cx, &cy);
    return SIZE{cx, cy};
}

// The same for all rows, which lets HitTest find a row by one division. The added 2 also keeps
// that divisor above zero. Text 13 high beside pictures 16 high gives rows of 18.
int RowHeight(HWND hWnd, const ListViewState& state)
{
    return std::max<int>(TextHeight(hWnd), SmallImageSize(state).cy) + 2;
}

// A column's left edge and width; outside a report view the one column spans the list.
int ColumnLeft(const ListViewState& state, int column)
{
    // Widths 50, 80 and 40 put column 2 at 130; a column past the end starts where the last one
    // stops.
    int left = 0;
    for (int i = 0; i < column && i < static_cast<int>(state.columns.size()); ++i)
        left += state.columns[static_cast<size_t>(i)].width;
    return left;
}

int ColumnWidth(HWND hWnd, const ListViewState& state, int column)
{
    // A report that has no columns yet is treated like the other views, so its rows still have a
    // width to be drawn and clicked in.
    if ((StyleOf(hWnd) & LVS_TYPEMASK) != LVS_REPORT || state.columns.empty()) {
        const RECT inside = Inside(hWnd);
        return column == 0 ? inside.right - inside.left : 0;
    }
    return column < static_cast<int>(state.columns.size()) ? state.columns[static_cast<size_t>(column)].width : 0;
}

// At least one, so the item's own text is handled even when no column was inserted.
int ColumnCount(const ListViewState& state)
{
    return std::max<int>(1, static_cast<int>(state.columns.size()));
}

RECT RowRect(HWND hWnd, const ListViewState& state, int index)
{
    const RECT inside = Inside(hWnd);
    const int height = RowHeight(hWnd, state);
    // With inside.top 1, a header of 19, rows of 18 and state.top 5, row 7 starts at 1 + 19 + 2 *
    // 18 = 56. Rows scrolled off the top get positions above the header; nothing is clipped here.
    const int top = inside.top + HeaderHeight(hWnd) + (index - state.top) * height;
    int width = 0;
    for (int c = 0; c < ColumnCount(state); ++c)
        width += ColumnWidth(hWnd, state, c);
    return RECT{inside.left, top, inside.left + width, top + height};
}

RECT CellRect(HWND hWnd, const ListViewState& state, int index, int column)
{
    RECT row = RowRect(hWnd, state, index);
    row.left += ColumnLeft(state, column);
    row.right = row.left + ColumnWidth(hWnd, state, column);
    return row;
}

int VisibleRows(HWND hWnd, const ListViewState& state)
{
    const RECT inside = Inside(hWnd);
    // Whole rows only: 181 pixels for rows of 18 count as 10. A list too low for even one row
    // still counts one, which keeps the scrolling arithmetic sensible.
    return std::max(1, (inside.bottom - inside.top - HeaderHeight(hWnd)) / RowHeight(hWnd, state));
}

// The row and column under a client point; row -1 off every row.
LVHITTESTINFO HitTest(HWND hWnd, const ListViewState& state, POINT point)
{
    LVHITTESTINFO hit;
    hit.pt = point;
    hit.flags = LVHT_NOWHERE;
    const RECT inside = Inside(hWnd);
    const int height = RowHeight(hWnd, state);
    const int y = point.y - inside.top - HeaderHeight(hWnd);
    // A point on the header has a negative y. It must be turned away before the division, which
    // rounds towards zero and would take it for the top row.
    if (y < 0 || point.x < inside.left || point.x >= inside.right || point.y >= inside.bottom)
        return hit;
    // With rows of 18 and state.top 5, a y of 40 gives 5 + 2 = 7.
    const int index = state.top + y / height;
    if (!Valid(state, index))
        return hit;
    // A point right of the last column falls in no cell and so misses the row, even at the row's
    // height.
    for (int c = 0; c < ColumnCount(state); ++c) {
        const RECT cell = CellRect(hWnd, state, index, c);
        if (point.x >= cell.left && point.x < cell.right) {
            hit.iItem = index;
            hit.iSubItem = c;
            // The 2 is the margin PaintList leaves before the picture; the two must change
            // together.
            const bool onIcon = c == 0 && point.x < cell.left + 2 + SmallImageSize(state).cx;
            hit.flags = onIcon ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
            return hit;
        }
    }
    return hit;
}

// Fills in the common header and sends WM_NOTIFY. The parent gets only the header's address and
// casts it back to the larger structure, so callers pass the hdr of a full NMLISTVIEW or
// NMITEMACTIVATE. SendMessage returns after the parent has handled it, so that structure may live
// on the caller's stack.
LRESULT Notify(HWND hWnd, NMHDR& header, UINT code)
{
    header.hwndFrom = hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hWnd));
    header.code = code;
    const HWND parent = GetParent(hWnd);
    if (!IsWindow(parent))
        return 0;
    return SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// Changes only the bits in mask: value 0 with mask LVIS_SELECTED deselects a row and leaves its
// focus bit alone. The index must be valid. When nothing changes, the list is neither redrawn nor
// the parent told.
void SetRowState(HWND hWnd, ListViewState& state, int index, UINT value, UINT mask)
{
    ListViewRow& row = state.rows[static_cast<size_t>(index)];
    const UINT old = row.state;
    row.state = (row.state & ~mask) | (value & mask);
    if (row.state == old)
        return;
    NMLISTVIEW change;
    change.iItem = index;
    change.uNewState = row.state;
    change.uOldState = old;
    change.uChanged = LVIF_STATE;
    change.lParam = row.data;
    InvalidateRect(hWnd, nullptr, TRUE);
    // Comes last because the parent's handler may send messages back that insert or delete rows,
    // after which the row reference could dangle.
    Notify(hWnd, change.hdr, LVN_ITEMCHANGED);
}

// A click on a row makes it the one selected row; a click beside every row clears the selection.
void SelectOnly(HWND hWnd, ListViewState& state, int index)
{
    // The other rows are cleared first, so the parent hears of the old selection going before the
    // new one arrives. A click on the row that is already the only selected one sends nothing.
    for (int i = 0; i < Count(state); ++i)
        if (i != index)
            SetRowState(hWnd, state, i, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // Tested after the loop, as the parent may have removed rows while being notified. A click
    // that hit no row also stops here.
    if (Valid(state, index))
        SetRowState(hWnd, state, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Tests the point anew, so a click is reported for the row under the release, not the one under
// the press. A click beside every row is reported too, with sub-item 0 and no row data.
void NotifyActivate(HWND hWnd, ListViewState& state, UINT code, LPARAM lParam)
{
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const LVHITTESTINFO hit = HitTest(hWnd, state, point);
    NMITEMACTIVATE activate;
    activate.iItem = hit.iItem;
    activate.iSubItem = hit.iItem >= 0 ? hit.iSubItem : 0;
    activate.ptAction = point;
    if (Valid(state, hit.iItem))
        activate.lParam = state.rows[static_cast<size_t>(hit.iItem)].data;
    Notify(hWnd, activate.hdr, code);
}

// Redraws the whole client area back to front: background, frame, header, then the rows in view.
// WM_ERASEBKGND relies on this covering everything.
void PaintList(HWND hWnd, HDC hdc)
{
    ListViewState& state = StateOf(hWnd);
    RECT client;
    GetClientRect(hWnd, &client);
    const COLORREF back = state.background == CLR_INVALID ? GetSysColor(COLOR_WINDOW) : state.background;
    const HBRUSH brush = CreateSolidBrush(back);
    FillRect(hdc, &client, brush);
    DeleteObject(brush);
    if (HasEdge(hWnd)) {
        const HBRUSH edge = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
        FrameRect(hdc, &client, edge);
        DeleteObject(edge);
    }
    // Put back at the end, so the control's font is not left selected in the context.
    const HGDIOBJ oldFont = SelectObject(hdc, FontOf(hWnd));
    SetBkMode(hdc, TRANSPARENT);
    const RECT inside = Inside(hWnd);
    const int header = HeaderHeight(hWnd);
    if (header > 0) {
        for (int c = 0; c < static_cast<int>(state.columns.size()); ++c) {
            RECT cell{inside.left + ColumnLeft(state, c), inside.top, 0, inside.top + header};
            cell.right = cell.left + state.columns[static_cast<size_t>(c)].width;
            const HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
            FillRect(hdc, &cell, face);
            DeleteObject(face);
            SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
            RECT label{cell.left + 4, cell.top, cell.right - 4, cell.bottom};
            const std::wstring& text = state.columns[static_cast<size_t>(c)].text;
            DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &label,
                     DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
    const bool fullRow = (state.extendedStyle & LVS_EX_FULLROWSELECT) != 0;
    // Also true without the focus when the style asks to show the selection at all times.
    // Otherwise the marks vanish while the focus is elsewhere, which is why both focus messages
    // redraw the list.
    const bool focused = GetFocus() == hWnd || (StyleOf(hWnd) & LVS_SHOWSELALWAYS);
    const SIZE image = SmallImageSize(state);
    const COLORREF text = state.textColour == CLR_INVALID ? GetSysColor(COLOR_WINDOWTEXT) : state.textColour;
    // One row more than fits whole, so a partly visible last row is drawn as well: with state.top
    // 5 and 10 whole rows, rows 5 to 15 are painted.
    const int last = std::min(Count(state), state.top + VisibleRows(hWnd, state) + 1);
    for (int i = std::max(state.top, 0); i < last; ++i) {
        const ListViewRow& row = state.rows[static_cast<size_t>(i)];
        const bool selected = (row.state & LVIS_SELECTED) && focused;
        for (int c = 0; c < ColumnCount(state); ++c) {
            RECT cell = CellRect(hWnd, state, i, c);
            // Cut to the inside, so that a partial row or a wide column does not paint over the
            // frame.
            cell.bottom = std::min(cell.bottom, inside.bottom);
            cell.right = std::min(cell.right, inside.right);
            if (cell.top >= inside.bottom || cell.left >= cell.right)
                continue;
            int x = cell.left + 2;
            if (c == 0 && state.smallImages) {
                if (row.image >= 0)
                    ImageList_Draw(state.smallImages, row.image, hdc, x, cell.top + (cell.bottom - cell.top - image.cy) / 2,
                                   ILD_TRANSPARENT);
                // The room is taken even for a row without a picture, so the texts line up.
                // LVM_GETITEMRECT counts the same 2 + picture + 2 for its label.
                x += image.cx + 2;
            }
            // A row holds only the texts set so far, so it can have fewer than there are columns;
            // the rest are blank.
            const std::wstring label = c < static_cast<int>(row.texts.size()) ? row.texts[static_cast<size_t>(c)] : L"";
            RECT area{x, cell.top, cell.right - 2, cell.bottom};
            if (selected && (fullRow || c == 0)) {
                // With full-row selection the mark fills each cell, but in the first column it
                // starts at the text and leaves the picture unmarked.
                RECT mark = fullRow ? RECT{c == 0 ? x - 1 : cell.left, cell.top, cell.right, cell.bottom} : area;
                if (!fullRow) {
                    SIZE extent{0, 0};
                    GetTextExtentPoint32(hdc, label.c_str(), static_cast<int>(label.size()), &extent);
                    // Otherwise the mark follows the text's width, up to the cell's edge: text 40
                    // wide at x 20 is marked from 19 to 62.
                    mark = RECT{x - 1, cell.top, std::min<int>(x + extent.cx + 2, cell.right), cell.bottom};
                }
                const HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
                FillRect(hdc, &mark, highlight);
                DeleteObject(highlight);
                SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                SetTextColor(hdc, text);
            }
            UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
            // The low two bits hold the alignment; other format flags would spoil the comparisons
            // below.
            const int columnFormat = c < static_cast<int>(state.columns.size())
                                         ? state.columns[static_cast<size_t>(c)].format & 0x3
                                         : LVCFMT_LEFT;
            // The first column is always left aligned, as Windows draws it.
            if (c > 0 && columnFormat == LVCFMT_CENTER)
                format |= DT_CENTER;
            else if (c > 0 && columnFormat == LVCFMT_RIGHT)
                format |= DT_RIGHT;
            DrawText(hdc, label.c_str(), static_cast<int>(label.size()), &area, format);
        }
    }
    SelectObject(hdc, oldFont);
}

// Building a wstring from a null pointer is undefined, so null becomes an empty text.
std::wstring TextOf(LPCWSTR text)
{
    return text ? std::wstring(text) : std::wstring();
}

LRESULT CopyItemText(const std::wstring& text, LVITEMW* item)
{
    if (!item || !item->pszText || item->cchTextMax <= 0)
        return 0;
    // Keeps one place for the terminating zero: "Report" into a buffer of 5 is stored as "Repo",
    // and 4 is returned.
    const size_t count = std::min<size_t>(text.size(), static_cast<size_t>(item->cchTextMax - 1));
    std::copy_n(text.begin(), count, item->pszText);
    item->pszText[count] = L'\0';
    return static_cast<LRESULT>(count);
}

// Applies the fields named in the mask. Only the text belongs to a sub-item; picture, data and
// state are the row's and are ignored when a sub-item above 0 is given.
BOOL SetItem(HWND hWnd, ListViewState& state, const LVITEMW& item)
{
    if (!Valid(state, item.iItem) || item.iSubItem < 0)
        return FALSE;
    ListViewRow& row = state.rows[static_cast<size_t>(item.iItem)];
    if (item.mask & LVIF_TEXT) {
        // Grows the row on demand: setting sub-item 3 of a row with one text leaves sub-items 1
        // and 2 blank.
        if (row.texts.size() <= static_cast<size_t>(item.iSubItem))
            row.texts.resize(static_cast<size_t>(item.iSubItem) + 1);
        row.texts[static_cast<size_t>(item.iSubItem)] = TextOf(item.pszText);
    }
    if (item.iSubItem == 0) {
        if (item.mask & LVIF_IMAGE)
            row.image = item.iImage;
        if (item.mask & LVIF_PARAM)
            row.data = item.lParam;
        // After the data, so the notification carries the new value, and after the last use of
        // row, as the parent may change the rows meanwhile.
        if (item.mask & LVIF_STATE)
            SetRowState(hWnd, state, item.iItem, item.state, item.stateMask);
    }
    InvalidateRect(hWnd, nullptr, TRUE);
    return TRUE;
}

int NextItem(const ListViewState& state, int start, UINT flags)
{
    // The start row itself is left out, so -1 begins at row 0 and passing each result back in
    // walks through all matches. When both flags are given a row must meet both; with neither, the
    // next row is returned.
    for (int i = start + 1; i < Count(state); ++i) {
        const UINT rowState = state.rows[static_cast<size_t>(i)].state;
        if ((flags & LVNI_SELECTED) && !(rowState & LVIS_SELECTED))
            continue;
        if ((flags & LVNI_FOCUSED) && !(rowState & LVIS_FOCUSED))
            continue;
        return i;
    }
    return -1;
}

} // namespace

namespace mvplatform::user {

LRESULT CALLBACK ListViewProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListViewState& state = StateOf(hWnd);
    // The row or column, for the messages that carry one in wParam. The step through the signed
    // type keeps -1 as -1, which LVM_GETNEXTITEM and LVM_SETITEMSTATE depend on.
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (const HDC hdc = BeginPaint(hWnd, &ps))
            PaintList(hWnd, hdc);
        EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Reports the background as erased, since PaintList fills it anyway; erasing here too
        // would flicker.
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hWnd, nullptr, TRUE);
        return DefWindowProc(hWnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        SetFocus(hWnd);
        const LVHITTESTINFO hit = HitTest(hWnd, state, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        SelectOnly(hWnd, state, hit.iItem);
        // A right press clears the flag, so it also calls off a left click still under way.
        state.pressed = message == WM_LBUTTONDOWN;
        if (message == WM_RBUTTONDOWN)
            NotifyActivate(hWnd, state, NM_RCLICK, lParam);
        return 0;
    }
    case WM_LBUTTONUP:
        if (state.pressed) {
            // Cleared before the parent is told, as its handler may run a message loop of its own.
            state.pressed = false;
            NotifyActivate(hWnd, state, NM_CLICK, lParam);
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        // The first release has already cleared pressed, so the release after a double click sends
        // no further NM_CLICK.
        NotifyActivate(hWnd, state, NM_DBLCLK, lParam);
        return 0;
    case WM_MOUSEWHEEL: {
        // Only the wheel's direction counts: each message moves three rows.
        const int delta = GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? -3 : 3;
        // With 25 rows and 10 visible the top stops at 15, so a step down from 14 gives 15, not
        // 17. A list that fits whole stays at 0.
        state.top = std::clamp(state.top + delta, 0, std::max(0, Count(state) - VisibleRows(hWnd, state)));
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    case LVM_SETBKCOLOR:
        state.background = static_cast<COLORREF>(lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case LVM_SETTEXTCOLOR:
        state.textColour = static_cast<COLORREF>(lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case LVM_SETTEXTBKCOLOR:
        // Accepted but not kept, as texts are drawn with a transparent background.
        return TRUE;
    case LVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(wParam == LVSIL_SMALL ? state.smallImages : state.normalImages);
    case LVM_SETIMAGELIST: {
        // Any kind other than LVSIL_SMALL shares the normal slot, which can be read back but is
        // not used for drawing.
        HIMAGELIST& slot = wParam == LVSIL_SMALL ? state.smallImages : state.normalImages;
        const HIMAGELIST old = slot;
        slot = reinterpret_cast<HIMAGELIST>(lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETITEMCOUNT:
        return Count(state);
    case LVM_DELETEITEM:
        if (!Valid(state, index))
            return FALSE;
        state.rows.erase(state.rows.begin() + index);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case LVM_DELETEALLITEMS:
        state.rows.clear();
        // Without this, rows inserted afterwards would begin above the visible part.
        state.top = 0;
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case LVM_GETNEXTITEM:
        return NextItem(state, index, static_cast<UINT>(LOWORD(lParam)));
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !Valid(state, index))
            return FALSE;
        // The caller names the wanted part in rect->left, so it must be read before the rectangle
        // is overwritten. Parts other than the label get the whole row.
        const LONG part = rect->left;
        *rect = RowRect(hWnd, state, index);
        if (part == LVIR_LABEL && state.smallImages)
            rect->left += 4 + SmallImageSize(state).cx;
        return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        const LVHITTESTINFO hit = HitTest(hWnd, state, info->pt);
        info->flags = hit.flags;
        info->iItem = hit.iItem;
        // Only LVM_SUBITEMHITTEST tells the column; the plain test gives 0.
        info->iSubItem = message == LVM_SUBITEMHITTEST ? hit.iSubItem : 0;
        return hit.iItem;
    }
    case LVM_ENSUREVISIBLE:
        if (!Valid(state, index))
            return FALSE;
        // Scrolls no further than needed and leaves a row already in view where it is. With 10
        // visible rows and the top at 0, row 12 moves the top to 12 - 10 + 1 = 3.
        if (index < state.top)
            state.top = index;
        else if (index >= state.top + VisibleRows(hWnd, state))
            state.top = index - VisibleRows(hWnd, state) + 1;
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case LVM_GETTOPINDEX:
        return state.top;
    case LVM_GETCOLUMNWIDTH:
        return ColumnWidth(hWnd, state, index);
    case LVM_SETCOLUMNWIDTH:
        if (index < 0 || index >= static_cast<int>(state.columns.size()))
            return FALSE;
        state.columns[static_cast<size_t>(index)].width = static_cast<int>(static_cast<short>(LOWORD(lParam)));
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case LVM_SETITEMSTATE: {
        const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
        if (!item)
            return FALSE;
        // Index -1 means every row. The loop asks for the count each time, because a notified
        // parent may delete rows.
        if (index == -1) {
            for (int i = 0; i < Count(state); ++i)
                SetRowState(hWnd, state, i, item->state, item->stateMask);
            return TRUE;
        }
        if (!Valid(state, index))
            return FALSE;
        SetRowState(hWnd, state, index, item->state, item->stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE:
        // Only the bits asked for; an invalid row gives 0, just like a row with none of them set.
        return Valid(state, index) ? static_cast<LRESULT>(state.rows[static_cast<size_t>(index)].state &
                                                          static_cast<UINT>(lParam))
                                   : 0;
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(state.rows.begin(), state.rows.end(),
                             [](const ListViewRow& row) { return (row.state & LVIS_SELECTED) != 0; });
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = state.extendedStyle;
        // A mask of 0 stands for all bits, so lParam then replaces the whole style; otherwise only
        // the masked bits change.
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : ~0u;
        state.extendedStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        InvalidateRect(hWnd, nullptr, TRUE);
        return static_cast<LRESULT>(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return static_cast<LRESULT>(state.extendedStyle);
    case LVM_GETITEMW: {
        auto* item = reinterpret_cast<LVITEMW*>(lParam);
        if (!item || !Valid(state, item->iItem))
            return FALSE;
        const ListViewRow& row = state.rows[static_cast<size_t>(item->iItem)];
        if (item->mask & LVIF_TEXT) {
            // Only the text depends on the sub-item, and one that was never set reads as empty;
            // the fields below come from the row.
            const size_t sub = static_cast<size_t>(std::max(item->iSubItem, 0));
            CopyItemText(sub < row.texts.size() ? row.texts[sub] : std::wstring(), item);
        }
        if (item->mask & LVIF_IMAGE)
            item->iImage = row.image;
        if (item->mask & LVIF_PARAM)
            item->lParam = row.data;
        if (item->mask & LVIF_STATE)
            item->state = row.state & item->stateMask;
        return TRUE;
    }
    case LVM_SETITEMW: {
        const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
        return item ? SetItem(hWnd, state, *item) : FALSE;
    }
    case LVM_INSERTITEMW: {
        const auto* item = reinterpret_cast<const LVITEMW*>(lParam);
        if (!item || item->iSubItem != 0)
            return -1;
        // An index past the end appends and a negative one goes to the front, so the caller should
        // use the returned index rather than the one it asked for.
        const int at = std::clamp(item->iItem, 0, Count(state));
        ListViewRow row;
        row.texts.push_back((item->mask & LVIF_TEXT) ? TextOf(item->pszText) : std::wstring());
        if (item->mask & LVIF_IMAGE)
            row.image = item->iImage;
        if (item->mask & LVIF_PARAM)
            row.data = item->lParam;
        // Written directly and not through SetRowState, so a row inserted as selected sends no
        // LVN_ITEMCHANGED.
        if (item->mask & LVIF_STATE)
            row.state = item->state & item->stateMask;
        state.rows.insert(state.rows.begin() + at, std::move(row));
        InvalidateRect(hWnd, nullptr, TRUE);
        return at;
    }
    case LVM_INSERTCOLUMNW: {
        const auto* column = reinterpret_cast<const LVCOLUMNW*>(lParam);
        if (!column || index < 0)
            return -1;
        // Past the end appends, as with rows, but a negative index has been refused above.
        const int at = std::min<int>(index, static_cast<int>(state.columns.size()));
        ListViewColumn made;
        if (column->mask & LVCF_FMT)
            made.format = column->fmt;
        if (column->mask & LVCF_WIDTH)
            made.width = column->cx;
        if (column->mask & LVCF_TEXT)
            made.text = TextOf(column->pszText);
        state.columns.insert(state.columns.begin() + at, std::move(made));
        InvalidateRect(hWnd, nullptr, TRUE);
        return at;
    }
    case LVM_GETITEMTEXTW: {
        auto* item = reinterpret_cast<LVITEMW*>(lParam);
        if (!item || !Valid(state, index))
            return 0;
        // The row comes from wParam; the structure gives only the sub-item and the buffer.
        const ListViewRow& row = state.rows[static_cast<size_t>(index)];
        const size_t sub = static_cast<size_t>(std::max(item->iSubItem, 0));
        return CopyItemText(sub < row.texts.size() ? row.texts[sub] : std::wstring(), item);
    }
    case LVM_SETITEMTEXTW: {
        const auto* given = reinterpret_cast<const LVITEMW*>(lParam);
        if (!given)
            return FALSE;
        // Works on a copy because the caller's structure is const. The row is taken from wParam
        // and the mask is forced to text, so whatever the caller left in those fields has no
        // effect.
        LVITEMW item = *given;
        item.iItem = index;
        item.mask = LVIF_TEXT;
        return SetItem(hWnd, state, item);
    }
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

} // namespace mvplatform::user
