#pragma once
// The hidden toolbar command window: a never-visible child of the host's frame that owns the offset
// toolbar and turns the product's toolbar buttons into command lines. It keeps the display mode of the
// display-control trees: 0 the current component's type, 1 the related types, 2 all.

#include "mfc/Afx.h"

class CToolsCommand : public CWnd
{
public:
    CToolsCommand();

    // Stores the mode without applying or saving it.
    void SetShowGJMode(int mode) { m_nShowGJMode = mode; }
    int GetShowGJMode() const { return m_nShowGJMode; }
    // Writes the mode to VqConfig [SoftInfo] ShowGJMode.
    void SaveShowGJMode() const;
    // Applies the stored mode again on the tree in use (mode 2 changes nothing).
    void ReFreshShowGJ();
    // Sets the mode, applies it on the tree in use and saves it.
    void ApplyShowGJMode(int mode);

    // Input point monitors run only while the floating display is on (0 at first).
    int m_nFloatingDisplay = 0;
    // Number tracking of the selected component (1 at first).
    int m_nNumberTracking = 1;

private:
    int m_nShowGJMode = 0;
};
