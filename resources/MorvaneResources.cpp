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

// The component list: the filter box and the add, copy and details buttons below the grid, which the
// list places itself.
mvplatform::DialogTemplate ComponentListDialog()
{
    mvplatform::DialogTemplate dialog = HostedDialog(176, 300);
    const DWORD button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    dialog.controls = {
        {206, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, RECT{0, 255, 161, 275}},
        {207, L"Button", L"新增", button, RECT{5, 280, 48, 298}},
        {208, L"Button", L"复制", button, RECT{58, 280, 101, 298}},
        {209, L"Button", L"详情", button, RECT{111, 280, 154, 298}},
    };
    return dialog;
}

} // namespace

void RegisterMorvaneResources()
{
    mvplatform::RegisterDialogTemplate(IDD_DIALOG_DRAWER_PROPERTY, HostedDialog(220, 600));
    mvplatform::RegisterDialogTemplate(IDD_DIALOG_COMPONENT_PROPERTY, ComponentListDialog());
    mvplatform::RegisterDialogTemplate(IDD_DIALOG_COMINFO_PROPERTY, HostedDialog(176, 600));
    mvplatform::RegisterMenuTemplate(IDR_MENU_COMPONENT, {{MF_POPUP, 0, L"对构件的操作",
                                                           {{MF_STRING, 32958, L"编辑构件", {}},
                                                            {MF_STRING, 32960, L"构件排序", {}},
                                                            {MF_STRING, 32959, L"删除构件", {}},
                                                            {MF_STRING, 32987, L"搜索构件", {}}}}});
    mvplatform::RegisterDialogTemplate(IDD_DIALOG_DRAWBAR_COMTYPE, HostedDialog(220, 400));
    mvplatform::RegisterDialogTemplate(IDD_DIALOG_SHOWGJ_TAB, HostedDialog(230, 520));
}
