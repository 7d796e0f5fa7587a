/*
 * Shows a data set as a grid of columns, with a scroll bar it draws itself and one in-place box
 * for editing a cell. Row heights and m_topRow drive the geometry: painting, hit testing and
 * scrolling all derive their positions from them. Mouse and key input moves the focus cell or
 * opens an edit, and the parent hears of it through WM_NOTIFY. An edit runs from BeginEdit, which
 * the parent may refuse, to EndEdit, which writes to the data set and removes the box. Rows count
 * from 0 here and from 1 in the data set.
 */
#include "maker/ui/GridCtrl.h"

#include "maker/data/NDataModelDataSet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

namespace {

// The text box and the drop-down list share this id, as an edit creates only one of them.
constexpr UINT kInPlaceEditId = 1;
constexpr COLORREF kHeaderFace = RGB(236, 233, 216);
constexpr COLORREF kGridLine = RGB(192, 192, 192);
constexpr COLORREF kFocusRow = RGB(51, 153, 255);
constexpr COLORREF kReadOnlyCell = RGB(245, 245, 245);
constexpr int kMinimumThumb = 8;

} // namespace

BOOL CGridInPlaceEdit::PreTranslateMessage(MSG* msg)
{
    if (msg->message != WM_KEYDOWN)
        return FALSE;
    // Handled before the key is dispatched, so Enter and Tab finish the edit instead of reaching
    // the box. EndEdit destroys and frees this object, so nothing after the call may touch a
    // member.
    if (msg->wParam == VK_RETURN || msg->wParam == VK_TAB) {
        m_grid.EndEdit(true);
        return TRUE;
    }
    if (msg->wParam == VK_ESCAPE) {
        m_grid.EndEdit(false);
        return TRUE;
    }
    return FALSE;
}

void CGridInPlaceEdit::OnKillFocus(CWnd* newWnd)
{
    CEdit::OnKillFocus(newWnd);
    // Leaving the box takes what was typed, as a click elsewhere does in the maker's grid.
    if (m_grid.IsEditing())
        m_grid.EndEdit(true);
}

BOOL CGridInPlaceList::PreTranslateMessage(MSG* msg)
{
    // Escape closes the list without storing the choice. As with the text box, the object is gone
    // once EndEdit has run.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        m_grid.EndEdit(false);
        return TRUE;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        m_grid.EndEdit(true);
        return TRUE;
    }
    return FALSE;
}

void CGridInPlaceList::OnKillFocus(CWnd* newWnd)
{
    CComboBox::OnKillFocus(newWnd);
    // Losing the focus accepts the selected option. EndEdit itself turns away the call that its
    // own teardown can cause.
    if (m_grid.IsEditing())
        m_grid.EndEdit(true);
}

CGridCtrl::CGridCtrl() = default;

CGridCtrl::~CGridCtrl() = default;

BOOL CGridCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, L"", style, rect, parent, id);
}

void CGridCtrl::AddColumn(const CString& field, const CString& title, int width, bool editable)
{
    m_columns.push_back(Column{field, title, width, editable});
}

CString CGridCtrl::GetColumnField(int column) const
{
    return column >= 0 && column < GetColumnCount() ? m_columns[static_cast<size_t>(column)].field : CString();
}

// Field names compare without regard to case, and the first match wins; -1 when no column has the
// field.
int CGridCtrl::GetColumnIndex(const CString& field) const
{
    for (int i = 0; i < GetColumnCount(); ++i)
        if (m_columns[static_cast<size_t>(i)].field.CompareNoCase(field) == 0)
            return i;
    return -1;
}

void CGridCtrl::SetColumnWidth(int column, int width)
{
    // A negative width becomes 0. Such a column stays in the list and keeps its index, but takes
    // no room and cannot be hit.
    if (column >= 0 && column < GetColumnCount())
        m_columns[static_cast<size_t>(column)].width = std::max(width, 0);
    Redraw();
}

void CGridCtrl::SetColumnEditable(int column, bool editable)
{
    if (column >= 0 && column < GetColumnCount())
        m_columns[static_cast<size_t>(column)].editable = editable;
}

