// CToolBar: buttons and separators in a row, toolbar resources, clicks and command-update.

#include "mfc/ToolBar.h"
#include "mfc/FrameWnd.h"
#include "mfc/GdiDC.h"

#include <map>

// Runs a toolbar as a window with its own item list: it measures and draws the items and turns
// clicks into WM_COMMAND messages. Items come from a registered resource or an array of ids, and
// painting and hit testing share GetItemRect, so what is drawn is what can be clicked. Button
// state lives in the style bits of each item, which command-update handlers change through
// CToolCmdUI and other code through TB_ messages. Changes that affect the size go to Relayout,
// which repaints and asks the dock site for a new layout.
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

// Built on first use, so resources can be registered while other files' static objects are being
// set up.
std::map<UINT, mvplatform::ToolBarResource>& Resources()
{
    static std::map<UINT, mvplatform::ToolBarResource> resources;
    return resources;
}

// Pixels along the bar; SetButtons stores it in the separator's image field.
constexpr int kSeparatorWidth = 8;

} // namespace

namespace mvplatform {

void RegisterToolBarResource(UINT id, ToolBarResource resource)
{
    // A later registration with the same id replaces the earlier one.
    Resources()[id] = std::move(resource);
}

// The pointer goes into the map and stays valid when other ids are added, as std::map does not
// move its entries.
const ToolBarResource* FindToolBarResource(UINT id)
{
    auto found = Resources().find(id);
    return found == Resources().end() ? nullptr : &found->second;
}

} // namespace mvplatform

void CToolCmdUI::Enable(BOOL on)
{
    m_bEnableChanged = TRUE;
    // The cast holds because OnUpdateCmdUI sets m_pOther to the toolbar itself; m_nIndex is the
    // position of the button, not its command id.
    auto* bar = static_cast<CToolBar*>(m_pOther);
    const UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex));
    bar->SetButtonStyle(static_cast<int>(m_nIndex), on ? style & ~TBBS_DISABLED : style | TBBS_DISABLED);
}

void CToolCmdUI::SetCheck(int check)
{
    auto* bar = static_cast<CToolBar*>(m_pOther);
    // Both state bits are cleared first, so 1 sets checked, 2 sets indeterminate and other values
    // leave the button unchecked.
    UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (check == 1)
        style |= TBBS_CHECKED;
    else if (check == 2)
        style |= TBBS_INDETERMINATE;
    // The checkbox bit stays on from now on, which makes OnLButtonUp toggle the button at each
    // click.
    bar->SetButtonStyle(static_cast<int>(m_nIndex), style | TBBS_CHECKBOX);
}

void CToolCmdUI::SetText(LPCTSTR text)
{
    static_cast<CToolBar*>(m_pOther)->SetButtonText(static_cast<int>(m_nIndex), text);
}

// The button is 7 pixels larger than the image in each direction, the same margin that LoadToolBar
// adds.
CToolBar::CToolBar() : m_sizeButton(23, 22), m_sizeImage(16, 15)
{
    m_cxLeftBorder = 2;
    m_cxRightBorder = 2;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 2;
}

CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, 0, style, CRect(0, 0, 0, 0), id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id)
{
    // borders carries four border widths, not a position. All zeros keep the widths set by the
    // constructor, which is how Create calls it.
    if (!borders.IsRectNull()) {
        m_cxLeftBorder = borders.left;
        m_cyTopBorder = borders.top;
        m_cxRightBorder = borders.right;
        m_cyBottomBorder = borders.bottom;
    }
    if (!CreateControlBar(parent, style, id, RECT{0, 0, 0, 0}))
        return FALSE;
    m_sizeDefault = CalcFixedLayout(FALSE, TRUE);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId)
{
    const mvplatform::ToolBarResource* resource = mvplatform::FindToolBarResource(resourceId);
    if (!resource)
        return FALSE;
    // A 16 by 15 image gives a 23 by 22 button.
    SetSizes(CSize(resource->imageWidth + 7, resource->imageHeight + 7),
             CSize(resource->imageWidth, resource->imageHeight));
    return SetButtons(resource->items.data(), static_cast<int>(resource->items.size()));
}

