#include "dialogs/Dlg_ShowGj_Control.h"

#include "resources/DialogLayout.h"

#include "maker/base/VqConfig.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/VQShowControl.h"

namespace {

struct Row
{
    int id;
    const wchar_t* label;
    const wchar_t* key;
    void (CProjectVar::*setter)(int);
};

constexpr Row kRows[] = {
    {IDC_CHECK_FILL_MJ, L"满堂基础图形", CVQShowControl::mjtx, &CProjectVar::SetTc_Mj},
    {IDC_CHECK_FILL_XJB, L"现浇板图形", CVQShowControl::xjbtx, &CProjectVar::SetTc_Xjb},
    {IDC_CHECK_FILL_L, L"梁图形", CVQShowControl::ltx, &CProjectVar::SetTc_L},
    {IDC_CHECK_FILL_Q, L"墙图形", CVQShowControl::qtx, &CProjectVar::SetTc_Q},
    {IDC_CHECK_FILL_ZHU, L"柱图形", CVQShowControl::zhutx, &CProjectVar::SetTc_Zhu},
};

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"构件显示设置";
        dialog.rect = DialogUnitRect(0, 0, 140, 110);
        int y = 8;
        for (const Row& row : kRows) {
            dialog.controls.push_back(
                MakeDialogControl(row.id, L"Button", row.label, BS_AUTOCHECKBOX, DialogUnitRect(14, y, 110, 12)));
            y += 15;
        }
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确认", BS_DEFPUSHBUTTON, DialogUnitRect(45, y + 4, 50, 15)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_SHOWGJ_CONTROL, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CDlg_ShowGj_Control::CDlg_ShowGj_Control(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_SHOWGJ_CONTROL), parent)
{
}

BOOL CDlg_ShowGj_Control::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const Row& row : kRows) {
        const CString value = VqConfig::Instance()->GetValue(CVQShowControl::GjShowControl, row.key, L"");
        CheckDlgButton(row.id, value == CVQShowControl::TC ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void CDlg_ShowGj_Control::OnOK()
{
    for (const Row& row : kRows) {
        const CString value = IsDlgButtonChecked(row.id) != BST_UNCHECKED ? CVQShowControl::TC : CVQShowControl::NTC;
        VqConfig::Instance()->SetValue(CVQShowControl::GjShowControl, row.key, value, TRUE);
        (CProjectVar::Instance()->*row.setter)(_wtoi(value.GetString()));
    }
    CDialog::OnOK();
}
