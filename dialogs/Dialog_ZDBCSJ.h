#pragma once
// CDialog_ZDBCSJ: the automatic-save interval, VqConfig.ini [Globe] nAutoSaveTime in minutes. OK refuses
// an empty, zero, negative or too large interval and stays open; otherwise it writes the setting and
// restarts the project's automatic-save timer. Enter and Escape close nothing.

#include "maker/ui/ParmControlEdit.h"
#include "mfc/Afx.h"

constexpr int IDD_DIALOG_ZDBCSJ = 266;
constexpr int IDC_EDIT_ZDBCSJ_TIME = 3011;

class CDialog_ZDBCSJ : public CDialog
{
public:
    // The longest interval: a day. A longer one would overflow the timer's milliseconds.
    static constexpr int kMaxMinutes = 1440;

    explicit CDialog_ZDBCSJ(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CParmControlEdit m_time;
};
