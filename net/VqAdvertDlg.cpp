#include "net/VqAdvertDlg.h"

#include "net/SkinWindow.h"

#include "duilib/UIControl.h"

#include "maker/Maker.h"
#include "maker/ui/UIFunction.h"

namespace {

struct DownloadButton
{
    const wchar_t* name;
    const wchar_t* key;
};
constexpr DownloadButton kDownloads[] = {{L"rzktdown", L"RzktDown"}, {L"qeldown", L"QelDown"}, {L"vorndown", L"VornDown"}};
constexpr const wchar_t* kPages[] = {L"rzktlayout", L"qellayout", L"vornlayout", L"daxlayout"};

} // namespace

CVqAdvertDlg::CVqAdvertDlg(const DuiLib::CDuiString& skinFile, int page) : m_nPage(page), m_strSkinFile(skinFile) {}

void CVqAdvertDlg::InitWindow()
{
    CenterWindow();
}

CString CVqAdvertDlg::GetDownloadAddress(const CString& buttonName)
{
    for (const DownloadButton& button : kDownloads)
        if (buttonName == button.name) {
            CString address;
            VqMfc::Fun::ReadIniFileInfo(L"WWWLink", button.key, address,
                                        VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini");
            return address.Trim();
        }
    return CString();
}

void CVqAdvertDlg::ShowPage()
{
    DuiLib::CControlUI* layouts[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!(layouts[i] = m_PaintManager.FindControl(kPages[i])))
            return;
    if (m_nPage < 1 || m_nPage > 4)
        return;
    for (int i = 0; i < 4; ++i)
        layouts[i]->SetVisible(i == m_nPage - 1);
}

void CVqAdvertDlg::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == L"windowinit") {
        ShowPage();
    } else if (msg.sType == L"click" && msg.pSender) {
        const CString name = msg.pSender->GetName();
        if (name == L"Exit") {
            Close(1);
        } else {
            for (const DownloadButton& button : kDownloads) {
                if (name != button.name)
                    continue;
                const CString address = GetDownloadAddress(name);
                if (address.IsEmpty())
                    UIFunction::VQMessageBox(L"没有设置下载地址（VQCAD_Boot.ini [WWWLink] " + CString(button.key) + L"）。",
                                             CString());
                else
                    OpenSkinWebLink(address, SW_SHOWNORMAL);
            }
        }
    }
    WindowImplBase::Notify(msg);
}

LRESULT CVqAdvertDlg::OnNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL& handled)
{
    handled = TRUE;
    return SkinWindowHitTest(m_hWnd, m_PaintManager, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                             SkinCaptionRule::DragUnlessInputControl);
}
