/*
 * Shows a section drawing above a small grid of its parameters and tells the parent window about
 * edits and double clicks. The parameters live in a data set owned here, which the grid displays,
 * and the drawing is a list of drawables in model coordinates with y upwards. ZoomAll measures
 * that list and Fit turns the extent into the scale and origin through which ToClient maps points
 * for painting. Setting drawables does not refit the view, so ZoomAll has to follow when their
 * extent changes. Grid notifications pass through OnNotify, which checks a value before it is
 * accepted.
 */
#include "maker/ui/VectorViewParm_SLParms.h"

#include "maker/data/NDataModelDataSet.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>

namespace {

constexpr COLORREF kBackground = RGB(0, 0, 0);
constexpr COLORREF kOutline = RGB(255, 255, 255);
constexpr COLORREF kDashed = RGB(255, 0, 0);
constexpr COLORREF kDimension = RGB(0, 255, 0);
constexpr COLORREF kText = RGB(255, 255, 0);
// Room round the drawing for the dimensions and their texts.
constexpr int kMargin = 8;
// Pixels between a dimension line and its label, and kept free beyond the label.
constexpr int kLabelGap = 4;
// Fit reserves this room beyond a label; DrawDimension does not use it.
constexpr int kLabelRoom = 2;

bool IsSize(const CString& text)
{
    const CString trimmed = CString(text).Trim();
    if (trimmed.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    const double value = std::wcstod(trimmed.GetString(), &end);
    // The whole text must be consumed, so "12abc" fails because parsing stops at "a". isfinite
    // turns down "inf" and "nan", and zero and negative numbers fail the last test.
    return end && *end == L'\0' && std::isfinite(value) && value > 0;
}

} // namespace

CVectorViewParm_SLParms::CVectorViewParm_SLParms() : m_pParms(std::make_unique<NDataModelDataSet>())
{
    // These two names tie the data set to the grid columns made in Create and to the data sets
    // exchanged with callers.
    m_pParms->AddField(L"parmname", NDataModelDataSet::kFieldText);
    m_pParms->AddField(L"parmvalue", NDataModelDataSet::kFieldText);
}

CVectorViewParm_SLParms::~CVectorViewParm_SLParms() = default;

BOOL CVectorViewParm_SLParms::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create(nullptr, L"", style, rect, parent, id))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    // The grid takes the bottom kParmRowsHeight pixels, the same strip that GetDrawingArea leaves
    // out; both must change together.
    m_ParmGrid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER,
                      CRect(0, std::max(client.bottom - kParmRowsHeight, 0), client.right, client.bottom), this,
                      kParmGridId);
    m_ParmGrid.AddColumn(L"parmname", L"参数", 60, false);
    // The value column takes the width the name column leaves, but at least 40 pixels: a client
    // 300 wide gives 240, one 80 wide gives 40. OnSize repeats this rule.
    m_ParmGrid.AddColumn(L"parmvalue", L"值", std::max(client.Width() - 60, 40), true);
    // The grid gets a plain pointer; ownership stays with m_pParms.
    m_ParmGrid.SetDataSet(m_pParms.get());
    return TRUE;
}

void CVectorViewParm_SLParms::Reset()
{
    // An open edit is ended before its row is deleted below.
    if (m_ParmGrid.IsEditing())
        m_ParmGrid.EndEdit(false);
    m_drawables.clear();
    m_vectorText.Empty();
    m_comType = 0;
    m_pParms->DeleteAllRows();
    m_ParmGrid.SetDataSet(m_pParms.get());
    if (m_hWnd)
        Invalidate();
}

void CVectorViewParm_SLParms::SetDrawables(std::vector<CVectorDrawable> drawables)
{
    // Scale and origin stay as they are, so the new drawables appear in the old view until ZoomAll
    // runs.
    m_drawables = std::move(drawables);
    if (m_hWnd)
        Invalidate();
}

