#include "maker/ui/ImageButton.h"

#include "maker/base/VqMfcFun.h"
#include "win32/GdiPlus.h"

#include <memory>

void CImageButton::SetImage(const CString& normal, const CString& hover, const CString& active)
{
    m_normal = normal;
    m_hover = hover;
    m_active = active;
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
}

CString CImageButton::GetShownImage() const
{
    if (m_pressed && !m_active.IsEmpty())
        return m_active;
    if (m_hovering && !m_hover.IsEmpty())
        return m_hover;
    return m_normal;
}

void CImageButton::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    const CString path = GetShownImage();
    std::unique_ptr<Gdiplus::Image> image(
        VqMfc::Fun::CheckFile(path) ? Gdiplus::Image::FromFile(path) : nullptr);
    if (image && image->GetLastStatus() == Gdiplus::Ok) {
        Gdiplus::Graphics graphics(dc.GetSafeHdc());
        graphics.DrawImage(image.get(), 0, 0, client.Width(), client.Height());
        return;
    }
    CString caption;
    GetWindowText(caption);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(caption, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CImageButton::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_hovering) {
        m_hovering = true;
        TRACKMOUSEEVENT track{};
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = GetSafeHwnd();
        ::TrackMouseEvent(&track);
        Invalidate();
    }
    CButton::OnMouseMove(flags, point);
}

void CImageButton::OnMouseLeave()
{
    m_hovering = false;
    m_pressed = false;
    Invalidate();
    CButton::OnMouseLeave();
}

void CImageButton::OnLButtonDown(UINT flags, CPoint point)
{
    m_pressed = true;
    Invalidate();
    CButton::OnLButtonDown(flags, point);
}

void CImageButton::OnLButtonUp(UINT flags, CPoint point)
{
    m_pressed = false;
    Invalidate();
    CButton::OnLButtonUp(flags, point);
}
