/*
 * Creates the single manager on first use; Instance after Release makes a new, empty one.
 */
#include "maker/project/3DEntDataManager.h"

namespace
{
C3DEntDataManager* g_instance = nullptr;
}

C3DEntDataManager* C3DEntDataManager::Instance()
{
    if (!g_instance)
        g_instance = new C3DEntDataManager();
    return g_instance;
}

void C3DEntDataManager::Release()
{
    delete g_instance;
    g_instance = nullptr;
}