CRect CVectorViewParm_SLParms::GetDrawingArea() const
{
    CRect client(0, 0, 0, 0);
    if (m_hWnd)
        GetClientRect(&client);
    // The bottom never rises above the top, so a window lower than the grid strip gives an empty
    // area, not a negative height.
    client.bottom = std::max(client.bottom - kParmRowsHeight, client.top);
    return client;
}

void CVectorViewParm_SLParms::ZoomAll()
{
    // The limits start inverted, so minX <= maxX holds below only if at least one drawable was
    // measured. lowest() is needed for the maxima because min() of a double is the smallest
    // positive value.
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    for (const CVectorDrawable& d : m_drawables) {
        if (d.kind == CVectorDrawable::Kind::Text)
            continue;
        minX = std::min({minX, d.x1, d.x2});
        maxX = std::max({maxX, d.x1, d.x2});
        minY = std::min({minY, d.y1, d.y2});
        maxY = std::max({maxY, d.y1, d.y2});
    }
    // These defaults stand when there is nothing to measure or when Fit finds no room.
    m_scale = 1.0;
    m_originX = m_originY = 0.0;
    if (minX <= maxX)
        Fit(minX, minY, maxX, maxY);
    if (m_hWnd)
        Invalidate();
}

void CVectorViewParm_SLParms::Fit(double minX, double minY, double maxX, double maxY)
{
    const CRect area = GetDrawingArea();
    // At least one unit each way keeps the divisions below from dividing by zero, for instance for
    // a single vertical line, whose width is 0.
    const double width = std::max(maxX - minX, 1.0);
    const double height = std::max(maxY - minY, 1.0);
    // Dimensions stand off the outline with their labels on one side; that side keeps room for both,
    // and a label wider than the drawing it measures needs room on either side of it too.
    CRect margins(kMargin, kMargin, kMargin, kMargin);
    // The section's name is written in the top left corner, above the drawing.
    if (!m_vectorText.IsEmpty())
        margins.top += GetLabelExtent(m_vectorText).cy;
    for (const CVectorDrawable& d : m_drawables)
        if (d.kind == CVectorDrawable::Kind::Dimension) {
            const CSize extent = GetLabelExtent(d.text);
            const double dx = d.x2 - d.x1;
            const double dy = d.y2 - d.y1;
            if (std::abs(dx) < std::abs(dy)) {
                // The sign tells on which side DrawDimension puts the line. From (0,0) to (0,100)
                // with offset 20, dy * offset is positive, so the label stands on the right; 30
                // pixels wide, it needs 20 + 4 + 30 + 2 = 56 pixels there.
                LONG& side = dy * d.offset >= 0 ? margins.right : margins.left;
                side = std::max<LONG>(side, std::abs(d.offset) + kLabelGap + extent.cx + kLabelRoom);
            } else {
                LONG& side = dx * d.offset >= 0 ? margins.bottom : margins.top;
                side = std::max<LONG>(side, std::abs(d.offset) + kLabelGap / 2 + extent.cy + kLabelRoom);
            }
        }
    // Label positions depend on the scale, and the scale on the margins, so both are worked out
    // again when a label sticks out sideways. Three passes bound the loop.
    for (int pass = 0; pass < 3; ++pass) {
        const int roomX = area.Width() - margins.left - margins.right;
        const int roomY = area.Height() - margins.top - margins.bottom;
        if (roomX <= 0 || roomY <= 0)
            break;
        // The tighter direction decides. A room of 300 by 200 for a drawing of 100 by 50 gives
        // min(3, 4) = 3, and the 50 pixels left over in height are split evenly above and below.
        m_scale = std::min(roomX / width, roomY / height);
        // Centred in the room the margins leave.
        m_originX = minX - (margins.left + (roomX - width * m_scale) / 2.0) / m_scale;
        // The origin is the model point at the top left corner of the area. For y it lies above
        // maxY, since model y grows upwards.
        m_originY = maxY + (margins.top + (roomY - height * m_scale) / 2.0) / m_scale;
        bool grown = false;
        for (const CVectorDrawable& d : m_drawables) {
            if (d.kind != CVectorDrawable::Kind::Dimension)
                continue;
            // This goes through ToClient, so the scale and origin of this pass must already be
            // set.
            const CRect label = GetDimensionTextRect(d, GetLabelExtent(d.text));
            // Positive when the label starts too far left: with area.left 0 and label.left -6 it
            // is 0 + 2 + 6 = 8, and the left margin grows by 8.
            const LONG left = area.left + kLabelRoom - label.left;
            const LONG right = label.right + kLabelRoom - area.right;
            if (left > 0 || right > 0) {
                margins.left += std::max<LONG>(left, 0);
                margins.right += std::max<LONG>(right, 0);
                grown = true;
            }
        }
        if (!grown)
            break;
    }
}

