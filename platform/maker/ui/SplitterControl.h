#pragma once
// The maker's splitter: a thin horizontal bar the user drags up or down. It moves within the range its
// parent gives (client coordinates of the parent, for the bar's top) and, when dropped elsewhere than it
// started, tells the parent with WM_NOTIFY (a CSplitterNotify carrying how far it moved).

#include "mfc/Afx.h"

struct CSplitterNotify
{
    NMHDR hdr{};
    int delta = 0;
};

class CSplitterControl : public CWnd
{
public:
    static constexpr UINT kMoved = 1;
    static constexpr int kThickness = 5;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(int minTop, int maxTop);
    int GetMinTop() const { return m_minTop; }
    int GetMaxTop() const { return m_maxTop; }
    bool IsDragging() const { return m_dragging; }

    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
    // The bar's top in the parent's client coordinates for a pointer at y of the bar.
    int TopFor(int y) const;

    int m_minTop = 0;
    int m_maxTop = 0;
    bool m_dragging = false;
    int m_grabY = 0;
    int m_startTop = 0;
};
