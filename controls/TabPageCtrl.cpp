/*
 * Runs a tab control whose tabs are images stacked in a left column, with the chosen tab's page
 * filling the rest. AddPage turns an image and a window into a header, and ResetHeadersRect gives
 * the headers their places. Drawing and hit testing both read those stored rectangles, so a change
 * to the headers, the scroll position or the height needs a new layout before the next paint or
 * click. Mouse handlers change the hover, selection or scroll state and then redraw the column at
 * once through DrawItems.
 */
#include "controls/TabPageCtrl.h"

#include "core/UIControl_Function.h"

#include "maker/base/VQMemoryManager.h"

CTabPageCtrl::CTabPageCtrl() : m_arrHeaders(0, 8) {}

// Deleting a header also destroys its page's window and deletes the page. The two scroll headers
// are not in the array, so they are deleted on their own.
CTabPageCtrl::~CTabPageCtrl()
{
    for (int i = 0; i < m_arrHeaders.length(); ++i)
        MvDelete(m_arrHeaders[i]);
    m_arrHeaders.setLogicalLength(0);
    MvDelete(m_pUpper);
    MvDelete(m_pLower);
    EnableToolTip(0);
}

void CTabPageCtrl::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // Without SS_NOTIFY a static control lets mouse messages fall through to its parent, and the
    // hover and click handlers would not run.
    ModifyStyle(0, SS_OWNERDRAW | SS_NOTIFY);
}

// The window's size moved to the origin; an empty rectangle while there is no window.
CRect CTabPageCtrl::ClientRect() const
{
    CRect rc;
    if (GetSafeHwnd()) {
        GetWindowRect(&rc);
        rc = CRect(0, 0, rc.Width(), rc.Height());
    }
    return rc;
}

CRect CTabPageCtrl::GetHeaderRect(CRect rect) const
{
    rect.right = m_nHeaderSize;
    return rect;
}

CRect CTabPageCtrl::GetPageRect(CRect rect) const
{
    rect.left += m_nHeaderSize;
    return rect;
}

// Takes over the page only on success: the checks that return -1 come before SetPage, so deleting
// the rejected header leaves the page alone.
int CTabPageCtrl::AddPage(const CString& strImagePath, int nData, CWnd* pPage)
{
    if (!pPage)
        return -1;
    CTablePageHeader* pHeader = MV_NEW(CTablePageHeader);
    pHeader->SetImage(strImagePath);
    Gdiplus::Image* pImage = pHeader->GetImage();
    // An image that does not decode has no size to lay a header out with.
    if (!pImage || pImage->GetWidth() == 0) {
        MvDelete(pHeader);
        return -1;
    }
    // Scales the image to the column width and keeps its proportions. An image 100 wide and 75
    // tall in a column of 50 gives 0.75 * 50 = 37.5, cut to 37; the cast to double keeps the
    // division from being done in integers.
    const int nHeight =
        static_cast<int>(static_cast<double>(pImage->GetHeight()) / pImage->GetWidth() * m_nHeaderSize);
    pHeader->SetRect(CRect(0, 0, m_nHeaderSize, nHeight));
    pHeader->SetData(nData);
    // From here the header's destructor deletes the page, so it must be a heap object that nobody
    // else deletes.
    pHeader->SetPage(pPage);
    if (pPage->GetSafeHwnd()) {
        // SetParent does not change the window style itself, so WS_CHILD is set first.
        pPage->ModifyStyle(0, WS_CHILD);
        pPage->SetParent(this);
        pPage->SetOwner(this);
    }
    m_arrHeaders.append(pHeader);
    ResetHeadersRect();
    return m_arrHeaders.length() - 1;
}

CTablePageHeader* CTabPageCtrl::GetHeader(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_arrHeaders.length() ? m_arrHeaders[nIndex] : nullptr;
}

CWnd* CTabPageCtrl::GetPage(int nIndex) const
{
    CTablePageHeader* pHeader = GetHeader(nIndex);
    return pHeader ? pHeader->GetPage() : nullptr;
}

