// CWinApp: the process's application object and its idle work.

#include "mfc/WinApp.h"
#include "mfc/AfxWin.h"
#include "mfc/FrameWnd.h"

#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

std::vector<CWinApp*>& Apps()
{
    static std::vector<CWinApp*> apps;
    return apps;
}

struct DefaultApp : CWinApp
{
    DefaultApp() : CWinApp(L"Morvane") {}
};

} // namespace

CWinApp::CWinApp(LPCTSTR appName) : m_strAppName(appName ? appName : L"")
{
    m_pszAppName = m_strAppName.GetString();
    m_hInstance = AfxGetInstanceHandle();
    Apps().push_back(this);
}

CWinApp::~CWinApp()
{
    auto& apps = Apps();
    // Removal is by value, so applications may end in any order; AfxGetApp then falls back to the
    // one made before.
    std::erase(apps, this);
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}
int CWinApp::ExitInstance()
{
    return 0;
}

BOOL CWinApp::OnIdle(LONG count)
{
    for (HWND hWnd : mvplatform::AllWindows()) {
        // Updating one frame may destroy a window further on in the list, so the handle is checked
        // again here.
        if (!IsWindow(hWnd))
            continue;
        CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
        if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            static_cast<CFrameWnd*>(wnd)->OnIdleUpdateCmdUI();
    }
    return FALSE;
}

CWinApp* AfxGetApp()
{
    auto& apps = Apps();
    if (apps.empty()) {
        // Its constructor adds it to Apps(), so later calls return through apps.back(), and an
        // application made afterwards takes precedence over it.
        static DefaultApp fallback;
        return &fallback;
    }
    return apps.back();
}

CWnd* AfxGetMainWnd()
{
    return AfxGetApp()->m_pMainWnd;
}
