#pragma once
// CDialog_SetProcessInfo: how many calculation threads run, VqConfig.ini [Globe] ProcessCount. OK stores
// a whole number from 1 to 64; anything else is refused with a message and the dialog stays open.

#include "maker/ui/ParmControlEdit.h"
#include "mfc/Afx.h"

constexpr int IDD_DIALOG_SETPROCESSINFO = 312;
constexpr int IDC_EDIT_SETPROCESSINFO_COUNT = 319;

class CDialog_SetProcessInfo : public CDialog
{
public:
    static constexpr int kMaxThreads = 64;

    explicit CDialog_SetProcessInfo(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CParmControlEdit m_count;
};
