#pragma once
// The component library's hooks: refreshing the component type and asking whether a command waits.

class CRegGJ_GJInfo
{
public:
    using ReFreshComType2CallBack = void (*)();
    using HasCmdWaitingFun = int (*)();

    static void RegistReFreshComType2CallBack(ReFreshComType2CallBack fun);
    static void UnRegistReFreshComType2CallBack();
    static ReFreshComType2CallBack GetReFreshComType2CallBack();
    // Runs the registered hook; false when none is registered.
    static bool DoReFreshComType2();

    static void RegHasCmdWaiting(HasCmdWaitingFun fun);
    static void UnRegHasCmdWaiting();
    static HasCmdWaitingFun GetHasCmdWaiting();
    // The registered query's answer; 0 when none is registered.
    static int HasCmdWaiting();
};
