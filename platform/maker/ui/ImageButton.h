#pragma once
// CImageButton: the base-class library's picture button: one picture when it rests, one under the pointer
// and one while pressed, each from a file; a button whose picture is missing draws its caption.

#include "mfc/Afx.h"

class CImageButton : public CButton
{
public:
    void SetImage(const CString& normal, const CString& hover, const CString& active);
    CString GetNormalImage() const { return m_normal; }
    CString GetHoverImage() const { return m_hover; }
    CString GetActiveImage() const { return m_active; }
    // The picture it shows now.
    CString GetShownImage() const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override { return TRUE; }
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    CString m_normal;
    CString m_hover;
    CString m_active;
    bool m_hovering = false;
    bool m_pressed = false;
};