CPoint CVectorViewParm_SLParms::ToClient(double x, double y) const
{
    const CRect area = GetDrawingArea();
    // y is subtracted from the origin to turn the axis round. With origin (0, 100) and scale 2,
    // the point (10, 90) lands 20 pixels right of and 20 below the area's corner.
    return CPoint(area.left + static_cast<int>(std::lround((x - m_originX) * m_scale)),
                  area.top + static_cast<int>(std::lround((m_originY - y) * m_scale)));
}

void CVectorViewParm_SLParms::Parms_SetEnableEditParm(bool enable)
{
    // The flag is kept besides the column setting because OnNotify tests it when an edit begins.
    m_editEnabled = enable;
    m_ParmGrid.SetColumnEditable(1, enable);
}

void CVectorViewParm_SLParms::Parms_SetParmValue_DataSet_GraphSL(const NDataModelDataSet& parms)
{
    // Replaces the rows completely. Values are copied as they come, without the IsSize test that
    // single changes go through.
    m_pParms->DeleteAllRows();
    for (int row = 1; row <= parms.GetRowCount(); ++row) {
        const int at = m_pParms->InsertRow();
        m_pParms->SetAsString(L"parmname", at, parms.GetAsString(L"parmname", row));
        m_pParms->SetAsString(L"parmvalue", at, parms.GetAsString(L"parmvalue", row));
    }
    m_ParmGrid.SetDataSet(m_pParms.get());
}

void CVectorViewParm_SLParms::Parms_GetParmValue_DataSet(NDataModelDataSet& parms) const
{
    for (int row = 1; row <= m_pParms->GetRowCount(); ++row) {
        const CString name = m_pParms->GetAsString(L"parmname", row);
        // Merges by name: a known parameter gets the new value, an unknown one is appended, and
        // rows of other names stay. With H = 200 and B = 300 here, a target holding H = 100 and X
        // = 5 ends with H = 200, X = 5 and B = 300.
        int at = parms.FindString(L"parmname", name);
        if (at < 0) {
            at = parms.InsertRow();
            parms.SetAsString(L"parmname", at, name);
        }
        parms.SetAsString(L"parmvalue", at, m_pParms->GetAsString(L"parmvalue", row));
    }
}

int CVectorViewParm_SLParms::GetParmCount() const
{
    return m_pParms->GetRowCount();
}

CString CVectorViewParm_SLParms::GetParmValue(const CString& name) const
{
    const int row = m_pParms->FindString(L"parmname", name);
    // An unknown name and an empty value both give an empty text.
    return row < 0 ? CString() : m_pParms->GetAsString(L"parmvalue", row);
}

bool CVectorViewParm_SLParms::Parms_SetParmValue(const CString& name, const CString& value)
{
    const int row = m_pParms->FindString(L"parmname", name);
    // Refuses unknown names and anything that is not a positive number, leaving the row alone.
    // Success does not call Notify, so the caller is the one who knows of the change.
    if (row < 0 || !IsSize(value))
        return false;
    m_pParms->SetAsString(L"parmvalue", row, CString(value).Trim());
    m_ParmGrid.Refresh();
    return true;
}

