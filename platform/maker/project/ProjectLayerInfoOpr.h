#pragma once
// The project's layer table as the layer questions of the module ask it.

#include "base/String.h"

class CProjectLayerInfoOpr
{
public:
    // 1 when the layer is one of the open project's own (names compared without regard to case),
    // 0 otherwise and when no project is open.
    static int CheckLayer(const CString& layerName);
};
