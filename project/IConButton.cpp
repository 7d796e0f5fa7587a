#include "project/IConButton.h"

#include "project/StartPagePicture.h"

#include <algorithm>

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

CRect CIConButton::IconSquare(const CSize& button, int lineHeight, int captionWidth)
{
    // A text line high, but where the button is too narrow for the square and the whole caption (a face
    // with a taller line than the template was laid out for), the square gives way to the caption.
    const int room = button.cx - captionWidth - 2 * kGap;
    const int side = std::clamp(room, 0, lineHeight);
    const int top = (button.cy - side) / 2;
    return CRect(kGap, top, kGap + side, top + side);
}

void CIConButton::DrawFace(CDC* dc, const CRect& rect, UINT state)
{
    dc->FillSolidRect(rect, GetMainColor(state));
    CString text;
    GetWindowText(text);
    const int line = dc->GetTextExtent(L"国").cy;
    const CRect square = IconSquare(rect.Size(), line, dc->GetTextExtent(text).cx);
    Gdiplus::Image* icon = IsHover() && m_pHoverIcon ? m_pHoverIcon : m_pNormalIcon;
    if (icon && square.Width() > 0) {
        Gdiplus::Graphics graphics(dc->GetSafeHdc());
        graphics.DrawImage(icon, square.left, square.top, square.Width(), square.Height());
    }
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(IsHover() ? m_textHover : m_textNormal);
    dc->TextOut(square.right + kGap, (rect.Height() - line) / 2, text);
}
