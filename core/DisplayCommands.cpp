#include "core/DisplayCommands.h"

#include "core/Startup.h"
#include "core/UIControl_Function.h"
#include "dialogs/Dialog_ShowGJ.h"
#include "dialogs/ToolsCommand.h"
#include "panels/Dialog_Drawer_Property.h"
#include "panels/ShowGJBar_Control.h"

#include "arx/AcadApp.h"
#include "maker/cad/HideVQOsnap.h"
#include "mfc/MDIFrameWnd.h"

namespace {

// The display dialog the commands work on: the floor tree while the whole-building 3D flag is set.
CDialog_ShowGJ* DisplayDialog()
{
    CShowGJBar_Control* bar = GetShowGJBar();
    if (!bar)
        return nullptr;
    return GetWholeBuilding3DFlag() ? static_cast<CDialog_ShowGJ*>(bar->GetShowNewGJDlg()) : bar->GetShowGJDlg();
}

void SetModeAndRun(int mode, void (CDialog_ShowGJ::*operation)())
{
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->SetShowGJMode(mode);
    if (CDialog_ShowGJ* dialog = DisplayDialog())
        (dialog->*operation)();
}

} // namespace

void ShowGJBarBody()
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    CShowGJBar_Control* bar = GetShowGJBar();
    if (!frame || !bar)
        return;
    frame->ShowControlBar(bar, TRUE, TRUE);
    CUIControl_Function::DoSetDrawBarShowModel(1);
}

void ToggleShowGJBarBody()
{
    CShowGJBar_Control* bar = GetShowGJBar();
    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (!bar || !frame)
        return;
    frame->ShowControlBar(bar, bar->IsWindowVisible() ? FALSE : TRUE, FALSE);
    frame->Invalidate();
    frame->RecalcLayout();
}

void HideSelEntLayerBody()
{
    const CHideVQOsnap noSnap;
    if (CDialog_ShowGJ* dialog = DisplayDialog())
        dialog->HideSelEntLayer();
}

void ShowSelEntLayerBody()
{
    const CHideVQOsnap noSnap;
    if (CDialog_ShowGJ* dialog = DisplayDialog())
        dialog->ShowSelEntLayer();
}

void ShowCurComTypeBody()
{
    SetModeAndRun(0, &CDialog_ShowGJ::ShowCurComType);
}

void ShowRelateComTypeBody()
{
    SetModeAndRun(1, &CDialog_ShowGJ::ShowRelateComType);
}

void ShowAllComTypeBody()
{
    SetModeAndRun(2, &CDialog_ShowGJ::ShowAllComType);
}