BOOL CToolBar::LoadToolBar(LPCTSTR resourceName)
{
    // Only numeric ids packed into the pointer are accepted; a real string name gives FALSE.
    if (!IS_INTRESOURCE(resourceName))
        return FALSE;
    return LoadToolBar(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(resourceName)));
}

BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    if (count < 0)
        return FALSE;
    m_items.clear();
    int image = 0;
    for (int i = 0; i < count; ++i) {
        Item item;
        item.id = ids ? ids[i] : 0;
        // A null ids array makes count plain buttons with id 0, to be filled in later through
        // SetButtonInfo.
        if (ids && item.id == ID_SEPARATOR) {
            item.style = TBBS_SEPARATOR;
            item.image = kSeparatorWidth;
        } else {
            // Only buttons use up an image: a button, a separator and a button get image 0, width
            // 8 and image 1.
            item.image = image++;
        }
        m_items.push_back(item);
    }
    Relayout();
    return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image)
{
    m_sizeButton = button;
    m_sizeImage = image;
    Relayout();
}

void CToolBar::SetHeight(int height)
{
    // height is that of the whole bar: 26 with borders of 2 and 2 leaves buttons of 22.
    m_sizeButton.cy = height - m_cyTopBorder - m_cyBottomBorder;
    Relayout();
}

int CToolBar::GetCount() const
{
    return static_cast<int>(m_items.size());
}

int CToolBar::CommandToIndex(UINT id) const
{
    // The first match wins; separators are passed over, so their id is never taken for a command.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].id == id && !(m_items[i].style & TBBS_SEPARATOR))
            return static_cast<int>(i);
    return -1;
}

UINT CToolBar::GetItemID(int index) const
{
    if (index < 0 || index >= GetCount())
        return 0;
    return m_items[static_cast<size_t>(index)].id;
}

// Length of an item along a horizontal bar; for a separator the image field holds that width.
int CToolBar::ItemWidth(const Item& item) const
{
    if (item.style & TBBS_HIDDEN)
        return 0;
    return (item.style & TBBS_SEPARATOR) ? item.image : m_sizeButton.cx;
}

// Items in a row follow one another without gaps. With a left border of 2, a button of 23 and a
// separator of 8, the next button runs from 33 to 56. A bad index leaves a rectangle of zeros.
void CToolBar::GetItemRect(int index, LPRECT rect) const
{
    if (!rect)
        return;
    *rect = RECT{};
    if (index < 0 || index >= GetCount())
        return;
    // The vertical bit counts only when neither a horizontal nor the floating bit is set.
    const bool vertical = (m_dwStyle & CBRS_ORIENT_VERT) && !(m_dwStyle & (CBRS_ORIENT_HORZ | CBRS_FLOATING));
    int along = vertical ? m_cyTopBorder : m_cxLeftBorder;
    for (int i = 0; i < index; ++i)
        along += ItemWidth(m_items[static_cast<size_t>(i)]);
    const int width = ItemWidth(m_items[static_cast<size_t>(index)]);
    if (vertical) {
        const bool separator = (m_items[static_cast<size_t>(index)].style & TBBS_SEPARATOR) != 0;
        *rect = RECT{m_cxLeftBorder, along, m_cxLeftBorder + m_sizeButton.cx,
                     along + (separator ? width : m_sizeButton.cy)};
    } else {
        *rect = RECT{along, m_cyTopBorder, along + width, m_cyTopBorder + m_sizeButton.cy};
    }
}

UINT CToolBar::GetButtonStyle(int index) const
{
    if (index < 0 || index >= GetCount())
        return 0;
    return m_items[static_cast<size_t>(index)].style;
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount())
        return;
    Item& item = m_items[static_cast<size_t>(index)];
    // Command update sets the same style again and again, so an unchanged style must not cause a
    // repaint.
    if (item.style == style)
        return;
    // Only the separator and hidden bits change an item's width; other bits need just a repaint.
    const bool widthChanges =
        (item.style & (TBBS_SEPARATOR | TBBS_HIDDEN)) != (style & (TBBS_SEPARATOR | TBBS_HIDDEN));
    item.style = style;
    if (widthChanges)
        Relayout();
    else if (m_hWnd)
        Invalidate();
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const
{
    if (index < 0 || index >= GetCount()) {
        id = 0;
        style = 0;
        image = 0;
        return;
    }
    const Item& item = m_items[static_cast<size_t>(index)];
    id = item.id;
    style = item.style;
    image = item.image;
}

