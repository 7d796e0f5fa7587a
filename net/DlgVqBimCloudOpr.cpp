#include "net/DlgVqBimCloudOpr.h"

#include "net/CompanionProcess.h"
#include "net/TextParts.h"
#include "net/VqBimCloudOprV2.h"
#include "project/Project_Control.h"
#include "resources/DialogLayout.h"

#include "arx/AcadApp.h"
#include "core/UIControl_Function.h"
#include "maker/Maker.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"
#include "win32/Windows.h"

#include <chrono>
#include <vector>

namespace {

DWORD g_greetingTimeoutMs = 30000;

void RegisterTemplate()
{
    static const bool registered = (RegisterHiddenDialogTemplate(IDD_DIALOG_BIMCLOUD, L"确定", 40), true);
    (void)registered;
}

CString FileDir()
{
    return CConnectManager::Instance()->GetFileDir(0);
}

// A text of a WM_COPYDATA record: UTF-16 within its size, up to the first terminator.
CString TextOf(const COPYDATASTRUCT* data)
{
    if (!data || !data->lpData || data->cbData < sizeof(char16_t))
        return CString();
    std::u16string text(static_cast<const char16_t*>(data->lpData), data->cbData / sizeof(char16_t));
    return CString::FromUtf16(text.substr(0, text.find(u'\0')));
}

} // namespace

CDlgVqBimCloudOpr::CDlgVqBimCloudOpr(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_BIMCLOUD), parent) {}

void CDlgVqBimCloudOpr::SetGreetingTimeout(DWORD milliseconds)
{
    g_greetingTimeoutMs = milliseconds;
}

CString CDlgVqBimCloudOpr::GetToolPath()
{
    return VqMfc::Fun::GetAppPath() + L"\\CloudAccess\\VqBimCloudTool.exe";
}

CString CDlgVqBimCloudOpr::GetCloudProjectDir()
{
    return VqMfc::Fun::GetAppPath() + L"\\Temp\\CloudProject";
}

CString CDlgVqBimCloudOpr::GetProjectParentDir()
{
    CString dir = FileDir();
    dir.TrimRight(L'\\');
    const int last = dir.ReverseFind(L'\\');
    return last < 0 ? dir : dir.Left(last);
}

CString CDlgVqBimCloudOpr::BuildCommandLine() const
{
    const int mode = CProjectVar::GetRunMode();
    const wchar_t* product = mode == 3 ? L"294" : mode == 4 ? L"115" : mode == 6 ? L"295" : mode == 7 ? L"299" : mode == 8 ? L"326" : L"";
    const wchar_t* second = (mode == 3 || mode == 6 || mode == 7 || mode == 8) ? L"1" : L"255";
    const CString drawBar = VqConfig::Instance()->GetValue(L"DrawBarMode", L"Runmode");
    const CString config = VqMfc::Fun::GetAppPath() +
                           (drawBar == L"Velmora" || drawBar == L"ZODUVEV" || drawBar == L"RUV" ? L"\\dudeze.ini" : L"\\VQCAD_Boot.ini");
    CMDIFrameWnd* frame = acedGetAcadFrame();
    const HWND frameWindow = frame ? frame->GetSafeHwnd() : nullptr;
    // Window handles go out as the 32 bits a Windows peer reads; the tool knows this process from the
    // first field.
    return FormatString(L"\"%s\" %u#%u#%s#%s#%s#%s#%u#%s#%s", GetToolPath().GetString(), GetCurrentProcessId(),
                        static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(GetSafeHwnd())), product, second, L"100",
                        config.GetString(), static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(frameWindow)),
                        CSoftShowTextInfoOpr::GetFullSoftName().GetString(), FileDir().GetString());
}

BOOL CDlgVqBimCloudOpr::OnInitDialog()
{
    CDialog::OnInitDialog();
    DWORD processId = 0;
    const HANDLE process = StartCompanionProcess(BuildCommandLine(), processId);
    if (!process)
        return TRUE;
    CVqBimCloudOprV2::Instance()->SetProcess(process, processId);
    m_bGreeted = false;
    m_hToolWnd = nullptr;
    WaitForTool(0);
    return TRUE;
}

