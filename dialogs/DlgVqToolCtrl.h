#pragma once
// CDlgVqToolCtrl: check boxes that show and hide the product's toolbars and the module's dock bars; a
// click applies the box at once and the frame is laid out again.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_VQTOOLCTRL = 319;
constexpr int IDC_CHECK_TOOL_CADEDIT = 343;
constexpr int IDC_CHECK_TOOL_VQEDIT = 344;
constexpr int IDC_CHECK_TOOL_DRAWER = 345;
constexpr int IDC_CHECK_TOOL_SHOWGJ = 346;
constexpr int IDC_CHECK_TOOL_INSTALL = 347;
constexpr int IDC_CHECK_TOOL_PROPERTY = 348;
constexpr int IDC_CHECK_TOOL_COMEDIT = 349;

// Whether the installation toolbars are shown (1 at load).
extern int g_nVqInstallToolBarShown;

class CDlgVqToolCtrl : public CDialog
{
public:
    explicit CDlgVqToolCtrl(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Applies the box's state.
    void SetToolState(int id, int checked);
};
