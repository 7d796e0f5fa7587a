#pragma once
// CDlgTestRegInfo: a developer's tool for the maker's rule checker. OK splits the value by the rule,
// shows the parts and the verdict, and stays open; "Cancel" closes it.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_TESTREGINFO = 295;
constexpr int IDC_EDIT_TESTREGINFO_RULE = 279;
constexpr int IDC_EDIT_TESTREGINFO_RESULT = 280;
constexpr int IDC_EDIT_TESTREGINFO_VALUE = 281;
constexpr int IDC_STATIC_TESTREGINFO_VERDICT = 282;

class CDlgTestRegInfo : public CDialog
{
public:
    explicit CDlgTestRegInfo(CWnd* parent = nullptr);

    void OnOK() override;
};
