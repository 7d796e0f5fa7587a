#include "maker/context/VQUI_Context.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqConfig.h"
#include "maker/ui/MakerDialog.h"

namespace {
CVQUI_Context* g_instance = nullptr;
}

CVQUI_Context* CVQUI_Context::Instance()
{
    if (!g_instance) {
        g_instance = new CVQUI_Context;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CVQUI_Context::Release()
{
    MvDelete(g_instance);
}

int CVQUI_Context::OpenProjectWizard()
{
    if (!VqConfig::Instance()->GetValueB(L"Globe", L"bShowProjectWizard", false))
        return 0;
    maker::MakerDialog wizard(L"CDialog_ProjectWizard", L"工程向导");
    return wizard.DoModal();
}