void CVectorViewParm_SLParms::Notify(UINT code, const CString& parmName, const CString& oldValue)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    CVectorViewNotify notify;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = code;
    notify.parmName = parmName;
    notify.oldValue = oldValue;
    // SendMessage returns only after the parent has handled the message, so the local structure
    // lives long enough. A receiver must copy what it wants to keep.
    parent->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

BOOL CVectorViewParm_SLParms::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* notify = reinterpret_cast<const CGridNotify*>(lParam);
    // Messages from other windows go to the base class; those of the grid end here.
    if (!notify || notify->hdr.hwndFrom != m_ParmGrid.GetSafeHwnd())
        return CWnd::OnNotify(wParam, lParam, result);
    switch (notify->hdr.code) {
    case CGridCtrl::kBeginEdit:
        if (!m_editEnabled)
            *result = CGridCtrl::kResultReject;
        else
            m_editOld = m_ParmGrid.GetCellText(notify->row, notify->column);
        break;
    case CGridCtrl::kEndEdit:
        // A section size is a positive number; anything else keeps the old value.
        if (!IsSize(m_ParmGrid.GetEditText()))
            *result = CGridCtrl::kResultReject;
        else
            m_ParmGrid.SetEditText(CString(m_ParmGrid.GetEditText()).Trim());
        break;
    case CGridCtrl::kAfterEdit:
        Notify(kParmChanged, m_ParmGrid.GetCellText(notify->row, 0), m_editOld);
        break;
    default:
        break;
    }
    return TRUE;
}

void CVectorViewParm_SLParms::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // A size message can arrive during creation, before the grid exists.
    if (::IsWindow(m_ParmGrid.GetSafeHwnd())) {
        m_ParmGrid.MoveWindow(0, std::max(cy - kParmRowsHeight, 0), cx, std::min(kParmRowsHeight, cy));
        m_ParmGrid.SetColumnWidth(1, std::max(cx - 60, 40));
    }
    // The drawing area has changed, so scale and origin are worked out afresh.
    ZoomAll();
}

void CVectorViewParm_SLParms::OnLButtonDblClk(UINT flags, CPoint point)
{
    // Double clicks outside the drawing area are ignored; the parent gets no parameter name with
    // this code.
    if (GetDrawingArea().PtInRect(point))
        Notify(kChooseVector, CString(), CString());
}

BOOL CVectorViewParm_SLParms::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVectorViewParm_SLParms::DrawDimension(CDC& dc, const CVectorDrawable& d) const
{
    const CPoint a = ToClient(d.x1, d.y1);
    const CPoint b = ToClient(d.x2, d.y2);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Ends that fall on the same pixel give no direction, and the normal below would divide by
    // zero.
    if (length < 1)
        return;
    // The normal to the measured line, in pixels, to the side the offset gives.
    const double nx = -(b.y - a.y) / length * d.offset;
    // For a from (0,100) up to b at (0,0) in pixels and offset 20, nx is 20 and ny is 0, so the
    // line stands 20 pixels to the right. A negative offset puts it on the left.
    const double ny = (b.x - a.x) / length * d.offset;
    const CPoint da(a.x + static_cast<int>(nx), a.y + static_cast<int>(ny));
    const CPoint db(b.x + static_cast<int>(nx), b.y + static_cast<int>(ny));
    dc.MoveTo(a);
    // The extension line runs up to 3 pixels past the dimension line, in the direction of the
    // normal.
    dc.LineTo(da.x + static_cast<int>(nx > 0 ? 3 : nx < 0 ? -3 : 0), da.y + static_cast<int>(ny > 0 ? 3 : ny < 0 ? -3 : 0));
    dc.MoveTo(b);
    dc.LineTo(db.x + static_cast<int>(nx > 0 ? 3 : nx < 0 ? -3 : 0), db.y + static_cast<int>(ny > 0 ? 3 : ny < 0 ? -3 : 0));
    dc.MoveTo(da);
    dc.LineTo(db);
    // Ticks across both ends, as building drawings mark dimensions.
    for (const CPoint& end : {da, db}) {
        dc.MoveTo(end.x - 3, end.y + 3);
        // LineTo leaves out its end point, so ending at +4, -4 draws up to +3, -3 and keeps the
        // tick even about the end.
        dc.LineTo(end.x + 4, end.y - 4);
    }
    const CRect label = GetDimensionTextRect(d, dc.GetTextExtent(d.text));
    dc.TextOut(label.left, label.top, d.text);
}