void CDlgVqBimCloudOpr::WaitForTool(int flag)
{
    // Real time: the wait is for another process, whatever clock the host's timers follow.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_greetingTimeoutMs);
    CVqBimCloudOprV2* client = CVqBimCloudOprV2::Instance();
    for (;;) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // The quit belongs to the host's own loop: it is put back for it.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            if (flag == 0 && m_bGreetingReceived) {
                m_bGreetingReceived = 0;
                return;
            }
        }
        if (flag == 0 && m_bGreetingReceived) {
            m_bGreetingReceived = 0;
            return;
        }
        if (!client->IsRun()) {
            VQERROR::PrintInfo(L"云协同工具未问候便已结束", 1000);
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            VQERROR::PrintInfo(L"云协同工具未在时限内问候", 1000);
            return;
        }
        Sleep(2);
    }
}

BOOL CDlgVqBimCloudOpr::OnCopyData(CWnd* wnd, COPYDATASTRUCT* data)
{
    return static_cast<BOOL>(OnToolCopyData(wnd ? wnd->GetSafeHwnd() : nullptr, data));
}

LRESULT CDlgVqBimCloudOpr::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
        return OnToolCopyData(reinterpret_cast<HWND>(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    return CDialog::WindowProc(message, wParam, lParam);
}

LRESULT CDlgVqBimCloudOpr::OnToolCopyData(HWND sender, const COPYDATASTRUCT* data)
{
    // Only the tool this dialog started is heard: any other sender is another program.
    const DWORD toolProcess = CVqBimCloudOprV2::Instance()->GetProcessId();
    if (!sender || toolProcess == CVqBimCloudOprV2::kNoProcess || GetWindowThreadProcessId(sender, nullptr) != toolProcess) {
        VQERROR::PrintInfo(L"拒绝了不是云协同工具发来的消息", 1000);
        return 0;
    }
    return DispatchToolMessage(TextOf(data));
}

LRESULT CDlgVqBimCloudOpr::DispatchToolMessage(const CString& text)
{
    const int hash = text.Find(L'#');
    if (hash < 0)
        return 0;
    const CString code = text.Left(hash);
    CString payload = text.Mid(hash + 1);
    if (code == L"2" || code == L"3" || code == L"4")
        payload.Replace(L'/', L'\\');
    if (code == L"0") {
        // One greeting per start, naming a window of the started tool.
        if (m_bGreeted)
            return 0;
        wchar_t* end = nullptr;
        std::uint64_t handle = std::wcstoull(payload, &end, 10);
        const DWORD toolProcess = CVqBimCloudOprV2::Instance()->GetProcessId();
        if (payload.IsEmpty() || *end || toolProcess == CVqBimCloudOprV2::kNoProcess)
            return 0;
        if (handle >> 32 == 0)
            handle |= static_cast<std::uint64_t>(toolProcess) << 32;
        if (GetWindowThreadProcessId(reinterpret_cast<HWND>(handle), nullptr) != toolProcess)
            return 0;
        m_hToolWnd = reinterpret_cast<HWND>(handle);
        m_bGreeted = true;
        m_bGreetingReceived = 1;
        return 1;
    }
    if (code == L"1") {
        CUICommonCallBack::CallVqBimCloudSync(SplitAll(payload, L';'));
        CProject_Control::Instance()->CloseCurProject();
        return 2;
    }
    if (code == L"2" || code == L"3") {
        if (CProject_Control::Instance()->OpenProject(payload) == 0)
            SL_UIFunction::sendCmdLine(L"REFRESHPROJECT", 1);
        return code == L"2" ? 3 : 4;
    }
    if (code == L"4") {
        if (payload.IsEmpty())
            UIFunction::VQMessageBox(L"没有找到模型!", CString());
        else
            CUICommonCallBack::CallVqBimCloudReuseModel(payload);
        return 5;
    }
    if (code == L"5") {
        PrepareUpload(payload);
        return 5;
    }
    if (code == L"6") {
        TakeBack();
        return 6;
    }
    if (code == L"7" || code == L"9") {
        CUIControl_Function::PanoramaUploadFileReturn(text);
        return code == L"7" ? 7 : 9;
    }
    if (code == L"8") {
        CUIControl_Function::PanoramaGetProjectReturn(payload);
        return 8;
    }
    return 0;
}

void CDlgVqBimCloudOpr::TakeBack()
{
    const CString work = GetCloudProjectDir();
    const CString fileDir = FileDir();
    WIN32_FIND_DATAW found{};
    const HANDLE find = FindFirstFileW(work + L"\\*", &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const CString name = found.cFileName;
            if (name.CompareNoCase(L"Synchronous.xml") == 0 && !fileDir.IsEmpty())
                CopyFileW(work + L"\\" + name, fileDir + L"\\" + name, FALSE);
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    CVqBimCloudOprV2::ClearFileFold(work);
}

void CDlgVqBimCloudOpr::PrepareUpload(const CString& payload)
{
    // Without an open project there is nothing to upload: the copy would start at the root.
    const CString fileDir = FileDir();
    if (fileDir.IsEmpty() || !VqMfc::Fun::CheckFolder(fileDir) || CConnectManager::Instance()->GetIniPath(0).IsEmpty()) {
        VQERROR::PrintInfo(L"没有打开的工程, 不准备上传", 1000);
        return;
    }
    TakeBack();
    CUICommonCallBack::CallVqBimCloudSync(SplitAll(payload, L';'));
    CSLComponentManager::Instance()->SaveProject();
    if (VqMfc::Fun::CopyFolder(fileDir + L"\\*.*", GetCloudProjectDir(), FALSE)) {
        CString ini = CConnectManager::Instance()->GetIniPath(0);
        ini.Replace(fileDir, GetCloudProjectDir());
        VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"0", ini);
    }
}

bool CDlgVqBimCloudOpr::SendToTool(const CString& text)
{
    if (!m_hToolWnd)
        return false;
    const std::u16string wide = text.ToUtf16();
    COPYDATASTRUCT copy{};
    copy.cbData = static_cast<DWORD>((wide.size() + 1) * sizeof(char16_t));
    copy.lpData = const_cast<char16_t*>(wide.c_str());
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(m_hToolWnd, WM_COPYDATA, reinterpret_cast<WPARAM>(GetSafeHwnd()),
                             reinterpret_cast<LPARAM>(&copy), SMTO_ABORTIFHUNG, kRequestTimeoutMs, &result)) {
        VQERROR::PrintInfo(L"云协同工具没有回应: " + text.Left(text.Find(L'#')), 1000);
        return false;
    }
    return true;
}