// Hides the other pages, then sizes the chosen one before showing it, so that it does not appear
// at an old place. An index out of range returns -1 and leaves the present selection as it was.
int CTabPageCtrl::SelectByIndex(int nIndex)
{
    CTablePageHeader* pChosen = GetHeader(nIndex);
    if (!pChosen)
        return -1;
    for (int i = 0; i < m_arrHeaders.length(); ++i)
        if (i != nIndex)
            m_arrHeaders[i]->SetSelect(0);
    if (CWnd* pPage = pChosen->GetPage(); pPage && pPage->GetSafeHwnd()) {
        const CRect rcPage = GetPageRect(ClientRect());
        pPage->MoveWindow(&rcPage, TRUE);
    }
    pChosen->SetSelect(1);
    m_nCurSelect = nIndex;
    // The listener gets the data value given to AddPage, not the tab's index.
    CUIControl_Function::DoOnDrawBatTabSelect(pChosen->GetData());
    return nIndex;
}

// When several headers carry the same value, the first one is selected.
int CTabPageCtrl::SelectByData(int nData)
{
    for (int i = 0; i < m_arrHeaders.length(); ++i)
        if (m_arrHeaders[i]->GetData() == nData)
            return SelectByIndex(i);
    return -1;
}

void CTabPageCtrl::EnablePageControl(const CString& strUpperImagePath, const CString& strLowerImagePath)
{
    MvDelete(m_pUpper);
    MvDelete(m_pLower);
    m_pUpper = MV_NEW(CTablePageHeader);
    m_pLower = MV_NEW(CTablePageHeader);
    // Both scroll headers start just above the visible area, 25 pixels high whatever their image's
    // proportions. They stay out of sight until ResetHeadersRect places them.
    m_pUpper->SetRect(CRect(0, -25, m_nHeaderSize, 0));
    m_pLower->SetRect(CRect(0, -25, m_nHeaderSize, 0));
    m_pUpper->SetImage(strUpperImagePath);
    m_pLower->SetImage(strLowerImagePath);
}

void CTabPageCtrl::EnableToolTip(int bEnable)
{
    if (bEnable && !m_hToolTip && GetSafeHwnd()) {
        m_hToolTip = ::CreateWindowEx(WS_EX_TOPMOST, L"tooltips_class32", nullptr, WS_POPUP, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetSafeHwnd(), nullptr,
                                      AfxGetInstanceHandle(), nullptr);
    } else if (!bEnable && m_hToolTip) {
        // The tool tip may already have been destroyed along with its owner window, so the handle
        // is tested first.
        if (::IsWindow(m_hToolTip))
            ::DestroyWindow(m_hToolTip);
        m_hToolTip = nullptr;
    }
}

