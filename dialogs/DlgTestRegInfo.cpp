#include "dialogs/DlgTestRegInfo.h"

#include "resources/DialogLayout.h"

#include "maker/base/VqRegOpr.h"

namespace {

mvplatform::DialogTemplate Template()
{
    mvplatform::DialogTemplate dialog;
    dialog.title = L"测试正则表达式";
    dialog.rect = DialogUnitRect(0, 0, 230, 150);
    dialog.controls.push_back(MakeDialogControl(-1, L"Static", L"规则：", SS_LEFT, DialogUnitRect(8, 10, 30, 12)));
    dialog.controls.push_back(MakeDialogControl(IDC_EDIT_TESTREGINFO_RULE, L"Edit", L"", ES_AUTOHSCROLL | WS_BORDER,
                                                DialogUnitRect(40, 8, 182, 13)));
    dialog.controls.push_back(MakeDialogControl(-1, L"Static", L"数值：", SS_LEFT, DialogUnitRect(8, 28, 30, 12)));
    dialog.controls.push_back(MakeDialogControl(IDC_EDIT_TESTREGINFO_VALUE, L"Edit", L"", ES_AUTOHSCROLL | WS_BORDER,
                                                DialogUnitRect(40, 26, 182, 13)));
    dialog.controls.push_back(MakeDialogControl(IDC_EDIT_TESTREGINFO_RESULT, L"Edit", L"",
                                                ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL,
                                                DialogUnitRect(8, 46, 214, 60)));
    dialog.controls.push_back(MakeDialogControl(IDC_STATIC_TESTREGINFO_VERDICT, L"Static", L"", SS_LEFT,
                                                DialogUnitRect(8, 112, 214, 12)));
    dialog.controls.push_back(MakeDialogControl(IDOK, L"Button", L"OK", BS_DEFPUSHBUTTON, DialogUnitRect(112, 130, 50, 15)));
    dialog.controls.push_back(
        MakeDialogControl(IDCANCEL, L"Button", L"Cancel", BS_PUSHBUTTON, DialogUnitRect(172, 130, 50, 15)));
    return dialog;
}

} // namespace

CDlgTestRegInfo::CDlgTestRegInfo(CWnd* parent)
    : CDialog(RegisteredDialogTemplate<Template>(IDD_DIALOG_TESTREGINFO), parent)
{
}

void CDlgTestRegInfo::OnOK()
{
    CString rule;
    CString value;
    GetDlgItemText(IDC_EDIT_TESTREGINFO_RULE, rule);
    GetDlgItemText(IDC_EDIT_TESTREGINFO_VALUE, value);
    CVqRegDataContainer parts;
    const BOOL split = CVqRegOpr::CheckValue(rule, value, parts);
    SetDlgItemText(IDC_EDIT_TESTREGINFO_RESULT, CVqRegOpr::PrintContainer(parts));
    const BOOL whole = CVqRegOpr::CheckValue(rule, value);
    CString verdict = whole ? L"输入符合规则!" : L"输入不符合规则!";
    verdict += split ? L"拆分成功!" : L"拆分失败!";
    SetDlgItemText(IDC_STATIC_TESTREGINFO_VERDICT, verdict);
}
