#pragma once
// CDlgVqUpdateTip: the small modeless tip at the bottom right of the host's frame that announces a newer
// version, with a link to its details and a box that switches tips off.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_UPDATE_TIP = 320;
constexpr int IDC_CHECK_TIP_NOMORE = 330;
constexpr int IDC_STATIC_TIP_TEXT = 331;

class CDlgVqUpdateTip : public CDialog
{
public:
    explicit CDlgVqUpdateTip(CWnd* parent = nullptr);

    void SetTip(const CString& text, const CString& url);
    const CString& GetTipText() const { return m_strText; }

    BOOL OnInitDialog() override;
    // "详情": ends the tip and opens the link in the browser when it is a web address.
    void OnOK() override;
    void OnClose() override;

private:
    // "不再提示" checked: [UpdateTip] Tip = "0" in the product configuration.
    void KeepChoice();

    CString m_strText;
    CString m_strUrl;
};
