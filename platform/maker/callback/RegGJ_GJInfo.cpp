/*
 * Keeps two process-wide hooks, one to refresh and one to ask about waiting commands, and inserts
 * new components. Each hook is a single pointer, so a later registration replaces the earlier one,
 * and calling without a hook is harmless.
 */
#include "maker/callback/RegGJ_GJInfo.h"

#include "maker/project/ComsService.h"
#include "maker/project/GJ_UIControl.h"

namespace {
CRegGJ_GJInfo::ReFreshComType2CallBack g_refresh = nullptr;
CRegGJ_GJInfo::HasCmdWaitingFun g_hasCmdWaiting = nullptr;
} // namespace

void CRegGJ_GJInfo::RegistReFreshComType2CallBack(ReFreshComType2CallBack fun)
{
    g_refresh = fun;
}

void CRegGJ_GJInfo::UnRegistReFreshComType2CallBack()
{
    g_refresh = nullptr;
}

CRegGJ_GJInfo::ReFreshComType2CallBack CRegGJ_GJInfo::GetReFreshComType2CallBack()
{
    return g_refresh;
}

bool CRegGJ_GJInfo::DoReFreshComType2()
{
    if (!g_refresh)
        return false;
    g_refresh();
    return true;
}

void CRegGJ_GJInfo::RegHasCmdWaiting(HasCmdWaitingFun fun)
{
    g_hasCmdWaiting = fun;
}

void CRegGJ_GJInfo::UnRegHasCmdWaiting()
{
    g_hasCmdWaiting = nullptr;
}

CRegGJ_GJInfo::HasCmdWaitingFun CRegGJ_GJInfo::GetHasCmdWaiting()
{
    return g_hasCmdWaiting;
}

int CRegGJ_GJInfo::HasCmdWaiting()
{
    // With no function registered the answer is 0.
    return g_hasCmdWaiting ? g_hasCmdWaiting() : 0;
}

int CRegGJ_GJInfo::RegGJ_GJInfo(const CString& name, int comType, int floorId)
{
    if (comType <= 0)
        return 0;
    // An empty name is replaced by a new one made for this floor and type; a given name is passed
    // on unchanged.
    const CString comName = name.IsEmpty() ? CComsService::GetNewComponentName(floorId, comType) : name;
    const int id = CGJ_UIControl::InsertGJ(comType, floorId, comName, 1);
    // Any id that is not positive becomes 0, the same result as for a refused type.
    return id > 0 ? id : 0;
}
