#pragma once
// CDlg_Auto_Update: announces a newer build found by the update check, beside the running one, with a
// button that opens its download page.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_AUTO_UPDATE = 280;
constexpr int IDC_STATIC_LOCAL_NAME = 249;
constexpr int IDC_STATIC_LOCAL_VERSION = 244;
constexpr int IDC_STATIC_NEWEST_NAME = 251;
constexpr int IDC_STATIC_NEWEST_VERSION = 246;
constexpr int IDC_BUTTON_DOWNLOAD = 245;

class CDlg_Auto_Update : public CDialog
{
public:
    explicit CDlg_Auto_Update(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Opens the saved answer's download address in the browser; an address that is not a web page is
    // refused and logged.
    void OnDownload();
};