bool CGridCtrl::IsColumnEditable(int column) const
{
    return column >= 0 && column < GetColumnCount() && m_columns[static_cast<size_t>(column)].editable;
}

void CGridCtrl::SetColumnAlignment(int column, UINT alignment)
{
    if (column >= 0 && column < GetColumnCount())
        m_columns[static_cast<size_t>(column)].alignment = alignment;
    Redraw();
}

// Overriding code must return a positive height for rows past the end too: HitTest keeps adding
// heights until it passes the point, and GetVisibleRowCount asks for the row after the last.
int CGridCtrl::GetRowHeight(int) const
{
    return kRowHeight;
}

// False makes BeginEdit open a text box; true, with the options filled in, makes it open a
// drop-down list.
bool CGridCtrl::GetCellOptions(int, int, std::vector<CString>&) const
{
    return false;
}

// Builds the new columns aside and swaps them in only when the whole layout is good. Malformed
// XML, a column without a field or with a width of 0 or less, or a layout without columns returns
// FALSE and leaves the present columns alone.
BOOL CGridCtrl::LoadLayout(const CString& layout)
{
    pugi::xml_document document;
    const std::string text = layout.ToUtf8();
    if (!document.load_buffer(text.data(), text.size()))
        return FALSE;
    std::vector<Column> columns;
    for (pugi::xml_node column : document.child("Grid").children("Column")) {
        const CString field = CString::FromUtf8(column.attribute("Field").value());
        // A missing or non-numeric Width reads as 0 and so fails the check below.
        const int width = column.attribute("Width").as_int();
        if (field.IsEmpty() || width <= 0)
            return FALSE;
        columns.push_back(Column{field, CString::FromUtf8(column.attribute("Title").value()), width,
                                 column.attribute("Edit").as_bool()});
    }
    if (columns.empty())
        return FALSE;
    m_columns = std::move(columns);
    Redraw();
    return TRUE;
}

void CGridCtrl::SetDataSet(NDataModelDataSet* dataSet)
{
    // An open edit belongs to a row of the old set, so it is dropped before the pointer changes;
    // accepting it later would write into the new set.
    if (m_editing)
        EndEdit(false);
    // Painting and editing read through this pointer, so the set must stay valid until another
    // one, or null, replaces it. Null gives a grid with no rows.
    m_pDataSet = dataSet;
    m_focusRow = 0;
    m_focusColumn = 0;
    m_topRow = 0;
    Redraw();
}

int CGridCtrl::GetRowCount() const
{
    return m_pDataSet ? m_pDataSet->GetRowCount() : 0;
}

void CGridCtrl::Refresh()
{
    // The row count may have shrunk since the last paint, which would leave the top row beyond the
    // end.
    m_topRow = std::clamp(m_topRow, 0, GetMaxTopRow());
    Redraw();
}

void CGridCtrl::SetTopRow(int row)
{
    const int top = std::clamp(row, 0, GetMaxTopRow());
    // Returning early spares a repaint for each mouse move of a thumb drag that stays on the same
    // row.
    if (top == m_topRow)
        return;
    m_topRow = top;
    Redraw();
}

// Walks back from the last row while whole rows still fit under the header. With 12 rows of 20
// pixels and a room of 100, five fit and the result is 7. A result of 0 means no scrolling is
// needed, which also hides the bar.
int CGridCtrl::GetMaxTopRow() const
{
    const int rows = GetRowCount();
    if (!m_hWnd)
        return std::max(rows - 1, 0);
    CRect client;
    GetClientRect(&client);
    const int room = client.bottom - kHeaderHeight;
    int top = rows;
    for (int used = 0; top > 0 && used + GetRowHeight(top - 1) <= room; --top)
        used += GetRowHeight(top - 1);
    // If not even the last row fits, the walk stops at the row count; this keeps the last row as
    // the top one.
    return std::min(top, std::max(rows - 1, 0));
}

