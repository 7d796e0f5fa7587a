/*
 * Keeps a log-on panel at its place on the CAD frame and switches it between its two layers. The
 * panel pointer and the hook state are globals of this file, shared by the free functions and the
 * hook procedure. SetCloundUserWnd stores the pointer without taking ownership, so placement and
 * log-on updates first check that its window still exists. Once InstallCloundUserHook has
 * succeeded, moves of the view or frame lead through FollowFrame to PlaceCloundUserWnd.
 */
#include "net/CloundUserWnd.h"

#include "net/SkinWindow.h"

#include "duilib/UIControl.h"

#include "arx/AcadApp.h"
#include "mfc/Afx.h"
#include "win32/Windows.h"

#include "maker/Maker.h"
#include "maker/cad/DocLock.h"
#include "maker/ui/SL_UIFunction.h"

namespace {

CCloundUserWnd* g_pCloundUserWnd = nullptr;
HHOOK g_hook = nullptr;
bool g_hookInstalled = false;
bool g_followFrame = false;

HWND FrameWindow()
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    return frame ? frame->GetSafeHwnd() : nullptr;
}

HWND ViewWindow()
{
    CWnd* view = acedGetAcadDwgView();
    return view ? view->GetSafeHwnd() : nullptr;
}

// This hook type runs after the window has processed the message, so GetWindowRect already returns
// the new position. Moving the panel sends messages to the panel's own window, which matches
// neither test, so placement does not trigger itself. Every call is passed on to the next hook,
// whether or not it was of interest here.
LRESULT CALLBACK FollowFrame(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0 && g_followFrame) {
        const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        const bool viewMoved = sent->hwnd == ViewWindow() && (sent->message == WM_MOVE || sent->message == WM_SIZE);
        const bool frameMoved = sent->hwnd == FrameWindow() && sent->message == WM_MOVE;
        if (viewMoved || frameMoved)
            PlaceCloundUserWnd();
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

} // namespace

CCloundUserWnd::CCloundUserWnd(const DuiLib::CDuiString& skinFile) : m_strSkinFile(skinFile) {}

void CCloundUserWnd::InitWindow()
{
    CenterWindow();
}

// The layers are named after the action they offer: "layerLogOn" is visible while logged off and
// "layerLogOff" while logged on. Each is looked up on its own, so a skin lacking one still
// switches the other.
void CCloundUserWnd::SetLayers(bool loggedOn)
{
    if (DuiLib::CControlUI* layer = m_PaintManager.FindControl(L"layerLogOn"))
        layer->SetVisible(!loggedOn);
    if (DuiLib::CControlUI* layer = m_PaintManager.FindControl(L"layerLogOff"))
        layer->SetVisible(loggedOn);
}

void CCloundUserWnd::ShowLogOnState(const CString& userName)
{
    SetLayers(true);
    if (DuiLib::CControlUI* label = m_PaintManager.FindControl(L"labelUserName"))
        label->SetText(userName);
}

void CCloundUserWnd::Notify(DuiLib::TNotifyUI& msg)
{
    DuiLib::CControlUI* logOn = m_PaintManager.FindControl(L"btnLogOn");
    DuiLib::CControlUI* logOff = m_PaintManager.FindControl(L"btnLogOff");
    DuiLib::CControlUI* name = m_PaintManager.FindControl(L"labelUserName");
    // A click is acted on only when all three controls exist in the skin. Every notification,
    // handled or not, still reaches the base class at the end.
    if (msg.sType == L"click" && logOn && logOff && name) {
        if (msg.pSender == logOn) {
            // Only the name is shown, so only the name is asked of the account.
            if (SL_UIFunction::LogicIn_UserPwd())
                ShowLogOnState(CProjectVar::Instance()->GetLogin_UserName());
        } else if (msg.pSender == logOff) {
            SetLayers(false);
            CProjectVar::Instance()->LogOut();
        }
    }
    WindowImplBase::Notify(msg);
}

LRESULT CCloundUserWnd::OnNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL& handled)
{
    handled = TRUE;
    // The message carries screen coordinates. The GET_X_LPARAM and GET_Y_LPARAM macros keep their
    // sign, which matters on a monitor left of or above the primary one, where they are negative.
    return SkinWindowHitTest(m_hWnd, m_PaintManager, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                             SkinCaptionRule::DragOnlyOverOtherControls);
}

void SetCloundUserWnd(CCloundUserWnd* panel)
{
    g_pCloundUserWnd = panel;
}

CCloundUserWnd* GetCloundUserWnd()
{
    return g_pCloundUserWnd;
}

void PlaceCloundUserWnd()
{
    const HWND frame = FrameWindow();
    if (!g_pCloundUserWnd || !IsWindow(g_pCloundUserWnd->GetHWND()) || !frame)
        return;
    RECT frameRect{};
    RECT panelRect{};
    GetWindowRect(frame, &frameRect);
    GetWindowRect(g_pCloundUserWnd->GetHWND(), &panelRect);
    // With the frame's right edge at 1920 and a panel 300 wide, x is 1920 - 500 = 1420, which
    // leaves 200 pixels to the right of the panel.
    const int x = frameRect.right - (panelRect.right - panelRect.left + 200);
    const int y = frameRect.top + (IsZoomed(frame) ? 6 : 2);
    // SWP_NOSIZE makes the two zeros for width and height ignored, and SWP_NOZORDER does the same
    // for the null window before them.
    SetWindowPos(g_pCloundUserWnd->GetHWND(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    g_pCloundUserWnd->ShowWindow(true, false);
}

void ShowCloundUserLogOn(const CString& userName)
{
    if (g_pCloundUserWnd && IsWindow(g_pCloundUserWnd->GetHWND()))
        g_pCloundUserWnd->ShowLogOnState(userName);
}

// Calling it again while installed changes nothing and returns true. Without a drawing view it
// returns false and leaves the state as it was, so the caller can try again later.
bool InstallCloundUserHook()
{
    if (g_hookInstalled)
        return true;
    if (!ViewWindow())
        return false;
    VqCls::cad::CDocLock lock;
    // The hook covers only the calling thread, so this has to run on the thread that owns the CAD
    // windows. No module handle is needed for a procedure inside the same process.
    g_hook = SetWindowsHookEx(WH_CALLWNDPROCRET, &FollowFrame, nullptr, GetCurrentThreadId());
    if (!g_hook)
        return false;
    g_hookInstalled = true;
    g_followFrame = true;
    PlaceCloundUserWnd();
    return true;
}

// Without a hook this only resets the state, so a repeated call does no harm.
void RemoveCloundUserHook()
{
    if (g_hook)
        UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
    g_hookInstalled = false;
    g_followFrame = false;
}

bool IsCloundUserHookInstalled()
{
    return g_hookInstalled;
}
