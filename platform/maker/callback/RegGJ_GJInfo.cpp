#include "maker/callback/RegGJ_GJInfo.h"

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
    return g_hasCmdWaiting ? g_hasCmdWaiting() : 0;
}
