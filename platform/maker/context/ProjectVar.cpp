#include "maker/context/ProjectVar.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"

#include <optional>

namespace {

CProjectVar* g_instance = nullptr;

struct RunModeState
{
    std::optional<int> overridden;
    CString readFrom; // the boot file the cached value came from
    int read = 0;
    bool hasRead = false;
};

RunModeState& GetRunModeState()
{
    static RunModeState state;
    return state;
}

} // namespace

CProjectVar* CProjectVar::Instance()
{
    if (!g_instance) {
        g_instance = new CProjectVar;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CProjectVar::Release()
{
    MvDelete(g_instance);
}

int CProjectVar::GetRunMode()
{
    RunModeState& state = GetRunModeState();
    if (state.overridden)
        return *state.overridden;
    const CString bootFile = VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini";
    if (!state.hasRead || state.readFrom != bootFile) {
        state.read = VqFile::CIniFile(bootFile).GetValueI(L"Run", L"Edition", 0);
        state.readFrom = bootFile;
        state.hasRead = true;
    }
    return state.read;
}

void CProjectVar::SetRunMode(int mode)
{
    GetRunModeState().overridden = mode;
}

void CProjectVar::ResetRunMode()
{
    GetRunModeState() = RunModeState{};
}

void CProjectVar::ReadGangJinCalMode2Var()
{
    m_gangJinCalMode2 = VqConfig::Instance()->GetValueI(L"GangJin", L"CalMode2", 0);
}

CProjectVar::WXTEJTType CProjectVar::GetWXTEJTType()
{
    return static_cast<WXTEJTType>(VqConfig::Instance()->GetValueI(L"Globe", L"nWXTEJTType", WXTEJT_None));
}

void CProjectVar::GetLogin_UsePwd(CString& user, CString& password) const
{
    user = m_user;
    password = m_password;
}

void CProjectVar::SetLogin_UsePwd(const CString& user, const CString& password)
{
    m_user = user;
    m_password = password;
}

void CProjectVar::LogOut()
{
    m_user.Empty();
    m_password.Empty();
}
