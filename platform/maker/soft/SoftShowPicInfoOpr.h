#pragma once
// The product's pictures.

#include "base/WinTypes.h"

class CSoftShowPicInfoOpr
{
public:
    // The product icon of the frame caption; one icon for the process, owned here.
    static HICON GetSoftLogIcon(HINSTANCE resources);
};
