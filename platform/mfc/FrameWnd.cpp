// CFrameWnd: dock bars at the sides, the layout of bars and pane, showing and floating bars.

#include "mfc/FrameWnd.h"
#include "mfc/AfxWin.h"
#include "mfc/DockBar.h"
#include "mfc/WinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

// Ties an alignment bit to the control id and the creation style of the dock bar for that side.
struct Side
{
    DWORD align;
    UINT id;
    DWORD style;
};

// The order the sides take their room in.
constexpr Side kSides[] = {
    {CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
    {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
    {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
    {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT},
};

CDockBar* AsDockBar(CControlBar* bar)
{
    // An id may belong to an ordinary bar, so the class is checked before the cast and a mismatch
    // counts as no dock bar.
    return bar && bar->IsKindOf(RUNTIME_CLASS(CDockBar)) ? static_cast<CDockBar*>(bar) : nullptr;
}

// Null for a dock bar at a frame's side, so callers also use the result to tell whether a bar
// floats.
CMiniDockFrameWnd* MiniFrameOf(CDockBar* dockBar)
{
    if (!dockBar || !dockBar->m_bFloating)
        return nullptr;
    CWnd* parent = CWnd::FromHandlePermanent(::GetParent(dockBar->m_hWnd));
    return parent && parent->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd))
               ? static_cast<CMiniDockFrameWnd*>(parent)
               : nullptr;
}

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // Bars can outlive the frame, so their pointers back to it are cleared. One whose site is
    // another frame is left alone.
    for (CControlBar* bar : m_listControlBars)
        if (bar->m_pDockSite == this)
            bar->m_pDockSite = nullptr;
}

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR title, DWORD style, const RECT& rect, CWnd* parent,
                       LPCTSTR menuName, DWORD exStyle, void* context)
{
    HMENU menu = menuName ? ::LoadMenu(AfxGetResourceHandle(), menuName) : nullptr;
    // CW_USEDEFAULT in left makes all four values default. For rectDefault the width would
    // otherwise be 0 minus CW_USEDEFAULT, which overflows an int.
    const bool byDefault = rect.left == CW_USEDEFAULT;
    return CreateEx(exStyle, className ? className : L"AfxFrameOrView", title, style,
                    byDefault ? CW_USEDEFAULT : rect.left, byDefault ? CW_USEDEFAULT : rect.top,
                    byDefault ? CW_USEDEFAULT : rect.right - rect.left,
                    byDefault ? CW_USEDEFAULT : rect.bottom - rect.top,
                    parent ? parent->GetSafeHwnd() : nullptr, menu);
}

void CFrameWnd::EnableDocking(DWORD dockStyle)
{
    m_dwDockStyle |= dockStyle & CBRS_ALIGN_ANY;
    for (const Side& side : kSides) {
        // Sides that already have a bar are skipped, so a repeated call only adds the missing
        // ones.
        if (!(dockStyle & side.align) || GetControlBar(side.id))
            continue;
        auto* dockBar = new CDockBar(FALSE);
        if (!dockBar->Create(this, side.style, side.id))
            delete dockBar;
    }
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, LPCRECT rect)
{
    if (!bar)
        return;
    if (dockBarId == AFX_IDW_DOCKBAR_FLOAT) {
        CPoint at;
        if (rect) {
            at = CPoint(rect->left, rect->top);
        } else {
            CRect frame;
            GetWindowRect(&frame);
            at = frame.TopLeft();
        }
        FloatControlBar(bar, at);
        return;
    }
    CDockBar* dockBar = nullptr;
    if (dockBarId == 0) {
        for (const Side& side : kSides) {
            // The side must be allowed by both the bar and the frame, and its dock bar must exist.
            // A bar that allows left and right goes left, which comes first in kSides. If no side
            // fits, nothing is docked.
            if ((bar->m_dwDockStyle & m_dwDockStyle & side.align) == 0)
                continue;
            dockBar = AsDockBar(GetControlBar(side.id));
            if (dockBar)
                break;
        }
    } else {
        dockBar = AsDockBar(GetControlBar(dockBarId));
    }
    if (dockBar)
        DockControlBar(bar, dockBar, rect);
}

void CFrameWnd::DockControlBar(CControlBar* bar, CDockBar* dockBar, LPCRECT rect)
{
    if (!bar || !dockBar)
        return;
    // Read before docking, because the bar's old place is needed afterwards to see whether a mini
    // frame was emptied.
    CDockBar* previous = bar->m_pDockBar;
    dockBar->DockControlBar(bar, rect);
    if (!bar->m_pDockSite) {
        bar->m_pDockSite = this;
        AddControlBar(bar);
    }
    // A mini frame that has lost its last bar is destroyed, so no empty floating window remains.
    if (previous && previous != dockBar)
        if (CMiniDockFrameWnd* mini = MiniFrameOf(previous); mini && previous->GetDockedCount() == 0)
            mini->DestroyWindow();
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD style)
{
    if (!bar)
        return;
    CMiniDockFrameWnd* mini = MiniFrameOf(bar->m_pDockBar);
    // A bar that already floats keeps its mini frame and is only moved; style matters only when a
    // new one is made.
    if (!mini) {
        CDockBar* previous = bar->m_pDockBar;
        mini = new CMiniDockFrameWnd;
        if (!mini->Create(this, style)) {
            delete mini;
            return;
        }
        mini->m_wndDockBar.DockControlBar(bar, nullptr);
        if (!bar->m_pDockSite) {
            bar->m_pDockSite = this;
            AddControlBar(bar);
        }
        if (previous)
            if (CMiniDockFrameWnd* old = MiniFrameOf(previous); old && previous->GetDockedCount() == 0)
                old->DestroyWindow();
    }
    mini->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    mini->RecalcLayout();
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay)
{
    if (!bar || !bar->m_hWnd)
        return;
    // Only recorded here; RecalcLayout applies the change, so several delayed changes cost one
    // layout.
    if (delay) {
        bar->DelayShow(show);
        DelayRecalcLayout();
        return;
    }
    // A negative value means that no change is pending. Without this reset an earlier delayed
    // request would override this one in the RecalcLayout below.
    bar->m_nPendingShow = -1;
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    if (CMiniDockFrameWnd* mini = MiniFrameOf(bar->m_pDockBar))
        mini->RecalcLayout();
    RecalcLayout();
}

