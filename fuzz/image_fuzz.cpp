// Images loaded by path (a user page item's picture, a skin's bitmap): a .bmp or a .png file, read both
// as a GDI bitmap and as a GDI+ image and drawn, as the module shows them.

#include "FuzzSupport.h"

#include "win32/GdiPlus.h"
#include "win32/Windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path posix = mvfuzz::Scratch() / "input.img";
    static const CString file = mvfuzz::Win(posix);
    mvfuzz::WriteInput(posix, data, size);

    if (HANDLE bitmap = LoadImageW(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)) {
        BITMAP info = {};
        GetObjectW(bitmap, sizeof info, &info);
        DeleteObject(bitmap);
    }
    Gdiplus::Image image(file);
    if (image.GetLastStatus() == Gdiplus::Ok) {
        Gdiplus::Bitmap canvas(16, 16);
        Gdiplus::Graphics graphics(&canvas);
        graphics.DrawImage(&image, 0, 0, 16, 16);
    }
    return 0;
}
