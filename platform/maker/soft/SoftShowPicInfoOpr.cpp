#include "maker/soft/SoftShowPicInfoOpr.h"

#include "maker/base/VqMfcFun.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "win32/Windows.h"

#include <algorithm>

HICON CSoftShowPicInfoOpr::GetSoftLogIcon(HINSTANCE)
{
    // The product has no icon of its own here; the frame shows the application icon.
    return LoadIcon(nullptr, IDI_APPLICATION);
}

HBITMAP CSoftShowPicInfoOpr::GetSoftLogBit(HINSTANCE, const RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const CString file = CSoftShowTextInfoOpr::GetSoftInfo(L"LogoPicture", L"Skin\\About\\logo.png");
    const auto picture = static_cast<HBITMAP>(LoadImage(nullptr, VqMfc::Fun::GetSysDataPath() + L"\\" + file,
                                                        IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    BITMAP info;
    if (!picture || width <= 0 || height <= 0 || !GetObject(picture, sizeof(info), &info) || info.bmWidth <= 0 ||
        info.bmHeight <= 0) {
        if (picture)
            DeleteObject(picture);
        return nullptr;
    }
    const HDC screen = GetDC(nullptr);
    const HBITMAP fitted = CreateCompatibleBitmap(screen, width, height);
    const HDC target = CreateCompatibleDC(screen);
    const HDC source = CreateCompatibleDC(screen);
    const HGDIOBJ oldTarget = SelectObject(target, fitted);
    const HGDIOBJ oldSource = SelectObject(source, picture);
    const RECT all{0, 0, width, height};
    FillRect(target, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The whole picture shows, its proportions kept, in the middle of the rectangle.
    const double scale = std::min(static_cast<double>(width) / info.bmWidth, static_cast<double>(height) / info.bmHeight);
    const int w = std::max(1, static_cast<int>(info.bmWidth * scale));
    const int h = std::max(1, static_cast<int>(info.bmHeight * scale));
    BLENDFUNCTION blend;
    blend.AlphaFormat = AC_SRC_ALPHA;
    AlphaBlend(target, (width - w) / 2, (height - h) / 2, w, h, source, 0, 0, info.bmWidth, info.bmHeight, blend);
    SelectObject(source, oldSource);
    SelectObject(target, oldTarget);
    DeleteDC(source);
    DeleteDC(target);
    ReleaseDC(nullptr, screen);
    DeleteObject(picture);
    return fitted;
}