CRect CGridCtrl::GetScrollBarRect() const
{
    if (!m_hWnd || GetMaxTopRow() == 0)
        return CRect();
    CRect client;
    GetClientRect(&client);
    const int width = std::min(static_cast<int>(::GetSystemMetrics(SM_CXVSCROLL)), client.Width());
    return CRect(client.right - width, client.top, client.right, client.bottom);
}

CRect CGridCtrl::ScrollTrackRect() const
{
    CRect track = GetScrollBarRect();
    // The arrow buttons are as high as the bar is wide, or half the bar when it is short.
    // ScrollRequestAt and DrawScrollBar use the same formula, and the three must agree or clicks
    // miss what is drawn.
    const int arrow = std::min(track.Width(), track.Height() / 2);
    track.DeflateRect(0, arrow);
    return track;
}

CRect CGridCtrl::GetScrollThumbRect() const
{
    const CRect track = ScrollTrackRect();
    const int maxTop = GetMaxTopRow();
    if (track.IsRectEmpty() || maxTop == 0)
        return CRect();
    const int rows = GetRowCount();
    // The thumb's share of the track is the share of rows on the last page, but not less than the
    // minimum. For 12 rows, a maximum top of 7 and a track of 200, it is 200 * 5 / 12 = 83 pixels.
    const int length =
        std::max(track.Height() * (rows - maxTop) / rows, std::min(kMinimumThumb, track.Height()));
    // The top row is scaled to the free travel, so the thumb touches the end of the track exactly
    // at the maximum top row. With a travel of 117, row 3 of 7 lies 50 pixels down.
    const int top = track.top + (track.Height() - length) * m_topRow / maxTop;
    return CRect(track.left, top, track.right, top + length);
}

// Returns the scroll code for the part of the bar under the point. A miss has to be -1, because
// SB_LINEUP is 0.
int CGridCtrl::ScrollRequestAt(const CPoint& point) const
{
    const CRect bar = GetScrollBarRect();
    if (bar.IsRectEmpty() || !bar.PtInRect(point))
        return -1;
    const int arrow = std::min(bar.Width(), bar.Height() / 2);
    const CRect thumb = GetScrollThumbRect();
    if (point.y < bar.top + arrow)
        return SB_LINEUP;
    if (point.y >= bar.bottom - arrow)
        return SB_LINEDOWN;
    if (point.y < thumb.top)
        return SB_PAGEUP;
    if (point.y >= thumb.bottom)
        return SB_PAGEDOWN;
    return SB_THUMBTRACK;
}

void CGridCtrl::SetFocusCell(int row, int column)
{
    m_focusRow = row;
    m_focusColumn = column;
    // A click below the last row can bring a row that does not exist; it becomes the focus cell
    // but must not scroll the grid.
    if (IsFocusRowValid())
        EnsureVisible(row);
    Redraw();
}

CString CGridCtrl::GetCellText(int row, int column) const
{
    if (!m_pDataSet || row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount())
        return CString();
    // The data set counts its rows from 1.
    return m_pDataSet->GetAsString(m_columns[static_cast<size_t>(column)].field, row + 1);
}

// Counts whole rows from the current top. With a window the answer is at least 1, so paging still
// moves when no full row fits.
int CGridCtrl::GetVisibleRowCount() const
{
    if (!m_hWnd)
        return 0;
    CRect client;
    GetClientRect(&client);
    int fitting = 0;
    for (int row = m_topRow, bottom = kHeaderHeight + GetRowHeight(row);
         row < GetRowCount() && bottom <= client.bottom; bottom += GetRowHeight(++row))
        ++fitting;
    return std::max(fitting, 1);
}

// Scrolls just far enough. With a top row of 2 and five rows visible, row 9 makes the top 5, so
// rows 5 to 9 show; a row above the top becomes the top itself.
void CGridCtrl::EnsureVisible(int row)
{
    const int visible = GetVisibleRowCount();
    if (row < m_topRow)
        m_topRow = row;
    else if (visible > 0 && row >= m_topRow + visible)
        m_topRow = row - visible + 1;
    m_topRow = std::max(m_topRow, 0);
}

