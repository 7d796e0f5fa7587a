#include "net/VqBimCloudOprV2.h"

#include "net/DlgVqBimCloudOpr.h"

#include "maker/Maker.h"
#include "maker/cad/DocLock.h"
#include "win32/Windows.h"

namespace {

const wchar_t* const kLoginSection = L"LoginFormUIData";

CString ReadLogin(const wchar_t* key, const CString& file, BOOL& read)
{
    CString value;
    read = VqMfc::Fun::ReadIniFileInfo(kLoginSection, key, value, file);
    return value;
}

} // namespace

CVqBimCloudOprV2* CVqBimCloudOprV2::Instance()
{
    static CVqBimCloudOprV2 instance;
    return &instance;
}

// A new client starts logged off. Nothing is written where the tool was never installed.
CVqBimCloudOprV2::CVqBimCloudOprV2()
{
    const CString file = GetUIDataInfoPath();
    if (VqMfc::Fun::CheckFile(file))
        VqMfc::Fun::WriteIniFileInfo(kLoginSection, L"UserId", L"", file);
}

CVqBimCloudOprV2::~CVqBimCloudOprV2()
{
    if (m_hProcess)
        CloseHandle(m_hProcess);
}

CString CVqBimCloudOprV2::GetSysDataUIDataInfoPath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\CloudAccess\\CloudFile\\UIData.ini";
}

CString CVqBimCloudOprV2::GetUIDataInfoPath()
{
    return VqMfc::Fun::GetAppPath() + L"\\CloudAccess\\CloudFile\\UIData.ini";
}

void CVqBimCloudOprV2::BlankKeys(std::initializer_list<const wchar_t*> keys)
{
    for (const CString& file : {GetSysDataUIDataInfoPath(), GetUIDataInfoPath()}) {
        if (!VqMfc::Fun::CheckFile(file))
            continue;
        for (const wchar_t* key : keys)
            VqMfc::Fun::WriteIniFileInfo(kLoginSection, key, L"", file);
    }
}

void CVqBimCloudOprV2::ClearInfo()
{
    BlankKeys({L"UserId", L"UserCompanyId", L"Token"});
}

CString CVqBimCloudOprV2::GetMidString(const CString& text, wchar_t first, wchar_t second)
{
    const int from = text.ReverseFind(first);
    const int start = from < 0 ? 1 : from + 1;
    const int to = text.ReverseFind(second);
    const int end = to < 0 ? text.GetLength() : to;
    if (end < start)
        return CString();
    return text.Mid(start, end - start);
}

void CVqBimCloudOprV2::Start()
{
    const VqCls::cad::CDocLock lock;
    if (m_pLinkDialog && IsRun())
        return;
    if (m_pLinkDialog) {
        CloseApp();
        if (::IsWindow(m_pLinkDialog->GetSafeHwnd()))
            m_pLinkDialog->DestroyWindow();
        MvDelete(m_pLinkDialog);
    }
    m_pLinkDialog = MV_NEW(CDlgVqBimCloudOpr, nullptr);
    m_pLinkDialog->Create(IDD_DIALOG_BIMCLOUD, nullptr);
}

void CVqBimCloudOprV2::Login()
{
    Start();
    m_pLinkDialog->RequestLogin();
}

void CVqBimCloudOprV2::LoginV2()
{
    Start();
    m_pLinkDialog->RequestLoginV2();
}

void CVqBimCloudOprV2::TryLoginV2()
{
    Start();
    CString user;
    if (!GetLogin_UserId(user))
        m_pLinkDialog->RequestLoginV2();
}

void CVqBimCloudOprV2::Sync()
{
    Start();
    m_pLinkDialog->RequestSync();
}

void CVqBimCloudOprV2::OpenCloudProject()
{
    Start();
    m_pLinkDialog->RequestOpenProject();
}

void CVqBimCloudOprV2::UseCloudModel()
{
    Start();
    m_pLinkDialog->RequestUseModel();
}

void CVqBimCloudOprV2::ChangeCompany(const CString& company)
{
    Start();
    m_pLinkDialog->RequestChangeCompany(company);
}

void CVqBimCloudOprV2::UploadPanoramaFile(const CString& file)
{
    Start();
    m_pLinkDialog->RequestUploadFile(file);
}

void CVqBimCloudOprV2::GetProjectList()
{
    Start();
    m_pLinkDialog->RequestProjectList();
}

