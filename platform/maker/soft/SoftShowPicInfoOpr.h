#pragma once
// The product's pictures.

#include "base/WinTypes.h"

class CSoftShowPicInfoOpr
{
public:
    // The product icon of the frame caption; one icon for the process, owned here.
    static HICON GetSoftLogIcon(HINSTANCE resources);
    // The product logo, SoftInfo.ini [Soft] LogoPicture (a picture path under the system-data folder),
    // fitted into a new bitmap of the rectangle's size on white; null when the picture cannot be loaded.
    // The caller owns the bitmap.
    static HBITMAP GetSoftLogBit(HINSTANCE resources, const RECT& rect);
};