CRect CGridCtrl::GetCellRect(int row, int column) const
{
    int left = 0;
    for (int i = 0; i < column && i < GetColumnCount(); ++i)
        left += m_columns[static_cast<size_t>(i)].width;
    const int width = column >= 0 && column < GetColumnCount() ? m_columns[static_cast<size_t>(column)].width : 0;
    int top = kHeaderHeight;
    // Only one of the two loops runs. A row above the top one gets its rectangle by subtracting
    // heights, so it ends up behind or above the header.
    for (int r = m_topRow; r < row; ++r)
        top += GetRowHeight(r);
    for (int r = row; r < m_topRow; ++r)
        top -= GetRowHeight(r);
    return CRect(left, top, left + width, top + GetRowHeight(row));
}

// The header, the scroll bar and the space right of the last column are misses. The space below
// the last row is not: row then runs past the row count, and callers that need a real row must
// check it.
bool CGridCtrl::HitTest(const CPoint& point, int& row, int& column) const
{
    const CRect bar = GetScrollBarRect();
    if (point.y < kHeaderHeight || point.x < 0 || (!bar.IsRectEmpty() && point.x >= bar.left))
        return false;
    row = m_topRow;
    int bottom = kHeaderHeight + GetRowHeight(row);
    while (point.y >= bottom)
        bottom += GetRowHeight(++row);
    int left = 0;
    for (int i = 0; i < GetColumnCount(); ++i) {
        const int right = left + m_columns[static_cast<size_t>(i)].width;
        if (point.x < right) {
            column = i;
            return true;
        }
        left = right;
    }
    return false;
}

// The send is synchronous and the record lives on this stack, so a receiver must not keep the
// pointer. Without a parent the result is 0.
LRESULT CGridCtrl::Notify(UINT code, int row, int column)
{
    CWnd* parent = GetParent();
    if (!parent)
        return 0;
    CGridNotify notify;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = code;
    notify.row = row;
    notify.column = column;
    return parent->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

bool CGridCtrl::BeginEdit(int row, int column)
{
    if (m_editing || !m_pDataSet || row < 0 || row >= GetRowCount() || !IsColumnEditable(column))
        return false;
    m_allowEdit = true;
    // The parent can refuse in two ways: by its result, or by m_allowEdit being false when the
    // notification returns. The flag is set again before each request, so one refusal does not
    // carry over.
    if (Notify(kBeginEdit, row, column) == kResultReject || !m_allowEdit)
        return false;
    m_focusRow = row;
    m_focusColumn = column;
    // Scrolling comes before GetCellRect, as the box is placed once, at the position the cell has
    // then.
    EnsureVisible(row);
    m_editRow = row;
    m_editColumn = column;
    m_editOriginal = GetCellText(row, column);
    CRect cell = GetCellRect(row, column);
    std::vector<CString> options;
    if (GetCellOptions(row, column, options)) {
        m_pList = std::make_unique<CGridInPlaceList>(*this);
        CRect dropped = cell;
        // The height given to a drop-down list at creation includes its opened part. Four options
        // add five row heights below the cell.
        dropped.bottom += static_cast<int>(options.size() + 1) * kRowHeight;
        if (!m_pList->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, dropped, this, kInPlaceEditId)) {
            m_pList.reset();
            return false;
        }
        for (const CString& option : options)
            m_pList->AddString(option);
        m_pList->SelectString(-1, m_editOriginal);
        // Set before the focus moves and the list drops, because EndEdit does nothing while this
        // is false.
        m_editing = true;
        m_pList->SetFocus();
        m_pList->ShowDropDown(TRUE);
        Redraw();
        return true;
    }
    m_pEdit = std::make_unique<CGridInPlaceEdit>(*this);
    if (!m_pEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, cell, this, kInPlaceEditId)) {
        m_pEdit.reset();
        return false;
    }
    m_editing = true;
    m_pEdit->SetWindowText(m_editOriginal);
    // Selects the whole text, so typing replaces the old value.
    m_pEdit->SetSel(0, -1);
    m_pEdit->SetFocus();
    Redraw();
    return true;
}

