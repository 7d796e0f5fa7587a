#pragma once
// CDialogUpdataLog: the release notes of the installed version, a text file of the system data.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_UPDATALOG = 327;
constexpr int IDC_RICHEDIT_UPDATALOG = 344;

class CDialogUpdataLog : public CDialog
{
public:
    explicit CDialogUpdataLog(CWnd* parent = nullptr);

    static CString GetNotesFilePath();
    BOOL OnInitDialog() override;
};
