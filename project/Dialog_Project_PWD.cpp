#include "project/Dialog_Project_PWD.h"

#include "resources/DialogLayout.h"

#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"
#include "project/Project_Control.h"

#include "maker/Maker.h"

int CDialog_Project_PWD::s_nWrongEntries = 1;
CString CDialog_Project_PWD::s_strCountedProject;

namespace {

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"请输入您的密码";
        dialog.rect = RECT{0, 0, 150 * 3 / 2, 56 * 13 / 8};
        dialog.controls.push_back(
            MakeDialogControl(-1, L"Static", L"请输入密码：", 0, DialogUnitRect(14, 15, 50, 11)));
        dialog.controls.push_back(MakeDialogControl(IDC_EDIT_PROJECT_PWD, L"Edit", L"",
                                                    ES_PASSWORD | ES_AUTOHSCROLL,
                                                    DialogUnitRect(69, 13, 68, 12)));
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(16, 33, 50, 14)));
        dialog.controls.push_back(
            MakeDialogControl(IDCANCEL, L"Button", L"取消", 0, DialogUnitRect(80, 34, 50, 14)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_PROJECT_PWD, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CDialog_Project_PWD::CDialog_Project_PWD(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_PROJECT_PWD), parent)
{
}

int CDialog_Project_PWD::GetWrongEntryCount()
{
    return s_nWrongEntries;
}

void CDialog_Project_PWD::OnOK()
{
    CString typed;
    GetDlgItemText(IDC_EDIT_PROJECT_PWD, typed);
    const CString digest = VQDataEncodeFun::VQMD5::GetMD5Text(typed);
    // The typed text goes no further than its digest.
    typed.Empty();
    CProject_Control* control = CProject_Control::Instance();
    CString stored;
    if (!control->ReadMainFileInfo(L"Project", L"ProjectPWD", stored)) {
        SL_UIFunction::sendErrorMsg(L"工程文件读取失败! 系统错误", GetLastError());
        ProjectUi::Message(L"工程文件读取失败!");
        return;
    }
    // Wrong entries count for one project: mistakes made while opening another do not add up to
    // this one's limit, but cancelling and opening it again does not start the count anew.
    const CString project = control->GetProjectPath();
    if (!ProjectFolder::IsSame(project, s_strCountedProject)) {
        s_strCountedProject = project;
        s_nWrongEntries = 1;
    }
    if (stored != digest) {
        ProjectUi::Message(L"密码错误!");
        if (s_nWrongEntries > 3) {
            ProjectUi::Message(L"密码错误超过3次!CAD退出");
            control->CloseCAD();
        }
        ++s_nWrongEntries;
        return;
    }
    s_nWrongEntries = 1;
    EndDialog(IDOK);
}
