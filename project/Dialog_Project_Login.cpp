#include "project/Dialog_Project_Login.h"

#include "core/RecentProjects.h"
#include "net/HttpSocket.h"
#include "project/ProjectFolder.h"
#include "resources/DialogLayout.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/net/VQWinHTTP.h"
#include "maker/zip/ZipFileManager.h"
#include "mfc/InternetUrl.h"
#include "win32/WebBrowser.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

namespace {

constexpr int kReceiveTimeoutMs = 10000;
constexpr int kChunk = 1024;
constexpr char kFailurePage[] = "<!DOCTYPE HTML PUBLIC";
// The pictures beside the links, which the template gives no id of their own.
constexpr int kPictureNew = 1203;
constexpr int kPictureOpen = 1261;

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.rect = DialogUnitRect(0, 0, 479, 261);
        auto add = [&dialog](int id, const wchar_t* cls, const wchar_t* text, DWORD style, RECT rect) {
            dialog.controls.push_back(MakeDialogControl(id, cls, text, style, rect));
        };
        add(IDC_STATIC_LOGIN_START, L"Static", L"开始使用...", 0, DialogUnitRect(5, 7, 153, 11));
        add(-1, L"Static", L"", SS_BLACKFRAME, DialogUnitRect(4, 24, 154, 1));
        add(kPictureNew, L"Static", L"", SS_BITMAP, DialogUnitRect(7, 29, 25, 27));
        add(IDC_STATIC_LOGIN_NEW, L"Static", L"新建工程", SS_NOTIFY, DialogUnitRect(46, 37, 44, 11));
        add(kPictureOpen, L"Static", L"", SS_BITMAP, DialogUnitRect(7, 59, 25, 24));
        add(IDC_STATIC_LOGIN_OPEN, L"Static", L"打开工程", SS_NOTIFY, DialogUnitRect(46, 65, 44, 11));
        add(IDC_STATIC_LOGIN_RECENT, L"Static", L"最近工程...", 0, DialogUnitRect(5, 89, 153, 11));
        add(-1, L"Static", L"", SS_BLACKFRAME, DialogUnitRect(4, 103, 154, 1));
        add(IDC_LIST_LOGIN_RECENT, L"SysListView32", L"",
            LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_ALIGNLEFT | LVS_AUTOARRANGE | WS_BORDER,
            DialogUnitRect(3, 108, 154, 137));
        add(-1, L"Static", L"", SS_BLACKFRAME, DialogUnitRect(163, 4, 313, 242));
        add(IDC_EXPLORER_LOGIN, kWebBrowserClassName, L"", 0, DialogUnitRect(165, 7, 310, 237));
        // Enter and Esc go to these two; they are never seen.
        add(IDOK, L"Button", L"确定(&O)", BS_DEFPUSHBUTTON, DialogUnitRect(155, 247, 50, 14));
        add(IDCANCEL, L"Button", L"取消(&C)", 0, DialogUnitRect(215, 247, 50, 14));
        dialog.controls[dialog.controls.size() - 2].style &= ~WS_VISIBLE;
        dialog.controls[dialog.controls.size() - 1].style &= ~WS_VISIBLE;
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_PROJECT_LOGIN, dialog);
        return true;
    }();
    (void)registered;
}

CString PushWebFolder()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\PushWeb";
}

CString PushUrlValue(const wchar_t* key)
{
    return VqConfig::Instance()->GetValue(L"PushUrl", key, L"");
}

bool HasFiles(const CString& folder)
{
    CFileFind find;
    BOOL more = find.FindFile(folder + L"\\*.*");
    while (more) {
        more = find.FindNextFile();
        if (!find.IsDots())
            return true;
    }
    return false;
}

} // namespace

// What the worker and the dialog share; the worker keeps its own reference, so it outlives neither.
struct CDialog_Project_Login::PushWebJob
{
    CString url;
    CString archive;
    CString folder;
    CString startHtml;
    HWND dialog = nullptr;
    std::atomic<bool> stop{false};
    std::mutex mutex;
    CString failure; // under the mutex
};

CDialog_Project_Login::CDialog_Project_Login(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_PROJECT_LOGIN), parent)
{
}

CDialog_Project_Login::~CDialog_Project_Login()
{
    StopDownload();
}