// For a separator, image is its width in pixels, so the bar is always laid out again.
void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image)
{
    if (index < 0 || index >= GetCount())
        return;
    Item& item = m_items[static_cast<size_t>(index)];
    item.id = id;
    item.style = style;
    item.image = image;
    Relayout();
}

BOOL CToolBar::SetButtonText(int index, LPCTSTR text)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    m_items[static_cast<size_t>(index)].text = text;
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

CString CToolBar::GetButtonText(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return m_items[static_cast<size_t>(index)].text;
}

// Size of the bar with its borders. Two buttons of 23 by 22 and a separator of 8, with borders of
// 2, give 2 + 23 + 8 + 23 + 2 = 58 by 26 in a row. With stretch the long side is 32767, a size
// meant to be cut down to the room there is.
CSize CToolBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    int length = 0;
    for (const Item& item : m_items)
        length += (!horz && !(item.style & TBBS_SEPARATOR)) ? m_sizeButton.cy : ItemWidth(item);
    if (horz)
        return CSize(stretch ? 32767 : m_cxLeftBorder + length + m_cxRightBorder,
                     m_cyTopBorder + m_sizeButton.cy + m_cyBottomBorder);
    return CSize(m_cxLeftBorder + m_sizeButton.cx + m_cxRightBorder,
                 stretch ? 32767 : m_cyTopBorder + length + m_cyBottomBorder);
}

CSize CToolBar::CalcDynamicLayout(int length, DWORD mode)
{
    // length is not used, so the buttons are not wrapped to fit it.
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

void CToolBar::Relayout()
{
    // Before the window exists there is nothing to repaint; CreateEx measures the bar after
    // creating it.
    if (!m_hWnd)
        return;
    Invalidate();
    // The layout is requested, not done at once, so a series of changes can share one pass.
    if (m_pDockSite)
        m_pDockSite->DelayRecalcLayout();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    // The owner answers for the buttons (a hidden command window here), as the toolbar routes to it.
    CCmdTarget* answer = GetOwner();
    // Without an owner the frame that was passed in answers.
    if (!answer)
        answer = target;
    // One object serves the whole loop; index and id are set anew before each DoUpdate, whose
    // handlers call back into the CToolCmdUI setters.
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        if (m_items[static_cast<size_t>(i)].style & TBBS_SEPARATOR)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = m_items[static_cast<size_t>(i)].id;
        state.DoUpdate(answer, disableIfNoHandler);
    }
}

namespace {

// Win32 takes a system colour index plus one in place of a brush handle; the added one keeps index
// 0 from looking like a null brush.
void FillSys(HDC dc, const RECT& rect, int colour)
{
    ::FillRect(dc, &rect, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1)));
}

