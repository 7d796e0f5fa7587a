#include "core/DisplayCommands.h"

#include "core/DVODocManagerReactor.h"
#include "core/ModuleResources.h"
#include "core/Startup.h"
#include "core/UIControl_Function.h"
#include "dialogs/DlgVqToolCtrl.h"
#include "dialogs/Dialog_Tools_Control.h"
#include "dialogs/Dialog_SXXSSZ.h"
#include "dialogs/Dialog_ShowGJ.h"
#include "dialogs/Dlg_ShowGj_Control.h"
#include "dialogs/ToolsCommand.h"
#include "panels/ComponentBar_Control.h"
#include "panels/ShowGJBar_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcadApp.h"
#include "arx/Aced.h"
#include "maker/cad/HideVQOsnap.h"
#include "maker/cad/SLPubFun.h"
#include "maker/callback/UICommonCallBack.h"
#include "maker/ui/SL_UIFunction.h"
#include "mfc/MDIFrameWnd.h"
#include "win32/Time.h"

namespace {

int g_nCADMenuFlag = 0;

void SetModeAndRun(int mode, void (CDialog_ShowGJ::*operation)())
{
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->SetShowGJMode(mode);
    if (CDialog_ShowGJ* dialog = GetShowGJTreeInUse())
        (dialog->*operation)();
}

} // namespace

void ComPropertyChangeVectorBody()
{
    if (CComponentBar_Control* bar = GetStoredComponentBar())
        bar->GetComInfoDialog().ChangeVector();
}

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
    if (CDialog_ShowGJ* dialog = GetShowGJTreeInUse())
        dialog->HideSelEntLayer();
}

void ShowSelEntLayerBody()
{
    const CHideVQOsnap noSnap;
    if (CDialog_ShowGJ* dialog = GetShowGJTreeInUse())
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

void SetShowModeBody()
{
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->OnSetShowMode();
}

void FloatingDisplayBody()
{
    CToolsCommand* tools = GetToolsCommandWnd();
    if (!tools)
        return;
    tools->m_nFloatingDisplay = tools->m_nFloatingDisplay ? 0 : 1;
    SetSwitchButtonBitmaps(*tools);
    DVODocManagerReactor* reactor = GetDocManagerReactor();
    AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr;
    if (!reactor || !document)
        return;
    if (tools->m_nFloatingDisplay)
        reactor->AddInputPointMonitor(document);
    else
        reactor->RemoveInputPointMonitor(document);
}

void NumberTrackingBody()
{
    CToolsCommand* tools = GetToolsCommandWnd();
    if (!tools)
        return;
    tools->m_nNumberTracking = tools->m_nNumberTracking ? 0 : 1;
    SetSwitchButtonBitmaps(*tools);
}

void SwitchCADMenuBody()
{
    if (g_nCADMenuFlag == 1) {
        CUIControl_Function::ReSetCADMenu(1);
        g_nCADMenuFlag = 0;
    } else {
        CUIControl_Function::ReSetCADMenu(0);
        g_nCADMenuFlag = 1;
    }
    Sleep(100);
}

int GetCADMenuFlag()
{
    return g_nCADMenuFlag;
}

void AttributeDisplayBody()
{
    const int result = RunModuleDialog<CDialog_SXXSSZ>();
    DVODocManagerReactor* reactor = GetDocManagerReactor();
    AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr;
    if (result != IDOK || !reactor || !document)
        return;
    reactor->RemoveInputPointMonitor(document);
    reactor->AddInputPointMonitor(document);
}

void FillDisplayBody()
{
    if (RunModuleDialog<CDlg_ShowGj_Control>() != IDOK)
        return;
    AcDbObjectIdArray ids;
    SLPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), 507, ids);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForWrite) == Acad::eOk) {
            entity->recordGraphicsModified(true);
            entity->close();
        }
    }
    SL_UIFunction::sendCmdLine(L"regen", 1);
}

void HideCadCmdBarBody()
{
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->SetToolBarVisible(L"CAD常用编辑", 0);
}

void ShowCadCmdBarBody()
{
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->SetToolBarVisible(L"CAD常用编辑", 1);
}

void ToolBarBoxesBody()
{
    RunModuleDialog<CDlgVqToolCtrl>();
}

void ToolsControlBody()
{
    if (CUICommonCallBack::CallIsHoopsShow()) {
        acutPrintf(L"\n 请切换到二维再执行命令！");
        return;
    }
    RunModuleDialog<CDialog_Tools_Control>();
}
