#include "net/VqUpdateTipOpr.h"

#include "net/DlgVqUpdateTip.h"
#include "net/HttpSocket.h"

#include "arx/AcadApp.h"
#include "maker/Maker.h"
#include "maker/net/VQWinHTTP.h"
#include "maker/ui/SL_UIFunction.h"
#include "mfc/InternetUrl.h"
#include "win32/Windows.h"

#include <cstring>

namespace {

constexpr char kErrorPage[] = "<!DOCTYPE HTML PUBLIC";
constexpr int kChunk = 1024;

void Log(const CString& text)
{
    VQERROR::PrintInfo(L"更新提示: " + text, 1000);
}

// The download in progress: the file it writes, removed unless the download is kept.
class PartialFile
{
public:
    explicit PartialFile(const CString& path) : m_path(path)
    {
        m_file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~PartialFile()
    {
        Close();
        if (!m_kept)
            DeleteFileW(m_path);
    }
    bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }
    bool Write(const char* data, long length)
    {
        DWORD written = 0;
        return WriteFile(m_file, data, static_cast<DWORD>(length), &written, nullptr) && written == static_cast<DWORD>(length);
    }
    void Close()
    {
        if (IsOpen())
            CloseHandle(m_file);
        m_file = INVALID_HANDLE_VALUE;
    }
    void Keep() { m_kept = true; }

private:
    CString m_path;
    HANDLE m_file = INVALID_HANDLE_VALUE;
    bool m_kept = false;
};

} // namespace

CVqUpdateTipOpr* CVqUpdateTipOpr::Instance()
{
    static CVqUpdateTipOpr instance;
    return &instance;
}

CVqUpdateTipOpr::~CVqUpdateTipOpr()
{
    ReleaseDlg();
}

CString CVqUpdateTipOpr::GetTipFilePath()
{
    return VqMfc::Fun::GetAppPath() + L"\\Temp\\UpdateTip.ini";
}

CString CVqUpdateTipOpr::GetDownloadFilePath()
{
    return VqMfc::Fun::GetAppPath() + L"\\Temp\\UpdateTip.zip";
}

int CVqUpdateTipOpr::CheckTip()
{
    ReadConfig();
    if (!m_nEnabled || !Download())
        return 0;
    ReadTip();
    if (!IsNewer())
        return 0;
    ShowTip();
    return 1;
}

void CVqUpdateTipOpr::ReadConfig()
{
    VqConfig* config = VqConfig::Instance();
    m_nEnabled = config->GetValue(L"UpdateTip", L"Tip") == L"1" ? 1 : 0;
    m_strDownUrl = config->GetValue(L"UpdateTip", L"DwonUrl");
}

int CVqUpdateTipOpr::Download()
{
    if (m_strDownUrl.IsEmpty())
        return 0;
    DWORD service = 0;
    CString server;
    CString object;
    INTERNET_PORT port = 0;
    if (!AfxParseURL(m_strDownUrl, service, server, object, port) || service != AFX_INET_SERVICE_HTTP) {
        Log(L"下载地址不是 http 地址: " + m_strDownUrl);
        return 0;
    }
    const std::string host = CVQWinHTTP::UnicodeToUTF8(server);
    const std::string path = CVQWinHTTP::UnicodeToUTF8(object);
    CHttpSocket http;
    long length = 0;
    if (!http.FormatRequestHeader(host.c_str(), path.c_str(), length) || !http.Socket() ||
        !http.Connect(host.c_str(), port))
        return 0;
    // The time-out is set before the request: the answer's header is read while sending it.
    http.SetTimeout(kReceiveTimeoutMs, 0);
    if (!http.SendRequest())
        return 0;
    char line[256];
    while (http.GetResponseLine(line, sizeof(line)) != -1) {
    }
    wchar_t field[31] = {};
    const long announced = http.GetField(L"Content-Length", field, 31) > 0 ? _wtol(field) : 0;
    const int status = http.GetServerState();
    if (status < 200 || status > 299 || announced <= 0) {
        Log(FormatString(L"服务器回答 %d, 长度 %ld", status, announced));
        return 0;
    }

    VqMfc::Fun::CreateFolder(VqMfc::Fun::SplitFileDir(GetDownloadFilePath()));
    PartialFile file(GetDownloadFilePath());
    if (!file.IsOpen())
        return 0;
    long received = 0;
    bool first = true;
    char chunk[kChunk];
    while (received < announced) {
        const long got = http.Receive(chunk, std::min<long>(kChunk, announced - received));
        if (got <= 0)
            break;
        if (first && got >= static_cast<long>(std::strlen(kErrorPage)) &&
            std::memcmp(chunk, kErrorPage, std::strlen(kErrorPage)) == 0) {
            Log(L"服务器给出错误页");
            return 0;
        }
        first = false;
        if (!file.Write(chunk, got))
            return 0;
        received += got;
    }
    file.Close();
    // Only the whole file replaces the tip of an earlier download.
    if (received != announced) {
        Log(FormatString(L"下载中断: %ld / %ld", received, announced));
        return 0;
    }
    if (!MoveFileExW(GetDownloadFilePath(), GetTipFilePath(), MOVEFILE_REPLACE_EXISTING))
        return 0;
    file.Keep();
    return 1;
}

