#include "net/DlgVqUpdateTip.h"

#include "net/WebAddress.h"
#include "resources/DialogLayout.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

namespace {

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"更新提示";
        dialog.rect = DialogUnitRect(0, 0, 190, 96);
        dialog.controls.push_back(
            MakeDialogControl(-1, L"Button", L"", BS_GROUPBOX, DialogUnitRect(6, 4, 178, 66)));
        dialog.controls.push_back(MakeDialogControl(IDC_STATIC_TIP_TEXT, L"Static", L"", SS_LEFT,
                                                    DialogUnitRect(12, 14, 166, 52)));
        dialog.controls.push_back(MakeDialogControl(IDC_CHECK_TIP_NOMORE, L"Button", L"不再提示", BS_AUTOCHECKBOX,
                                                    DialogUnitRect(8, 76, 80, 12)));
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"详情", BS_DEFPUSHBUTTON, DialogUnitRect(130, 74, 54, 16)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_UPDATE_TIP, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CDlgVqUpdateTip::CDlgVqUpdateTip(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_UPDATE_TIP), parent) {}

void CDlgVqUpdateTip::SetTip(const CString& text, const CString& url)
{
    m_strText = text;
    m_strUrl = url;
}

BOOL CDlgVqUpdateTip::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_STATIC_TIP_TEXT, m_strText);
    return TRUE;
}

void CDlgVqUpdateTip::KeepChoice()
{
    if (IsDlgButtonChecked(IDC_CHECK_TIP_NOMORE) == BST_CHECKED)
        VqConfig::Instance()->SetValue(L"UpdateTip", L"Tip", L"0");
}

void CDlgVqUpdateTip::OnOK()
{
    KeepChoice();
    CDialog::OnOK();
    if (m_strUrl.IsEmpty())
        return;
    // The link comes from a downloaded file: only a web page is opened, never a program or a path.
    if (!IsWebAddress(m_strUrl)) {
        VQERROR::PrintInfo(L"更新提示的链接不是网页地址: " + m_strUrl, 1000);
        return;
    }
    ShellExecuteW(nullptr, nullptr, m_strUrl, nullptr, nullptr, SW_SHOWNORMAL);
}

void CDlgVqUpdateTip::OnClose()
{
    KeepChoice();
    CDialog::OnClose();
}
