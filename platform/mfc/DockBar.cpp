// CDockBar: rows of docked bars and their layout; CMiniDockFrameWnd: the home of a floating bar.

#include "mfc/DockBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)
IMPLEMENT_DYNAMIC(CMiniDockFrameWnd, CFrameWnd)

CDockBar::CDockBar(BOOL floating) : m_bFloating(floating)
{
    m_bDockBar = TRUE;
    m_bAutoDelete = TRUE;
}

CDockBar::~CDockBar()
{
    for (Row& row : m_rows)
        for (Placed& placed : row)
            if (placed.bar->m_pDockBar == this)
                placed.bar->m_pDockBar = nullptr;
}

BOOL CDockBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateControlBar(parent, style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, id,
                            RECT{0, 0, 0, 0});
}

BOOL CDockBar::IsHorizontal() const
{
    return m_bFloating || (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
}

int CDockBar::RowThickness(const Row& row) const
{
    int thickness = 0;
    for (const Placed& placed : row) {
        if (!placed.bar->IsVisible())
            continue;
        const CSize size = placed.bar->CalcFixedLayout(FALSE, IsHorizontal());
        thickness = std::max<int>(thickness, IsHorizontal() ? size.cy : size.cx);
    }
    return thickness;
}

void CDockBar::DockControlBar(CControlBar* bar, LPCRECT rect)
{
    if (!bar)
        return;
    if (bar->m_pDockBar && bar->m_pDockBar != this)
        bar->m_pDockBar->RemoveControlBar(bar);
    RemoveControlBar(bar);
    ::SetParent(bar->m_hWnd, m_hWnd);
    bar->m_pDockBar = this;
    bar->m_dwStyle = (bar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) |
                     (m_bFloating ? (CBRS_FLOATING | CBRS_ALIGN_TOP) : (m_dwStyle & CBRS_ALIGN_ANY));
    Placed placed{bar, 0};
    if (!rect) {
        m_rows.push_back(Row{placed});
        return;
    }
    CRect local(rect);
    ScreenToClient(&local);
    const bool horizontal = IsHorizontal();
    const int across = horizontal ? local.top : local.left;
    placed.offset = std::max<int>(0, horizontal ? local.left : local.top);
    int start = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const int thickness = RowThickness(m_rows[i]);
        if (across >= start && across < start + std::max(thickness, 1)) {
            Row& row = m_rows[i];
            auto at = std::upper_bound(row.begin(), row.end(), placed.offset,
                                       [](int offset, const Placed& p) { return offset < p.offset; });
            row.insert(at, placed);
            return;
        }
        start += thickness;
    }
    if (across < 0)
        m_rows.insert(m_rows.begin(), Row{placed});
    else
        m_rows.push_back(Row{placed});
}

BOOL CDockBar::RemoveControlBar(CControlBar* bar)
{
    bool found = false;
    for (Row& row : m_rows) {
        const auto before = row.size();
        std::erase_if(row, [bar](const Placed& p) { return p.bar == bar; });
        found = found || row.size() != before;
    }
    std::erase_if(m_rows, [](const Row& row) { return row.empty(); });
    if (found && bar->m_pDockBar == this)
        bar->m_pDockBar = nullptr;
    return found;
}

BOOL CDockBar::Contains(const CControlBar* bar) const
{
    for (const Row& row : m_rows)
        for (const Placed& placed : row)
            if (placed.bar == bar)
                return TRUE;
    return FALSE;
}

int CDockBar::GetDockedCount() const
{
    int count = 0;
    for (const Row& row : m_rows)
        count += static_cast<int>(row.size());
    return count;
}

int CDockBar::GetDockedVisibleCount() const
{
    int count = 0;
    for (const Row& row : m_rows)
        for (const Placed& placed : row)
            if (placed.bar->IsVisible())
                ++count;
    return count;
}

