#include "project/ProjectUi.h"

#include "core/UIControl_Function.h"
#include "net/ReportRelationOpr.h"
#include "net/VqUpdateTipOpr.h"
#include "panels/ComponentBar_Control.h"
#include "panels/Morvane_Control.h"
#include "project/Dialog_Project_PWD.h"

#include "arx/AcRx.h"
#include "arx/AcadApp.h"
#include "arx/Aced.h"
#include "maker/ui/UIFunction.h"
#include "mfc/Afx.h"

namespace ProjectUi {

int Message(const CString& text, UINT style)
{
    return UIFunction::VQMessageBox(text, L"", style, nullptr);
}

bool CanChangeFloor()
{
    CMorvane_Control* drawer = GetDrawerDockBar();
    return !drawer || drawer->GetDrawerDialog().GetIsCanChangeFloor() != 0;
}

void SetEmptyComId()
{
    CUIControl_Function::SetEmptyComId();
}
void ClearComInfo()
{
    if (CComponentBar_Control* bar = GetComponentBar(); bar && ::IsWindow(bar->GetComInfoDialog().GetSafeHwnd()))
        bar->GetComInfoDialog().ClearComInfo();
}
void SaveComponentList()
{
    if (CComponentBar_Control* bar = GetComponentBar())
        bar->GetComInfoDialog().GetComponentList().SaveComponent();
}
void ClearComponentToolInfo()
{
    if (CMorvane_Control* drawer = GetDrawerDockBar())
        drawer->GetDrawerDialog().ClearComponentToolInfo();
}
void CloseReportWithNoHint()
{
    CUIControl_Function::CloseReport_WithNoHint();
}
void CloseReportApp()
{
    CReportRelationOpr::Instance()->CloseApp();
}
void CalOpenProject()
{
    CUIControl_Function::CalOpenProject();
}

void CalBeforeCloseProject()
{
    CUIControl_Function::CalBeforeCloseProject();
    CUIControl_Function::DoEndHoopsShow();
}

void CalCloseProject()
{
    CUIControl_Function::CalCloseProject();
}

bool GetTemplateFromCallback(CString& templatePath)
{
    templatePath.Empty();
    return CUIControl_Function::DoQoGetTemplateInfo(templatePath) != 0 && !templatePath.IsEmpty();
}

void ResetWXTEJTType(int type)
{
    CUIControl_Function::ResetWXTEJTType(static_cast<CProjectVar::WXTEJTType>(type));
}

// The update-tip object offers no check of its own (only the release of its dialog at unload), so no
// tip is looked for; this is the one place that asks for it.
void CheckUpdateTip()
{
    CVqUpdateTipOpr::Instance()->CheckTip();
}

bool AskProjectPassword()
{
    CDialog_Project_PWD prompt;
    return prompt.DoModal() == IDOK;
}

HWND FrameWindow()
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    return frame ? frame->GetSafeHwnd() : nullptr;
}

void SetFrameTitle(const CString& title)
{
    if (CMDIFrameWnd* frame = acedGetAcadFrame())
        frame->SetWindowText(title);
}

void Print(const CString& text)
{
    acutPrintf(L"%s", text.GetString());
}

void SetGroupDisplayMode()
{
    resbuf value;
    value.restype = RTSHORT;
    value.resval.rint = 0;
    acedSetVar(L"GROUPDISPLAYMODE", &value);
}

void LoadAddIn(const CString& path)
{
    if (AcRxDynamicLinker* linker = acrxDynamicLinker)
        linker->loadModule(path, false);
}

} // namespace ProjectUi
