#pragma once
// CControlBar: a bar that docks at a side of its frame (or floats), laid out by the frame's dock bars.
// The CBRS_* style of a bar is kept apart from its window style (GetBarStyle).

#include "mfc/Wnd.h"

// Ids of the frame's bars and dock bars.
#define AFX_IDW_CONTROLBAR_FIRST 0xE800u
#define AFX_IDW_CONTROLBAR_LAST 0xE8FFu
#define AFX_IDW_TOOLBAR 0xE800u
#define AFX_IDW_STATUS_BAR 0xE801u
#define AFX_IDW_DOCKBAR_TOP 0xE81Bu
#define AFX_IDW_DOCKBAR_LEFT 0xE81Cu
#define AFX_IDW_DOCKBAR_RIGHT 0xE81Du
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81Eu
#define AFX_IDW_DOCKBAR_FLOAT 0xE81Fu
#define AFX_IDW_PANE_FIRST 0xE900u
#define ID_SEPARATOR 0u

#define CBRS_ALIGN_LEFT 0x1000u
#define CBRS_ALIGN_TOP 0x2000u
#define CBRS_ALIGN_RIGHT 0x4000u
#define CBRS_ALIGN_BOTTOM 0x8000u
#define CBRS_ALIGN_ANY 0xF000u
#define CBRS_BORDER_LEFT 0x0100u
#define CBRS_BORDER_TOP 0x0200u
#define CBRS_BORDER_RIGHT 0x0400u
#define CBRS_BORDER_BOTTOM 0x0800u
#define CBRS_BORDER_ANY 0x0F00u
#define CBRS_TOOLTIPS 0x0010u
#define CBRS_FLYBY 0x0020u
#define CBRS_FLOAT_MULTI 0x0040u
#define CBRS_BORDER_3D 0x0080u
#define CBRS_HIDE_INPLACE 0x0008u
#define CBRS_SIZE_DYNAMIC 0x0004u
#define CBRS_SIZE_FIXED 0x0002u
#define CBRS_FLOATING 0x0001u
#define CBRS_GRIPPER 0x00400000u
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_ALL 0x0040FFFFu
#define CBRS_NOALIGN 0x00000000u
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// The class library's private messages that bars and frames exchange.
#define WM_IDLEUPDATECMDUI 0x0363u
#define WM_SIZEPARENT 0x0361u

#define LM_STRETCH 0x01u
#define LM_HORZ 0x02u
#define LM_MRUWIDTH 0x04u
#define LM_HORZDOCK 0x08u
#define LM_VERTDOCK 0x10u
#define LM_LENGTHY 0x20u
#define LM_COMMIT 0x40u

class CDockBar;
class CFrameWnd;

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    // Creates the bar's window ("AfxControlBar"): the WS_ bits of style go to the window, the CBRS_ bits to
    // the bar. A frame parent learns of the bar (GetControlBar finds it by id).
    BOOL CreateControlBar(CWnd* parent, DWORD style, UINT id, const RECT& rect = RECT{0, 0, 100, 100},
                          LPCTSTR title = nullptr, DWORD exStyle = 0);

    // The sides the bar may dock at (CBRS_ALIGN_*), 0 for none.
    void EnableDocking(DWORD dockStyle);
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style);
    BOOL IsFloating() const;
    BOOL IsDockBar() const { return m_bDockBar; }
    BOOL IsHorzDocked() const;
    BOOL IsVertDocked() const;
    // Visible, counting a show or hide that waits for the next layout.
    BOOL IsVisible() const;
    // The show or hide is carried out at the frame's next layout.
    void DelayShow(BOOL show);
    CFrameWnd* GetDockingFrame() const;

    // The size the bar wants docked: horz for a top or bottom dock bar. The default is the size it was
    // made with (m_sizeDefault).
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horz);
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    // A panel bar fills the length of a left or right dock side when it is alone in its column, and
    // keeps the size it is given while docked, as the host's dock panels do; toolbars size themselves.
    virtual BOOL FillsDockSide() const { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    // Asks the target for the state of the bar's items; the default has no items.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    // Paints the bar over its erased background: its CBRS_BORDER_* edges, then its gripper
    // (CBRS_GRIPPER) or, for a bar with a title, a caption strip of kCaptionHeight across the top.
    virtual void DoPaint(CDC* dc);
    void DrawBorders(CDC* dc, CRect& rect);
    void DrawGripper(CDC* dc, const CRect& rect);
    void DrawCaption(CDC* dc, const CRect& rect);
    void OnDestroy() override;

    static constexpr int kCaptionHeight = 13;
    void PostNcDestroy() override;

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;
    CDockBar* m_pDockBar = nullptr;
    BOOL m_bAutoDelete = FALSE;
    CSize m_sizeDefault;
    int m_cxLeftBorder = 0;
    int m_cxRightBorder = 0;
    int m_cyTopBorder = 0;
    int m_cyBottomBorder = 0;

protected:
    friend class CFrameWnd;
    friend class CDockBar;
    void ApplyDelayedShow();
    void RemoveFromDockSite();

    BOOL m_bDockBar = FALSE;
    int m_nPendingShow = -1; // -1: none, 0: hide, 1: show
};
