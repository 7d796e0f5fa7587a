#include "net/Dlg_Auto_Update.h"

#include "net/VQSLAutoUpdateCtrl.h"
#include "net/WebAddress.h"
#include "resources/DialogLayout.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

namespace {

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"检测到新版本";
        dialog.rect = DialogUnitRect(0, 0, 313, 198);
        auto add = [&dialog](int id, const wchar_t* cls, const wchar_t* text, DWORD style, RECT rect) {
            dialog.controls.push_back(MakeDialogControl(id, cls, text, style, rect));
        };
        add(-1, L"Static", L"", SS_LEFT, DialogUnitRect(10, 10, 80, 150)); // the picture at the left
        add(-1, L"Button", L"本地版本信息", BS_GROUPBOX, DialogUnitRect(100, 8, 203, 56));
        add(IDC_STATIC_LOCAL_NAME, L"Static", L"", SS_LEFT, DialogUnitRect(110, 22, 186, 12));
        add(252, L"Static", L"程序版本号:", SS_LEFT, DialogUnitRect(110, 42, 56, 12));
        add(IDC_STATIC_LOCAL_VERSION, L"Static", L"", SS_LEFT, DialogUnitRect(168, 42, 128, 12));
        add(-1, L"Button", L"最新版本信息", BS_GROUPBOX, DialogUnitRect(100, 72, 203, 56));
        add(IDC_STATIC_NEWEST_NAME, L"Static", L"", SS_LEFT, DialogUnitRect(110, 86, 186, 12));
        add(257, L"Static", L"程序版本号:", SS_LEFT, DialogUnitRect(110, 106, 56, 12));
        add(IDC_STATIC_NEWEST_VERSION, L"Static", L"", SS_LEFT, DialogUnitRect(168, 106, 128, 12));
        add(254, L"Static", L"现在,您可以利用互联网更新版本。", SS_LEFT, DialogUnitRect(100, 142, 203, 12));
        add(IDC_BUTTON_DOWNLOAD, L"Button", L"下载", BS_DEFPUSHBUTTON, DialogUnitRect(233, 170, 70, 18));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_AUTO_UPDATE, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CDlg_Auto_Update::CDlg_Auto_Update(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_AUTO_UPDATE), parent) {}

BOOL CDlg_Auto_Update::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString name = CSoftShowTextInfoOpr::GetFullSoftName();
    SetDlgItemText(IDC_STATIC_LOCAL_NAME, name);
    SetDlgItemText(IDC_STATIC_NEWEST_NAME, name);
    SetDlgItemText(IDC_STATIC_LOCAL_VERSION, CVQSLAutoUpdateCtrl::GetRunningVersion());
    SetDlgItemText(IDC_STATIC_NEWEST_VERSION, CVQSLAutoUpdateCtrl::ReadNewestVersion());
    return TRUE;
}

BOOL CDlg_Auto_Update::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_BUTTON_DOWNLOAD) {
        OnDownload();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlg_Auto_Update::OnDownload()
{
    // The address comes from the server's answer: it is opened as a page the user sees, never run.
    const CString url = CVQSLAutoUpdateCtrl::ReadDownloadUrl();
    if (!IsWebAddress(url)) {
        VQERROR::PrintInfo(L"更新下载地址不是网页地址: " + url, 1000);
        return;
    }
    ShellExecuteW(GetSafeHwnd(), L"open", url, nullptr, nullptr, SW_SHOWNORMAL);
}
