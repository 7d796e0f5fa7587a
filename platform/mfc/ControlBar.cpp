// CControlBar: creation, docking state, delayed showing and command-update.

#include "mfc/ControlBar.h"
#include "mfc/DockBar.h"
#include "mfc/FrameWnd.h"
#include "mfc/GdiDC.h"

#include <cwchar>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::CControlBar() = default;

CControlBar::~CControlBar()
{
    RemoveFromDockSite();
}

BOOL CControlBar::CreateControlBar(CWnd* parent, DWORD style, UINT id, const RECT& rect, LPCTSTR title,
                                   DWORD exStyle)
{
    m_dwStyle = style & CBRS_ALL;
    CRect area(rect);
    if (area.left == CW_USEDEFAULT)
        area = CRect(0, 0, 100, 100);
    m_sizeDefault = area.Size();
    const DWORD windowStyle = (style & ~CBRS_ALL) | WS_CHILD;
    if (!CreateEx(exStyle, L"AfxControlBar", title, windowStyle, area, parent, id))
        return FALSE;
    CWnd* frame = parent ? CWnd::FromHandlePermanent(parent->GetSafeHwnd()) : nullptr;
    if (frame && frame->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        m_pDockSite = static_cast<CFrameWnd*>(frame);
        m_pDockSite->AddControlBar(this);
    }
    return TRUE;
}

void CControlBar::EnableDocking(DWORD dockStyle)
{
    m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY;
    if (!m_hWndOwner && m_hWnd)
        m_hWndOwner = ::GetParent(m_hWnd);
}

void CControlBar::SetBarStyle(DWORD style)
{
    m_dwStyle = style & CBRS_ALL;
    Invalidate();
}

BOOL CControlBar::IsFloating() const
{
    return m_pDockBar && m_pDockBar->m_bFloating;
}
BOOL CControlBar::IsHorzDocked() const
{
    return m_pDockBar && !m_pDockBar->m_bFloating && m_pDockBar->IsHorizontal();
}
BOOL CControlBar::IsVertDocked() const
{
    return m_pDockBar && !m_pDockBar->m_bFloating && !m_pDockBar->IsHorizontal();
}

BOOL CControlBar::IsVisible() const
{
    if (m_nPendingShow >= 0)
        return m_nPendingShow == 1;
    return m_hWnd && (GetStyle() & WS_VISIBLE) != 0;
}

void CControlBar::DelayShow(BOOL show)
{
    const bool visible = m_hWnd && (GetStyle() & WS_VISIBLE) != 0;
    m_nPendingShow = (show != 0) == visible ? -1 : (show ? 1 : 0);
}

void CControlBar::ApplyDelayedShow()
{
    if (m_nPendingShow < 0 || !m_hWnd)
        return;
    const int show = m_nPendingShow;
    m_nPendingShow = -1;
    ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    return m_pDockSite;
}

void CControlBar::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (m_pDockBar && FillsDockSide() && cx > 0 && cy > 0)
        m_sizeDefault = CSize(cx, cy);
}

