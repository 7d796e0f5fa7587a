/*
 * Keeps six function pointers in variables private to this source and forwards calls to whichever
 * are set. Each hook has a single slot, so registering again replaces the earlier function, and
 * unregistering clears the slot whoever filled it. The forwarding calls test the slot first and
 * answer 0, false or null when it is empty. The save-as hook has no forwarding call: its user
 * fetches the pointer and runs it.
 */
#include "maker/callback/SubCallBack.h"

namespace SubCallBack {

namespace {
SubLogiKernel::LevelSetDlgFun g_levelSet = nullptr;
SubLogiKernel::FloorRectifyDlgFun g_floorRectify = nullptr;
SubUIControl::SelUIComponentFun g_selComponent = nullptr;
SubUIControl::ReSetUISelComponentFun g_resetSelComponent = nullptr;
SubUIControl::GetPFInputCtlFun g_pfInput = nullptr;
SubUIControl::SaveAsCurProjectFun g_saveAs = nullptr;
} // namespace

void SubLogiKernel::RegistForLevelSet_Dlg(LevelSetDlgFun fun)
{
    g_levelSet = fun;
}

void SubLogiKernel::UnRegistForLevelSet_Dlg()
{
    g_levelSet = nullptr;
}

SubLogiKernel::LevelSetDlgFun SubLogiKernel::GetLevelSet_Dlg()
{
    return g_levelSet;
}

// Without a dialog, level keeps the value the caller passed in.
int SubLogiKernel::CallLevelSet_Dlg(int& level)
{
    return g_levelSet ? g_levelSet(level) : 0;
}

void SubLogiKernel::RegistForFloorRectify_Dlg(FloorRectifyDlgFun fun)
{
    g_floorRectify = fun;
}

void SubLogiKernel::UnRegistForFloorRectify_Dlg()
{
    g_floorRectify = nullptr;
}

SubLogiKernel::FloorRectifyDlgFun SubLogiKernel::GetFloorRectify_Dlg()
{
    return g_floorRectify;
}

// Both arrays and mode go to the dialog by reference; with none registered they come back
// unchanged.
int SubLogiKernel::CallFloorRectify_Dlg(CUIntArray& floorIds, CUIntArray& targetIds, int& mode)
{
    return g_floorRectify ? g_floorRectify(floorIds, targetIds, mode) : 0;
}

void SubUIControl::RegistForSelUI_Component(SelUIComponentFun fun)
{
    g_selComponent = fun;
}

void SubUIControl::UnRegistForSelUI_Component()
{
    g_selComponent = nullptr;
}

SubUIControl::SelUIComponentFun SubUIControl::GetSelUI_Component()
{
    return g_selComponent;
}

int SubUIControl::CallSelUI_Component(int comType, int comId, int flag)
{
    return g_selComponent ? g_selComponent(comType, comId, flag) : 0;
}

void SubUIControl::RegistForReSetUI_SelComponent(ReSetUISelComponentFun fun)
{
    g_resetSelComponent = fun;
}

void SubUIControl::UnRegistForReSetUI_SelComponent()
{
    g_resetSelComponent = nullptr;
}

SubUIControl::ReSetUISelComponentFun SubUIControl::GetReSetUI_SelComponent()
{
    return g_resetSelComponent;
}

// The hook returns nothing, so true says only that one was run, not what it achieved.
bool SubUIControl::CallReSetUI_SelComponent(int comType, int comId)
{
    if (!g_resetSelComponent)
        return false;
    g_resetSelComponent(comType, comId);
    return true;
}

void SubUIControl::RegistForGetPFInputCtl(GetPFInputCtlFun fun)
{
    g_pfInput = fun;
}

void SubUIControl::UnRegistForGetPFInputCtl()
{
    g_pfInput = nullptr;
}

SubUIControl::GetPFInputCtlFun SubUIControl::GetGetPFInputCtl()
{
    return g_pfInput;
}

// Null means either that no hook is registered or that the hook itself answered null.
CWnd* SubUIControl::CallGetPFInputCtl()
{
    return g_pfInput ? g_pfInput() : nullptr;
}

void SubUIControl::RegistForSaveAsCurProject(SaveAsCurProjectFun fun)
{
    g_saveAs = fun;
}

void SubUIControl::UnRegistForSaveAsCurProject()
{
    g_saveAs = nullptr;
}

// Overwrites the caller's variable even when the slot is empty, so test it for null before calling
// through it.
void SubUIControl::GetSaveAsCurProject(SaveAsCurProjectFun& fun)
{
    fun = g_saveAs;
}

} // namespace SubCallBack
