#pragma once
// The point-offset library's hook for clearing the module's offset settings.

class CManagePtOffset
{
public:
    using ClearCallBack = void (*)();

    static void RegistClearCallBack(ClearCallBack fun);
    static void UnRegistClearCallBack();
    static ClearCallBack GetClearCallBack();
    // Runs the registered hook; false when none is registered.
    static bool DoClearCallBack();
};
