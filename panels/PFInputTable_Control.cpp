/*
 * Keeps one process-wide dock bar and fits a panel made elsewhere into it. The bar object and its
 * window are made separately: CreatePFInputTableBar allocates the object once and creates the
 * window when none exists. ShowPFInputTable then adopts a panel and runs OnSize, which also refits
 * the panel on later size changes.
 */
#include "panels/PFInputTable_Control.h"

#include "core/Startup.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/ui/Dialog_PFInputTable.h"

namespace {

CPFInputTable_Control* g_pPFInputTableBar = nullptr;

} // namespace

BOOL CPFInputTable_Control::CreateBar(CWnd* frame)
{
    return CreateControlBar(frame, 0x50008200, kBarId, CFrameWnd::rectDefault, L"平法输入工具栏");
}

int CPFInputTable_Control::ShowPFInputTable(CDialog_PFInputTable* panel)
{
    m_pPanel = panel;
    if (panel && ::IsWindow(panel->GetSafeHwnd()) && panel->GetParent() != this)
        panel->SetParent(this);
    if (CFrameWnd* frame = GetDockingFrame())
        frame->ShowControlBar(this, TRUE, FALSE);
    CRect client;
    GetClientRect(&client);
    // Called directly because showing the bar need not change its size, and a new panel must still
    // be fitted.
    OnSize(0, client.Width(), client.Height());
    return 1;
}

void CPFInputTable_Control::OnSize(UINT type, int cx, int cy)
{
    CControlBar::OnSize(type, cx, cy);
    if (m_pPanel && ::IsWindow(m_pPanel->GetSafeHwnd())) {
        // The left 15 pixels stay outside the panel: a bar 400 wide leaves it 385.
        const CRect area(15, 0, cx, cy);
        m_pPanel->MoveWindow(&area);
        m_pPanel->SetDlgRect(area);
    }
}

void CPFInputTable_Control::AddCustomMenuItems(CMenu& menu)
{
    RemoveStandardMenuItems(menu);
}

int CreatePFInputTableBar()
{
    if (!g_pPFInputTableBar)
        g_pPFInputTableBar = MV_NEW(CPFInputTable_Control);
    if (::IsWindow(g_pPFInputTableBar->GetSafeHwnd()))
        return 1;
    // Must stay in scope until CreateBar returns, since its destructor restores the previous
    // resource handle.
    CAcModuleResourceOverride resources(GetMorvaneInstance());
    g_pPFInputTableBar->CreateBar(acedGetAcadFrame());
    return 1;
}

CPFInputTable_Control* GetPFInputTableBar()
{
    if (!g_pPFInputTableBar)
        CreatePFInputTableBar();
    return g_pPFInputTableBar;
}

void DestroyPFInputTableBar()
{
    MvDelete(g_pPFInputTableBar);
}
