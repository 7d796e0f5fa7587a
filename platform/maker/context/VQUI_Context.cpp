#include "maker/context/VQUI_Context.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"
#include "maker/ui/MakerDialog.h"
#include "mfc/File.h"

#include <string>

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

CString CVQUI_Context::GetMorvaneXMLPath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\界面数据\\DrawBar.xml";
}

CString CVQUI_Context::GetMorvaneXML() const
{
    CFile file;
    if (!file.Open(GetMorvaneXMLPath(), CFile::modeRead | CFile::shareDenyWrite))
        return CString();
    const ULONGLONG length = file.GetLength();
    std::string bytes(static_cast<size_t>(length), '\0');
    const UINT read = length ? file.Read(bytes.data(), static_cast<UINT>(length)) : 0;
    file.Close();
    bytes.resize(read);
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        bytes.erase(0, 3);
    return CString::FromUtf8(bytes);
}
