#include "project/TarnProject_Control.h"

#include "core/UIControl_Function.h"
#include "project/ProjectUi.h"

#include "arx/AcApDocManager.h"
#include "maker/Maker.h"
#include "maker/project/AccessProject_ProjectInfoTable.h"
#include "maker/project/ComponentsTemplateManager.h"

int CTarnProject_Control::InitProject()
{
    if (!RunLauncherHandOver())
        return 0;
    DeleteFileW(VqMfc::Fun::GetSysDataPath() + L"\\temp.001");
    CUIControl_Function::ResetWXTEJTType(CProjectVar::GetWXTEJTType());
    ProjectUi::CheckUpdateTip();
    CString templateId;
    if (CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(L"TemplateID", templateId))
        CComponentsTemplateManager::Instance()->SetCurTemplate(_wtoi(templateId));
    return 1;
}
