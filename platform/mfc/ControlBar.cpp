// CControlBar: creation, docking state, delayed showing and command-update.

#include "mfc/ControlBar.h"
#include "mfc/DockBar.h"
#include "mfc/FrameWnd.h"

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
