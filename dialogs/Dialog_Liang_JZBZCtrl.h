#pragma once
// CDialog_Liang_JZBZCtrl: which beam annotations are shown, VqConfig.ini [Liang] bShowJZBZ (centred
// annotation), bShowYWBZ (in-place annotation) and bShowZZFH (support symbol).

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_LIANG_JZBZCTRL = 284;
constexpr int IDC_CHECK_LIANG_JZBZ = 258;
constexpr int IDC_CHECK_LIANG_YWBZ = 259;
constexpr int IDC_CHECK_LIANG_ZZFH = 260;

class CDialog_Liang_JZBZCtrl : public CDialog
{
public:
    explicit CDialog_Liang_JZBZCtrl(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
};
