#include "core/AboutCommands.h"

#include "dialogs/Dialog_VQ_About.h"
#include "net/DialogUpdataLog.h"
#include "net/VqAboutWnd.h"
#include "net/VqAdvertDlg.h"

#include "arx/AcadApp.h"
#include "arx/Aced.h"
#include "mfc/Afx.h"

#include "maker/Maker.h"
#include "maker/cad/DocLock.h"
#include "maker/ui/UIFunction.h"

namespace {

// The About commands work on the 2D drawing.
bool RefusedIn3D()
{
    if (!CUICommonCallBack::CallIsHoopsShow())
        return false;
    acutPrintf(L"\n 请切换到二维再执行命令！");
    return true;
}

HWND FrameWindow()
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    return frame ? frame->GetSafeHwnd() : nullptr;
}

// A skinned window over the frame, run modally; a skin that cannot be read is told and nothing shows.
void RunSkinnedWindow(DuiLib::WindowImplBase& window, const wchar_t* title)
{
    if (!window.Create(FrameWindow(), title, WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW)) {
        UIFunction::VQMessageBox(window.GetSkinError(), CString());
        return;
    }
    window.ShowModal();
}

void ShowSkinnedAbout()
{
    CVqAboutWnd about(L"About.xml");
    RunSkinnedWindow(about, L"关于");
}

} // namespace

void VqAboutBody()
{
    if (RefusedIn3D())
        return;
    VqCls::cad::CDocLock lock;
    if (CProjectVar::GetRunMode() != 0) {
        CDialog_VQ_About about;
        about.DoModal();
        return;
    }
    ShowSkinnedAbout();
}

void VqTarnAboutBody()
{
    if (RefusedIn3D())
        return;
    VqCls::cad::CDocLock lock;
    ShowSkinnedAbout();
}

void VqUpdataLogBody()
{
    CDialogUpdataLog notes;
    notes.DoModal();
}

template <int Page> void VqAdvertBody()
{
    VqCls::cad::CDocLock lock;
    CVqAdvertDlg advert(L"AdvertWnd.xml", Page);
    RunSkinnedWindow(advert, L"产品推荐");
}

template void VqAdvertBody<1>();
template void VqAdvertBody<2>();
template void VqAdvertBody<3>();
template void VqAdvertBody<4>();
