#include "project/Dialog_Project_PWDManager.h"

#include "resources/DialogLayout.h"

#include "project/ProjectUi.h"
#include "project/Project_Control.h"

#include "maker/Maker.h"

namespace {

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"修改密码";
        dialog.rect = RECT{0, 0, 204 * 3 / 2, 106 * 13 / 8};
        const struct
        {
            int id;
            const wchar_t* label;
            int y;
        } boxes[] = {{IDC_EDIT_PWD_OLD, L"输入旧密码：", 13},
                     {IDC_EDIT_PWD_NEW, L"输入新密码：", 36},
                     {IDC_EDIT_PWD_REPEAT, L"再输一次密码：", 59}};
        for (const auto& box : boxes) {
            dialog.controls.push_back(
                MakeDialogControl(-1, L"Static", box.label, 0, DialogUnitRect(10, box.y + 2, 60, 11)));
            dialog.controls.push_back(MakeDialogControl(box.id, L"Edit", L"", ES_PASSWORD | ES_AUTOHSCROLL,
                                                        DialogUnitRect(71, box.y, 120, 14)));
        }
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确认", BS_DEFPUSHBUTTON, DialogUnitRect(81, 85, 43, 15)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_PROJECT_PWDMANAGER, dialog);
        return true;
    }();
    (void)registered;
}

void ReportWriteFailure()
{
    SL_UIFunction::sendErrorMsg(L"工程文件写入失败! 系统错误", GetLastError());
    ProjectUi::Message(L"工程文件写入失败!");
}

// Typed passwords live no longer than the check that needs them.
struct TypedText
{
    CString text;
    ~TypedText() { text.Empty(); }
};

} // namespace

CDialog_Project_PWDManager::CDialog_Project_PWDManager(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_PROJECT_PWDMANAGER), parent)
{
}

void CDialog_Project_PWDManager::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_PWD_REPEAT, m_editRepeat);
    DDX_Control(dx, IDC_EDIT_PWD_NEW, m_editNew);
    DDX_Control(dx, IDC_EDIT_PWD_OLD, m_editOld);
}

void CDialog_Project_PWDManager::OnOK()
{
    TypedText oldText;
    TypedText newText;
    TypedText repeatText;
    m_editOld.GetWindowText(oldText.text);
    m_editNew.GetWindowText(newText.text);
    m_editRepeat.GetWindowText(repeatText.text);
    const CString oldDigest = VQDataEncodeFun::VQMD5::GetMD5Text(oldText.text);

    CProject_Control* control = CProject_Control::Instance();
    CString stored;
    // A main file that cannot be read must not pass for a project without password.
    if (!control->ReadMainFileKeyOrEmpty(L"ProjectPWD", stored)) {
        SL_UIFunction::sendErrorMsg(L"工程文件读取失败! 系统错误", GetLastError());
        ProjectUi::Message(L"工程文件读取失败!");
        return;
    }
    const bool oldRight = stored.IsEmpty() ? oldText.text.IsEmpty() : oldDigest == stored;
    if (!oldRight) {
        ProjectUi::Message(L"旧密码输入错误!");
        return;
    }
    if (newText.text != repeatText.text) {
        ProjectUi::Message(L"两次输入的密码不一样!");
        return;
    }
    const CString newDigest = newText.text.IsEmpty() ? CString() : VQDataEncodeFun::VQMD5::GetMD5Text(newText.text);
    if (!control->WriteMainFileInfo(L"Project", L"ProjectPWD", newDigest)) {
        ReportWriteFailure();
        return;
    }
    if (!control->UpdateProjectPWDCode()) {
        // The check code still fits the old password: put it back, so the project opens as before.
        control->WriteMainFileInfo(L"Project", L"ProjectPWD", stored);
        ReportWriteFailure();
        return;
    }
    ProjectUi::Message(L"密码修改成功");
    EndDialog(IDOK);
}
