#pragma once
// CWebViewAdvertisement: the small modeless window that shows a recommendation page for ten seconds after
// a project has started. The page's address is a setting of VQCAD_Boot.ini; the window is placed over
// the middle of the host's drawing area, stays above the other windows, and hides itself.

#include "controls/VqExplorer.h"

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_WEBVIEW_ADVERTISEMENT = 330;
constexpr int IDC_EXPLORER_ADVERTISEMENT = 345;

class CWebViewAdvertisement : public CDialog
{
public:
    static constexpr UINT_PTR kProbeTimer = 1111;
    static constexpr UINT kProbeMs = 500;
    static constexpr UINT_PTR kHideTimer = 1112;
    static constexpr UINT kHideMs = 10000;
    static constexpr int kWidth = 610;
    static constexpr int kHeight = 470;

    explicit CWebViewAdvertisement(CWnd* parent = nullptr);

    // The page's address: [WWWLink] Advertisement of VQCAD_Boot.ini in the system-data folder.
    static CString GetPageAddress();

    BOOL OnInitDialog() override;
    // Whether the initialisation found the host's frame and a page to show; a window without is not shown.
    bool HasPage() const { return m_bHasPage; }
    // Whether the page has come: its document has a body inside an element with a text.
    bool IsPageReady() const { return m_bPageReady; }
    CVqExplorer& GetExplorer() { return m_explorer; }

    // The window is modeless: closing it destroys the window; the object stays with its owner.
    void OnCancel() override;
    void OnTimer(UINT_PTR id) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    bool ProbePage();

    CVqExplorer m_explorer;
    bool m_bHasPage = false;
    bool m_bPageReady = false;
};