void CFrameWnd::DelayRecalcLayout(BOOL notify)
{
    m_bDelayedLayout = TRUE;
}

void CFrameWnd::RecalcLayout(BOOL notify)
{
    // Cleared at the start, so a delayed layout requested while this one runs is kept for the next
    // idle.
    m_bDelayedLayout = FALSE;
    if (!m_hWnd)
        return;
    // Works on a copy, since applying a pending show may run code that adds or removes bars and
    // would invalidate the iteration.
    const std::vector<CControlBar*> bars = m_listControlBars;
    for (CControlBar* bar : bars) {
        if (bar->m_nPendingShow < 0)
            continue;
        bar->ApplyDelayedShow();
        if (CMiniDockFrameWnd* mini = MiniFrameOf(bar->m_pDockBar))
            mini->RecalcLayout();
    }
    CRect client;
    GetClientRect(&client);
    CRect rest = client;
    // Each side cuts its strip from what the earlier ones left. In a client area of 800 by 600
    // with a top bar of 30, a bottom bar of 20 and a left bar of 50, the left bar is 550 high and
    // the pane becomes (50, 30) to (800, 580).
    for (const Side& side : kSides) {
        CDockBar* dockBar = AsDockBar(GetControlBar(side.id));
        if (!dockBar || dockBar->m_bFloating)
            continue;
        const bool horizontal = (side.align & CBRS_ORIENT_HORZ) != 0;
        const CSize size = dockBar->CalcFixedLayout(TRUE, horizontal);
        if (side.align == CBRS_ALIGN_TOP) {
            dockBar->MoveWindow(rest.left, rest.top, rest.Width(), size.cy, TRUE);
            rest.top += size.cy;
        } else if (side.align == CBRS_ALIGN_BOTTOM) {
            dockBar->MoveWindow(rest.left, rest.bottom - size.cy, rest.Width(), size.cy, TRUE);
            rest.bottom -= size.cy;
        } else if (side.align == CBRS_ALIGN_LEFT) {
            dockBar->MoveWindow(rest.left, rest.top, size.cx, rest.Height(), TRUE);
            rest.left += size.cx;
        } else {
            dockBar->MoveWindow(rest.right - size.cx, rest.top, size.cx, rest.Height(), TRUE);
            rest.right -= size.cx;
        }
        dockBar->LayoutBars();
    }
    // In a small window the bars can take more than there is: height 40 with bars of 30 and 20
    // leaves top 30 and bottom 20. The pane then gets size zero instead of a negative one.
    if (rest.right < rest.left)
        rest.right = rest.left;
    if (rest.bottom < rest.top)
        rest.bottom = rest.top;
    m_rectPane = rest;
    if (const HWND pane = GetPaneWindow())
        ::MoveWindow(pane, rest.left, rest.top, rest.Width(), rest.Height(), TRUE);
}

CControlBar* CFrameWnd::GetControlBar(UINT id)
{
    // Bars without a window are passed over, as they have no control id to ask for.
    for (CControlBar* bar : m_listControlBars)
        if (bar->m_hWnd && static_cast<UINT>(bar->GetDlgCtrlID()) == id)
            return bar;
    return nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* bar)
{
    // Each bar is listed once, however often it is added. The list holds plain pointers and does
    // not own them.
    if (bar && std::find(m_listControlBars.begin(), m_listControlBars.end(), bar) == m_listControlBars.end())
        m_listControlBars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar)
{
    std::erase(m_listControlBars, bar);
    if (m_hWnd)
        DelayRecalcLayout();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // The layout comes first, so pending shows and hides are in effect before the bars update
    // their commands.
    if (m_bDelayedLayout)
        RecalcLayout();
    if (m_hWnd)
        SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

HWND CFrameWnd::GetPaneWindow() const
{
    return ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST));
}

void CFrameWnd::OnSize(UINT type, int cx, int cy)
{
    Default();
    // A minimized frame has no useful client area, so the pane rectangle of the last layout is
    // kept.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    // Decided before DestroyWindow, because PostNcDestroy deletes this object during that call.
    // Afterwards only the locals may be used.
    const bool main = app->m_pMainWnd == this;
    DestroyWindow();
    if (main) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
}

void CFrameWnd::OnDestroy()
{
    // The bars are released while the list is still full; once it is cleared, the destructor has
    // nothing left to visit.
    for (CControlBar* bar : m_listControlBars)
        if (bar->m_pDockSite == this)
            bar->m_pDockSite = nullptr;
    m_listControlBars.clear();
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    // The frame frees itself with its window, so it must be created with new and not deleted by
    // its creator after the window is destroyed.
    delete this;
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        OnIdleUpdateCmdUI();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
