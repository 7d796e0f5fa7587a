#include "maker/project/VqBlockVectorDwgOpr.h"

#include "maker/data/ConnectManager.h"

namespace
{
CVqBlockVectorDwgOpr* g_instance = nullptr;
}

CVqBlockVectorDwgOpr* CVqBlockVectorDwgOpr::Instance()
{
    if (!g_instance)
        g_instance = new CVqBlockVectorDwgOpr();
    return g_instance;
}

void CVqBlockVectorDwgOpr::DeleteInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

BOOL CVqBlockVectorDwgOpr::Init()
{
    m_folder = CConnectManager::Instance()->GetFileDir(CConnectManager::kProjectSlot);
    return m_folder.IsEmpty() ? FALSE : TRUE;
}

void CVqBlockVectorDwgOpr::Release()
{
    m_folder.Empty();
}
