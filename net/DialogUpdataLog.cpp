/*
 * Shows the release notes, read from a text file under the system data path, in a read-only edit
 * field. The dialog template is built in code and registered before the first dialog is
 * constructed; OnInitDialog then fills in the text.
 */
#include "net/DialogUpdataLog.h"

#include "resources/DialogLayout.h"

#include "maker/Maker.h"

namespace {

void RegisterTemplate()
{
    // The initializer of a static local runs once, so further dialogs reuse the registered
    // template.
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"更新日志";
        dialog.rect = DialogUnitRect(0, 0, 300, 220);
        dialog.controls.push_back(MakeDialogControl(IDC_RICHEDIT_UPDATALOG, L"Edit", L"",
                                                    ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER,
                                                    DialogUnitRect(8, 8, 284, 180)));
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(236, 196, 56, 16)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_UPDATALOG, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

// The comma expression registers the template before the base constructor receives its id.
CDialogUpdataLog::CDialogUpdataLog(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_UPDATALOG), parent) {}

CString CDialogUpdataLog::GetNotesFilePath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\sysdata\\升级说明.txt";
}

BOOL CDialogUpdataLog::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString notes = VqMfc::Fun::File2CStringMore(GetNotesFilePath());
    // When no text comes back, the field keeps the empty text of its template.
    if (!notes.IsEmpty())
        SetDlgItemText(IDC_RICHEDIT_UPDATALOG, notes);
    return TRUE;
}
