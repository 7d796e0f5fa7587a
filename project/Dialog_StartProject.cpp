#include "project/Dialog_StartProject.h"

#include "resources/DialogLayout.h"

namespace {

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"工程";
        dialog.rect = RECT{0, 0, 420, 150};
        dialog.controls.push_back(
            MakeDialogControl(-1, L"Static", L"工程文件:", 0, PixelRect(16, 20, 70, 20)));
        dialog.controls.push_back(MakeDialogControl(IDC_START_PROJECT_PATH, L"Edit", L"", ES_AUTOHSCROLL,
                                                    PixelRect(90, 18, 310, 22)));
        dialog.controls.push_back(
            MakeDialogControl(IDC_START_NEW_PROJECT, L"Button", L"新建工程", 0, PixelRect(16, 100, 110, 28)));
        dialog.controls.push_back(MakeDialogControl(IDC_START_OPEN_PROJECT, L"Button", L"打开工程",
                                                    BS_DEFPUSHBUTTON, PixelRect(150, 100, 110, 28)));
        dialog.controls.push_back(
            MakeDialogControl(IDCANCEL, L"Button", L"取消", 0, PixelRect(290, 100, 110, 28)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_START_PROJECT, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CDialog_StartProject::CDialog_StartProject(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_START_PROJECT), parent)
{
}

BOOL CDialog_StartProject::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (id == IDC_START_NEW_PROJECT || id == IDC_START_OPEN_PROJECT || id == IDOK) {
        m_choice = id == IDC_START_NEW_PROJECT ? kNewProject : kOpenProject;
        GetDlgItemText(IDC_START_PROJECT_PATH, m_strProjectPath);
        m_strProjectPath.Trim();
        EndDialog(IDOK);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
