#include "arx/AcadApp.h"

#include "arx/AcApDocManager.h"
#include "arx/AcStatusBar.h"
#include "arx/ArxHost.h"
#include "arx/HostWindows.h"
#include "mfc/AfxWin.h"
#include "mfc/MDIFrameWnd.h"

#include <memory>

namespace {

// The main frame. Its lifetime is the host's, not its window's: the host deletes it. Closing it ends the
// session; the window stays until the host has unloaded the modules, which still reach it then.
class AcadFrame : public CMDIFrameWnd
{
protected:
    void OnClose() override { mvarx::RequestQuit(); }
    void PostNcDestroy() override {}
};

struct HostWindows
{
    std::unique_ptr<AcadFrame> frame;
    std::unique_ptr<CWnd> view;
    std::unique_ptr<AcApStatusBar> statusBar;
};

HostWindows& Windows()
{
    static HostWindows windows;
    return windows;
}

} // namespace

CMDIFrameWnd* acedGetAcadFrame()
{
    return Windows().frame.get();
}

CWnd* acedGetAcadDwgView()
{
    return Windows().view.get();
}

AcApStatusBar* acedGetApplicationStatusBar()
{
    return Windows().statusBar.get();
}

void InitAcUiDLL() {}

CMDIFrameWnd* mvarx::CreateAcadFrame()
{
    HostWindows& windows = Windows();
    if (windows.frame)
        return windows.frame.get();
    auto frame = std::make_unique<AcadFrame>();
    if (!frame->Create(nullptr, L"AutoCAD", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1600, 1000)))
        return nullptr;
    // AutoCAD's frame takes docked bars on every side.
    frame->EnableDocking(CBRS_ALIGN_ANY);
    windows.frame = std::move(frame);
    windows.statusBar = std::make_unique<AcApStatusBar>();
    CreateFrameBars(windows.frame.get());
    UpdateDrawingView();
    return windows.frame.get();
}

void mvarx::DestroyAcadFrame()
{
    HostWindows& windows = Windows();
    DestroyFrameBars();
    if (windows.view) {
        windows.view->DestroyWindow();
        windows.view.reset();
    }
    if (windows.frame) {
        if (windows.frame->GetSafeHwnd() != nullptr)
            windows.frame->DestroyWindow();
        windows.frame.reset();
    }
    windows.statusBar.reset();
}

void mvarx::UpdateDrawingView()
{
    HostWindows& windows = Windows();
    const bool wanted =
        windows.frame && windows.frame->GetSafeHwnd() != nullptr && acDocManager->documentCount() > 0;
    if (wanted && !windows.view) {
        HWND parentWindow =
            windows.frame->m_hWndMDIClient ? windows.frame->m_hWndMDIClient : windows.frame->m_hWnd;
        std::unique_ptr<CWnd> view = MakeDrawingView();
        const CRect rect = windows.frame->GetPaneRect();
        if (view->Create(AfxRegisterWndClass(CS_DBLCLKS), L"", WS_CHILD | WS_VISIBLE, rect,
                         CWnd::FromHandle(parentWindow), AFX_IDW_PANE_FIRST))
            windows.view = std::move(view);
    } else if (!wanted && windows.view) {
        if (windows.view->GetSafeHwnd() != nullptr)
            windows.view->DestroyWindow();
        windows.view.reset();
    }
}