void CDlgVqBimCloudOpr::RequestLogin()
{
    SendToTool(FormatString(L"%d#login", 12201));
}

void CDlgVqBimCloudOpr::RequestLoginV2()
{
    SendToTool(FormatString(L"%d#login", 12206));
}

void CDlgVqBimCloudOpr::RequestSync()
{
    SendToTool(FormatString(L"%d#%s", 12202, CConnectManager::Instance()->GetIniPath(0).GetString()));
}

void CDlgVqBimCloudOpr::RequestOpenProject()
{
    SendToTool(FormatString(L"%d#%s", 12203, GetProjectParentDir().GetString()));
}

void CDlgVqBimCloudOpr::RequestUseModel()
{
    SendToTool(FormatString(L"%d#%s", 12204, GetProjectParentDir().GetString()));
}

void CDlgVqBimCloudOpr::RequestClean()
{
    SendToTool(FormatString(L"%d#clean", 12205));
}

void CDlgVqBimCloudOpr::RequestMainUI()
{
    CString ini = CConnectManager::Instance()->GetIniPath(0);
    const CString fileDir = FileDir();
    if (!fileDir.IsEmpty())
        ini.Replace(fileDir, GetCloudProjectDir());
    SendToTool(FormatString(L"%d#%s|%s", 12207, ini.GetString(), GetProjectParentDir().GetString()));
}

void CDlgVqBimCloudOpr::RequestChangeCompany(const CString& company)
{
    SendToTool(FormatString(L"%d#%s", 12208, company.GetString()));
}

void CDlgVqBimCloudOpr::RequestUploadFile(const CString& file)
{
    if (file.IsEmpty())
        return;
    m_nLastRequest = 12209;
    SendToTool(FormatString(L"%d#%s|%s", 12209, FileDir().GetString(), file.GetString()));
}

void CDlgVqBimCloudOpr::RequestProjectList()
{
    m_nLastRequest = 12210;
    SendToTool(FormatString(L"%d#", 12210));
}
