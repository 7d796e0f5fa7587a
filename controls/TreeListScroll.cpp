#include "controls/TreeListScroll.h"

#include <algorithm>

CTreeListScroll::~CTreeListScroll()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CTreeListScroll::Create(const CRect& rect, CWnd* pParent)
{
    if (GetSafeHwnd())
        return TRUE;
    return CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE, rect, pParent, TREELIST_SCROLL_ID);
}

void CTreeListScroll::SetScrollSize(int nContent, int nView)
{
    m_nContentHeight = nContent;
    m_nViewHeight = nView;
    ResetObjectSize();
}

void CTreeListScroll::SetPos(int nPos)
{
    if (nPos < 0 || nPos > 100)
        return;
    m_nPos = nPos;
    ResetObjectSize();
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CTreeListScroll::ResetObjectSize()
{
    if (!GetSafeHwnd())
        return;
    const bool bShow = m_nContentHeight > m_nViewHeight && m_nContentHeight != 0;
    if (bShow != static_cast<bool>(IsWindowVisible()))
        ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    CRect rc;
    GetClientRect(&rc);
    const int w = rc.Width();
    const int h = rc.Height();
    m_rcUp = CRect(0, 0, w, 12);
    m_rcDown = CRect(0, h - 12, w, h);
    if (m_nContentHeight <= 0)
        return;
    const double dLength = static_cast<double>(m_nViewHeight) / m_nContentHeight * (h - 24);
    const int nTop = static_cast<int>(12 + ((h - 24) - dLength) * m_nPos / 100);
    m_rcThumb = CRect(0, nTop, w, static_cast<int>(nTop + dLength));
}

int CTreeListScroll::HitTest(const CPoint& point) const
{
    if (m_rcUp.PtInRect(point))
        return HitUp;
    if (m_rcDown.PtInRect(point))
        return HitDown;
    if (m_rcThumb.PtInRect(point))
        return HitThumb;
    return HitNone;
}

void CTreeListScroll::NotifyParent()
{
    if (CWnd* pParent = GetParent())
        ::PostMessage(pParent->GetSafeHwnd(), WM_TREELIST_SCROLLPOS, 0, m_nPos);
}

LRESULT CTreeListScroll::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEHOVER:
        m_bHover = 1;
        Invalidate(FALSE);
        return 0;
    case WM_MOUSELEAVE:
        m_bHover = 0;
        m_bTracking = 0;
        Invalidate(FALSE);
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CTreeListScroll::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTreeListScroll::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    ResetObjectSize();
}

void CTreeListScroll::OnLButtonDown(UINT nFlags, CPoint point)
{
    switch (HitTest(point)) {
    case HitUp:
        m_nPos = std::max(m_nPos - 20, 0);
        break;
    case HitDown:
        m_nPos = std::min(m_nPos + 20, 100);
        break;
    case HitThumb:
        m_bDragging = 1;
        m_ptLast = point;
        SetCapture();
        return;
    default:
        return;
    }
    ResetObjectSize();
    Invalidate(FALSE);
    NotifyParent();
}

void CTreeListScroll::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        m_bDragging = 0;
        ::ReleaseCapture();
    }
}

void CTreeListScroll::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bTracking) {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_HOVER | TME_LEAVE;
        tme.hwndTrack = GetSafeHwnd();
        tme.dwHoverTime = 1;
        m_bTracking = ::TrackMouseEvent(&tme);
    }
    if (m_bDragging) {
        CRect rc;
        GetClientRect(&rc);
        const int nThumb = m_rcThumb.Height();
        int nTop = m_rcThumb.top + (point.y - m_ptLast.y);
        nTop = std::clamp(nTop, m_rcUp.bottom, std::max(m_rcUp.bottom, m_rcDown.top - nThumb));
        m_rcThumb.MoveToY(nTop);
        m_ptLast = point;
        const int nTrack = rc.Height() - 24 - nThumb;
        m_nPos = nTrack > 0 ? static_cast<int>(static_cast<double>(nTop - m_rcUp.bottom) / nTrack * 100) : 0;
        NotifyParent();
    }
    Invalidate(FALSE);
}

void CTreeListScroll::DrawButton(CDC* pDC, const CRect& rect, bool bUp)
{
    const COLORREF clrArrow = m_bHover ? m_clrArrowHover : m_clrArrow;
    CPen pen(PS_INSIDEFRAME, 1, m_bHover ? m_clrFrameHover : m_clrFrame);
    CBrush brush(m_bHover ? m_clrFillHover : m_clrFill);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->RoundRect(&rect, CPoint(1, 1));
    CPen penArrow(PS_SOLID, 1, clrArrow);
    pDC->SelectObject(&penArrow);
    const int nCenter = rect.left + rect.Width() / 2;
    for (int i = 0; i < 3; ++i) {
        // Three stacked strokes make a filled chevron.
        const int nApex = bUp ? rect.top + 3 + i : rect.bottom - 4 - i;
        const int nWing = bUp ? nApex + 4 : nApex - 4;
        pDC->MoveTo(nCenter - 4, nWing);
        pDC->LineTo(nCenter, nApex);
        pDC->LineTo(nCenter + 5, nWing + (bUp ? 1 : -1));
    }
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CTreeListScroll::DrawScroll(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    if (!m_memDC.HasInit() || m_memDC.GetBmpWidth() != rc.Width() || m_memDC.GetBmpHeight() != rc.Height())
        m_memDC.CreateCompatibleDC(pDC, rc.Width(), rc.Height());
    CDC* pMem = m_memDC.GetDC();
    if (!pMem)
        return;
    m_memDC.FillBkGround(m_clrBack);
    DrawButton(pMem, m_rcUp, true);
    DrawButton(pMem, m_rcDown, false);
    CPen pen(PS_INSIDEFRAME, 1, m_bHover ? m_clrFrameHover : m_clrFrame);
    CBrush brush(m_bHover ? m_clrFillHover : m_clrFill);
    CPen* pOldPen = pMem->SelectObject(&pen);
    CBrush* pOldBrush = pMem->SelectObject(&brush);
    pMem->RoundRect(&m_rcThumb, CPoint(1, 1));
    pMem->SelectObject(pOldPen);
    pMem->SelectObject(pOldBrush);
    m_memDC.BitBltTo(pDC, 0, 0, rc.Width(), rc.Height(), 0, 0);
}

void CTreeListScroll::OnPaint()
{
    CPaintDC dc(this);
    DrawScroll(&dc);
}
