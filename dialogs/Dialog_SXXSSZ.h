#pragma once
// CDialog_SXXSSZ: what the hover tooltip shows about a component (its name and type, its attributes,
// its description), kept in the registry as "chkTYPE", "chkSX", "chkSIZE" and their sum "TypeValue"
// (100, 10 and 1 for the three boxes).

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_SXXSSZ = 267;
constexpr int IDC_CHECK_SXXSSZ_TYPE = 225;
constexpr int IDC_CHECK_SXXSSZ_SX = 226;
constexpr int IDC_CHECK_SXXSSZ_SIZE = 227;

class CDialog_SXXSSZ : public CDialog
{
public:
    explicit CDialog_SXXSSZ(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
};
