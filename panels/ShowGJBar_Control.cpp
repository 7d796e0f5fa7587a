/*
 * Owns the single dock bar that hosts the display-control tab. CreateShowGJBar makes the bar
 * object once and its window with the tab inside; LayoutShowGJBar then sizes the bar from the tab,
 * while OnSize works the other way and fits the tab to the bar. GetShowGJTreeInUse reaches the
 * tree through the same bar.
 */
#include "panels/ShowGJBar_Control.h"

#include "core/Startup.h"
#include "panels/Dialog_Drawer_Property.h"
#include "resources/MorvaneResources.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "maker/base/VQMemoryManager.h"

#include <algorithm>

namespace {

CShowGJBar_Control* g_pShowGJBar = nullptr;

} // namespace

BOOL CShowGJBar_Control::CreateBar(CWnd* frame)
{
    if (!CreateControlBar(frame, WS_CHILD | WS_VISIBLE | CBRS_LEFT, kBarId, CFrameWnd::rectDefault,
                          L"构件显示控制"))
        return FALSE;
    if (m_ShowGJTab.Create(IDD_DIALOG_SHOWGJ_TAB, this))
        m_ShowGJTab.ShowWindow(SW_SHOW);
    return TRUE;
}

// The tab never grows past 550 pixels, 15 of them above it.
void CShowGJBar_Control::OnSize(UINT type, int cx, int cy)
{
    CControlBar::OnSize(type, cx, cy);
    // A size message can arrive before CreateBar has made the tab.
    if (!::IsWindow(m_ShowGJTab.GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    // A client height of 700 is cut to 550 and gives 535; a height of 300 gives 285.
    client.bottom = std::min<LONG>(client.bottom, 550) - 15;
    m_ShowGJTab.SetDlgRect(client);
}

LRESULT CShowGJBar_Control::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == 0x7101)
        return 0;
    return CControlBar::WindowProc(message, wParam, lParam);
}

int CreateShowGJBar()
{
    if (!g_pShowGJBar)
        g_pShowGJBar = MV_NEW(CShowGJBar_Control);
    if (::IsWindow(g_pShowGJBar->GetSafeHwnd()))
        return 1;
    CAcModuleResourceOverride resources(GetMorvaneInstance());
    g_pShowGJBar->CreateBar(acedGetAcadFrame());
    return 1;
}

CShowGJBar_Control* GetShowGJBar()
{
    return g_pShowGJBar;
}

void LayoutShowGJBar()
{
    CShowGJBar_Control* bar = g_pShowGJBar;
    if (!bar || !::IsWindow(bar->GetSafeHwnd()))
        return;
    CRect floating;
    bar->GetWindowRect(&floating);
    CRect tabClient;
    // Measured before SetWindowPos, because resizing the bar can run OnSize and resize the tab. A
    // tab 240 wide makes the bar 250 wide.
    bar->GetShowGJTab().GetClientRect(&tabClient);
    bar->SetWindowPos(nullptr, 0, 0, tabClient.Width() + 10, floating.Height(), SWP_NOMOVE | SWP_NOZORDER);
    bar->GetShowGJTab().MoveWindow(2, 15, tabClient.Width(), floating.Height());
}

CDialog_ShowGJ* GetShowGJTreeInUse()
{
    if (!g_pShowGJBar)
        return nullptr;
    return g_pShowGJBar->GetShowGJTab().GetTree(GetWholeBuilding3DFlag());
}

void DestroyShowGJBar()
{
    MvDelete(g_pShowGJBar);
}
