#include "dialogs/Dialog_ShowGJ_Tab.h"

#include "resources/MorvaneResources.h"

int g_nShowGJFloorPage = 0;

CDialog_ShowGJ_Tab::CDialog_ShowGJ_Tab() : CDialog(IDD_DIALOG_SHOWGJ_TAB) {}

int CDialog_ShowGJ_Tab::CloseShowPages(int floorPage)
{
    return 1;
}
