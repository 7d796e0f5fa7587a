#pragma once
// CDockBar: one side of a frame (or a floating mini frame) that holds docked bars in rows and lays them
// out. A top or bottom dock bar stacks rows of bars placed left to right; a left or right dock bar puts
// columns side by side, bars placed top to bottom. A hidden bar takes no room.

#include "mfc/ControlBar.h"
#include "mfc/FrameWnd.h"

#include <vector>

class CDockBar : public CControlBar
{
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL floating = FALSE);
    ~CDockBar() override;

    BOOL Create(CWnd* parent, DWORD style, UINT id);
    // Docks the bar in the row (column) at the rectangle's position, given in screen coordinates, at its
    // offset along the row; without a rectangle, in a new row after the others.
    void DockControlBar(CControlBar* bar, LPCRECT rect = nullptr);
    BOOL RemoveControlBar(CControlBar* bar);
    BOOL Contains(const CControlBar* bar) const;
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    BOOL IsHorizontal() const;
    // Places the docked bars inside the dock bar's client area.
    void LayoutBars();

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    BOOL FillsDockSide() const override { return FALSE; }

    BOOL m_bFloating;

private:
    struct Placed
    {
        CControlBar* bar;
        int offset; // wanted position along the row
    };
    using Row = std::vector<Placed>;
    int RowThickness(const Row& row) const;

    std::vector<Row> m_rows;
};

// The small frame a floating bar lives in: a tool window owned by the docking frame, holding one
// floating dock bar.
class CMiniDockFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();
    BOOL Create(CFrameWnd* parent, DWORD barStyle);
    void RecalcLayout(BOOL notify = TRUE) override;
    void OnClose() override;

    CDockBar m_wndDockBar;
};
