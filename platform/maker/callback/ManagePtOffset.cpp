#include "maker/callback/ManagePtOffset.h"

namespace {
CManagePtOffset::ClearCallBack g_clear = nullptr;
}

void CManagePtOffset::RegistClearCallBack(ClearCallBack fun)
{
    g_clear = fun;
}

void CManagePtOffset::UnRegistClearCallBack()
{
    g_clear = nullptr;
}

CManagePtOffset::ClearCallBack CManagePtOffset::GetClearCallBack()
{
    return g_clear;
}

bool CManagePtOffset::DoClearCallBack()
{
    if (!g_clear)
        return false;
    g_clear();
    return true;
}
