/*
 * Builds the right-click menu of a dock panel and carries out the entry chosen. A right click on
 * the caption makes a fresh menu with the two standard entries, lets the bar change it through
 * AddCustomMenuItems, shows it and passes the result to OnBarMenuCommand. A bar that strips the
 * menu bare gets none.
 */
#include "arx/AdUiDockControlBar.h"

#include "mfc/FrameWnd.h"
#include "mfc/Menu.h"

bool CAdUiDockControlBar::BuildBarMenu(CMenu& menu)
{
    if (!menu.CreatePopupMenu())
        return false;
    menu.AppendMenu(MF_STRING | (m_dwDockStyle ? MF_CHECKED : 0), ID_ADUI_ALLOWDOCK, L"允许固定");
    menu.AppendMenu(MF_STRING, ID_ADUI_HIDEBAR, L"隐藏");
    AddCustomMenuItems(menu);
    return menu.GetMenuItemCount() > 0;
}

void CAdUiDockControlBar::RemoveStandardMenuItems(CMenu& menu)
{
    menu.DeleteMenu(ID_ADUI_ALLOWDOCK, MF_BYCOMMAND);
    menu.DeleteMenu(ID_ADUI_HIDEBAR, MF_BYCOMMAND);
}

void CAdUiDockControlBar::OnBarMenuCommand(UINT id)
{
    CFrameWnd* frame = GetDockingFrame();
    if (id == ID_ADUI_HIDEBAR && frame)
        frame->ShowControlBar(this, FALSE, FALSE);
    else if (id == ID_ADUI_ALLOWDOCK)
        EnableDocking(m_dwDockStyle ? 0 : CBRS_ALIGN_ANY);
}

void CAdUiDockControlBar::OnContextMenu(CWnd* wnd, CPoint point)
{
    // The bar menu belongs to the caption; clicks inside the bar's panel are the panel's.
    CPoint client = point;
    ScreenToClient(&client);
    if (client.y < 0 || client.y >= kCaptionHeight)
        return;
    CMenu menu;
    if (!BuildBarMenu(menu))
        return;
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed.
    const UINT chosen = static_cast<UINT>(
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr));
    menu.DestroyMenu();
    if (chosen)
        OnBarMenuCommand(chosen);
}
