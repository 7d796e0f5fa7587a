#include "net/WebViewAdvertisement.h"

#include "resources/DialogLayout.h"

#include "arx/AcadApp.h"
#include "maker/Maker.h"
#include "win32/WebBrowser.h"

namespace {

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.rect = DialogUnitRect(0, 0, 327, 207);
        dialog.controls.push_back(MakeDialogControl(IDC_EXPLORER_ADVERTISEMENT, kWebBrowserClassName, L"", 0,
                                                    DialogUnitRect(0, 0, 327, 207)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_WEBVIEW_ADVERTISEMENT, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CWebViewAdvertisement::CWebViewAdvertisement(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_WEBVIEW_ADVERTISEMENT), parent)
{
}

void CWebViewAdvertisement::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EXPLORER_ADVERTISEMENT, m_explorer);
}

CString CWebViewAdvertisement::GetPageAddress()
{
    CString address;
    VqMfc::Fun::ReadIniFileInfo(L"WWWLink", L"Advertisement", address,
                                VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini");
    return address.Trim();
}

BOOL CWebViewAdvertisement::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(L"为您推荐");
    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (!frame || !frame->GetSafeHwnd())
        return FALSE;
    CRect area;
    if (::IsWindow(frame->m_hWndMDIClient))
        ::GetWindowRect(frame->m_hWndMDIClient, &area);
    else
        frame->GetWindowRect(&area);
    const CString address = GetPageAddress();
    if (address.IsEmpty())
        return FALSE;
    MoveWindow(area.right / 2 - 300, area.bottom / 2 - 200, kWidth, kHeight);
    // The page fills what the caption leaves of the window.
    CRect client;
    GetClientRect(&client);
    m_explorer.MoveWindow(0, 0, client.Width(), client.Height());
    m_explorer.put_Silent(TRUE);
    m_explorer.Navigate(address);
    m_bHasPage = true;
    SetTimer(kProbeTimer, kProbeMs);
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetTimer(kHideTimer, kHideMs);
    return TRUE;
}

bool CWebViewAdvertisement::ProbePage()
{
    // The document is there once the page has come with a text of its own.
    m_bPageReady = m_explorer.get_ReadyState() == READYSTATE_COMPLETE && !m_explorer.GetDocumentHtml().IsEmpty();
    return m_bPageReady;
}

void CWebViewAdvertisement::OnTimer(UINT_PTR id)
{
    CDialog::OnTimer(id);
    if (id == kProbeTimer) {
        KillTimer(kProbeTimer);
        // A page that never comes is asked after only while the window is seen.
        if (!ProbePage() && IsWindowVisible())
            SetTimer(kProbeTimer, kProbeMs);
    } else if (id == kHideTimer) {
        KillTimer(kHideTimer);
        KillTimer(kProbeTimer);
        ShowWindow(SW_HIDE);
    }
}

void CWebViewAdvertisement::OnCancel()
{
    DestroyWindow();
}
