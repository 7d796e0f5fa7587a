#include "project/TarnProject_Control.h"

#include "core/ModuleResources.h"
#include "core/Startup.h"
#include "core/UIControl_Function.h"
#include "project/ProjectUi.h"

#include "arx/AcApDocManager.h"
#include "maker/Maker.h"
#include "maker/project/AccessProject_ProjectInfoTable.h"
#include "maker/project/ComponentsTemplateManager.h"

int CTarnProject_Control::InitProject()
{
    if (!CheckRunOnce() || !CUICommonCallBack::CallInitProject())
        return 0;
    const CString bootFile = VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini";
    CModuleResources resources;
    CString runModel;
    CString projectPath;
    VqMfc::Fun::ReadIniFileInfo(L"Run", L"RunModel", runModel, bootFile);
    VqMfc::Fun::ReadIniFileInfo(L"Run", L"ProjectPath", projectPath, bootFile);
    // A number as the launcher writes it; text that does not start with one counts as 0 (new).
    if (runModel.IsEmpty())
        return 0;
    const int result = _wtoi(runModel) == 0 ? NewProject(projectPath) : OpenProject(projectPath);
    if (result > 0) {
        ClearConnectProjectInfo();
        return 0;
    }
    DeleteFileW(VqMfc::Fun::GetSysDataPath() + L"\\temp.001");
    CUIControl_Function::ResetWXTEJTType(CProjectVar::GetWXTEJTType());
    ProjectUi::CheckUpdateTip();
    CString templateId;
    if (CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(L"TemplateID", templateId))
        CComponentsTemplateManager::Instance()->SetCurTemplate(_wtoi(templateId));
    return 1;
}
