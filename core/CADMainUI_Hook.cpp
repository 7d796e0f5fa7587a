#include "core/CADMainUI_Hook.h"

#include "arx/Aced.h"

namespace {

int g_nKeySwallowMode = 0;

} // namespace

CCADMainUI_Hook::CCADMainUI_Hook() : m_bRegistered(acedRegisterFilterWinMsg(&CCADMainUI_Hook::FilterMessage))
{
}

CCADMainUI_Hook::~CCADMainUI_Hook()
{
    if (m_bRegistered)
        acedRemoveFilterWinMsg(&CCADMainUI_Hook::FilterMessage);
}

void CCADMainUI_Hook::SetCADMainFrameActiveMode(int mode)
{
    g_nKeySwallowMode = mode;
}

int CCADMainUI_Hook::GetCADMainFrameActiveMode()
{
    return g_nKeySwallowMode;
}

BOOL CCADMainUI_Hook::FilterMessage(MSG* msg)
{
    return FALSE;
}
