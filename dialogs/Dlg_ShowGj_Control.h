#pragma once
// CDlg_ShowGj_Control: whether each component kind (foundation slabs, cast slabs, beams, walls, columns)
// is drawn with its fill pattern, kept in VqConfig.ini and mirrored into the project variables.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_SHOWGJ_CONTROL = 3016;
constexpr int IDC_CHECK_FILL_MJ = 3087;
constexpr int IDC_CHECK_FILL_XJB = 3088;
constexpr int IDC_CHECK_FILL_L = 3090;
constexpr int IDC_CHECK_FILL_Q = 3091;
constexpr int IDC_CHECK_FILL_ZHU = 3092;

class CDlg_ShowGj_Control : public CDialog
{
public:
    explicit CDlg_ShowGj_Control(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
};
