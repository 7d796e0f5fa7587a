// The drawer dock bar's first layout: docked at the left of the frame, it takes the width of its dialog
// as the dialog's template made it, whatever docking did to both before.

#include "DrawerFixture.h"

#include "panels/Morvane_Control.h"
#include "resources/MorvaneResources.h"

#include "arx/AcadApp.h"
#include "mfc/Afx.h"
#include "mfc/MDIFrameWnd.h"

namespace {

int TemplateClientWidth()
{
    CWnd host;
    EXPECT_TRUE(host.CreateEx(0, nullptr, L"host", WS_POPUP, 0, 0, 800, 800, nullptr, nullptr));
    CDialog dialog;
    EXPECT_TRUE(dialog.Create(IDD_DIALOG_DRAWER_PROPERTY, &host));
    CRect client;
    dialog.GetClientRect(&client);
    dialog.DestroyWindow();
    host.DestroyWindow();
    return client.Width();
}

TEST_F(DrawerTest, TheFirstLayoutGivesTheDockedBarItsDialogsWidthAsMade)
{
    const int made = TemplateClientWidth();
    ASSERT_GT(made, 0);
    ASSERT_EQ(CreateDrawerDockBar(), 1);
    CMorvane_Control* bar = GetDrawerDockBar();
    CMDIFrameWnd* frame = acedGetAcadFrame();
    bar->EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(bar, AFX_IDW_DOCKBAR_LEFT);
    LayoutDrawerDockBar();
    frame->RecalcLayout();
    CRect barRect;
    bar->GetWindowRect(&barRect);
    EXPECT_EQ(barRect.Width(), made + 40);
    CRect dialog;
    bar->GetDrawerDialog().GetClientRect(&dialog);
    EXPECT_GE(dialog.Width(), made);
}

} // namespace
