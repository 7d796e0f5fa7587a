/*
 * Holds one clear hook and one manager object for the whole process. The hook is a single
 * file-level pointer, so registering a second one replaces the first.
 */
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

CManagePtOffset* CManagePtOffset::Instance()
{
    static CManagePtOffset manager;
    return &manager;
}

void CManagePtOffset::SetDlgVisible(int visible)
{
    // Only the flag is stored here; readers get it through IsDlgVisible.
    m_bDlgVisible = visible != 0;
}

void CManagePtOffset::GetPtOffset(double& x, double& y) const
{
    x = m_x;
    y = m_y;
}

void CManagePtOffset::SetPtOffset(double x, double y)
{
    m_x = x;
    m_y = y;
}
