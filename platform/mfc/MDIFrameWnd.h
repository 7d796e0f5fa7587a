#pragma once
// CMDIFrameWnd: a frame whose pane is the MDI client window ("MDICLIENT"), where documents' views live.

#include "mfc/FrameWnd.h"

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    BOOL Create(LPCTSTR className, LPCTSTR title, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                DWORD exStyle = 0, void* context = nullptr) override;
    virtual BOOL CreateClient();

    HWND m_hWndMDIClient = nullptr;

protected:
    HWND GetPaneWindow() const override;
};