void CVqBimCloudOprV2::MainUI()
{
    Start();
    m_pLinkDialog->RequestMainUI();
}

int CVqBimCloudOprV2::GetLogin_UserId(CString& userId) const
{
    BOOL read = FALSE;
    userId = ReadLogin(L"UserId", GetUIDataInfoPath(), read);
    return read && !userId.IsEmpty() ? 1 : 0;
}

int CVqBimCloudOprV2::GetLogin_UserName(CString& userName) const
{
    BOOL read = FALSE;
    userName = ReadLogin(L"UserTrueName", GetUIDataInfoPath(), read);
    return read && !userName.IsEmpty() ? 1 : 0;
}

int CVqBimCloudOprV2::GetCompanyListInfo(CString& companies) const
{
    BOOL read = FALSE;
    companies = ReadLogin(L"Companys", GetUIDataInfoPath(), read);
    return read ? 1 : 0;
}

int CVqBimCloudOprV2::GetCurCompanyInfo(CString& name, int& id) const
{
    BOOL read = FALSE;
    const CString current = ReadLogin(L"UserCompanyId", GetUIDataInfoPath(), read);
    if (!read)
        return 0;
    const CString list = ReadLogin(L"Companys", GetUIDataInfoPath(), read);
    if (!read)
        return 0;
    CStringArray entries;
    if (VqMfc::Fun::SplitCString(list, L",", entries) == 0)
        return 0;
    id = _wtoi(current);
    for (int i = 0; i < entries.GetSize(); ++i) {
        CStringArray parts;
        if (VqMfc::Fun::SplitCString(entries[i], L"|", parts) >= 2 && _wtoi(parts[1]) == id) {
            name = parts[0];
            return 1;
        }
    }
    // A company id that no listed company has names nothing.
    return 0;
}

int CVqBimCloudOprV2::GetUserPicUrl(CString& url) const
{
    BOOL read = FALSE;
    url = ReadLogin(L"UserPicUrl", GetSysDataUIDataInfoPath(), read);
    return read ? 1 : 0;
}

BOOL CVqBimCloudOprV2::IsRun() const
{
    return m_hProcess && WaitForSingleObject(m_hProcess, 0) == WAIT_TIMEOUT;
}

void CVqBimCloudOprV2::SetProcess(HANDLE process, DWORD processId)
{
    CloseApp();
    m_hProcess = process;
    m_nProcessId = processId;
}

void CVqBimCloudOprV2::CloseApp()
{
    if (IsRun() && m_pLinkDialog)
        m_pLinkDialog->RequestClean();
    if (IsRun()) {
        TerminateProcess(m_hProcess, 0);
        WaitForSingleObject(m_hProcess, 5000);
        BlankKeys({L"UserId", L"UserCompanyId", L"Token", L"Companys"});
    }
    if (m_hProcess)
        CloseHandle(m_hProcess);
    m_hProcess = nullptr;
    m_nProcessId = kNoProcess;
}

void CVqBimCloudOprV2::ReleaseDlg()
{
    if (!m_pLinkDialog) {
        CloseApp();
        return;
    }
    CloseApp();
    if (::IsWindow(m_pLinkDialog->GetSafeHwnd()))
        m_pLinkDialog->DestroyWindow();
    MvDelete(m_pLinkDialog);
}

void CVqBimCloudOprV2::FamilySwitchAccount()
{
    if (!IsRun())
        return;
    m_stash.clear();
    const CString file = GetSysDataUIDataInfoPath();
    for (const wchar_t* key : {L"UserId", L"UserCompanyId", L"Companys"}) {
        BOOL read = FALSE;
        m_stash[key] = ReadLogin(key, file, read);
    }
    BlankKeys({L"UserId", L"UserCompanyId", L"Token", L"Companys"});
}

void CVqBimCloudOprV2::TryRecover()
{
    CString user;
    if (GetLogin_UserId(user))
        return;
    for (const CString& file : {GetSysDataUIDataInfoPath(), GetUIDataInfoPath()})
        for (const wchar_t* key : {L"UserId", L"UserCompanyId", L"Companys"}) {
            auto found = m_stash.find(key);
            VqMfc::Fun::WriteIniFileInfo(kLoginSection, key, found == m_stash.end() ? CString() : found->second, file);
        }
}

void CVqBimCloudOprV2::TryClear()
{
    m_stash.clear();
}