void CVqUpdateTipOpr::ReadTip()
{
    const CString file = GetTipFilePath();
    m_strVersion.Empty();
    m_strContent.Empty();
    m_strUrl.Empty();
    VqMfc::Fun::ReadIniFileInfo(L"UpdateTip", L"version", m_strVersion, file);
    VqMfc::Fun::ReadIniFileInfo(L"UpdateTip", L"content", m_strContent, file);
    VqMfc::Fun::ReadIniFileInfo(L"UpdateTip", L"url", m_strUrl, file);
    m_strContent.Replace(L"##", L"\r\n");
}

void CVqUpdateTipOpr::ParseVersion(const CString& text, int numbers[4])
{
    if (text.IsEmpty())
        return;
    CStringArray parts;
    int start = 0;
    for (int found = text.Find(L'.'); found >= 0; found = text.Find(L'.', start)) {
        parts.Add(text.Mid(start, found - start));
        start = found + 1;
    }
    parts.Add(text.Mid(start));
    if (parts.GetSize() != 4)
        return;
    for (int i = 0; i < 4; ++i)
        numbers[i] = _wtoi(parts[i]);
}

bool CVqUpdateTipOpr::IsNewer() const
{
    int offered[4] = {};
    int running[4] = {};
    ParseVersion(m_strVersion, offered);
    ParseVersion(SL_UIFunction::GetFullSoftVersion(CVQStartArx_Fun::GetLastLoadArxPath(), 1), running);
    for (int i = 0; i < 4; ++i)
        if (offered[i] != running[i])
            return offered[i] > running[i];
    return false;
}

void CVqUpdateTipOpr::ShowTip()
{
    // A newer tip takes the place of the one shown before.
    ReleaseDlg();
    CMDIFrameWnd* frame = acedGetAcadFrame();
    m_pTipDialog = MV_NEW(CDlgVqUpdateTip, frame);
    m_pTipDialog->SetTip(m_strContent, m_strUrl);
    if (!m_pTipDialog->Create(IDD_DIALOG_UPDATE_TIP, frame)) {
        MvDelete(m_pTipDialog);
        return;
    }
    CRect own;
    m_pTipDialog->GetWindowRect(&own);
    CRect area(0, 0, own.Width(), own.Height());
    if (frame && frame->GetSafeHwnd())
        frame->GetWindowRect(&area);
    m_pTipDialog->SetWindowPos(&CWnd::wndTopMost, area.right - 30 - own.Width(), area.bottom - 20 - own.Height(), 0, 0,
                               SWP_NOSIZE | SWP_SHOWWINDOW);
}

void CVqUpdateTipOpr::ReleaseDlg()
{
    if (!m_pTipDialog)
        return;
    if (::IsWindow(m_pTipDialog->GetSafeHwnd()))
        m_pTipDialog->DestroyWindow();
    MvDelete(m_pTipDialog);
}
