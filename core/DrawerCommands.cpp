#include "core/DrawerCommands.h"

#include "panels/Dialog_RZKTDrawerProperty.h"
#include "panels/Morvane_Control.h"

namespace {

// The tabbed page set of the drawer dock bar; null before the bar exists or outside the tabbed mode.
CDialog_RZKTDrawerProperty* TabbedDrawer()
{
    CMorvane_Control* bar = GetDrawerDockBar();
    if (!bar)
        return nullptr;
    CDialog_RZKTDrawerProperty& pages = bar->GetDrawerDialog().GetRZKTDrawerProperty();
    return ::IsWindow(pages.GetSafeHwnd()) ? &pages : nullptr;
}

} // namespace

void ReloadFamilyLibBody()
{
    if (CDialog_RZKTDrawerProperty* pages = TabbedDrawer())
        pages->ReloadFamilyLib();
}

void ClearFamilyLibBody()
{
    if (CDialog_RZKTDrawerProperty* pages = TabbedDrawer())
        pages->ClearFamilyLib();
}