void CDialog_Project_Login::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST_LOGIN_RECENT, m_listRecent);
    DDX_Control(dx, IDC_EXPLORER_LOGIN, m_explorer);
    DDX_Control(dx, IDC_STATIC_LOGIN_START, m_staticStart);
    DDX_Control(dx, IDC_STATIC_LOGIN_RECENT, m_staticRecent);
    DDX_Control(dx, IDC_STATIC_LOGIN_NEW, m_staticNew);
    DDX_Control(dx, IDC_STATIC_LOGIN_OPEN, m_staticOpen);
    DDX_Control(dx, kPictureNew, m_pictureNew);
    DDX_Control(dx, kPictureOpen, m_pictureOpen);
}

void CDialog_Project_Login::DrawPictures()
{
    // A new sheet with a plus (37 x 40) and an open folder (38 x 36), in the dialog's face.
    CWindowDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    m_bmpNew.CreateCompatibleBitmap(&screen, 37, 40);
    CBitmap* old = dc.SelectObject(&m_bmpNew);
    dc.FillSolidRect(0, 0, 37, 40, face);
    dc.FillSolidRect(6, 3, 22, 32, RGB(64, 64, 64));
    dc.FillSolidRect(7, 4, 20, 30, RGB(255, 255, 255));
    dc.FillSolidRect(10, 10, 12, 1, RGB(128, 128, 128));
    dc.FillSolidRect(10, 14, 12, 1, RGB(128, 128, 128));
    dc.FillSolidRect(20, 25, 14, 4, RGB(0, 128, 0));
    dc.FillSolidRect(25, 20, 4, 14, RGB(0, 128, 0));
    m_bmpOpen.CreateCompatibleBitmap(&screen, 38, 36);
    dc.SelectObject(&m_bmpOpen);
    dc.FillSolidRect(0, 0, 38, 36, face);
    dc.FillSolidRect(3, 6, 14, 6, RGB(128, 96, 0));
    dc.FillSolidRect(3, 10, 32, 22, RGB(128, 96, 0));
    dc.FillSolidRect(4, 11, 30, 20, RGB(255, 208, 64));
    dc.FillSolidRect(8, 16, 26, 15, RGB(255, 232, 128));
    dc.SelectObject(old);
    m_pictureNew.SetBitmap(m_bmpNew);
    m_pictureOpen.SetBitmap(m_bmpOpen);
}

BOOL CDialog_Project_Login::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    ShowPushWeb();
    StartDownload();

    CRect rect;
    m_staticStart.GetClientRect(&rect);
    m_fontHeading.CreateFont(rect.Height() - 5, 0, 0, 0, FW_BOLD, FALSE, FALSE, 0, GB2312_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0x42, L"宋体");
    m_staticStart.SetFont(&m_fontHeading);
    m_staticRecent.SetFont(&m_fontHeading);
    m_staticNew.GetClientRect(&rect);
    m_fontLink.CreateFont(rect.Height() - 4, 0, 0, 0, FW_BOLD, TRUE, TRUE, 0, GB2312_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0x42, L"宋体");
    m_staticNew.SetFont(&m_fontLink);
    m_staticOpen.SetFont(&m_fontLink);

    DrawPictures();
    SetWindowText(L"欢迎使用" + CSoftShowTextInfoOpr::GetSimSoftName());
    m_listRecent.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    FillRecentList();
    return TRUE;
}

void CDialog_Project_Login::FillRecentList()
{
    m_arrPaths.RemoveAll();
    CStringArray names;
    ReadRecentProjects(names, m_arrPaths);
    CString longest;
    for (int i = 0; i < names.GetSize(); ++i) {
        if (names[i].GetLength() > longest.GetLength())
            longest = names[i];
    }
    CRect client;
    m_listRecent.GetClientRect(&client);
    int width = client.Width();
    {
        CWindowDC desktop(CWnd::GetDesktopWindow());
        width = std::max(width, static_cast<int>(desktop.GetTextExtent(longest).cx));
    }
    m_listRecent.InsertColumn(0, L"文件", LVCFMT_LEFT, width);
    for (int i = 0; i < names.GetSize(); ++i)
        m_listRecent.InsertItem(i, names[i]);
}