CString CGridCtrl::GetEditText() const
{
    CString text;
    if (m_pEdit && m_pEdit->GetSafeHwnd())
        m_pEdit->GetWindowText(text);
    if (m_pList && m_pList->GetSafeHwnd() && m_pList->GetCurSel() >= 0)
        m_pList->GetLBText(m_pList->GetCurSel(), text);
    return text;
}

void CGridCtrl::SetEditText(const CString& text)
{
    if (m_pEdit && m_pEdit->GetSafeHwnd())
        m_pEdit->SetWindowText(text);
    // A text that is not among the options clears the selection, and GetEditText then returns an
    // empty string.
    if (m_pList && m_pList->GetSafeHwnd())
        m_pList->SetCurSel(m_pList->FindStringExact(-1, text));
}

// Returns true only when the data set took the value. Cancelling, a refusal by the parent or a
// failed store all close the box too, and the typed text is lost.
bool CGridCtrl::EndEdit(bool accept)
{
    // The box loses the focus while it is taken down; that must not end the edit a second time.
    if (!m_editing || m_ending)
        return false;
    m_ending = true;
    bool taken = false;
    if (accept && Notify(kEndEdit, m_editRow, m_editColumn) != kResultReject) {
        taken = m_pDataSet && m_pDataSet->SetAsString(GetColumnField(m_editColumn), m_editRow + 1, GetEditText());
    }
    // Copied because the members are reset before the last notification, which still has to name
    // the cell.
    const int row = m_editRow;
    const int column = m_editColumn;
    m_editing = false;
    m_editRow = -1;
    m_editColumn = -1;
    if (m_pEdit) {
        m_pEdit->DestroyWindow();
        m_pEdit.reset();
    }
    if (m_pList) {
        m_pList->DestroyWindow();
        m_pList.reset();
    }
    m_ending = false;
    Redraw();
    // Sent last, when the box is gone and both flags are down, so the receiver sees the stored
    // value and may start another edit.
    if (taken)
        Notify(kAfterEdit, row, column);
    return taken;
}

void CGridCtrl::Redraw()
{
    if (m_hWnd)
        Invalidate();
}

BOOL CGridCtrl::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area itself; erasing first would only make the grid flicker.
    return TRUE;
}