// Draws a one-pixel frame. The bottom and right lines come last and so own the corners they share
// with the others. Shadow at the top left with highlight at the bottom right looks sunken.
void Edge(HDC dc, const RECT& r, int topLeft, int bottomRight)
{
    FillSys(dc, RECT{r.left, r.top, r.right, r.top + 1}, topLeft);
    FillSys(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, topLeft);
    FillSys(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillSys(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

} // namespace

void CToolBar::DoPaint(CDC* dc)
{
    // A toolbar's title is for its floating frame; docked it shows only its gripper.
    CRect client;
    GetClientRect(&client);
    DrawBorders(dc, client);
    if ((m_dwStyle & CBRS_GRIPPER) && !IsFloating())
        DrawGripper(dc, client);
    const HDC hdc = dc->GetSafeHdc();
    for (int i = 0; i < GetCount(); ++i) {
        if (m_items[static_cast<size_t>(i)].style & TBBS_HIDDEN)
            continue;
        CRect rect;
        GetItemRect(i, &rect);
        DrawButton(hdc, i, rect);
    }
}

void CToolBar::DrawButton(HDC dc, int index, const RECT& rect) const
{
    const Item& item = m_items[static_cast<size_t>(index)];
    if (item.style & TBBS_SEPARATOR) {
        // A separator wider than it is tall lies between stacked buttons, so its line runs across.
        const bool vertical = rect.bottom - rect.top < rect.right - rect.left;
        if (vertical) {
            // A shadow line next to a highlight line looks like a groove. For a top of 0 and a
            // bottom of 8 they fall on rows 3 and 4.
            const int y = (rect.top + rect.bottom) / 2 - 1;
            FillSys(dc, RECT{rect.left + 2, y, rect.right - 2, y + 1}, COLOR_BTNSHADOW);
            FillSys(dc, RECT{rect.left + 2, y + 1, rect.right - 2, y + 2}, COLOR_BTNHIGHLIGHT);
        } else {
            const int x = (rect.left + rect.right) / 2 - 1;
            FillSys(dc, RECT{x, rect.top + 1, x + 1, rect.bottom - 1}, COLOR_BTNSHADOW);
            FillSys(dc, RECT{x + 1, rect.top + 1, x + 2, rect.bottom - 1}, COLOR_BTNHIGHLIGHT);
        }
        return;
    }
    // Held down by the mouse, or set to pressed through its style.
    const bool pressed = index == m_pressed || (item.style & TBBS_PRESSED);
    const bool checked = (item.style & TBBS_CHECKED) != 0;
    if (checked)
        FillSys(dc, RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, COLOR_3DLIGHT);
    if (pressed || checked)
        Edge(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    // The content moves by one pixel with the sunken edge, so the button seems to go down.
    const int shift = pressed || checked ? 1 : 0;
    int cx = 0;
    int cy = 0;
    // Without an image list, or with an index outside it, the button falls back to its text.
    if (m_hImageList && ImageList_GetIconSize(m_hImageList, &cx, &cy) && item.image >= 0 &&
        item.image < ImageList_GetImageCount(m_hImageList)) {
        // An image 16 wide in a button from 0 to 23 starts at 3, or at 4 when shifted.
        const int x = (rect.left + rect.right - cx) / 2 + shift;
        const int y = (rect.top + rect.bottom - cy) / 2 + shift;
        ImageList_Draw(m_hImageList, item.image, dc, x, y, ILD_TRANSPARENT);
        if (item.style & TBBS_DISABLED) {
            // A disabled button's image shows through a veil of the face colour.
            const HDC veil = ::CreateCompatibleDC(dc);
            // Made from dc, not from veil: a new memory DC holds a monochrome bitmap, and one
            // compatible with it would have no colour.
            const HBITMAP face = ::CreateCompatibleBitmap(dc, cx, cy);
            // Kept so that it can be selected back before the cleanup, as a bitmap cannot be
            // deleted while it is selected.
            const HGDIOBJ old = ::SelectObject(veil, face);
            FillSys(veil, RECT{0, 0, cx, cy}, COLOR_BTNFACE);
            BLENDFUNCTION blend;
            // 170 of 255 makes the face colour about two thirds of the result and leaves a third
            // of the image.
            blend.SourceConstantAlpha = 170;
            ::AlphaBlend(dc, x, y, cx, cy, veil, 0, 0, cx, cy, blend);
            ::SelectObject(veil, old);
            ::DeleteObject(face);
            ::DeleteDC(veil);
        }
    } else if (!item.text.IsEmpty()) {
        RECT text{rect.left + shift, rect.top + shift, rect.right + shift, rect.bottom + shift};
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor((item.style & TBBS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        ::DrawText(dc, item.text.GetString(), item.text.GetLength(), &text,
                   DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    }
}

int CToolBar::HitTest(CPoint point) const
{
    // Separators and disabled buttons are reported too; OnLButtonDown sorts them out.
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if (rect.PtInRect(point))
            return i;
    }
    return -1;
}

void CToolBar::OnLButtonDown(UINT flags, CPoint point)
{
    const int hit = HitTest(point);
    if (hit < 0 || (m_items[static_cast<size_t>(hit)].style & (TBBS_SEPARATOR | TBBS_DISABLED))) {
        m_pressed = -1;
        return;
    }
    m_pressed = hit;
    // With the capture, the button-up message arrives even when the mouse has left the bar.
    SetCapture();
}

void CToolBar::OnLButtonUp(UINT flags, CPoint point)
{
    // Copied and cleared first, so the bar is no longer in its pressed state when the messages
    // below reach other code.
    const int pressed = m_pressed;
    m_pressed = -1;
    if (::GetCapture() == m_hWnd)
        ReleaseCapture();
    // Letting go over another item, or outside the bar, cancels the click.
    if (pressed < 0 || HitTest(point) != pressed)
        return;
    Item& item = m_items[static_cast<size_t>(pressed)];
    // Toggled before the command goes out, so the handler already finds the new state.
    if (item.style & TBBS_CHECKBOX)
        item.style ^= TBBS_CHECKED;
    // A window set through TB_SETPARENT takes the commands in place of the owner.
    const HWND notify = m_hwndNotify ? m_hwndNotify : (GetOwner() ? GetOwner()->m_hWnd : nullptr);
    // item is not used after the send, so a handler may rebuild the item list.
    if (notify)
        ::SendMessage(notify, WM_COMMAND, MAKEWPARAM(item.id, BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Worked out for every message, but meaningful only in the cases where wParam is a command id;
    // others take wParam as a position.
    const int byId = CommandToIndex(static_cast<UINT>(wParam));
    switch (message) {
    case TB_BUTTONCOUNT:
        return GetCount();
    case TB_SETIMAGELIST: {
        const HIMAGELIST old = m_hImageList;
        // The list is only borrowed: the old one goes back to the sender and is not destroyed.
        m_hImageList = reinterpret_cast<HIMAGELIST>(lParam);
        Invalidate();
        return reinterpret_cast<LRESULT>(old);
    }
    case TB_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(m_hImageList);
    case TB_SETPARENT: {
        const HWND old = m_hwndNotify;
        m_hwndNotify = reinterpret_cast<HWND>(wParam);
        return reinterpret_cast<LRESULT>(old);
    }
    // wParam is a position here, not a command id.
    case TB_GETITEMRECT:
        if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= GetCount() || !lParam)
            return FALSE;
        GetItemRect(static_cast<int>(wParam), reinterpret_cast<LPRECT>(lParam));
        return TRUE;
    case TB_COMMANDTOINDEX:
        return byId;
    case TB_ENABLEBUTTON:
        if (byId < 0)
            return FALSE;
        // Only the low word counts: nonzero enables the button, zero disables it.
        SetButtonStyle(byId, LOWORD(lParam) ? GetButtonStyle(byId) & ~TBBS_DISABLED
                                            : GetButtonStyle(byId) | TBBS_DISABLED);
        return TRUE;
    case TB_CHECKBUTTON:
        if (byId < 0)
            return FALSE;
        SetButtonStyle(byId, LOWORD(lParam) ? GetButtonStyle(byId) | TBBS_CHECKED
                                            : GetButtonStyle(byId) & ~TBBS_CHECKED);
        return TRUE;
    case TB_ISBUTTONENABLED:
        return byId >= 0 && !(GetButtonStyle(byId) & TBBS_DISABLED);
    case TB_ISBUTTONCHECKED:
        return byId >= 0 && (GetButtonStyle(byId) & TBBS_CHECKED);
    case TB_DELETEBUTTON:
        if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= GetCount())
            return FALSE;
        // Later items move down by one, so positions that callers remember must be looked up
        // again.
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(wParam));
        Relayout();
        return TRUE;
    case TB_SETBUTTONSIZE:
        // The width is in the low word and the height in the high word.
        SetSizes(CSize(LOWORD(lParam), HIWORD(lParam)), m_sizeImage);
        return TRUE;
    case TB_SETBITMAPSIZE:
        m_sizeImage = CSize(LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    default:
        return CControlBar::WindowProc(message, wParam, lParam);
    }
}
