#include "dialogs/Dialog_SXXSSZ.h"

#include "resources/DialogLayout.h"

#include "maker/registry/VQRegeditControl.h"

namespace {

constexpr int kRoot = 1;

struct Box
{
    int id;
    const wchar_t* value;
    int weight;
};

// In the order the boxes are read at initialisation; OK sums them by weight.
constexpr Box kBoxes[] = {
    {IDC_CHECK_SXXSSZ_SX, L"chkSX", 10},
    {IDC_CHECK_SXXSSZ_TYPE, L"chkTYPE", 100},
    {IDC_CHECK_SXXSSZ_SIZE, L"chkSIZE", 1},
};

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"属性显示设置";
        dialog.rect = DialogUnitRect(0, 0, 160, 96);
        dialog.controls.push_back(
            MakeDialogControl(-1, L"Button", L"选择显示内容", BS_GROUPBOX, DialogUnitRect(7, 7, 146, 60)));
        dialog.controls.push_back(MakeDialogControl(IDC_CHECK_SXXSSZ_TYPE, L"Button", L"构件名称类型", BS_AUTOCHECKBOX,
                                                    DialogUnitRect(16, 20, 120, 12)));
        dialog.controls.push_back(MakeDialogControl(IDC_CHECK_SXXSSZ_SX, L"Button", L"构件属性参数", BS_AUTOCHECKBOX,
                                                    DialogUnitRect(16, 34, 120, 12)));
        dialog.controls.push_back(MakeDialogControl(IDC_CHECK_SXXSSZ_SIZE, L"Button", L"构件描述信息", BS_AUTOCHECKBOX,
                                                    DialogUnitRect(16, 48, 120, 12)));
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(40, 74, 50, 15)));
        dialog.controls.push_back(
            MakeDialogControl(IDCANCEL, L"Button", L"取消", BS_PUSHBUTTON, DialogUnitRect(100, 74, 50, 15)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_SXXSSZ, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CDialog_SXXSSZ::CDialog_SXXSSZ(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_SXXSSZ), parent) {}

BOOL CDialog_SXXSSZ::OnInitDialog()
{
    CDialog::OnInitDialog();
    CVQRegeditControl registry;
    for (const Box& box : kBoxes) {
        CString text;
        // A value that cannot be read counts as checked; a text that is no number as unchecked.
        const int state = registry.GetRegValue(kRoot, CVQRegeditControl::m_strVQCADSXSZRegPath, box.value, text)
                              ? _wtoi(text.GetString())
                              : 1;
        CheckDlgButton(box.id, state ? BST_CHECKED : BST_UNCHECKED);
    }
    CString typeValue;
    if (!registry.GetRegValue(kRoot, CVQRegeditControl::m_strVQCADSXSZRegPath, L"TypeValue", typeValue))
        registry.SetRegValue(kRoot, CVQRegeditControl::m_strVQCADSXSZRegPath, L"TypeValue", CString(L"111"));
    return TRUE;
}

void CDialog_SXXSSZ::OnOK()
{
    CVQRegeditControl registry;
    int sum = 0;
    for (const Box& box : {kBoxes[1], kBoxes[0], kBoxes[2]}) {
        const bool checked = IsDlgButtonChecked(box.id) == BST_CHECKED;
        if (checked)
            sum += box.weight;
        registry.SetRegValue(kRoot, CVQRegeditControl::m_strVQCADSXSZRegPath, box.value,
                             CString(checked ? L"1" : L"0"));
    }
    CString text;
    text.Format(L"%d", sum);
    registry.SetRegValue(kRoot, CVQRegeditControl::m_strVQCADSXSZRegPath, L"TypeValue", text);
    CDialog::OnOK();
}
