#include "controls/VqExplorer.h"

#include "win32/WebBrowser.h"

IMPLEMENT_DYNAMIC(CVqExplorer, CWnd)

BOOL CVqExplorer::Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(kWebBrowserClassName, windowName, style | WS_CHILD, rect, parent, id);
}

void CVqExplorer::put_Silent(BOOL silent)
{
    mvplatform::WebBrowserSetSilent(m_hWnd, silent != FALSE);
}

BOOL CVqExplorer::get_Silent()
{
    return mvplatform::WebBrowserIsSilent(m_hWnd) ? TRUE : FALSE;
}

void CVqExplorer::Navigate(LPCTSTR url)
{
    mvplatform::WebBrowserNavigate(m_hWnd, url ? url : L"");
}

CString CVqExplorer::get_LocationURL()
{
    return mvplatform::WebBrowserLocationUrl(m_hWnd);
}

CString CVqExplorer::get_LocationName()
{
    return mvplatform::WebBrowserLocationName(m_hWnd);
}

long CVqExplorer::get_ReadyState()
{
    return mvplatform::WebBrowserReadyState(m_hWnd);
}

CString CVqExplorer::GetDocumentHtml()
{
    return mvplatform::WebBrowserDocumentHtml(m_hWnd);
}
