#pragma once
// The tree list's thin vertical scroll bar: two buttons and a thumb, reporting its position 0 to 100 to
// its parent with message 0x14ED.

#include "controls/VqMemDC.h"

#define TREELIST_SCROLL_ID 59903
#define WM_TREELIST_SCROLLPOS 0x14ED

class CTreeListScroll : public CWnd
{
public:
    enum eHitTest {
        HitNone = 0,
        HitUp = 1,
        HitDown = 2,
        HitThumb = 3,
    };

    CTreeListScroll() = default;
    ~CTreeListScroll() override;

    // A visible child with id 59903; 1 at once when the window exists.
    BOOL Create(const CRect& rect, CWnd* pParent);
    void SetScrollSize(int nContent, int nView);
    // Ignored outside 0..100.
    void SetPos(int nPos);
    int GetPos() const { return m_nPos; }
    int HitTest(const CPoint& point) const;
    CRect GetUpRect() const { return m_rcUp; }
    CRect GetDownRect() const { return m_rcDown; }
    CRect GetThumbRect() const { return m_rcThumb; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;

private:
    void ResetObjectSize();
    void DrawScroll(CDC* pDC);
    void DrawButton(CDC* pDC, const CRect& rect, bool bUp);
    void NotifyParent();

    int m_bDragging = 0;
    int m_bTracking = 0;
    int m_bHover = 0;
    int m_nContentHeight = 0;
    int m_nViewHeight = 0;
    CRect m_rcUp;
    CRect m_rcDown;
    CRect m_rcThumb;
    CPoint m_ptLast;
    int m_nPos = 0;
    CVqMemDC m_memDC;
    COLORREF m_clrBack = 0xF0F0F0;
    COLORREF m_clrFill = 0xDFDFDF;
    COLORREF m_clrFillHover = 0xD2D2D2;
    COLORREF m_clrArrow = 0xBEBEBE;
    COLORREF m_clrArrowHover = 0xFAFAFA;
    COLORREF m_clrFrame = 0xC9C9C9;
    COLORREF m_clrFrameHover = 0xB3B3B3;
};
