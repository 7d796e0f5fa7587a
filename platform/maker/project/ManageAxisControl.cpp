/*
 * Keeps one flag for the whole process: loading or rebuilding sets it, unloading clears it.
 */
#include "maker/project/ManageAxisControl.h"

namespace
{
bool g_loaded = false;
}

void CManageAxisControl::UnLoadAmCallBack()
{
    g_loaded = false;
}

void CManageAxisControl::LoadAmCallBack()
{
    g_loaded = true;
}

void CManageAxisControl::ReBuildAmCallBack()
{
    g_loaded = true;
}

bool CManageAxisControl::IsAmCallBackLoaded()
{
    return g_loaded;
}
