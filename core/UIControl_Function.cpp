#include "core/UIControl_Function.h"

#include "core/Startup.h"
#include "dialogs/ToolsCommand.h"
#include "panels/PFInputTable_Control.h"
#include "panels/PYSZ_ToolBar.h"
#include "project/Project_Control.h"

#include "arx/Aced.h"
#include "maker/base/VQTryCatch.h"

void CUIControl_Function::ClearPYSZInfo()
{
    if (CPYSZ_ToolBar* toolbar = GetOffsetToolBar())
        toolbar->ClearPYSZInfo();
}

// No document of this build keeps an input-context reactor yet, so no command counts as waiting.
int CUIControl_Function::HasCmdWaiting()
{
    return 0;
}

void CUIControl_Function::Error_CloseCAD()
{
    CProject_Control::Instance()->Error_CloseCAD();
}

// The project name goes in as an argument, never as the format, so a "%" in it stays text.
void CUIControl_Function::CreateInfoFile_ProjectInfo(CString file)
{
    CVQTryCatch* guard = CVQTryCatch::Instance();
    const bool ownFile = !guard->IsInfoFileOpen();
    if (ownFile && !guard->OpenInfoFile(file))
        return;
    CProject_Control* project = CProject_Control::Instance();
    CString line;
    guard->WriteInfo(L"工程信息\r\n");
    guard->SplitInfo();
    line.Format(L"\t工程名称 : %s\r\n", project->GetProjectName().GetString());
    guard->WriteInfo(line);
    line.Format(L"\t工程路径 : %s\r\n", project->GetProjectPath().GetString());
    guard->WriteInfo(line);
    guard->EmptyLine();
    if (ownFile)
        guard->CloseInfoFile();
}

// The floor sub-level chooser is not part of this build: the choice counts as cancelled.
int CUIControl_Function::GetFloorLevel(int& level)
{
    return 0;
}

// Selecting a component in the drawer needs the component-type strip, which this build has not.
int CUIControl_Function::SelUI_Component(int comType, int comId, int flag)
{
    return 0;
}

void CUIControl_Function::ReSetUI_SelComponent(int comId, int comType)
{
    CToolsCommand* tools = GetToolsCommandWnd();
    if (comType == -1 || !tools || tools->m_nNumberTracking != 1)
        return;
    SelUI_Component(comType, comId, 1);
}

CWnd* CUIControl_Function::GetPFInputCtl()
{
    return GetPFInputTableBar();
}

int CUIControl_Function::SaveProjectInCommand()
{
    if (acedIsDragging())
        return 0;
    return CProject_Control::Instance()->DoAutoSave();
}
