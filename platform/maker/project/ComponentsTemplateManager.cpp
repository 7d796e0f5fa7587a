/*
 * Creates the single template manager on first use; after Release, the next Instance call starts
 * afresh with template 0.
 */
#include "maker/project/ComponentsTemplateManager.h"

namespace
{
CComponentsTemplateManager* g_instance = nullptr;
}

CComponentsTemplateManager* CComponentsTemplateManager::Instance()
{
    if (!g_instance)
        g_instance = new CComponentsTemplateManager();
    return g_instance;
}

void CComponentsTemplateManager::Release()
{
    delete g_instance;
    g_instance = nullptr;
}
