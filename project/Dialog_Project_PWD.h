#pragma once
// CDialog_Project_PWD: the password prompt of a protected project. It ends with IDOK only after the right
// password; the fourth wrong entry for one project closes the host.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_PROJECT_PWD = 265;
constexpr int IDC_EDIT_PROJECT_PWD = 223;

class CDialog_Project_PWD : public CDialog
{
public:
    explicit CDialog_Project_PWD(CWnd* parent = nullptr);

    void OnOK() override;

    // Wrong entries so far for the project last prompted for, counted from 1; a right entry starts anew.
    static int GetWrongEntryCount();

private:
    static int s_nWrongEntries;
    static CString s_strCountedProject;
};