void CDockBar::LayoutBars()
{
    const bool horizontal = IsHorizontal();
    int across = 0;
    for (const Row& row : m_rows) {
        // A row whose bars have nothing to show is laid out all the same, with no thickness: its bars
        // take no room and keep no size from before.
        const int thickness = RowThickness(row);
        int visible = 0;
        for (const Placed& placed : row)
            visible += placed.bar->IsVisible() ? 1 : 0;
        CRect client;
        GetClientRect(&client);
        int along = 0;
        for (const Placed& placed : row) {
            if (!placed.bar->IsVisible())
                continue;
            CSize size = placed.bar->CalcFixedLayout(FALSE, horizontal);
            if (!horizontal && !m_bFloating && visible == 1 && placed.bar->FillsDockSide() &&
                client.Height() > 0)
                size.cy = client.Height();
            along = std::max(along, placed.offset);
            if (horizontal) {
                placed.bar->MoveWindow(along, across, size.cx, thickness, TRUE);
                along += size.cx;
            } else {
                placed.bar->MoveWindow(across, along, thickness, size.cy, TRUE);
                along += size.cy;
            }
        }
        across += thickness;
    }
}

CSize CDockBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    const bool horizontal = IsHorizontal();
    int total = 0;
    int longest = 0;
    for (const Row& row : m_rows) {
        const int thickness = RowThickness(row);
        if (thickness == 0)
            continue;
        total += thickness;
        int along = 0;
        for (const Placed& placed : row) {
            if (!placed.bar->IsVisible())
                continue;
            const CSize size = placed.bar->CalcFixedLayout(FALSE, horizontal);
            along = std::max(along, placed.offset) + (horizontal ? size.cx : size.cy);
        }
        longest = std::max(longest, along);
    }
    const int length = stretch ? 32767 : longest;
    return horizontal ? CSize(length, total) : CSize(total, length);
}

void CDockBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {}

// ---- the floating frame -------------------------------------------------------------------------------

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE)
{
    m_wndDockBar.m_bAutoDelete = FALSE;
}

BOOL CMiniDockFrameWnd::Create(CFrameWnd* parent, DWORD barStyle)
{
    if (!CreateEx(WS_EX_TOOLWINDOW, L"AfxFrameOrView", L"", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0,
                  parent ? parent->GetSafeHwnd() : nullptr, nullptr))
        return FALSE;
    return m_wndDockBar.Create(this, (barStyle & CBRS_ALIGN_ANY) | CBRS_BORDER_ANY, AFX_IDW_DOCKBAR_FLOAT);
}

void CMiniDockFrameWnd::RecalcLayout(BOOL notify)
{
    if (!m_wndDockBar.m_hWnd)
        return;
    const CSize size = m_wndDockBar.CalcFixedLayout(FALSE, TRUE);
    CRect frame;
    GetWindowRect(&frame);
    MoveWindow(frame.left, frame.top, size.cx, size.cy, TRUE);
    m_wndDockBar.MoveWindow(0, 0, size.cx, size.cy, TRUE);
    m_wndDockBar.LayoutBars();
    const bool any = m_wndDockBar.GetDockedVisibleCount() > 0;
    if (any != ((GetStyle() & WS_VISIBLE) != 0))
        ShowWindow(any ? SW_SHOWNA : SW_HIDE);
    m_rectPane = CRect();
    m_bDelayedLayout = FALSE;
}

void CMiniDockFrameWnd::OnClose()
{
    // Closing a floating bar's frame hides its bars; the bars stay for the docking frame to show again.
    std::vector<CControlBar*> bars;
    for (HWND child = ::GetWindow(m_wndDockBar.m_hWnd, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (CWnd* wnd = CWnd::FromHandlePermanent(child); wnd && wnd->IsKindOf(RUNTIME_CLASS(CControlBar)))
            bars.push_back(static_cast<CControlBar*>(wnd));
    for (CControlBar* bar : bars) {
        if (bar->m_pDockSite)
            bar->m_pDockSite->ShowControlBar(bar, FALSE, FALSE);
        else
            bar->ShowWindow(SW_HIDE);
    }
    RecalcLayout();
}
