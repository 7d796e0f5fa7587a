/*
 * Paints a picture file into a static control, reading the file again at each paint. Changing the
 * path or the alignment only stores the value and asks for a repaint if the window exists.
 */
#include "panels/IconStatic.h"

#include "maker/base/VqMfcFun.h"
#include "win32/GdiPlus.h"

#include <algorithm>
#include <memory>

void CIconStatic::SetImagePath(const CString& path)
{
    m_strImagePath = path;
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
}

void CIconStatic::SetAlign(int align)
{
    m_nAlign = align;
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
}

BOOL CIconStatic::OnEraseBkgnd(CDC*)
{
    // Reported as erased because OnPaint fills the whole client area, which avoids flicker.
    return TRUE;
}

void CIconStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    if (m_strImagePath.IsEmpty() || !VqMfc::Fun::CheckFile(m_strImagePath))
        return;
    std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromFile(m_strImagePath));
    if (!image || image->GetLastStatus() != Gdiplus::Ok)
        return;
    // In a 100 by 20 window the side is 20, so x is 40 when centred and 80 at the right.
    const int side = std::min(client.Width(), client.Height());
    int x = 0;
    int y = 0;
    if (m_nAlign == 2) {
        x = (client.Width() - side) / 2;
        y = (client.Height() - side) / 2;
    } else if (m_nAlign == 3) {
        x = client.Width() - side;
    }
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.DrawImage(image.get(), x, y, side, side);
}