void CDialog_Project_Login::ShowPushWeb()
{
    const CString startHtml = PushUrlValue(L"StartHtml");
    // The page named by the configuration must lie inside the page folder.
    if (startHtml.IsEmpty() || !CZipFileManager::IsSafeEntryName(startHtml))
        return;
    const CString page = PushWebFolder() + L"\\" + startHtml;
    if (VqMfc::Fun::CheckFile(page))
        m_explorer.Navigate(page);
}

void CDialog_Project_Login::StartDownload()
{
    auto job = std::make_shared<PushWebJob>();
    job->url = PushUrlValue(L"DownUrl");
    if (job->url.IsEmpty())
        return;
    job->archive = VqMfc::Fun::GetSysDataPath() + L"\\Temp\\index.zip";
    job->folder = PushWebFolder();
    job->startHtml = PushUrlValue(L"StartHtml");
    job->dialog = GetSafeHwnd();
    m_job = job;
    m_worker = std::thread([job] { DownloadPushWeb(*job); });
}

void CDialog_Project_Login::StopDownload()
{
    if (m_job)
        m_job->stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

int CDialog_Project_Login::DownloadPushWeb(PushWebJob& job)
{
    CString failure;
    const bool done = HttpDownloadFile(job.url, job.archive, failure, &job.stop) &&
                      UnpackPushWeb(job.archive, job.folder, job.startHtml, failure);
    if (job.stop)
        return 0;
    {
        std::lock_guard<std::mutex> lock(job.mutex);
        job.failure = failure;
    }
    // Posting is safe from any thread; the dialog's window takes the message on the UI thread.
    ::PostMessage(job.dialog, WM_PUSHWEB_DONE, done ? 1 : 0, 0);
    return 0;
}

int CDialog_Project_Login::HttpDownloadFile(const CString& url, const CString& file, CString& failure,
                                            const std::atomic<bool>* stop)
{
    failure.Empty();
    if (url.IsEmpty())
        return 0;
    DWORD service = 0;
    CString server;
    CString object;
    INTERNET_PORT port = 0;
    if (!AfxParseURL(url, service, server, object, port) || service != AFX_INET_SERVICE_HTTP) {
        failure = L"欢迎页面的下载地址不是 http 地址：" + url;
        return 0;
    }
    const std::string serverText = CVQWinHTTP::UnicodeToUTF8(server);
    const std::string objectText = CVQWinHTTP::UnicodeToUTF8(object);
    CHttpSocket socket;
    long length = 0;
    if (!socket.FormatRequestHeader(serverText.c_str(), objectText.c_str(), length, nullptr, nullptr, 0, 0,
                                    0) ||
        !socket.Socket() || !socket.Connect(serverText.c_str(), port)) {
        failure = L"欢迎页面下载失败：无法连接 " + server;
        return 0;
    }
    // The time-out covers the wait for the answer's header as well as each chunk of the body.
    socket.SetTimeout(kReceiveTimeoutMs, 0);
    socket.SetTimeout(kReceiveTimeoutMs, 1);
    int headerLength = 0;
    if (!socket.SendRequest() || !socket.GetResponseHeader(headerLength) || headerLength <= 0) {
        failure = L"欢迎页面下载失败：服务器 " + server + L" 没有应答";
        return 0;
    }
    if (socket.GetServerState() != 200) {
        failure.Format(L"欢迎页面下载失败：服务器回答 %d", socket.GetServerState());
        return 0;
    }
    wchar_t lengthText[31] = {};
    const long expected = socket.GetField(L"Content-Length", lengthText, 31) > 0 ? _wtol(lengthText) : 0;
    if (expected <= 0) {
        failure = L"欢迎页面下载失败：回答没有内容长度";
        return 0;
    }
    // Written beside the archive and put in its place only once it is whole.
    const CString partial = mvplatform::TempPathBeside(file);
    VqMfc::Fun::CreateFolder(file.Left(file.ReverseFind(L'\\')));
    CFile out;
    if (!out.Open(partial, CFile::modeCreate | CFile::modeWrite)) {
        failure = L"欢迎页面下载失败：无法写入 " + file;
        return 0;
    }
    long received = 0;
    long got = 0;
    char chunk[kChunk];
    while (received < expected && !(stop && *stop)) {
        got = socket.Receive(chunk, std::min<long>(kChunk, expected - received));
        if (got <= 0)
            break;
        if (received == 0 && got >= static_cast<long>(sizeof(kFailurePage) - 1) &&
            std::memcmp(chunk, kFailurePage, sizeof(kFailurePage) - 1) == 0) {
            failure = L"欢迎页面下载失败：服务器回答的是网页而不是压缩包";
            break;
        }
        out.Write(chunk, static_cast<UINT>(got));
        received += got;
    }
    out.Close();
    if (received < expected || !failure.IsEmpty()) {
        DeleteFileW(partial);
        if (failure.IsEmpty() && got < 0)
            failure = L"欢迎页面下载失败：服务器 " + server + L" 没有应答";
        else if (failure.IsEmpty())
            failure.Format(L"欢迎页面下载不完整：收到 %ld 字节，应有 %ld 字节", received, expected);
        return 0;
    }
    if (!MoveFileExW(partial, file, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileW(partial);
        failure = L"欢迎页面下载失败：无法写入 " + file;
        return 0;
    }
    return 1;
}

BOOL CDialog_Project_Login::UnpackPushWeb(const CString& archive, const CString& folder,
                                          const CString& startHtml, CString& failure)
{
    // The archive is tried in a folder of its own first, so that a refused one leaves the page as it was.
    const CString trial = mvplatform::TempPathBeside(folder);
    BOOL sound = CZipFileManager::ExtractZipFile(archive, trial);
    if (!sound)
        failure = L"欢迎页面压缩包无法使用：" + CZipFileManager::GetLastError();
    else if (!HasFiles(trial))
        failure = L"欢迎页面压缩包是空的";
    else if (startHtml.IsEmpty() || !CZipFileManager::IsSafeEntryName(startHtml) ||
             !VqMfc::Fun::CheckFile(trial + L"\\" + startHtml))
        failure = L"欢迎页面压缩包中没有起始页 " + startHtml;
    ProjectFolder::RemoveFolderTree(trial);
    if (!failure.IsEmpty())
        return FALSE;
    if (!CZipFileManager::ExtractZipFile(archive, folder)) {
        failure = L"欢迎页面压缩包无法解开：" + CZipFileManager::GetLastError();
        return FALSE;
    }
    return TRUE;
}

LRESULT CDialog_Project_Login::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PUSHWEB_DONE)
        return CDialog::WindowProc(message, wParam, lParam);
    if (wParam) {
        ShowPushWeb();
        return 0;
    }
    CString failure;
    if (m_job) {
        std::lock_guard<std::mutex> lock(m_job->mutex);
        failure = m_job->failure;
    }
    if (!failure.IsEmpty()) {
        acutPrintf(L"\n%ls\n", failure.GetString());
        VQERROR::PrintInfo(failure, 1);
    }
    return 0;
}

