#include "dialogs/Dialog_ShowGJ_Tab.h"

#include "resources/MorvaneResources.h"

#include "maker/cad/DocLock.h"

int g_nShowGJFloorPage = 0;

namespace {
constexpr wchar_t kPageTitle[] = L"显示控制";
}

CDialog_ShowGJ_Tab::CDialog_ShowGJ_Tab() : CDialog(IDD_DIALOG_SHOWGJ_TAB) {}

BOOL CDialog_ShowGJ_Tab::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_TabCtrl.Create(WS_CHILD | WS_VISIBLE, client, this, IDC_TAB_SHOWGJ);
    m_ShowGJDlg.Create(this);
    m_TabCtrl.AddPage(&m_ShowGJDlg, kPageTitle);
    m_ShowNewGJDlg.Create(this);
    m_ShowNewGJDlg.ShowWindow(SW_HIDE);
    m_TabCtrl.SizePage();
    return TRUE;
}

void CDialog_ShowGJ_Tab::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (::IsWindow(m_TabCtrl.GetSafeHwnd()))
        m_TabCtrl.MoveWindow(0, 0, cx, cy);
}

void CDialog_ShowGJ_Tab::SetDlgRect(const CRect& rect)
{
    MoveWindow(rect.left, rect.top + 15, rect.Width(), rect.Height());
    ShowWindow(SW_SHOW);
    m_TabCtrl.SizePage();
}

CDialog_ShowGJ* CDialog_ShowGJ_Tab::GetTree(int floorTree)
{
    return floorTree ? static_cast<CDialog_ShowGJ*>(&m_ShowNewGJDlg) : &m_ShowGJDlg;
}

int CDialog_ShowGJ_Tab::AddCADLayerNodeInfo(const CStringArray& names, const CUIntArray& states)
{
    return m_ShowGJDlg.AddCADLayerNodeInfo(names, states);
}

int CDialog_ShowGJ_Tab::AddCADLayerNodeInfoEx(const CStringArray& names, const CUIntArray& states, int floorTree)
{
    return GetTree(floorTree)->AddCADLayerNodeInfo(names, states);
}

int CDialog_ShowGJ_Tab::AddCADLayerNodeInfo(const CStringArray& names)
{
    return AddCADLayerNodeInfoEx(names, 0);
}

int CDialog_ShowGJ_Tab::AddCADLayerNodeInfoEx(const CStringArray& names, int floorTree)
{
    CUIntArray states;
    for (int i = 0; i < names.GetSize(); ++i)
        states.Add(255);
    return AddCADLayerNodeInfoEx(names, states, floorTree);
}

int CDialog_ShowGJ_Tab::ShowGJComTypeArray(const VqArray<UINT>& types, int state)
{
    return m_ShowGJDlg.ShowGJComTypeArray(types, state);
}

int CDialog_ShowGJ_Tab::ShowGJComTypeArrayEx(const VqArray<UINT>& types, int state, int floorTree)
{
    return GetTree(floorTree)->ShowGJComTypeArray(types, state);
}

int CDialog_ShowGJ_Tab::Set3DLayerShow(const VqArray<UINT>& types, int state)
{
    return ShowGJComTypeArray(types, state);
}

int CDialog_ShowGJ_Tab::ReloadAllCADLayer()
{
    const VqCls::cad::CDocLock lock;
    m_ShowGJDlg.ReloadAllCADLayer();
    return 1;
}

int CDialog_ShowGJ_Tab::SetShowGJTreeMode(int floorTree)
{
    const VqCls::cad::CDocLock lock;
    m_TabCtrl.ClearPages();
    CDialog_ShowGJ* shown = GetTree(floorTree);
    GetTree(floorTree ? 0 : 1)->ShowWindow(SW_HIDE);
    m_TabCtrl.AddPage(shown, kPageTitle);
    shown->ReloadAllCADLayer();
    m_TabCtrl.SizePage();
    return 1;
}

void CDialog_ShowGJ_Tab::UpdataShowGJ_CAD()
{
    m_ShowGJDlg.UpdataShowGJ_CAD();
}

void CDialog_ShowGJ_Tab::UpdataShowGJ_CADEx(int floorTree)
{
    GetTree(floorTree)->UpdataShowGJ_CAD();
}

int CDialog_ShowGJ_Tab::ReSetAll3DLayerShowMode(int mode)
{
    return 0;
}

void CDialog_ShowGJ_Tab::ReSetAll2DLayerShowMode(int mode)
{
    m_ShowGJDlg.ReSetAll2DLayerShowMode(mode);
}

void CDialog_ShowGJ_Tab::ReSetAll2DLayerShowModeEx(int mode, int floorTree)
{
    GetTree(floorTree)->ReSetAll2DLayerShowMode(mode);
}

int CDialog_ShowGJ_Tab::ReleaseTreeInfo()
{
    m_ShowGJDlg.ReleaseTreeInfo();
    return 1;
}

int CDialog_ShowGJ_Tab::ReleaseTreeInfoEx(int floorTree)
{
    GetTree(floorTree)->ReleaseTreeInfo();
    return 1;
}

int CDialog_ShowGJ_Tab::CloseShowPages(int floorPage)
{
    return ReleaseTreeInfoEx(floorPage);
}
