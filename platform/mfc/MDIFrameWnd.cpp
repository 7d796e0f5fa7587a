// CMDIFrameWnd: the frame and its MDI client.

#include "mfc/MDIFrameWnd.h"
#include "mfc/AfxWin.h"

// Builds a frame window in two steps, first the frame itself and then an MDICLIENT child sized to
// its client area, and offers that child as the frame's pane. Create drives both steps, and they
// share the child's handle in m_hWndMDIClient.
IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

CMDIFrameWnd::CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::Create(LPCTSTR className, LPCTSTR title, DWORD style, const RECT& rect, CWnd* parent,
                          LPCTSTR menuName, DWORD exStyle, void* context)
{
    if (!CFrameWnd::Create(className ? className : L"AfxMDIFrame", title, style, rect, parent, menuName,
                           exStyle, context))
        return FALSE;
    // A frame without its client is destroyed again, so FALSE leaves no half-built window behind.
    if (!CreateClient()) {
        DestroyWindow();
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

BOOL CMDIFrameWnd::CreateClient()
{
    // A repeated call keeps the client that exists.
    if (m_hWndMDIClient)
        return TRUE;
    CRect client;
    GetClientRect(&client);
    m_hWndMDIClient = ::CreateWindowEx(
        WS_EX_CLIENTEDGE, L"MDICLIENT", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
        client.Width(), client.Height(), m_hWnd,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)), AfxGetInstanceHandle(), nullptr);
    return m_hWndMDIClient != nullptr;
}

HWND CMDIFrameWnd::GetPaneWindow() const
{
    // The handle stays set after the client window is destroyed, so it is checked on each call.
    return ::IsWindow(m_hWndMDIClient) ? m_hWndMDIClient : nullptr;
}