BOOL CGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Picking an option finishes the edit at once. The m_pList test is needed because the text box
    // sends its commands under the same id.
    if (LOWORD(wParam) == kInPlaceEditId && m_pList && HIWORD(wParam) == CBN_SELENDOK) {
        EndEdit(true);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Setting the grid's window text during an edit fills the box and accepts it in one step; the
    // result tells whether the value was stored. Outside an edit the message gets its normal
    // handling.
    if (message == WM_SETTEXT && m_editing) {
        SetEditText(CString(reinterpret_cast<LPCWSTR>(lParam)));
        return EndEdit(true) ? TRUE : FALSE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CGridCtrl::DrawCellText(CDC& dc, int column, const CRect& cell, const CString& text, bool focused)
{
    dc.SetTextColor(focused ? RGB(255, 255, 255) : ::GetSysColor(COLOR_WINDOWTEXT));
    CRect area = cell;
    area.DeflateRect(3, 0);
    dc.DrawText(text, &area,
                DT_SINGLELINE | DT_VCENTER | m_columns[static_cast<size_t>(column)].alignment | DT_NOPREFIX |
                    DT_END_ELLIPSIS);
}

void CGridCtrl::DrawCell(CDC& dc, int row, int column, const CRect& cell, bool focused)
{
    // The focus colour wins over the read-only shade. Other editable cells are not filled and keep
    // the window colour laid down by OnPaint.
    if (focused)
        dc.FillSolidRect(&cell, kFocusRow);
    else if (!m_columns[static_cast<size_t>(column)].editable)
        dc.FillSolidRect(&cell, kReadOnlyCell);
    dc.MoveTo(cell.left, cell.bottom - 1);
    dc.LineTo(cell.right, cell.bottom - 1);
    dc.MoveTo(cell.right - 1, cell.top);
    dc.LineTo(cell.right - 1, cell.bottom);
    DrawCellText(dc, column, cell, GetCellText(row, column), focused);
}

void CGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
    CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    CPen line(PS_SOLID, 1, kGridLine);
    CPen* oldPen = dc.SelectObject(&line);

    int left = 0;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const Column& column = m_columns[static_cast<size_t>(c)];
        CRect header(left, 0, left + column.width, kHeaderHeight);
        dc.FillSolidRect(&header, kHeaderFace);
        dc.Draw3dRect(&header, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        CRect text = header;
        text.DeflateRect(3, 0);
        dc.DrawText(column.title, &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        left += column.width;
    }

    // Only the rows that fit are painted, so the cost does not grow with the data set.
    const int rows = GetRowCount();
    // Starts afresh with each paint and counts the rows drawn, including one cut off at the
    // bottom.
    m_paintedRows = 0;
    for (int row = m_topRow, top = kHeaderHeight; row < rows && top < client.bottom; top += GetRowHeight(row++)) {
        ++m_paintedRows;
        for (int c = 0; c < GetColumnCount(); ++c)
            DrawCell(dc, row, c, GetCellRect(row, c), row == m_focusRow);
    }
    // Drawn after the cells, so the bar covers columns that reach under it.
    DrawScrollBar(dc);
    // The old pen goes back before the local one is destroyed, since a pen still selected into a
    // device context cannot be deleted.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

void CGridCtrl::DrawScrollBar(CDC& dc)
{
    const CRect bar = GetScrollBarRect();
    if (bar.IsRectEmpty())
        return;
    dc.FillSolidRect(&bar, ::GetSysColor(COLOR_SCROLLBAR));
    const int arrow = std::min(bar.Width(), bar.Height() / 2);
    CRect up(bar.left, bar.top, bar.right, bar.top + arrow);
    CRect down(bar.left, bar.bottom - arrow, bar.right, bar.bottom);
    // An arrow is greyed when the grid cannot scroll further its way.
    dc.DrawFrameControl(&up, DFC_SCROLL, DFCS_SCROLLUP | (m_topRow == 0 ? DFCS_INACTIVE : 0));
    dc.DrawFrameControl(&down, DFC_SCROLL,
                        DFCS_SCROLLDOWN | (m_topRow >= GetMaxTopRow() ? DFCS_INACTIVE : 0));
    const CRect thumb = GetScrollThumbRect();
    dc.FillSolidRect(&thumb, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&thumb, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

void CGridCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    // The open edit is accepted before the point is examined, while its cell is still where the
    // box was placed.
    if (m_editing)
        EndEdit(true);
    const int request = ScrollRequestAt(point);
    if (request == SB_THUMBTRACK) {
        // Remembers how far below the thumb's top it was grabbed, so it does not jump under the
        // pointer. A value of 0 or more also marks a drag in progress, and the capture keeps the
        // moves coming when the pointer leaves the grid.
        m_thumbGrip = point.y - GetScrollThumbRect().top;
        SetCapture();
        return;
    }
    if (request >= 0) {
        OnVScroll(static_cast<UINT>(request), 0, nullptr);
        return;
    }
    SetFocus();
    int row = -1;
    int column = -1;
    if (!HitTest(point, row, column))
        return;
    // Carries the cell being left, and kSelChanged the one entered. The result is ignored, so the
    // parent cannot stop the move.
    Notify(kSelChanging, m_focusRow, m_focusColumn);
    SetFocusCell(row, column);
    Notify(kSelChanged, row, column);
    if (row < GetRowCount())
        Notify(NM_CLICK, row, column);
}

void CGridCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_thumbGrip < 0) {
        CWnd::OnLButtonUp(flags, point);
        return;
    }
    m_thumbGrip = -1;
    ::ReleaseCapture();
}

void CGridCtrl::OnMouseMove(UINT flags, CPoint point)
{
    if (m_thumbGrip < 0) {
        CWnd::OnMouseMove(flags, point);
        return;
    }
    const CRect track = ScrollTrackRect();
    const int travel = track.Height() - GetScrollThumbRect().Height();
    if (travel <= 0)
        return;
    // Keeps the thumb inside its travel when the pointer goes beyond either end.
    const int offset = std::clamp(static_cast<int>(point.y) - m_thumbGrip - track.top, 0, travel);
    // The inverse of the thumb placement, rounded to the nearest row by adding half the travel.
    // With a travel of 117 and a maximum top of 7, an offset of 50 gives (350 + 58) / 117 = 3;
    // plain division would give 2.
    SetTopRow((offset * GetMaxTopRow() + travel / 2) / travel);
}

void CGridCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    // A quick second press on the bar scrolls again.
    if (ScrollRequestAt(point) >= 0) {
        OnLButtonDown(flags, point);
        return;
    }
    int row = -1;
    int column = -1;
    if (!HitTest(point, row, column) || row >= GetRowCount())
        return;
    Notify(NM_DBLCLK, row, column);
    // The parent may have opened an edit of its own while handling the double click.
    if (!m_editing)
        BeginEdit(row, column);
}

void CGridCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    if (m_editing)
        EndEdit(true);
    int row = -1;
    int column = -1;
    if (HitTest(point, row, column))
        SetFocusCell(row, column);
    // Sent even when the click hits no cell; it then names the cell that already had the focus.
    // The move before it sends no selection notifications.
    Notify(kRightClick, m_focusRow, m_focusColumn);
}

