#include "dialogs/Dialog_InputCommand.h"

#include "resources/DialogLayout.h"

#include "arx/AcApDocManager.h"
#include "maker/ui/SL_UIFunction.h"

namespace {

mvplatform::DialogTemplate Template()
{
    mvplatform::DialogTemplate dialog;
    dialog.title = L"输入执行命令";
    dialog.rect = DialogUnitRect(0, 0, 200, 30);
    dialog.controls.push_back(MakeDialogControl(IDC_EDIT_INPUTCOMMAND, L"Edit", L"", ES_AUTOHSCROLL | WS_BORDER,
                                                DialogUnitRect(6, 8, 140, 14)));
    dialog.controls.push_back(MakeDialogControl(IDC_BUTTON_INPUTCOMMAND_RUN, L"Button", L"执行", BS_PUSHBUTTON,
                                                DialogUnitRect(152, 7, 42, 16)));
    return dialog;
}

} // namespace

CDialog_InputCommand::CDialog_InputCommand(CWnd* parent)
    : CAcUiDialog(RegisteredDialogTemplate<Template>(IDD_DIALOG_INPUTCOMMAND), parent)
{
}

BOOL CDialog_InputCommand::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_BUTTON_INPUTCOMMAND_RUN && HIWORD(wParam) == BN_CLICKED) {
        Execute();
        return TRUE;
    }
    return CAcUiDialog::OnCommand(wParam, lParam);
}

BOOL CDialog_InputCommand::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        Execute();
        return TRUE;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    return CAcUiDialog::PreTranslateMessage(msg);
}

LRESULT CDialog_InputCommand::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == 0x7101)
        return 1;
    return CAcUiDialog::WindowProc(message, wParam, lParam);
}

void CDialog_InputCommand::Execute()
{
    CString text;
    GetDlgItemText(IDC_EDIT_INPUTCOMMAND, text);
    SL_UIFunction::sendCmdLine(text, 0);
    SetDlgItemText(IDC_EDIT_INPUTCOMMAND, L"");
    SL_UIFunction::ActiveCADDocument();
    if (acDocManager && acDocManager->curDocument())
        acDocManager->activateDocument(acDocManager->curDocument());
}
