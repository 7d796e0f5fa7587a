#pragma once
// The message filter on the host's main window. While it exists the host shows it every message of the
// main window first. Closing the main window while a floor drawing of the open project is the working
// drawing closes the project first; while the key-swallow mode is on, keys pressed with Ctrl and Alt
// held do not reach the drawing view.

#include "win32/Windows.h"

class CCADMainUI_Hook
{
public:
    CCADMainUI_Hook();
    virtual ~CCADMainUI_Hook();
    CCADMainUI_Hook(const CCADMainUI_Hook&) = delete;
    CCADMainUI_Hook& operator=(const CCADMainUI_Hook&) = delete;

    bool IsRegistered() const { return m_bRegistered; }

    // Switches the swallowing of Ctrl+Alt keys in the drawing view on (non-zero) or off.
    static void SetCADMainFrameActiveMode(int mode);
    static int GetCADMainFrameActiveMode();

    // Non-zero swallows the message; 0 lets the host handle it.
    static BOOL FilterMessage(MSG* msg);

private:
    bool m_bRegistered = false;
};
