#include "panels/Morvane_Control.h"

#include "resources/MorvaneResources.h"

#include "arx/AcadApp.h"
#include "maker/base/VQMemoryManager.h"

#include <algorithm>

namespace {

CMorvane_Control* g_pDrawerDockBar = nullptr;

} // namespace

BOOL CMorvane_Control::CreateBar(CWnd* frame)
{
    if (!CreateControlBar(frame, 0x50008200, kBarId, CFrameWnd::rectDefault, L"中文工具栏"))
        return FALSE;
    if (m_DrawerDialog.Create(IDD_DIALOG_DRAWER_PROPERTY, this)) {
        CRect client;
        m_DrawerDialog.GetClientRect(&client);
        m_nDialogMadeWidth = client.Width();
        m_DrawerDialog.ShowWindow(SW_SHOW);
    }
    return TRUE;
}

void CMorvane_Control::OnSize(UINT type, int cx, int cy)
{
    CControlBar::OnSize(type, cx, cy);
    // The dialog stays where the first layout put it, below the bar's caption.
    if (::IsWindow(m_DrawerDialog.GetSafeHwnd()))
        m_DrawerDialog.MoveWindow(2, 15, std::max(cx - 4, 0), std::max(cy - 15, 0));
}

int CreateDrawerDockBar()
{
    if (!g_pDrawerDockBar)
        g_pDrawerDockBar = MV_NEW(CMorvane_Control);
    if (::IsWindow(g_pDrawerDockBar->GetSafeHwnd()))
        return 1;
    // A bar without its window or dialog is no drawer; the caller hears it.
    if (!g_pDrawerDockBar->CreateBar(acedGetAcadFrame()))
        return 0;
    return ::IsWindow(g_pDrawerDockBar->GetDrawerDialog().GetSafeHwnd()) ? 1 : 0;
}

CMorvane_Control* GetDrawerDockBar()
{
    return g_pDrawerDockBar;
}

void LayoutDrawerDockBar()
{
    CMorvane_Control* bar = g_pDrawerDockBar;
    if (!bar || !::IsWindow(bar->GetSafeHwnd()))
        return;
    CDialog_Drawer_Property& dialog = bar->GetDrawerDialog();
    // Docking sized the bar before this first layout, and the bar's size its dialog: the measure is the
    // dialog as it was made.
    const int width = bar->GetDialogMadeWidth();
    CRect barRect;
    bar->GetWindowRect(&barRect);
    bar->SetWindowPos(nullptr, 0, 0, width + 40, barRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    dialog.MoveWindow(2, 15, width, barRect.Height());
}

void DestroyDrawerDockBar()
{
    // The floor status pane is the drawer's; it goes with the bar at unload.
    ReleaseFloorStatusPane();
    MvDelete(g_pDrawerDockBar);
}
