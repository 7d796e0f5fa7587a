#include "dialogs/Dialog_Liang_JZBZCtrl.h"

#include "resources/DialogLayout.h"

#include "maker/base/VqConfig.h"
#include "maker/ui/UIFunction.h"

namespace {

struct Box
{
    int id;
    const wchar_t* text;
    const wchar_t* key;
};

constexpr Box kBoxes[] = {
    {IDC_CHECK_LIANG_JZBZ, L"显示集中标注", L"bShowJZBZ"},
    {IDC_CHECK_LIANG_YWBZ, L"显示原位标注", L"bShowYWBZ"},
    {IDC_CHECK_LIANG_ZZFH, L"显示支座符号", L"bShowZZFH"},
};

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"梁标注显示控制";
        dialog.rect = DialogUnitRect(0, 0, 140, 86);
        int y = 10;
        for (const Box& box : kBoxes) {
            dialog.controls.push_back(
                MakeDialogControl(box.id, L"Button", box.text, BS_AUTOCHECKBOX, DialogUnitRect(16, y, 110, 12)));
            y += 16;
        }
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(20, 64, 50, 15)));
        dialog.controls.push_back(
            MakeDialogControl(IDCANCEL, L"Button", L"取消", BS_PUSHBUTTON, DialogUnitRect(78, 64, 50, 15)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_LIANG_JZBZCTRL, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CDialog_Liang_JZBZCtrl::CDialog_Liang_JZBZCtrl(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_LIANG_JZBZCTRL), parent)
{
}

BOOL CDialog_Liang_JZBZCtrl::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const Box& box : kBoxes)
        CheckDlgButton(box.id, VqConfig::Instance()->GetValueB(L"Liang", box.key, false) ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CDialog_Liang_JZBZCtrl::OnOK()
{
    VqConfig* config = VqConfig::Instance();
    for (const Box& box : kBoxes) {
        if (!config->SetValueB(L"Liang", box.key, IsDlgButtonChecked(box.id) == BST_CHECKED)) {
            UIFunction::VQMessageBox(L"梁标注显示设置无法写入 " + VqConfig::GetConfigFilePath(), CString());
            return;
        }
    }
    CDialog::OnOK();
}
