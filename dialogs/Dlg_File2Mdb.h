#pragma once
// CDlg_File2Mdb: the conversions between a project's files and a database. This version converts
// nothing: each action button reads the project path and says so, and only "取消" closes the dialog.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_FILE2MDB = 294;
constexpr int IDC_EDIT_FILE2MDB_PATH = 236;

class CDlg_File2Mdb : public CDialog
{
public:
    explicit CDlg_File2Mdb(CWnd* parent = nullptr);

    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void SayNotConverted(const wchar_t* action);
};
