#include "net/VqAboutWnd.h"

#include "net/DialogUpdataLog.h"
#include "net/SkinWindow.h"

#include "duilib/UILabel.h"
#include "mfc/Afx.h"

#include "maker/Maker.h"
#include "maker/cad/DocLock.h"
#include "maker/soft/VQStartArx_Fun.h"
#include "maker/ui/SL_UIFunction.h"

CVqAboutWnd::CVqAboutWnd(const DuiLib::CDuiString& skinFile) : m_strSkinFile(skinFile) {}

void CVqAboutWnd::InitWindow()
{
    CenterWindow();
}

void CVqAboutWnd::Notify(DuiLib::TNotifyUI& msg)
{
    DuiLib::CControlUI* sender = msg.pSender;
    if (msg.sType == L"windowinit") {
        if (DuiLib::CControlUI* version = m_PaintManager.FindControl(L"LabelVersion"))
            version->SetText(SL_UIFunction::GetFullSoftVersion(CVQStartArx_Fun::GetLastLoadArxPath(), 1));
    } else if (msg.sType == L"click" && sender) {
        const CString name = sender->GetName();
        if (name == L"Exit") {
            Close(1);
        } else if (name == L"BtnLink") {
            CString address = sender->GetText();
            address.Replace(L"<syspath>", VqMfc::Fun::GetSysDataPath());
            OpenSkinWebLink(address, SW_SHOW);
        } else if (name == L"UpdateLog") {
            VqCls::cad::CDocLock lock;
            CDialogUpdataLog notes(CWnd::FromHandle(m_hWnd));
            notes.DoModal();
        }
    } else if (msg.sType == L"link" && sender) {
        if (auto* text = dynamic_cast<DuiLib::CTextUI*>(sender))
            OpenSkinWebLink(text->GetLinkContent(0), SW_SHOWNORMAL);
    }
    WindowImplBase::Notify(msg);
}

LRESULT CVqAboutWnd::OnNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL& handled)
{
    handled = TRUE;
    return SkinWindowHitTest(m_hWnd, m_PaintManager, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                             SkinCaptionRule::DragUnlessInputControl);
}
