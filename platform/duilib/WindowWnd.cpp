/*
 * Binds a native window to a C++ object: the object travels through the creation parameter into
 * the window's user data, and WindowProc forwards messages to its virtual HandleMessage. m_hWnd is
 * valid from WM_NCCREATE until WM_NCDESTROY. ShowModal and Close share m_modal, which decides
 * whether WM_CLOSE ends the modal run or destroys the window.
 */
#include "duilib/WindowWnd.h"

#include "duilib/UIManager.h"
#include "win32/UiDriver.h"

namespace DuiLib {

CWindowWnd::~CWindowWnd()
{
    if (m_hWnd && IsWindow(m_hWnd)) {
        const HWND hWnd = m_hWnd;
        // The link is cut before the window is destroyed, because the derived parts of this object
        // are already gone and the messages of the destruction must not reach them.
        SetWindowLongPtr(hWnd, GWLP_USERDATA, 0);
        m_hWnd = nullptr;
        DestroyWindow(hWnd);
    }
}

HWND CWindowWnd::Create(HWND parent, LPCWSTR name, DWORD style, DWORD exStyle, int x, int y, int cx, int cy)
{
    const HINSTANCE instance = CPaintManagerUI::GetInstance();
    WNDCLASSEX wc;
    // The class is registered once; later windows of the same class name find it here.
    if (!GetClassInfoEx(instance, GetWindowClassName(), &wc)) {
        wc = WNDCLASSEX();
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &CWindowWnd::WindowProc;
        wc.hInstance = instance;
        wc.lpszClassName = GetWindowClassName();
        if (!RegisterClassEx(&wc))
            return nullptr;
    }
    m_hWnd = CreateWindowEx(exStyle, GetWindowClassName(), name, style, x, y, cx, cy, parent, nullptr, instance,
                            this);
    return m_hWnd;
}

LRESULT CALLBACK CWindowWnd::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<const CREATESTRUCT*>(lParam);
        auto* self = static_cast<CWindowWnd*>(created->lpCreateParams);
        // Set before CreateWindowEx returns, so that handlers of WM_CREATE can already use the
        // handle.
        self->m_hWnd = hWnd;
        SetWindowLongPtr(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CWindowWnd*>(GetWindowLongPtr(hWnd, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE, or after the link was cut, have no object and get the
    // default handling.
    if (!self)
        return DefWindowProc(hWnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const LRESULT result = self->HandleMessage(message, wParam, lParam);
        SetWindowLongPtr(hWnd, GWLP_USERDATA, 0);
        self->m_hWnd = nullptr;
        // OnFinalMessage may delete the object, so it comes last and the result is kept in a
        // local.
        self->OnFinalMessage(hWnd);
        return result;
    }
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT CWindowWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // Ending the modal run leaves the window standing; ShowModal destroys it afterwards.
        if (m_modal)
            EndDialog(m_hWnd, static_cast<INT_PTR>(wParam));
        else
            DestroyWindow(m_hWnd);
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CWindowWnd::OnFinalMessage(HWND) {}

UINT CWindowWnd::ShowModal()
{
    if (!m_hWnd || !IsWindow(m_hWnd))
        return static_cast<UINT>(-1);
    const HWND owner = GetWindow(m_hWnd, GW_OWNER);
    // Remembered so that an owner that was already disabled, perhaps by another modal window, is
    // not enabled at the end.
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    m_modal = true;
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    const INT_PTR result = mvplatform::RunModalDialog(m_hWnd, 0, CDuiString(GetWindowClassName()));
    m_modal = false;
    // The owner is enabled before this window goes, so that Windows can activate it; a disabled
    // owner would be passed over for some other window.
    if (ownerWasEnabled && IsWindow(owner))
        EnableWindow(owner, TRUE);
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow(m_hWnd);
    return static_cast<UINT>(result);
}

void CWindowWnd::Close(UINT result)
{
    if (!m_hWnd || !IsWindow(m_hWnd))
        return;
    // A modal run only learns that it ended; a modeless window goes once the message in hand is done.
    if (m_modal)
        SendMessage(m_hWnd, WM_CLOSE, result, 0);
    else
        PostMessage(m_hWnd, WM_CLOSE, result, 0);
}

void CWindowWnd::ShowWindow(bool show, bool takeFocus)
{
    if (m_hWnd)
        ::ShowWindow(m_hWnd, show ? (takeFocus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE) : SW_HIDE);
}

void CWindowWnd::CenterWindow()
{
    if (!m_hWnd)
        return;
    RECT window{};
    GetWindowRect(m_hWnd, &window);
    // The primary screen is the area to centre in unless there is an owner.
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (const HWND owner = GetWindow(m_hWnd, GW_OWNER))
        GetWindowRect(owner, &area);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // An owner from 100 to 900 and a width of 200 give 100 + (800 - 200) / 2 = 400.
    const int x = area.left + (area.right - area.left - width) / 2;
    const int y = area.top + (area.bottom - area.top - height) / 2;
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWindowWnd::ResizeClient(int cx, int cy)
{
    if (m_hWnd)
        SetWindowPos(m_hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace DuiLib
