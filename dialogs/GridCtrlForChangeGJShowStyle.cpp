#include "dialogs/GridCtrlForChangeGJShowStyle.h"

#include "maker/base/VqMfcFun.h"
#include "mfc/GdiObjects.h"
#include "win32/GdiPlus.h"

CGridCtrlForChangeGJShowStyle::CGridCtrlForChangeGJShowStyle()
{
    m_images.Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK, 0, 8);
    SetImageList(&m_images);
}

int CGridCtrlForChangeGJShowStyle::GetImageIndex(const CString& path)
{
    CString key = path;
    key.MakeLower();
    const auto found = m_imageCache.find(key);
    if (found != m_imageCache.end())
        return found->second;
    if (!VqMfc::Fun::CheckFile(path))
        return -1;
    Gdiplus::Bitmap picture(path.GetString());
    if (picture.GetLastStatus() != Gdiplus::Ok || picture.GetWidth() == 0)
        return -1;
    // The picture scaled into one image of the list, so a large texture does not become several.
    Gdiplus::Bitmap thumbnail(kImageSize, kImageSize);
    {
        Gdiplus::Graphics graphics(&thumbnail);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
        graphics.DrawImage(&picture, 0, 0, kImageSize, kImageSize);
    }
    HBITMAP handle = nullptr;
    if (thumbnail.GetHBITMAP(Gdiplus::Color(255, 0, 0, 0), &handle) != Gdiplus::Ok)
        return -1;
    CBitmap bitmap;
    bitmap.Attach(handle);
    const int index = m_images.Add(&bitmap, RGB(255, 255, 255));
    if (index >= 0)
        m_imageCache[key] = index;
    return index;
}
