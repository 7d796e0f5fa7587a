#pragma once
// CTextButton: the maker's owner-drawn text button. Its face is drawn in steps a derived button can
// replace: the face (with the caption), a check box or radio mark, a tag and extra text. It knows whether the
// pointer is over it and draws itself in the main and text colours of its state (normal, under the pointer,
// pressed).

#include "mfc/Button.h"
#include "mfc/GdiDC.h"

class CTextButton : public CButton
{
    DECLARE_DYNAMIC(CTextButton)
public:
    void SetMainNormalClr(COLORREF colour) { m_mainNormal = colour; }
    void SetMainHoverClr(COLORREF colour) { m_mainHover = colour; }
    void SetMainActiveClr(COLORREF colour) { m_mainActive = colour; }
    void SetMainEdgeClr(COLORREF colour) { m_mainEdge = colour; }
    void SetTextNormalClr(COLORREF colour) { m_textNormal = colour; }
    void SetTextHoverClr(COLORREF colour) { m_textHover = colour; }
    void SetTextActiveClr(COLORREF colour) { m_textActive = colour; }

    BOOL IsHover() const { return m_bHover; }

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    void PreSubclassWindow() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;

protected:
    virtual void DrawFace(CDC* dc, const CRect& rect, UINT state);
    virtual void DrawCheckBox(CDC* dc, const CRect& rect, UINT state);
    virtual void DrawRadioButton(CDC* dc, const CRect& rect, UINT state);
    virtual void DrawTag(CDC* dc, const CRect& rect, UINT state);
    virtual void DrawTextW(CDC* dc, const CRect& rect, UINT state);

    // The main (background) and text colours of the state: pressed, under the pointer, or normal.
    COLORREF GetMainColor(UINT state) const;
    COLORREF GetTextColor(UINT state) const;

    COLORREF m_mainNormal = RGB(240, 240, 240);
    COLORREF m_mainHover = RGB(229, 241, 251);
    COLORREF m_mainActive = RGB(204, 228, 247);
    COLORREF m_mainEdge = RGB(173, 173, 173);
    COLORREF m_textNormal = RGB(0, 0, 0);
    COLORREF m_textHover = RGB(0, 0, 0);
    COLORREF m_textActive = RGB(0, 0, 0);

private:
    BOOL m_bHover = FALSE;
};