CRect CVectorViewParm_SLParms::GetDimensionTextRect(const CVectorDrawable& d, const CSize& extent) const
{
    const CPoint a = ToClient(d.x1, d.y1);
    const CPoint b = ToClient(d.x2, d.y2);
    // Fit asks for labels of any length, so the length is held at 1 or more instead of returning
    // early.
    const double length = std::max(std::hypot(b.x - a.x, b.y - a.y), 1.0);
    const double nx = -(b.y - a.y) / length * d.offset;
    const double ny = (b.x - a.x) / length * d.offset;
    const int cx = (a.x + b.x) / 2 + static_cast<int>(nx);
    const int cy = (a.y + b.y) / 2 + static_cast<int>(ny);
    const bool vertical = std::abs(b.x - a.x) < std::abs(b.y - a.y);
    // For a vertical line at x = 50 from y = 100 to 0, offset 20 and a label of 30 by 12, the
    // middle moves to (70, 50) and the label covers (74, 44) to (104, 56).
    const int tx = vertical ? (nx >= 0 ? cx + kLabelGap : cx - extent.cx - kLabelGap) : cx - extent.cx / 2;
    const int ty = vertical ? cy - extent.cy / 2 : (ny >= 0 ? cy + kLabelGap / 2 : cy - extent.cy - kLabelGap / 2);
    return CRect(tx, ty, tx + extent.cx, ty + extent.cy);
}

CSize CVectorViewParm_SLParms::GetLabelExtent(const CString& text) const
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // This must be the font OnPaint selects, or Fit would reserve room for labels of another size.
    CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    const CSize extent = dc.GetTextExtent(text);
    dc.SelectObject(oldFont);
    return extent;
}

void CVectorViewParm_SLParms::OnPaint()
{
    CPaintDC dc(this);
    const CRect area = GetDrawingArea();
    dc.FillSolidRect(&area, kBackground);
    CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    // Clipping keeps lines and labels from running into the grid strip below.
    dc.IntersectClipRect(&area);
    CPen outline(PS_SOLID, 2, kOutline);
    CPen dashed(PS_DASH, 1, kDashed);
    CPen dimension(PS_SOLID, 1, kDimension);
    CPen* oldPen = dc.SelectObject(&outline);
    for (const CVectorDrawable& d : m_drawables) {
        switch (d.kind) {
        case CVectorDrawable::Kind::Line:
        case CVectorDrawable::Kind::DashedLine:
            dc.SelectObject(d.kind == CVectorDrawable::Kind::Line ? &outline : &dashed);
            dc.MoveTo(ToClient(d.x1, d.y1));
            dc.LineTo(ToClient(d.x2, d.y2));
            break;
        case CVectorDrawable::Kind::Dimension:
            dc.SelectObject(&dimension);
            dc.SetTextColor(kDimension);
            DrawDimension(dc, d);
            break;
        case CVectorDrawable::Kind::Text: {
            dc.SetTextColor(kText);
            const CPoint at = ToClient(d.x1, d.y1);
            // For a text, offset is a horizontal shift in pixels that does not change with the
            // scale.
            dc.TextOut(at.x + d.offset, at.y, d.text);
            break;
        }
        }
    }
    if (!m_vectorText.IsEmpty()) {
        dc.SetTextColor(kText);
        dc.TextOut(area.left + 4, area.top + 2, m_vectorText);
    }
    // The pens were declared after dc and are destroyed before it, so the old pen has to be
    // selected back first.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}
