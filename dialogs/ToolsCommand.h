#pragma once
// The hidden toolbar command window: a never-visible child of the host's frame that owns the offset
// toolbar and turns the product's toolbar buttons into command lines.

#include "mfc/Afx.h"

class CToolsCommand : public CWnd
{
public:
    CToolsCommand() = default;

    // Input point monitors run only while the floating display is on (0 at first).
    int m_nFloatingDisplay = 0;
    // Number tracking of the selected component (1 at first).
    int m_nNumberTracking = 1;
};
