#include "net/VqBimCloudOprV2.h"

#include "net/DlgVqBimCloudOpr.h"

#include "core/UIControl_Function.h"

#include "maker/Maker.h"
#include "maker/cad/DocLock.h"
#include "maker/crypto/DataEncodeFun.h"
#include "win32/Windows.h"

#include <filesystem>
#include <memory>

namespace {

const wchar_t* const kLoginSection = L"LoginFormUIData";
const wchar_t* const kHeadPicFolder = L"CloudAccess\\CloudFile\\LibraryHeadPic";
// The value the JPEG encoder is given for its compression parameter.
ULONG g_compression = 4;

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

CString CVqBimCloudOprV2::GetHeadPicExtension(const CString& url)
{
    CString extension = L"." + GetMidString(url, L'.', L'?');
    extension.MakeLower();
    for (const wchar_t* picture : {L".jpg", L".jpeg", L".png", L".bmp", L".gif"})
        if (extension == picture)
            return extension;
    return L".jpg";
}

CString CVqBimCloudOprV2::GetTempHeadPicDir()
{
    const CString cloudFiles = VqMfc::Fun::GetSysDataPath() + L"\\CloudAccess\\CloudFile";
    const CString folder = VqMfc::Fun::GetSysDataPath() + L"\\" + kHeadPicFolder;
    for (const CString& level : {cloudFiles, folder})
        if (!VqMfc::Fun::CheckFolder(level))
            VqMfc::Fun::CreateFolder(level);
    return folder;
}

void CVqBimCloudOprV2::ClearFileFold(const CString& folder)
{
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(folder + L"\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const CString name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const CString path = folder + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ClearFileFold(path);
            RemoveDirectoryW(path);
        } else {
            DeleteFileW(path);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

int CVqBimCloudOprV2::DownLoadFile(const CString& url, const CString& file)
{
    if (url.IsEmpty())
        return 0;
    if (VqMfc::Fun::CheckFile(file))
        return 1;
    return CUIControl_Function::DownLoadFile(url, file) ? 1 : 0;
}

int CVqBimCloudOprV2::GetEncoderParms(CLSID& encoder, Gdiplus::EncoderParameters& parameters, const CString& mimeType)
{
    UINT count = 0;
    UINT size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return 0;
    std::unique_ptr<Gdiplus::ImageCodecInfo[]> encoders(new (std::nothrow) Gdiplus::ImageCodecInfo[count]);
    if (!encoders || Gdiplus::GetImageEncoders(count, size, encoders.get()) != Gdiplus::Ok)
        return 0;
    bool found = false;
    for (UINT i = 0; i < count && !found; ++i)
        if (mimeType == encoders[i].MimeType) {
            encoder = encoders[i].Clsid;
            found = true;
        }
    if (!found)
        return 0;
    parameters.Count = 1;
    parameters.Parameter[0].Guid = Gdiplus::EncoderCompression;
    parameters.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
    parameters.Parameter[0].NumberOfValues = 1;
    parameters.Parameter[0].Value = &g_compression;
    return 1;
}

void CVqBimCloudOprV2::MakeScaleImage(const CString& source, const CString& target, int width, int height)
{
    CLSID encoder;
    Gdiplus::EncoderParameters parameters;
    if (!VqMfc::Fun::CheckFile(source) || !GetEncoderParms(encoder, parameters, L"image/jpeg"))
        return;
    Gdiplus::Image picture(source);
    if (picture.GetLastStatus() != Gdiplus::Ok || picture.GetWidth() == 0 || picture.GetHeight() == 0)
        return;
    Gdiplus::Bitmap scaled(width, height, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&scaled);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
    const float sourceWidth = static_cast<float>(picture.GetWidth());
    const float sourceHeight = static_cast<float>(picture.GetHeight());
    if (sourceWidth <= sourceHeight) {
        const int drawn = static_cast<int>(static_cast<float>(height) * sourceWidth / sourceHeight);
        graphics.DrawImage(&picture, (width - drawn) / 2, 0, drawn, height);
    } else {
        const int drawn = static_cast<int>(static_cast<float>(width) * sourceHeight / sourceWidth);
        graphics.DrawImage(&picture, 0, (height - drawn) / 2, width, drawn);
    }
    DeleteFileW(target);
    scaled.Save(target, &encoder, &parameters);
}

int CVqBimCloudOprV2::GetUserPicPath(CString& big, CString& small)
{
    const CString folder = GetTempHeadPicDir();
    ClearFileFold(folder);
    CString url;
    if (!GetUserPicUrl(url) || url.IsEmpty())
        return 0;
    const CString digest = VQDataEncodeFun::VQMD5::GetMD5Text(url);
    const CString downloaded = folder + L"\\" + digest + GetHeadPicExtension(url);
    if (!DownLoadFile(url, downloaded) || !VqMfc::Fun::CheckFile(downloaded))
        return 0;
    MakeScaleImage(downloaded, folder + L"\\" + digest + L"Big.jpg", 24, 24);
    MakeScaleImage(downloaded, folder + L"\\" + digest + L"Samll.jpg", 16, 16);
    DeleteFileW(downloaded);
    // A download that is no picture makes neither.
    if (!VqMfc::Fun::CheckFile(folder + L"\\" + digest + L"Big.jpg") ||
        !VqMfc::Fun::CheckFile(folder + L"\\" + digest + L"Samll.jpg")) {
        ClearFileFold(folder);
        return 0;
    }
    big = CString(kHeadPicFolder) + L"\\" + digest + L"Big.jpg";
    small = CString(kHeadPicFolder) + L"\\" + digest + L"Samll.jpg";
    return 1;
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
