#include "maker/context/SLComponentManager.h"

#include "maker/base/VQMemoryManager.h"

namespace {
CSLComponentManager* g_instance = nullptr;
}

CSLComponentManager* CSLComponentManager::Instance()
{
    if (!g_instance) {
        g_instance = new CSLComponentManager;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CSLComponentManager::Release()
{
    MvDelete(g_instance);
}

bool CSLComponentManager::HasInstance()
{
    return g_instance != nullptr;
}
