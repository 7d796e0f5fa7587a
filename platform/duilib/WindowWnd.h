#pragma once
// A window of the skin library: a window class of its own name whose procedure calls HandleMessage of
// the object, shown modelessly or modally (through the UI driver, as a dialog is).

#include "duilib/UIBase.h"
#include "win32/WinUser.h"

namespace DuiLib {

class CWindowWnd
{
public:
    CWindowWnd() = default;
    virtual ~CWindowWnd();
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    HWND GetHWND() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // Registers the window class on first use; null when the window could not be made (its creation
    // refused it).
    HWND Create(HWND parent, LPCWSTR name, DWORD style, DWORD exStyle, int x = 0, int y = 0, int cx = 0,
                int cy = 0);
    // Shows the window, disables its owner, works it until Close and destroys it; returns the result
    // given to Close (IDCANCEL when the user or the driver dismissed it).
    UINT ShowModal();
    // Ends the modal run with the result, or destroys a modeless window once its messages are done.
    void Close(UINT result = IDOK);
    void ShowWindow(bool show = true, bool takeFocus = true);
    // Centres the window on its owner, or on the screen when it has none.
    void CenterWindow();
    void ResizeClient(int cx, int cy);
    bool IsModal() const { return m_modal; }

protected:
    virtual LPCWSTR GetWindowClassName() const = 0;
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // After the last message the window gets.
    virtual void OnFinalMessage(HWND hWnd);

    HWND m_hWnd = nullptr;

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    bool m_modal = false;
};

} // namespace DuiLib
