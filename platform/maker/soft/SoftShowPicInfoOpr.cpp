#include "maker/soft/SoftShowPicInfoOpr.h"

#include "win32/Windows.h"

HICON CSoftShowPicInfoOpr::GetSoftLogIcon(HINSTANCE)
{
    // The product has no icon of its own here; the frame shows the application icon.
    return LoadIcon(nullptr, IDI_APPLICATION);
}
