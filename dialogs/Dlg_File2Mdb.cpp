#include "dialogs/Dlg_File2Mdb.h"

#include "resources/DialogLayout.h"

#include "maker/ui/UIFunction.h"

namespace {

constexpr int kMdbToFile = 3;

mvplatform::DialogTemplate Template()
{
    mvplatform::DialogTemplate dialog;
    dialog.title = L"文件转mdb";
    dialog.rect = DialogUnitRect(0, 0, 220, 64);
    dialog.controls.push_back(MakeDialogControl(-1, L"Static", L"工程路径：", SS_LEFT, DialogUnitRect(8, 12, 40, 12)));
    dialog.controls.push_back(MakeDialogControl(IDC_EDIT_FILE2MDB_PATH, L"Edit", L"", ES_AUTOHSCROLL | WS_BORDER,
                                                DialogUnitRect(50, 10, 162, 13)));
    dialog.controls.push_back(
        MakeDialogControl(IDOK, L"Button", L"文件转入mdb", BS_PUSHBUTTON, DialogUnitRect(20, 40, 56, 15)));
    dialog.controls.push_back(
        MakeDialogControl(kMdbToFile, L"Button", L"mdb转入文件", BS_PUSHBUTTON, DialogUnitRect(84, 40, 56, 15)));
    dialog.controls.push_back(
        MakeDialogControl(IDCANCEL, L"Button", L"取消", BS_PUSHBUTTON, DialogUnitRect(148, 40, 56, 15)));
    return dialog;
}

} // namespace

CDlg_File2Mdb::CDlg_File2Mdb(CWnd* parent)
    : CDialog(RegisteredDialogTemplate<Template>(IDD_DIALOG_FILE2MDB), parent)
{
}

void CDlg_File2Mdb::OnOK()
{
    SayNotConverted(L"文件转入mdb");
}

BOOL CDlg_File2Mdb::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kMdbToFile && HIWORD(wParam) == BN_CLICKED) {
        SayNotConverted(L"mdb转入文件");
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// A button that changed nothing says so, rather than looking broken.
void CDlg_File2Mdb::SayNotConverted(const wchar_t* action)
{
    CString path;
    GetDlgItemText(IDC_EDIT_FILE2MDB_PATH, path);
    CString text;
    text.Format(L"此版本不提供“%s”，“%s”未作改动。", action, path.Trim().GetString());
    UIFunction::VQMessageBox(text, CString());
}
