#pragma once
// CIConButton: a text button with a small icon left of its text, the icon changing under the pointer.

#include "maker/ui/TextButton.h"

#include "win32/GdiPlus.h"

class CIConButton : public CTextButton
{
    DECLARE_DYNAMIC(CIConButton)
public:
    CIConButton() = default;
    ~CIConButton() override;

    // Loads the icons; a file that does not exist leaves its icon out.
    void SetIcons(const CString& normalFile, const CString& hoverFile);

    void PreSubclassWindow() override;

    // Where the icon goes in a button of that size: left of the caption, centred on a text line.
    static CRect IconSquare(const CSize& button, int lineHeight, int captionWidth);

protected:
    void DrawFace(CDC* dc, const CRect& rect, UINT state) override;

private:
    // Between the edge and the icon, and between the icon and the caption.
    static constexpr int kGap = 2;

    Gdiplus::Image* m_pNormalIcon = nullptr;
    Gdiplus::Image* m_pHoverIcon = nullptr;
};
