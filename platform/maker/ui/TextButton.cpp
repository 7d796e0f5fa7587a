#include "maker/ui/TextButton.h"

IMPLEMENT_DYNAMIC(CTextButton, CButton)

void CTextButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

COLORREF CTextButton::GetMainColor(UINT state) const
{
    if (state & ODS_SELECTED)
        return m_mainActive;
    return m_bHover ? m_mainHover : m_mainNormal;
}

COLORREF CTextButton::GetTextColor(UINT state) const
{
    if (state & ODS_SELECTED)
        return m_textActive;
    return m_bHover ? m_textHover : m_textNormal;
}

void CTextButton::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    if (!drawItem)
        return;
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    const CRect rect(drawItem->rcItem);
    DrawFace(dc, rect, drawItem->itemState);
    DrawCheckBox(dc, rect, drawItem->itemState);
    DrawRadioButton(dc, rect, drawItem->itemState);
    DrawTag(dc, rect, drawItem->itemState);
    DrawTextW(dc, rect, drawItem->itemState);
}

// The face carries the caption, so a button that draws its own face decides where its text goes.
void CTextButton::DrawFace(CDC* dc, const CRect& rect, UINT state)
{
    dc->FillSolidRect(rect, GetMainColor(state));
    CBrush edge;
    edge.CreateSolidBrush(m_mainEdge);
    dc->FrameRect(rect, &edge);
    CString text;
    GetWindowText(text);
    CRect area(rect);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetTextColor(state));
    dc->DrawText(text, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CTextButton::DrawCheckBox(CDC* dc, const CRect& rect, UINT state) {}

void CTextButton::DrawRadioButton(CDC* dc, const CRect& rect, UINT state) {}

void CTextButton::DrawTag(CDC* dc, const CRect& rect, UINT state) {}

void CTextButton::DrawTextW(CDC* dc, const CRect& rect, UINT state) {}

void CTextButton::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_bHover) {
        m_bHover = TRUE;
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        ::TrackMouseEvent(&track);
        Invalidate(FALSE);
    }
    CButton::OnMouseMove(flags, point);
}

void CTextButton::OnMouseLeave()
{
    m_bHover = FALSE;
    Invalidate(FALSE);
    CButton::OnMouseLeave();
}