BOOL CGridCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    // Only the sign of delta counts: three rows for each message, however far the wheel turned.
    SetTopRow(m_topRow + (delta > 0 ? -3 : 3));
    return TRUE;
}

void CGridCtrl::OnVScroll(UINT code, UINT pos, CScrollBar*)
{
    // The box does not move with the rows, so the edit is accepted before they scroll.
    if (m_editing)
        EndEdit(true);
    const int page = GetVisibleRowCount();
    switch (code) {
    case SB_LINEUP:
        SetTopRow(m_topRow - 1);
        break;
    case SB_LINEDOWN:
        SetTopRow(m_topRow + 1);
        break;
    case SB_PAGEUP:
        SetTopRow(m_topRow - page);
        break;
    case SB_PAGEDOWN:
        SetTopRow(m_topRow + page);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // For the thumb codes pos is the top row itself, not a pixel position.
        SetTopRow(static_cast<int>(pos));
        break;
    case SB_TOP:
        SetTopRow(0);
        break;
    case SB_BOTTOM:
        SetTopRow(GetMaxTopRow());
        break;
    default:
        break;
    }
}

void CGridCtrl::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    const int rows = GetRowCount();
    int row = m_focusRow;
    if (ch == VK_DOWN)
        row = std::min(row + 1, rows - 1);
    else if (ch == VK_UP)
        row = std::max(row - 1, 0);
    else if (ch == VK_F2 || ch == VK_RETURN) {
        BeginEdit(m_focusRow, m_focusColumn);
        return;
    } else {
        CWnd::OnKeyDown(ch, repeat, flags);
        return;
    }
    // At either end the clamped row equals the focus row and nothing is sent. In an empty grid
    // Down yields -1, which the second test stops.
    if (row != m_focusRow && row >= 0) {
        Notify(kSelChanging, m_focusRow, m_focusColumn);
        SetFocusCell(row, m_focusColumn);
        Notify(kSelChanged, row, m_focusColumn);
    }
}

void CGridCtrl::OnDestroy()
{
    // Cleared first, so a focus loss while the box is destroyed cannot store its text; an edit
    // still open is dropped here.
    m_editing = false;
    m_thumbGrip = -1;
    if (m_pEdit) {
        m_pEdit->DestroyWindow();
        m_pEdit.reset();
    }
    if (m_pList) {
        m_pList->DestroyWindow();
        m_pList.reset();
    }
    CWnd::OnDestroy();
}
