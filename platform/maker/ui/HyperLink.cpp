#include "maker/ui/HyperLink.h"

#include "win32/Process.h"

void CHyperLink::SetURL(const CString& url, const CString& text, const CString& tip)
{
    m_url = url;
    m_tip = tip;
    if (m_hWnd)
        SetWindowText(text.IsEmpty() ? url : text);
}

LRESULT CHyperLink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONUP && !m_url.IsEmpty()) {
        ShellExecute(m_hWnd, L"open", m_url, nullptr, nullptr, SW_SHOWNORMAL);
        return 0;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}
