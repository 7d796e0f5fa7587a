#include "arx/AcadApp.h"

#include "arx/AcApDocManager.h"
#include "arx/AcStatusBar.h"
#include "arx/ArxHost.h"
#include "arx/HostWindows.h"
#include "mfc/AfxWin.h"
#include "mfc/MDIFrameWnd.h"
#include "win32/Files.h"
#include "win32/Platform.h"

#include <memory>

namespace {

// The name a line of the frame's log gives the message; empty for a message it does not log.
CString LoggedName(UINT message)
{
    static const struct
    {
        UINT message;
        const wchar_t* name;
    } kNamed[] = {{WM_CLOSE, L"WM_CLOSE"},     {WM_SETICON, L"WM_SETICON"},   {WM_SETTEXT, L"WM_SETTEXT"},
                  {WM_COMMAND, L"WM_COMMAND"}, {WM_COPYDATA, L"WM_COPYDATA"}};
    for (const auto& named : kNamed) {
        if (named.message == message)
            return named.name;
    }
    return message >= WM_USER ? FormatString(L"0x%04X", message) : CString();
}

void LogFrameMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CString name = LoggedName(message);
    if (name.IsEmpty())
        return;
    CString line = FormatString(L"%ls wParam=%llu ", name.GetString(), static_cast<unsigned long long>(wParam));
    // A pointer means nothing to the reader of the log; what it points to does.
    if (message == WM_SETTEXT && lParam)
        line += L"text=" + CString(reinterpret_cast<LPCWSTR>(lParam)) + L"\n";
    else if (const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam); message == WM_COPYDATA && data)
        line += FormatString(L"dwData=%llu cbData=%lu\n", static_cast<unsigned long long>(data->dwData),
                             static_cast<unsigned long>(data->cbData));
    else
        line += FormatString(L"lParam=%lld\n", static_cast<long long>(lParam));
    mvplatform::AppendToFileEnd(mvarx::GetFrameLogPath(), line.ToUtf8());
}

// The main frame. Its lifetime is the host's, not its window's: the host deletes it. Closing it ends the
// session; the window stays until the host has unloaded the modules, which still reach it then.
class AcadFrame : public CMDIFrameWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LogFrameMessage(message, wParam, lParam);
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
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

CString mvarx::GetFrameLogPath()
{
    return mvplatform::GetHomeFolder() + L"/frame.log";
}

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
    // AutoCAD starts as the application the user works in: its frame has the keyboard, and the drawing
    // view takes it over once a drawing is open.
    windows.frame->SetFocus();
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
        const HWND focus = ::GetFocus();
        if (windows.view && (!focus || focus == windows.frame->GetSafeHwnd()))
            windows.view->SetFocus();
    } else if (!wanted && windows.view) {
        if (windows.view->GetSafeHwnd() != nullptr)
            windows.view->DestroyWindow();
        windows.view.reset();
        // The keyboard the closed drawing's view had goes back to the frame.
        if (!::GetFocus() && windows.frame && windows.frame->GetSafeHwnd())
            windows.frame->SetFocus();
    }
}
