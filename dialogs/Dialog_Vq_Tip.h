#pragma once
// CDialog_Vq_Tip: asks the version server whether a newer version exists for the installation's location,
// and lets the user switch the dialog off. Its settings are "VQVersion.ini" in the system-data folder.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_VQ_TIP = 279;
constexpr int IDC_BUTTON_VQ_CHECK = 241;
constexpr int IDC_STATIC_VQ_PROMPT = 242;
constexpr int IDC_CHECK_VQ_NOMORE = 243;

class CDialog_Vq_Tip : public CDialog
{
public:
    static constexpr UINT kKeepFocus = 0x7101;

    explicit CDialog_Vq_Tip(CWnd* parent = nullptr);

    static CString GetVersionFilePath();
    // The newest version the list gives the location: the second field of the last record of exactly three
    // fields whose trimmed first field is the location; empty when none.
    static CString FindNewestVersion(const CString& list, const CString& location);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Asks the server and tells the user the outcome in a message box.
    void CheckVersion();
};