BOOL CDialog_Project_Login::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == STN_CLICKED && (id == IDC_STATIC_LOGIN_NEW || id == IDC_STATIC_LOGIN_OPEN)) {
        m_nChoice = id == IDC_STATIC_LOGIN_NEW ? 0 : 1;
        m_strPath.Empty();
        OnOK();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDialog_Project_Login::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == IDC_LIST_LOGIN_RECENT && header->code == NM_DBLCLK) {
        m_nChoice = 1;
        const int row = m_listRecent.GetNextItem(-1, LVNI_SELECTED);
        if (row >= 0 && row < m_arrPaths.GetSize()) {
            m_strPath = m_arrPaths[row];
            OnOK();
        }
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

bool CDialog_Project_Login::IsOverLink(CPoint point) const
{
    // The pointer is in the dialog's client coordinates, the links' rectangles in the screen's.
    ClientToScreen(&point);
    for (const CStatic* link : {&m_staticNew, &m_staticOpen}) {
        CRect rect;
        link->GetWindowRect(&rect);
        if (rect.PtInRect(point))
            return true;
    }
    return false;
}

void CDialog_Project_Login::OnMouseMove(UINT flags, CPoint point)
{
    if (IsOverLink(point))
        ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
    CDialog::OnMouseMove(flags, point);
}

void CDialog_Project_Login::OnOK()
{
    StopDownload();
    CDialog::OnOK();
}

void CDialog_Project_Login::OnCancel()
{
    // Nothing is saved: the user asked for no drawing to be written.
    StopDownload();
    CDialog::OnCancel();
}
