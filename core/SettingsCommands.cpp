#include "core/SettingsCommands.h"

#include "core/UIControl_Function.h"
#include "project/ProjectUi.h"

#include "maker/context/ProjectVar.h"
#include "maker/context/VQUI_Context.h"
#include "maker/project/VqDisReactorCtrlV2.h"
#include "maker/ui/SL_UIFunction.h"

void OpenSettingsPage(SettingsClear clear, int pageFlag)
{
    if (clear == SettingsClear::EndEditing)
        CUIControl_Function::SetEmptyComId();
    else
        ProjectUi::ClearComInfo();
    CVQUI_Context::Instance()->ShowSimGlobalSettingDlg(pageFlag);
}

void SettingsProjectFeatureBody()
{
    const CProjectVar::WXTEJTType before = CProjectVar::GetWXTEJTType();
    OpenSettingsPage(SettingsClear::EndEditing, 0x2);
    const CProjectVar::WXTEJTType after = CProjectVar::GetWXTEJTType();
    if (after != before)
        CUIControl_Function::ResetWXTEJTType(after);
}

void SettingsFloorBody()
{
    const CVqDisReactorCtrlV2 quiet;
    OpenSettingsPage(SettingsClear::EndEditing, 0x8);
}

void SettingsIdentifyRuleBody()
{
    SL_UIFunction::sendCmdLine(L"IDENTIFYGZMRULE", 1);
    SL_UIFunction::sendCmdLine(L"REFRESHPROJECT", 1);
}
