#pragma once
// The component library's hooks: refreshing the component type and asking whether a command waits; and
// the registration of a new component of a type.

#include "base/String.h"

class CRegGJ_GJInfo
{
public:
    // Creates a component of the type (named by the components service when the name is empty) on the
    // floor (the whole-building value: the current floor) and makes it current; its id, 0 when it could
    // not be made.
    static int RegGJ_GJInfo(const CString& name, int comType, int floorId);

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
