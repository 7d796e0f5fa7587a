#include "project/StartPagePicture.h"

#include "maker/Maker.h"
#include "maker/base/VQMemoryManager.h"

Gdiplus::Image* LoadPicture(const CString& file)
{
    if (!VqMfc::Fun::CheckFile(file))
        return nullptr;
    auto* picture = new Gdiplus::Image(file);
    if (picture->GetLastStatus() != Gdiplus::Ok) {
        delete picture;
        return nullptr;
    }
    CVQMemoryManager::AddMemoryInfo(picture, __FILE__, __LINE__);
    return picture;
}

void FreePicture(Gdiplus::Image*& picture)
{
    if (!picture)
        return;
    CVQMemoryManager::RemoveMemoryInfo(picture);
    delete picture;
    picture = nullptr;
}
