#pragma once
// CDialog_Project_PWDManager: sets, changes or removes the password of the open project. The old
// password must be given first; an empty new password removes it.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_PROJECT_PWDMANAGER = 264;
constexpr int IDC_EDIT_PWD_NEW = 222;
constexpr int IDC_EDIT_PWD_REPEAT = 223;
constexpr int IDC_EDIT_PWD_OLD = 226;

class CDialog_Project_PWDManager : public CDialog
{
public:
    explicit CDialog_Project_PWDManager(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    CEdit m_editRepeat;
    CEdit m_editNew;
    CEdit m_editOld;
};
