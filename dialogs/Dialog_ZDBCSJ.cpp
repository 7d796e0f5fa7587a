#include "dialogs/Dialog_ZDBCSJ.h"

#include "project/Project_Control.h"
#include "resources/DialogLayout.h"

#include "maker/base/VqConfig.h"
#include "maker/ui/UIFunction.h"

namespace {

mvplatform::DialogTemplate Template()
{
    mvplatform::DialogTemplate dialog;
    dialog.title = L"自动保存时间";
    dialog.rect = DialogUnitRect(0, 0, 170, 64);
    dialog.controls.push_back(
        MakeDialogControl(-1, L"Static", L"保存时间间隔：", SS_LEFT, DialogUnitRect(10, 14, 56, 12)));
    dialog.controls.push_back(MakeDialogControl(IDC_EDIT_ZDBCSJ_TIME, L"Edit", L"", ES_AUTOHSCROLL | WS_BORDER,
                                                DialogUnitRect(68, 12, 50, 13)));
    dialog.controls.push_back(
        MakeDialogControl(-1, L"Static", L"单位：分钟", SS_LEFT, DialogUnitRect(122, 14, 44, 12)));
    dialog.controls.push_back(
        MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(46, 40, 50, 15)));
    dialog.controls.push_back(
        MakeDialogControl(IDCANCEL, L"Button", L"取消", BS_PUSHBUTTON, DialogUnitRect(106, 40, 50, 15)));
    return dialog;
}

} // namespace

CDialog_ZDBCSJ::CDialog_ZDBCSJ(CWnd* parent)
    : CDialog(RegisteredDialogTemplate<Template>(IDD_DIALOG_ZDBCSJ), parent)
{
}

BOOL CDialog_ZDBCSJ::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_time.SubclassDlgItem(IDC_EDIT_ZDBCSJ_TIME, this);
    CString text;
    text.Format(L"%d", VqConfig::Instance()->GetValueI(L"Globe", L"nAutoSaveTime", 0));
    m_time.SetValue(text);
    m_time.SetAssistValue(L"1");
    m_time.SetRegularExp(L"($zhengshu$)");
    return TRUE;
}

void CDialog_ZDBCSJ::OnOK()
{
    int minutes = 0;
    if (!m_time.GetIntValue(minutes) || minutes == 0) {
        UIFunction::VQMessageBox(L"自动保存时间不能设为空", CString());
        return;
    }
    if (minutes < 0) {
        UIFunction::VQMessageBox(L"自动保存时间不能设为负数", CString());
        return;
    }
    if (minutes > kMaxMinutes) {
        CString text;
        text.Format(L"自动保存时间不能超过%d分钟", kMaxMinutes);
        UIFunction::VQMessageBox(text, CString());
        return;
    }
    VqConfig* config = VqConfig::Instance();
    config->SetValueI(L"Globe", L"nAutoSaveTime", minutes, FALSE);
    if (!config->WriteConfig()) {
        UIFunction::VQMessageBox(L"自动保存时间无法写入 " + VqConfig::GetConfigFilePath(), CString());
        return;
    }
    CProject_Control::Instance()->StartAutoSaveTimer();
    CDialog::OnOK();
}

BOOL CDialog_ZDBCSJ::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}