// Stacks the headers from the top when they fit, otherwise from the first visible one. A header's
// size is kept nowhere but in its rectangle, so each move must preserve width and height. Example:
// height 100, three headers of 40, scroll headers of 25 and first visible 1. The total of 120 does
// not fit, so the scroll headers take 0-25 and 75-100, header 1 takes 25-65 and header 2 takes
// 65-105, partly under the lower one.
void CTabPageCtrl::ResetHeadersRect()
{
    const int h = ClientRect().Height();
    int nTotal = 0;
    for (int i = 0; i < m_arrHeaders.length(); ++i)
        nTotal += m_arrHeaders[i]->GetRect().Height();
    const bool bScroll = m_pUpper && m_pLower;
    auto stackFrom = [this](int nFirst, int nTop) {
        for (int i = nFirst; i < m_arrHeaders.length(); ++i) {
            const CRect rc = m_arrHeaders[i]->GetRect();
            m_arrHeaders[i]->SetRect(CRect(0, nTop, rc.Width(), nTop + rc.Height()));
            nTop += rc.Height();
        }
    };
    if (nTotal <= h) {
        // Everything fits again, for instance after the control grew, so the scroll position goes
        // back to the start and the scroll headers move out of view.
        m_nFirstVisible = 0;
        if (bScroll) {
            const CRect rc = m_pUpper->GetRect();
            m_pUpper->SetRect(CRect(-rc.Width(), -rc.Height(), 0, 0));
            m_pLower->SetRect(CRect(-rc.Width(), -rc.Height(), 0, 0));
        }
        stackFrom(0, 0);
        return;
    }
    // Headers scrolled past are parked up and left of the origin, where HitTest cannot find them.
    for (int i = 0; i < m_nFirstVisible && i < m_arrHeaders.length(); ++i) {
        const CRect rc = m_arrHeaders[i]->GetRect();
        m_arrHeaders[i]->SetRect(CRect(-rc.Width(), -rc.Height(), 0, 0));
    }
    int nUpper = 0;
    if (bScroll) {
        const CRect rcUpper = m_pUpper->GetRect();
        const CRect rcLower = m_pLower->GetRect();
        m_pUpper->SetRect(CRect(0, 0, rcUpper.Width(), rcUpper.Height()));
        m_pLower->SetRect(CRect(0, h - rcLower.Height(), rcLower.Width(), h));
        nUpper = rcUpper.Height();
    }
    stackFrom(m_nFirstVisible, nUpper);
}

// Right and bottom edges are exclusive, so of two headers at 0-37 and 37-74, y = 37 hits the
// second.
CTablePageHeader* CTabPageCtrl::HitTest(const CPoint& point, eHitTest& eHit) const
{
    auto inside = [&point](const CTablePageHeader* pHeader) {
        const CRect rc = pHeader->GetRect();
        return point.x >= rc.left && point.x < rc.right && point.y >= rc.top && point.y < rc.bottom;
    };
    // The scroll headers are tested first because a tab can reach under the lower one; DrawInto
    // paints them last for the same reason.
    if (m_pUpper && inside(m_pUpper)) {
        eHit = HitUpper;
        return m_pUpper;
    }
    if (m_pLower && inside(m_pLower)) {
        eHit = HitLower;
        return m_pLower;
    }
    for (int i = 0; i < m_arrHeaders.length(); ++i) {
        if (inside(m_arrHeaders[i])) {
            eHit = HitHeader;
            return m_arrHeaders[i];
        }
    }
    eHit = HitNothing;
    return nullptr;
}

// Paints the header column in memory and copies it over in one go, which avoids flicker. The page
// area is not touched.
void CTabPageCtrl::DrawInto(CDC* pDC)
{
    const CRect rcHeader = GetHeaderRect(ClientRect());
    if (rcHeader.Width() <= 0 || rcHeader.Height() <= 0)
        return;
    CVqMemDC memDC;
    if (!memDC.CreateCompatibleDC(pDC, rcHeader.Width(), rcHeader.Height()))
        return;
    CDC* pMem = memDC.GetDC();
    memDC.FillBkGround(m_clrBack);
    for (int i = m_nFirstVisible; i < m_arrHeaders.length(); ++i)
        m_arrHeaders[i]->DrawItem(pMem, m_arrHeaders[i]->GetRect());
    if (m_pUpper)
        m_pUpper->DrawItem(pMem, m_pUpper->GetRect());
    if (m_pLower)
        m_pLower->DrawItem(pMem, m_pLower->GetRect());
    // The frame is open beside the selected header, joining it to its page.
    CPen pen(PS_SOLID, 1, m_clrFrame);
    CPen* pOldPen = pMem->SelectObject(&pen);
    // The line runs down the column's right edge. At a selected header it stops at the top and
    // goes on from the bottom, and the last LineTo carries it below the final header.
    pMem->MoveTo(rcHeader.right - 1, 0);
    for (int i = m_nFirstVisible; i < m_arrHeaders.length(); ++i) {
        const CRect rc = m_arrHeaders[i]->GetRect();
        pMem->LineTo(rc.right - 1, rc.top);
        if (m_arrHeaders[i]->GetSelect())
            pMem->MoveTo(rc.right - 1, rc.bottom);
        else
            pMem->LineTo(rc.right - 1, rc.bottom);
    }
    pMem->LineTo(rcHeader.right - 1, rcHeader.bottom);
    // The pen must be out of the device context before it is destroyed at the end of the function.
    pMem->SelectObject(pOldPen);
    memDC.BitBltTo(pDC, rcHeader.left, rcHeader.top, rcHeader.Width(), rcHeader.Height(), 0, 0);
}

