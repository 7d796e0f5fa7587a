#pragma once
// The host's dock panels: control bars with a caption whose right click opens the bar menu (allow
// docking, hide) that a bar may trim, and which tell the host whether it may take the keyboard focus
// back to the drawing.

#include "mfc/ControlBar.h"

class CMenu;

class CAdUiDockControlBar : public CControlBar
{
public:
    static constexpr UINT ID_ADUI_ALLOWDOCK = 4097;
    static constexpr UINT ID_ADUI_HIDEBAR = 4098;

    // Whether the host may move the keyboard focus away from the bar now.
    virtual bool CanFrameworkTakeFocus() { return true; }
    // Changes the bar menu before it is shown; the default keeps it.
    virtual void AddCustomMenuItems(CMenu& menu) {}
    // The bar menu as the user would get it; false when it has no entries.
    bool BuildBarMenu(CMenu& menu);
    // An entry of the bar menu was chosen.
    void OnBarMenuCommand(UINT id);

    void OnContextMenu(CWnd* wnd, CPoint point) override;

protected:
    // For bars that stay docked and shown: takes the allow-docking and hide entries off the menu.
    static void RemoveStandardMenuItems(CMenu& menu);
};

class CAcUiDockControlBar : public CAdUiDockControlBar
{
};
