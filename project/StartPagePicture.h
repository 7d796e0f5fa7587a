#pragma once
// The pictures of the start dialogs: PNG files of the skin folder, each optional.

#include "base/String.h"
#include "win32/GdiPlus.h"

// The picture of the file, registered with the memory tracker; null when the file does not exist or is
// no picture.
Gdiplus::Image* LoadPicture(const CString& file);
// Unregisters and frees the picture, and nulls the pointer.
void FreePicture(Gdiplus::Image*& picture);
