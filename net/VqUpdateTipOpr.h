#pragma once
// CVqUpdateTipOpr: after a project opens, downloads the tip file named by [UpdateTip] DwonUrl of the
// product configuration (when [UpdateTip] Tip is "1") and shows CDlgVqUpdateTip at the bottom right of
// the host's frame when the tip offers a newer version than the running one.

#include "mfc/Afx.h"

class CDlgVqUpdateTip;

class CVqUpdateTipOpr
{
public:
    static constexpr int kReceiveTimeoutMs = 10000;

    // The process-wide object, made on first call.
    static CVqUpdateTipOpr* Instance();
    virtual ~CVqUpdateTipOpr();

    // 1 when a tip is shown. Every failure ends silently (logged), and keeps the last good tip file.
    int CheckTip();
    // Deletes the tip dialog, if any.
    void ReleaseDlg();
    bool HasTipDialog() const { return m_pTipDialog != nullptr; }
    CDlgVqUpdateTip* GetTipDialog() const { return m_pTipDialog; }

    void ReadConfig();
    // Downloads the tip file: 1 only for a whole 2xx answer that is no error page, which then replaces
    // the previous tip file.
    int Download();
    void ReadTip();
    bool IsNewer() const;
    void ShowTip();
    // Four dotted numbers; anything else leaves the numbers as they were.
    static void ParseVersion(const CString& text, int numbers[4]);

    static CString GetTipFilePath();
    static CString GetDownloadFilePath();
    const CString& GetOfferedVersion() const { return m_strVersion; }
    const CString& GetTipText() const { return m_strContent; }
    const CString& GetTipUrl() const { return m_strUrl; }

private:
    CVqUpdateTipOpr() = default;

    int m_nEnabled = 0;
    CString m_strDownUrl;
    CString m_strVersion;
    CString m_strContent;
    CString m_strUrl;
    CDlgVqUpdateTip* m_pTipDialog = nullptr;
};
