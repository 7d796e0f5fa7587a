#include "core/DisableFloor_Ctrl.h"

#include "core/Startup.h"
#include "panels/Morvane_Control.h"

#include "arx/AcApDocManager.h"

namespace {

int g_depth = 0;
int g_savedCanChange = 1;

// Runs with the module's resources current, as everything that touches the drawer does.
template <class Work> void WithDrawer(Work work)
{
    CMorvane_Control* bar = GetStoredDrawerBar();
    if (!bar)
        return;
    acDocManager->pushResourceHandle(GetMorvaneInstance());
    work(bar->GetDrawerDialog());
    acDocManager->popResourceHandle();
}

} // namespace

CDisableFloor_Ctrl::CDisableFloor_Ctrl()
{
    if (g_depth++ > 0)
        return;
    WithDrawer([](CDialog_Drawer_Property& drawer) {
        g_savedCanChange = drawer.GetIsCanChangeFloor();
        drawer.SetIsCanChangeFloor(0);
    });
}

CDisableFloor_Ctrl::~CDisableFloor_Ctrl()
{
    if (--g_depth > 0)
        return;
    WithDrawer([](CDialog_Drawer_Property& drawer) { drawer.SetIsCanChangeFloor(g_savedCanChange); });
    g_savedCanChange = 1;
}

int CDisableFloor_Ctrl::GetDepth()
{
    return g_depth;
}
