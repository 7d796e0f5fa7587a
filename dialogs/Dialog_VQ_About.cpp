#include "dialogs/Dialog_VQ_About.h"

#include "resources/DialogLayout.h"

#include "maker/Maker.h"
#include "maker/soft/SoftShowPicInfoOpr.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "maker/soft/VQStartArx_Fun.h"
#include "maker/ui/SL_UIFunction.h"

namespace {

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"关于";
        dialog.rect = PixelRect(0, 0, 420, 390);
        const auto add = [&dialog](int id, const wchar_t* className, DWORD style, RECT rect) {
            dialog.controls.push_back(MakeDialogControl(id, className, L"", style, rect));
        };
        add(IDC_STATIC_ABOUT_LOGO, L"Static", SS_BITMAP, PixelRect(0, 0, 420, 120));
        add(IDC_STATIC_ABOUT_VERSION, L"Static", SS_LEFT, PixelRect(24, 132, 372, 20));
        add(IDC_STATIC_ABOUT_COMPANY, L"Static", SS_LEFT, PixelRect(24, 156, 372, 20));
        add(IDC_STATIC_ABOUT_TEL, L"Static", SS_LEFT, PixelRect(24, 180, 372, 20));
        add(IDC_STATIC_ABOUT_LINK, L"Static", SS_LEFT | SS_NOTIFY, PixelRect(24, 204, 372, 20));
        add(IDC_STATIC_ABOUT_RIGHTS, L"Static", SS_LEFT, PixelRect(24, 232, 372, 20));
        add(IDC_EDIT_ABOUT_WARNING, L"Edit", ES_MULTILINE | ES_READONLY | WS_BORDER, PixelRect(24, 258, 372, 76));
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, PixelRect(316, 346, 80, 26)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_VQ_ABOUT, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CDialog_VQ_About::CDialog_VQ_About(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_VQ_ABOUT), parent) {}

CDialog_VQ_About::~CDialog_VQ_About()
{
    if (m_logo)
        DeleteObject(m_logo);
}

void CDialog_VQ_About::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_STATIC_ABOUT_LINK, m_link);
}

BOOL CDialog_VQ_About::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(CSoftShowTextInfoOpr::GetSimSoftName());
    CRect window;
    GetWindowRect(&window);
    const RECT logoRect{0, 0, window.Width(), window.Height() / 3 - 10};
    m_logo = CSoftShowPicInfoOpr::GetSoftLogBit(AfxGetResourceHandle(), logoRect);
    if (m_logo)
        SendDlgItemMessage(IDC_STATIC_ABOUT_LOGO, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_logo));
    // The rights notice and the legal warning have places in the template; they are filled from the
    // product's texts as well, so no field of the box is left empty by accident.
    SetDlgItemText(IDC_STATIC_ABOUT_RIGHTS, CSoftShowTextInfoOpr::GetCopyRightInfo());
    SetDlgItemText(IDC_STATIC_ABOUT_TEL, CSoftShowTextInfoOpr::GetCompanyTelInfo());
    const CString url = CSoftShowTextInfoOpr::GetCompanyURL();
    m_link.SetURL(url, url, CString());
    SetDlgItemText(IDC_STATIC_ABOUT_COMPANY, CSoftShowTextInfoOpr::GetCompanyName());
    SetDlgItemText(IDC_EDIT_ABOUT_WARNING, CSoftShowTextInfoOpr::GetSoftWarningInfo());
    SetDlgItemText(IDC_STATIC_ABOUT_VERSION,
                   SL_UIFunction::GetFullSoftVersion(CVQStartArx_Fun::GetLastLoadArxPath(), 1));
    return TRUE;
}
