#include "resources/MorvaneResources.h"

#include "mfc/Afx.h"

namespace {

// A child dialog without caption or border, hosted by a dock bar.
mvplatform::DialogTemplate HostedDialog(int width, int height)
{
    mvplatform::DialogTemplate dialog;
    dialog.style = WS_CHILD;
    dialog.rect = RECT{0, 0, width, height};
    return dialog;
}

} // namespace

void RegisterMorvaneResources()
{
    mvplatform::RegisterDialogTemplate(IDD_DIALOG_DRAWER_PROPERTY, HostedDialog(220, 600));
    mvplatform::RegisterDialogTemplate(IDD_DIALOG_COMINFO_PROPERTY, HostedDialog(176, 600));
    mvplatform::RegisterDialogTemplate(IDD_DIALOG_DRAWBAR_COMTYPE, HostedDialog(220, 400));
    mvplatform::RegisterDialogTemplate(IDD_DIALOG_SHOWGJ_TAB, HostedDialog(230, 520));
}
