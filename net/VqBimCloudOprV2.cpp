#include "net/VqBimCloudOprV2.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"

namespace {

const wchar_t* const kLoginSection = L"LoginFormUIData";

} // namespace

CVqBimCloudOprV2* CVqBimCloudOprV2::Instance()
{
    static CVqBimCloudOprV2 instance;
    return &instance;
}

// The application copy holds the tool's login for readers; a new client starts logged off. Nothing is
// written where the tool was never installed.
CVqBimCloudOprV2::CVqBimCloudOprV2()
{
    const CString file = GetUIDataInfoPath();
    if (VqMfc::Fun::CheckFile(file))
        VqMfc::Fun::WriteIniFileInfo(kLoginSection, L"UserId", L"", file);
}

CString CVqBimCloudOprV2::GetSysDataUIDataInfoPath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\CloudAccess\\CloudFile\\UIData.ini";
}

CString CVqBimCloudOprV2::GetUIDataInfoPath()
{
    return VqMfc::Fun::GetAppPath() + L"\\CloudAccess\\CloudFile\\UIData.ini";
}

void CVqBimCloudOprV2::ClearInfo()
{
    const CString file = GetSysDataUIDataInfoPath();
    if (!VqMfc::Fun::CheckFile(file))
        return;
    for (const wchar_t* key : {L"UserId", L"UserCompanyId", L"Token"})
        VqMfc::Fun::WriteIniFileInfo(kLoginSection, key, L"", file);
}

void CVqBimCloudOprV2::ReleaseDlg()
{
    if (!m_pLinkDialog)
        return;
    if (::IsWindow(m_pLinkDialog->GetSafeHwnd()))
        m_pLinkDialog->DestroyWindow();
    MvDelete(m_pLinkDialog);
    m_nProcessId = -1000;
}
