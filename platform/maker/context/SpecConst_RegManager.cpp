#include "maker/context/SpecConst_RegManager.h"

#include "maker/base/VQMemoryManager.h"

namespace {
CSpecConst_RegManager* g_instance = nullptr;
}

CSpecConst_RegManager* CSpecConst_RegManager::Instance()
{
    if (!g_instance) {
        g_instance = new CSpecConst_RegManager;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CSpecConst_RegManager::Release()
{
    MvDelete(g_instance);
}

bool CSpecConst_RegManager::HasInstance()
{
    return g_instance != nullptr;
}

bool CSpecConst_RegManager::GetConst(const CString& name, CString& value) const
{
    const auto found = m_consts.find(name);
    if (found == m_consts.end())
        return false;
    value = found->second;
    return true;
}
