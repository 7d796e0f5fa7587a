#include "panels/ComponentBar_Control.h"

#include "core/Startup.h"
#include "resources/MorvaneResources.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "maker/base/VQMemoryManager.h"

namespace {

CComponentBar_Control* g_pComponentBar = nullptr;

} // namespace

BOOL CComponentBar_Control::CreateBar(CWnd* frame)
{
    if (!CreateControlBar(frame, 0x50008200, kBarId, CFrameWnd::rectDefault, L"属性工具栏"))
        return FALSE;
    if (m_ComInfoDialog.Create(IDD_DIALOG_COMINFO_PROPERTY, this))
        m_ComInfoDialog.ShowWindow(SW_SHOW);
    return TRUE;
}

void CComponentBar_Control::OnSize(UINT type, int cx, int cy)
{
    CControlBar::OnSize(type, cx, cy);
    if (::IsWindow(m_ComInfoDialog.GetSafeHwnd()))
        m_ComInfoDialog.MoveWindow(-8, 13, cx + 8, cy - 13);
}

bool CComponentBar_Control::CanFrameworkTakeFocus()
{
    return !m_ComInfoDialog.IsEditing();
}

void CComponentBar_Control::AddCustomMenuItems(CMenu& menu)
{
    RemoveStandardMenuItems(menu);
}

int CreateComponentBar()
{
    if (!g_pComponentBar)
        g_pComponentBar = MV_NEW(CComponentBar_Control);
    if (::IsWindow(g_pComponentBar->GetSafeHwnd()))
        return 1;
    CAcModuleResourceOverride resources(GetMorvaneInstance());
    g_pComponentBar->CreateBar(acedGetAcadFrame());
    return 1;
}

CComponentBar_Control* GetComponentBar()
{
    return g_pComponentBar;
}

void LayoutComponentBar()
{
    CComponentBar_Control* bar = g_pComponentBar;
    if (!bar || !::IsWindow(bar->GetSafeHwnd()))
        return;
    CRect client;
    bar->GetClientRect(&client);
    bar->SetWindowPos(nullptr, 0, 0, 186, client.Height(), SWP_NOMOVE | SWP_NOZORDER);
    bar->GetComInfoDialog().MoveWindow(2, 15, 176, client.Height());
}

void DestroyComponentBar()
{
    MvDelete(g_pComponentBar);
}

int ReFreshComponentBar(int comType, int comId, int notify)
{
    if (!g_pComponentBar || !::IsWindow(g_pComponentBar->GetSafeHwnd()))
        return 1;
    CDialog_Component_Property& list = g_pComponentBar->GetComInfoDialog().GetComponentList();
    if (!::IsWindow(list.GetSafeHwnd()))
        return 1;
    const ComponentListSaveHold hold(notify);
    list.SelComType(comType, comId);
    return 1;
}

ComponentListSaveHold::ComponentListSaveHold(int notify)
{
    if (notify || !g_pComponentBar)
        return;
    m_pList = &g_pComponentBar->GetComInfoDialog().GetComponentList();
    m_nSave = m_pList->GetSaveOnSwitch();
    m_pList->SetSaveOnSwitch(0);
}

ComponentListSaveHold::~ComponentListSaveHold()
{
    if (m_pList)
        m_pList->SetSaveOnSwitch(m_nSave);
}
