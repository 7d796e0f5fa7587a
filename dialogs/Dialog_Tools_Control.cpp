#include "dialogs/Dialog_Tools_Control.h"

#include "core/Startup.h"
#include "core/UIControl_Function.h"
#include "dialogs/ToolsCommand.h"
#include "panels/ComponentBar_Control.h"
#include "panels/Morvane_Control.h"
#include "panels/PYSZ_ToolBar.h"
#include "panels/ShowGJBar_Control.h"
#include "resources/DialogLayout.h"

#include "arx/AcadApp.h"
#include "arx/Aced.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "maker/ui/UIFunction.h"
#include "mfc/MDIFrameWnd.h"

namespace {

// The toolbars of the values 0 to 5.
const wchar_t* const kToolbars[] = {L"CAD常用编辑", L"VQ常用编辑", L"构件编辑", L"工程量", L"显示控制", L"常用"};
constexpr UINT kFirstDockBar = 6;
constexpr UINT kOffsetToolBar = 6;
constexpr UINT kLastDockBar = 9;

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.rect = DialogUnitRect(0, 0, 140, 150);
        dialog.controls.push_back(MakeDialogControl(IDOK, L"Button", L"关闭", 0, DialogUnitRect(45, 130, 50, 14)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_TOOLS_CONTROL, dialog);
        return true;
    }();
    (void)registered;
}

// The bar's own state, as the frame shows or hides it: the frame itself may be hidden or minimised.
bool IsShown(CWnd* bar)
{
    return bar && ::IsWindow(bar->GetSafeHwnd()) && (bar->GetStyle() & WS_VISIBLE) != 0;
}

// A toolbar that is not loaded is shown as off, not with another entry's state.
bool IsToolbarShown(const CString& name)
{
    int visible = -1;
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->GetToolBarVisible(name, visible);
    return visible == 1;
}

CControlBar* DockBarOf(UINT value)
{
    switch (value) {
    case 6:
        return GetOffsetToolBar();
    case 7:
        return GetStoredDrawerBar();
    case 8:
        return GetStoredComponentBar();
    case 9:
        return GetShowGJBar();
    default:
        return nullptr;
    }
}

// The ribbon: the frame's control bar titled "功能区" that has no docking style.
CControlBar* FindRibbonBar(CFrameWnd& frame)
{
    for (CControlBar* bar : frame.m_listControlBars) {
        CString title;
        if (bar && ::IsWindow(bar->GetSafeHwnd()))
            bar->GetWindowText(title);
        if (title == L"功能区" && (bar->GetBarStyle() & CBRS_ALIGN_ANY) == 0)
            return bar;
    }
    return nullptr;
}

// The offset toolbar goes to the top just below the ribbon, beside the toolbar command window.
void DockBelowRibbon(CMDIFrameWnd& frame, CControlBar& toolbar)
{
    CControlBar* ribbon = FindRibbonBar(frame);
    CToolsCommand* tools = GetToolsCommandWnd();
    if (!ribbon || !tools)
        return;
    frame.RecalcLayout();
    CRect place;
    ribbon->GetWindowRect(&place);
    place.OffsetRect(0, place.bottom + 2);
    frame.DockControlBar(&toolbar, AFX_IDW_DOCKBAR_TOP, &place);
    CFrameWnd* docking = toolbar.GetDockingFrame();
    if (!docking)
        return;
    docking->RecalcLayout();
    CRect beside;
    tools->GetWindowRect(&beside);
    beside.OffsetRect(1, 0);
    docking->DockControlBar(&toolbar, AFX_IDW_DOCKBAR_TOP, &beside);
    frame.ShowControlBar(&toolbar, TRUE, FALSE);
}

} // namespace

CDialog_Tools_Control::CDialog_Tools_Control(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_TOOLS_CONTROL), parent)
{
}

BOOL CDialog_Tools_Control::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(CSoftShowTextInfoOpr::GetSoftInfo(L"CompanyShortName", L"") + L"工具栏");
    CRect client;
    GetClientRect(&client);
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(4, 4, client.Width() - 4, client.Height() - 36),
                  this, IDC_TREE_TOOLS_CONTROL);
    m_tree.SetMutiTreeState();
    struct Entry
    {
        const wchar_t* text;
        UINT value;
        bool shown;
    };
    const Entry entries[] = {
        {L"CAD常用编辑", 0, IsToolbarShown(kToolbars[0])},
        {L"VQ常用编辑", 1, IsToolbarShown(kToolbars[1])},
        {L"偏移设置", 6, IsShown(DockBarOf(6))},
        {L"中文工具栏", 7, IsShown(DockBarOf(7))},
        {L"属性工具栏", 8, IsShown(DockBarOf(8))},
        {L"构件显示控制", 9, IsShown(DockBarOf(9))},
    };
    for (const Entry& entry : entries) {
        HTREEITEM item = m_tree.InsertItem(entry.text);
        m_tree.SetItemData(item, entry.value);
        m_tree.TreeCtrl_SetCheckState(item, entry.shown ? 1 : 0);
    }
    return TRUE;
}

BOOL CDialog_Tools_Control::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == IDC_TREE_TOOLS_CONTROL &&
        static_cast<int>(header->code) == CGJType_TreeCtrl::kCheckClick) {
        HTREEITEM item = reinterpret_cast<const NMTREECHECK*>(lParam)->item;
        if (item)
            ApplyEntry(static_cast<UINT>(m_tree.GetItemData(item)), m_tree.TreeCtrl_GetCheckState(item) == 1 ? 1 : 0);
        if (result)
            *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CDialog_Tools_Control::ApplyEntry(UINT value, int checked)
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (value < kFirstDockBar) {
        CUIControl_Function::SetToolBarVisible(kToolbars[value], checked);
        if (checked) {
            // A toolbar switched on comes back with the product's menu and its own pictures.
            acedCommand(RTSTR, L"menu", RTSTR, CUIControl_Function::GetCADMenuPath(1).GetString(), RTNONE);
            CUIControl_Function::ChangeCAD_VQUIToolBar(0);
            ApplyToolbarEntries();
        }
    } else if (value <= kLastDockBar) {
        CControlBar* bar = DockBarOf(value);
        if (bar && frame && ::IsWindow(bar->GetSafeHwnd())) {
            frame->ShowControlBar(bar, checked ? TRUE : FALSE, checked ? TRUE : FALSE);
            if (checked && value == kOffsetToolBar)
                DockBelowRibbon(*frame, *bar);
        }
    } else {
        UIFunction::VQMessageBox(L"Error", L"", 0, nullptr);
        return;
    }
    if (frame) {
        frame->Invalidate();
        frame->RecalcLayout();
    }
}

void CDialog_Tools_Control::ApplyToolbarEntries()
{
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item)) {
        const UINT value = static_cast<UINT>(m_tree.GetItemData(item));
        if (value < kFirstDockBar)
            CUIControl_Function::SetToolBarVisible(kToolbars[value], m_tree.TreeCtrl_GetCheckState(item) == 1 ? 1 : 0);
    }
}
