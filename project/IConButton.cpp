#include "project/IConButton.h"

#include "project/StartPagePicture.h"

IMPLEMENT_DYNAMIC(CIConButton, CTextButton)

CIConButton::~CIConButton()
{
    FreePicture(m_pNormalIcon);
    FreePicture(m_pHoverIcon);
}

void CIConButton::SetIcons(const CString& normalFile, const CString& hoverFile)
{
    FreePicture(m_pNormalIcon);
    FreePicture(m_pHoverIcon);
    m_pNormalIcon = LoadPicture(normalFile);
    m_pHoverIcon = LoadPicture(hoverFile);
}

void CIConButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CIConButton::DrawFace(CDC* dc, const CRect& rect, UINT state)
{
    dc->FillSolidRect(rect, GetMainColor(state));
    const int side = dc->GetTextExtent(L"国").cy;
    const CRect square(2, (rect.Height() - side) / 2, side + 2, (rect.Height() - side) / 2 + side);
    Gdiplus::Image* icon = IsHover() && m_pHoverIcon ? m_pHoverIcon : m_pNormalIcon;
    if (icon) {
        Gdiplus::Graphics graphics(dc->GetSafeHdc());
        graphics.DrawImage(icon, square.left, square.top, square.Width(), square.Height());
    }
    CString text;
    GetWindowText(text);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(IsHover() ? m_textHover : m_textNormal);
    dc->TextOut(square.right + 2, square.top, text);
}