CSize CControlBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    CSize size = m_sizeDefault;
    if (stretch) {
        if (horz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

CSize CControlBar::CalcDynamicLayout(int length, DWORD mode)
{
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        if (GetStyle() & WS_VISIBLE)
            OnUpdateCmdUI(m_pDockSite, static_cast<BOOL>(wParam));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

namespace {

void FillSys(HDC dc, const RECT& rect, int colour)
{
    ::FillRect(dc, &rect, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1)));
}

// A raised one-pixel ridge: light above or left, shadow below or right.
void Ridge(HDC dc, const RECT& rect, bool horizontal)
{
    if (horizontal) {
        FillSys(dc, RECT{rect.left, rect.top, rect.right, rect.top + 1}, COLOR_BTNHIGHLIGHT);
        FillSys(dc, RECT{rect.left, rect.top + 1, rect.right, rect.top + 2}, COLOR_BTNSHADOW);
    } else {
        FillSys(dc, RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, COLOR_BTNHIGHLIGHT);
        FillSys(dc, RECT{rect.left + 1, rect.top, rect.left + 2, rect.bottom}, COLOR_BTNSHADOW);
    }
}

} // namespace

void CControlBar::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CControlBar::DoPaint(CDC* dc)
{
    CRect rect;
    GetClientRect(&rect);
    DrawBorders(dc, rect);
    if ((m_dwStyle & CBRS_GRIPPER) && !IsFloating())
        DrawGripper(dc, rect);
    else if (GetWindowTextLength() > 0 && !m_bDockBar)
        DrawCaption(dc, rect);
}

void CControlBar::DrawBorders(CDC* dc, CRect& rect)
{
    const HDC hdc = dc->GetSafeHdc();
    if (m_dwStyle & CBRS_BORDER_TOP) {
        FillSys(hdc, RECT{rect.left, rect.top, rect.right, rect.top + 1}, COLOR_BTNHIGHLIGHT);
        rect.top += 1;
    }
    if (m_dwStyle & CBRS_BORDER_LEFT) {
        FillSys(hdc, RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, COLOR_BTNHIGHLIGHT);
        rect.left += 1;
    }
    if (m_dwStyle & CBRS_BORDER_BOTTOM) {
        FillSys(hdc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, COLOR_BTNSHADOW);
        rect.bottom -= 1;
    }
    if (m_dwStyle & CBRS_BORDER_RIGHT) {
        FillSys(hdc, RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, COLOR_BTNSHADOW);
        rect.right -= 1;
    }
}

void CControlBar::DrawGripper(CDC* dc, const CRect& rect)
{
    // Two ridges along the bar's leading edge: at the left of a horizontal bar, at the top of a vertical one.
    const HDC hdc = dc->GetSafeHdc();
    if (m_dwStyle & CBRS_ORIENT_HORZ) {
        for (int x : {rect.left + 2, rect.left + 5})
            Ridge(hdc, RECT{x, rect.top + 2, x + 2, rect.bottom - 2}, false);
    } else {
        for (int y : {rect.top + 2, rect.top + 5})
            Ridge(hdc, RECT{rect.left + 2, y, rect.right - 2, y + 2}, true);
    }
}

void CControlBar::DrawCaption(CDC* dc, const CRect& rect)
{
    const HDC hdc = dc->GetSafeHdc();
    CString title;
    GetWindowText(title);
    CRect band(rect.left, rect.top, rect.right, rect.top + kCaptionHeight);
    LOGFONT lf;
    lf.lfHeight = -11;
    std::wcscpy(lf.lfFaceName, L"微软雅黑");
    const HFONT font = ::CreateFontIndirect(&lf);
    const HGDIOBJ old = ::SelectObject(hdc, font);
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, ::GetSysColor(COLOR_BTNTEXT));
    SIZE extent{0, 0};
    ::GetTextExtentPoint32(hdc, title.GetString(), title.GetLength(), &extent);
    RECT text{band.left + 4, band.top, band.right - 2, band.bottom};
    ::DrawText(hdc, title.GetString(), title.GetLength(), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    ::SelectObject(hdc, old);
    ::DeleteObject(font);
    // The rest of the strip is a grip line, as a docked pane's caption shows.
    const int from = band.left + 4 + extent.cx + 4;
    const int middle = band.top + kCaptionHeight / 2 - 1;
    if (from < band.right - 4)
        Ridge(hdc, RECT{from, middle, band.right - 4, middle + 2}, true);
}

void CControlBar::RemoveFromDockSite()
{
    if (m_pDockBar)
        m_pDockBar->RemoveControlBar(this);
    m_pDockBar = nullptr;
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
}

void CControlBar::OnDestroy()
{
    RemoveFromDockSite();
    CWnd::OnDestroy();
}

void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}
