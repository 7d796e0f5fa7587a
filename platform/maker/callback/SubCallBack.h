/*
 * Declares two classes made up only of static functions and pointer types, so no object is needed
 * and registrations are shared by the whole program. A hook is registered, then fetched or called,
 * and later unregistered; calling before registration is allowed and gives a neutral answer. The
 * registered functions are plain pointers, so a lambda with captures or a bound member function
 * cannot be used.
 */
#pragma once
// The maker's callback hub: the logic kernel's dialogs and the UI control hooks that the module supplies.

#include "mfc/Arrays.h"

// A forward declaration is enough because CWnd appears here only as a pointer.
class CWnd;

namespace SubCallBack {

class SubLogiKernel
{
public:
    using LevelSetDlgFun = int (*)(int& level);
    using FloorRectifyDlgFun = int (*)(CUIntArray& floorIds, CUIntArray& targetIds, int& mode);

    static void RegistForLevelSet_Dlg(LevelSetDlgFun fun);
    static void UnRegistForLevelSet_Dlg();
    static LevelSetDlgFun GetLevelSet_Dlg();
    // The registered dialog's result; 0 when none is registered.
    static int CallLevelSet_Dlg(int& level);

    static void RegistForFloorRectify_Dlg(FloorRectifyDlgFun fun);
    static void UnRegistForFloorRectify_Dlg();
    static FloorRectifyDlgFun GetFloorRectify_Dlg();
    // The dialog's result, 0 when none is registered; the references let the dialog change the
    // caller's arrays and mode.
    static int CallFloorRectify_Dlg(CUIntArray& floorIds, CUIntArray& targetIds, int& mode);
};

class SubUIControl
{
public:
    using SelUIComponentFun = int (*)(int comType, int comId, int flag);
    using ReSetUISelComponentFun = void (*)(int comType, int comId);
    using GetPFInputCtlFun = CWnd* (*)();
    using SaveAsCurProjectFun = int (*)();

    static void RegistForSelUI_Component(SelUIComponentFun fun);
    static void UnRegistForSelUI_Component();
    static SelUIComponentFun GetSelUI_Component();
    // The hook's own result, 0 when none is registered.
    static int CallSelUI_Component(int comType, int comId, int flag);

    static void RegistForReSetUI_SelComponent(ReSetUISelComponentFun fun);
    static void UnRegistForReSetUI_SelComponent();
    static ReSetUISelComponentFun GetReSetUI_SelComponent();
    // True when a hook was run, false when none is registered.
    static bool CallReSetUI_SelComponent(int comType, int comId);

    static void RegistForGetPFInputCtl(GetPFInputCtlFun fun);
    static void UnRegistForGetPFInputCtl();
    static GetPFInputCtlFun GetGetPFInputCtl();
    // Null when none is registered.
    static CWnd* CallGetPFInputCtl();

    static void RegistForSaveAsCurProject(SaveAsCurProjectFun fun);
    static void UnRegistForSaveAsCurProject();
    // The save-after-command hook, null when none is registered.
    static void GetSaveAsCurProject(SaveAsCurProjectFun& fun);
};

} // namespace SubCallBack
