#include "dialogs/DlgVqToolCtrl.h"

#include "core/Startup.h"
#include "core/UIControl_Function.h"
#include "dialogs/ToolsCommand.h"
#include "panels/ComponentBar_Control.h"
#include "resources/DialogLayout.h"

#include "arx/AcadApp.h"
#include "maker/context/ProjectVar.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "maker/ui/SL_UIFunction.h"
#include "mfc/MDIFrameWnd.h"

int g_nVqInstallToolBarShown = 1;

namespace {

struct Box
{
    int id;
    const wchar_t* text;
};

constexpr Box kBoxes[] = {
    {IDC_CHECK_TOOL_CADEDIT, L"常用编辑工具条"}, {IDC_CHECK_TOOL_VQEDIT, L"构件修改工具条"},
    {IDC_CHECK_TOOL_DRAWER, L"构件布置工具栏"},  {IDC_CHECK_TOOL_SHOWGJ, L"构件显示控制"},
    {IDC_CHECK_TOOL_INSTALL, L"VQ功能工具栏"},   {IDC_CHECK_TOOL_PROPERTY, L"属性工具栏"},
    {IDC_CHECK_TOOL_COMEDIT, L"VQ常用工具栏"},
};

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.rect = DialogUnitRect(0, 0, 130, 120);
        int y = 8;
        for (const Box& box : kBoxes) {
            auto control = MakeDialogControl(box.id, L"Button", box.text, BS_AUTOCHECKBOX, DialogUnitRect(12, y, 106, 12));
            // "构件显示控制" stays hidden here: the display bar has its own command.
            if (box.id == IDC_CHECK_TOOL_SHOWGJ)
                control.style &= ~static_cast<DWORD>(WS_VISIBLE);
            dialog.controls.push_back(control);
            y += 15;
        }
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_VQTOOLCTRL, dialog);
        return true;
    }();
    (void)registered;
}

bool ToolbarExists(const CString& name)
{
    int visible = -1;
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->GetToolBarVisible(name, visible);
    return visible >= 0;
}

} // namespace

CDlgVqToolCtrl::CDlgVqToolCtrl(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_VQTOOLCTRL), parent) {}

BOOL CDlgVqToolCtrl::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(CSoftShowTextInfoOpr::GetSoftInfo(L"CompanyShortName", L"") + L"工具栏");
    CheckDlgButton(IDC_CHECK_TOOL_CADEDIT, CUIControl_Function::GetToolBarVisible(L"CAD常用编辑") ? BST_CHECKED : BST_UNCHECKED);
    // A toolbar that is not loaded is shown as off, not with another box's state.
    CheckDlgButton(IDC_CHECK_TOOL_VQEDIT, ToolbarExists(L"VQ常用编辑") && CUIControl_Function::GetToolBarVisible(L"VQ常用编辑")
                                              ? BST_CHECKED
                                              : BST_UNCHECKED);
    CheckDlgButton(IDC_CHECK_TOOL_DRAWER, CUIControl_Function::GetComPropertyBarMode() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CHECK_TOOL_INSTALL, g_nVqInstallToolBarShown ? BST_CHECKED : BST_UNCHECKED);
    CComponentBar_Control* property = GetStoredComponentBar();
    CheckDlgButton(IDC_CHECK_TOOL_PROPERTY,
                   property && ::IsWindow(property->GetSafeHwnd()) && property->IsWindowVisible() ? BST_CHECKED
                                                                                                  : BST_UNCHECKED);
    CheckDlgButton(IDC_CHECK_TOOL_COMEDIT, CProjectVar::GetRunMode() == 7 && CUIControl_Function::GetToolBarVisible(L"构件编辑")
                                               ? BST_CHECKED
                                               : BST_UNCHECKED);
    return TRUE;
}

BOOL CDlgVqToolCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= IDC_CHECK_TOOL_CADEDIT && id <= IDC_CHECK_TOOL_COMEDIT) {
        SetToolState(id, IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgVqToolCtrl::SetToolState(int id, int checked)
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    switch (id) {
    case IDC_CHECK_TOOL_CADEDIT:
        CUIControl_Function::ShowCadCmdBar(checked);
        break;
    case IDC_CHECK_TOOL_VQEDIT:
        CUIControl_Function::SetToolBarVisible(L"VQ常用编辑", checked);
        break;
    case IDC_CHECK_TOOL_DRAWER:
        CUIControl_Function::ShowComPropertyBar(checked);
        break;
    case IDC_CHECK_TOOL_INSTALL:
        SL_UIFunction::sendCmdLine(checked ? L"vqqotoolbar" : L"vqqohidetoolbar", 1);
        g_nVqInstallToolBarShown = checked;
        break;
    case IDC_CHECK_TOOL_PROPERTY:
        if (CComponentBar_Control* bar = GetStoredComponentBar(); bar && frame) {
            frame->DockControlBar(bar, AFX_IDW_DOCKBAR_LEFT);
            frame->ShowControlBar(bar, checked, FALSE);
        }
        break;
    case IDC_CHECK_TOOL_COMEDIT:
        CUIControl_Function::SetToolBarVisible(L"构件编辑", checked);
        break;
    default:
        return;
    }
    if (frame) {
        frame->Invalidate();
        frame->RecalcLayout();
    }
}
