#include "dialogs/Dialog_SetProcessInfo.h"

#include "resources/DialogLayout.h"

#include "maker/base/VqConfig.h"
#include "maker/ui/UIFunction.h"

namespace {

mvplatform::DialogTemplate Template()
{
    mvplatform::DialogTemplate dialog;
    dialog.title = L"运算线程设置";
    dialog.rect = DialogUnitRect(0, 0, 150, 76);
    dialog.controls.push_back(
        MakeDialogControl(-1, L"Button", L"设置运算线程个数", BS_GROUPBOX, DialogUnitRect(7, 6, 136, 36)));
    dialog.controls.push_back(MakeDialogControl(IDC_EDIT_SETPROCESSINFO_COUNT, L"Edit", L"",
                                                ES_AUTOHSCROLL | WS_BORDER, DialogUnitRect(20, 20, 110, 13)));
    dialog.controls.push_back(
        MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(26, 52, 50, 15)));
    dialog.controls.push_back(
        MakeDialogControl(IDCANCEL, L"Button", L"取消", BS_PUSHBUTTON, DialogUnitRect(84, 52, 50, 15)));
    return dialog;
}

} // namespace

CDialog_SetProcessInfo::CDialog_SetProcessInfo(CWnd* parent)
    : CDialog(RegisteredDialogTemplate<Template>(IDD_DIALOG_SETPROCESSINFO), parent)
{
}

BOOL CDialog_SetProcessInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_count.SubclassDlgItem(IDC_EDIT_SETPROCESSINFO_COUNT, this);
    CString text;
    text.Format(L"%d", VqConfig::Instance()->GetValueI(L"Globe", L"ProcessCount", 0));
    m_count.SetValue(text);
    m_count.SetRegularExp(L"($zhengshu$)");
    return TRUE;
}

void CDialog_SetProcessInfo::OnOK()
{
    int count = 0;
    if (!m_count.GetIntValue(count) || count < 1 || count > kMaxThreads) {
        CString text;
        text.Format(L"运算线程个数须为 1 到 %d 之间的整数", kMaxThreads);
        UIFunction::VQMessageBox(text, CString());
        return;
    }
    if (!VqConfig::Instance()->SetValueI(L"Globe", L"ProcessCount", count)) {
        UIFunction::VQMessageBox(L"运算线程个数无法写入 " + VqConfig::GetConfigFilePath(), CString());
        return;
    }
    CDialog::OnOK();
}
