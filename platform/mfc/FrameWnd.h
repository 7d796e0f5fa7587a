#pragma once
// CFrameWnd: a top-level frame with dock bars at its sides. RecalcLayout gives the top and bottom dock
// bars the frame's full width, the left and right ones the height between, and the rest of the client
// area to the pane window (id AFX_IDW_PANE_FIRST).

#include "mfc/ControlBar.h"
#include "mfc/Wnd.h"

#include <vector>

class CDockBar;

class CFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL Create(LPCTSTR className, LPCTSTR title, DWORD style = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                        DWORD exStyle = 0, void* context = nullptr);

    // Makes the dock bars of the sides given (CBRS_ALIGN_*), in the order top, bottom, left, right.
    void EnableDocking(DWORD dockStyle);
    // dockBarId 0 takes the first side both the bar and the frame allow; AFX_IDW_DOCKBAR_FLOAT floats the
    // bar at the rectangle's top left (or at the frame's top left). The rectangle is in screen coordinates.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0, LPCRECT rect = nullptr);
    void DockControlBar(CControlBar* bar, CDockBar* dockBar, LPCRECT rect = nullptr);
    void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = CBRS_ALIGN_TOP);
    // With delay the change waits for the next layout (the idle after the pump, or RecalcLayout).
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    virtual void RecalcLayout(BOOL notify = TRUE);
    void DelayRecalcLayout(BOOL notify = TRUE);
    // A bar or dock bar of the frame by control id.
    CControlBar* GetControlBar(UINT id);
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);
    // Where the view goes once the bars have their room, in client coordinates.
    CRect GetPaneRect() const { return m_rectPane; }
    virtual void OnUpdateFrameTitle(BOOL addToTitle);

    // Layout and command-update of the bars, as at idle.
    void OnIdleUpdateCmdUI();

    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<CControlBar*> m_listControlBars;
    DWORD m_dwDockStyle = 0;
    BOOL m_bAutoMenuEnable = TRUE;

protected:
    // The window the pane rectangle goes to; the MDI frame gives its MDI client.
    virtual HWND GetPaneWindow() const;

    CRect m_rectPane;
    BOOL m_bDelayedLayout = FALSE;
    bool m_ownsDockBars = false;
};
