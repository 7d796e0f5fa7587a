/*
 * Loads a picture, clears its key-coloured pixels once at load time, and paints it centred over a
 * filled background with a sunken edge. Setting a picture and setting a colour replace each
 * other's state. Both ask for a repaint only when the window exists, so either may be called
 * before creation.
 */
#include "maker/ui/VqImageStatic.h"

#include "mfc/GdiDC.h"

#include <algorithm>

CVqImageStatic::CVqImageStatic() = default;

CVqImageStatic::~CVqImageStatic() = default;

bool CVqImageStatic::SetImagePath(const CString& path, COLORREF transparent)
{
    // Kept even when loading fails, so HasImage, not a non-empty path, tells whether there is a
    // picture to paint.
    m_path = path;
    m_color = RGB(255, 255, 255);
    m_image = std::make_unique<Gdiplus::Bitmap>(path.GetString());
    if (m_image->GetLastStatus() != Gdiplus::Ok || m_image->GetWidth() == 0) {
        m_image.reset();
    } else {
        const Gdiplus::ARGB clear = Gdiplus::Color(0, 0, 0, 0).GetValue();
        for (INT y = 0; y < static_cast<INT>(m_image->GetHeight()); ++y)
            for (INT x = 0; x < static_cast<INT>(m_image->GetWidth()); ++x) {
                Gdiplus::Color pixel;
                // Only fully opaque pixels are compared; partly transparent ones stay as they are
                // even when their RGB matches.
                if (m_image->GetPixel(x, y, &pixel) == Gdiplus::Ok && pixel.GetA() == 255 &&
                    pixel.ToCOLORREF() == transparent)
                    m_image->SetPixel(x, y, Gdiplus::Color(clear));
            }
    }
    if (m_hWnd)
        Invalidate();
    return m_image != nullptr;
}

void CVqImageStatic::SetShowColor(COLORREF color)
{
    m_path.Empty();
    m_image.reset();
    m_color = color;
    if (m_hWnd)
        Invalidate();
}

BOOL CVqImageStatic::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVqImageStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_color);
    dc.Draw3dRect(&client, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    if (!m_image)
        return;
    CRect inner = client;
    inner.DeflateRect(2, 2);
    // The smaller ratio lets both sides fit: a 200 by 100 picture in a 100 by 100 inner area gets
    // 0.5 and is drawn 100 by 50, 25 pixels down.
    const double scale = std::min(static_cast<double>(inner.Width()) / m_image->GetWidth(),
                                  static_cast<double>(inner.Height()) / m_image->GetHeight());
    const int width = std::max(static_cast<int>(m_image->GetWidth() * scale), 1);
    const int height = std::max(static_cast<int>(m_image->GetHeight() * scale), 1);
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    graphics.DrawImage(m_image.get(), inner.left + (inner.Width() - width) / 2,
                       inner.top + (inner.Height() - height) / 2, width, height);
}