// Redraws at once, without waiting for WM_PAINT; OnPaint needs its own CPaintDC to validate the
// window.
void CTabPageCtrl::DrawItems()
{
    if (!GetSafeHwnd())
        return;
    CClientDC dc(this);
    DrawInto(&dc);
}

void CTabPageCtrl::OnPaint()
{
    CPaintDC dc(this);
    DrawInto(&dc);
}

// Reports the background as erased, since DrawInto fills the column itself and clearing it first
// would flicker.
BOOL CTabPageCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTabPageCtrl::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    for (int i = 0; i < m_arrHeaders.length(); ++i) {
        CWnd* pPage = m_arrHeaders[i]->GetPage();
        // The shown page by its own style: while the bar that holds the control is hidden no page is visible.
        if (pPage && ::IsWindow(pPage->GetSafeHwnd()) && (pPage->GetStyle() & WS_VISIBLE)) {
            // With a header size of 50, a control of 300 by 200 gives the page the rectangle from
            // (50, 0) to (300, 200).
            const CRect rcPage = GetPageRect(CRect(0, 0, cx, cy));
            pPage->MoveWindow(&rcPage, TRUE);
            pPage->Invalidate(TRUE);
            break;
        }
    }
    ResetHeadersRect();
    DrawItems();
}

void CTabPageCtrl::ClearHover()
{
    for (int i = 0; i < m_arrHeaders.length(); ++i)
        m_arrHeaders[i]->SetHover(0);
    if (m_pUpper)
        m_pUpper->SetHover(0);
    if (m_pLower)
        m_pLower->SetHover(0);
}

void CTabPageCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Hover stays frozen from button down until OnLButtonUp clears the flag.
    if (m_bButtonDown)
        return;
    eHitTest eHit = HitNothing;
    CTablePageHeader* pHit = HitTest(point, eHit);
    if (!pHit)
        return;
    ClearHover();
    pHit->SetHover(1);
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = GetSafeHwnd();
        m_bTrackingLeave = ::TrackMouseEvent(&tme);
    }
    if (m_hToolTip && pHit != m_pLastToolTip) {
        ::SetWindowText(m_hToolTip, pHit->GetToolTipText());
        m_pLastToolTip = pHit;
    }
    DrawItems();
}

void CTabPageCtrl::OnMouseLeave()
{
    ClearHover();
    DrawItems();
    // A leave request is used up once it has been delivered, so clearing the flag lets the next
    // move ask for another.
    m_bTrackingLeave = 0;
}

void CTabPageCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bButtonDown = 1;
    eHitTest eHit = HitNothing;
    CTablePageHeader* pHit = HitTest(point, eHit);
    if (!pHit)
        return;
    for (int i = 0; i < m_arrHeaders.length(); ++i)
        m_arrHeaders[i]->SetSelect(0);
    pHit->SetSelect(1);
    switch (eHit) {
    case HitUpper:
        // Stops at the last index, so at least one tab stays in the stack.
        if (m_nFirstVisible < m_arrHeaders.length() - 1) {
            ++m_nFirstVisible;
            ResetHeadersRect();
        }
        break;
    case HitLower:
        if (m_nFirstVisible > 0) {
            --m_nFirstVisible;
            ResetHeadersRect();
        }
        break;
    case HitHeader:
        SelectByIndex(m_arrHeaders.find(pHit));
        break;
    default:
        break;
    }
    DrawItems();
}

void CTabPageCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bButtonDown = 0;
    DrawItems();
}
