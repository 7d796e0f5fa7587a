#pragma once
// CWinApp: the application object of the process (the host's). AfxGetApp gives the one made last, or a
// plain one made on first use.

#include "mfc/CmdTarget.h"
#include "base/String.h"
#include "base/WinTypes.h"

class CWnd;

class CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Idle processing after the messages due were dispatched: the frames' delayed layouts and the
    // command-update of their bars. Returns whether more idle work is wanted.
    virtual BOOL OnIdle(LONG count);
    CWnd* GetMainWnd() const { return m_pMainWnd; }

    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    CString m_strAppName;
    LPCTSTR m_pszAppName = nullptr;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
