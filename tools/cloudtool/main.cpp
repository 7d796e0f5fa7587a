// VqBimCloudTool: the cloud-access tool as the module starts it,
//   VqBimCloudTool.exe PID#DIALOG#PRODUCT#CODE#100#CONFIG#FRAME#NAME#FILEDIR
// It opens a window of its own, greets the module's link dialog with "0#<its window>" and answers the
// module's requests ("12201#login"...) with the messages the module expects. The cloud is the maker's
// server named by [CloudAccess] ServerUrl of the configuration file: logging on reads its "cloud/user.ini",
// opening a cloud project takes the project that its "cloud/project.ini" names. The log-on state is left
// in "CloudAccess\CloudFile\UIData.ini" of the application and of the system-data folder.
//
// MV_CLOUDTOOL_BEHAVIOUR, for trying the module against a misbehaving tool: "silent" never greets,
// "crash" ends at once, "noisy" sends a malformed and an oversized message before its greeting.

#include "../CopyDataText.h"
#include "../ModuleWatch.h"

#include "maker/Maker.h"
#include "maker/net/VQWinHTTP.h"
#include "win32/Windows.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

HWND g_module = nullptr;
HWND g_own = nullptr;
CString g_app;
CString g_config;
CString g_fileDir;

void SendText(const CString& text)
{
    SendCopyDataText(g_module, g_own, text);
}

CString ServerUrl()
{
    CString url;
    VqMfc::Fun::ReadIniFileInfo(L"CloudAccess", L"ServerUrl", url, g_config);
    return url.TrimRight(L'/');
}

// A profile text of the cloud, written to a file so that its values can be read the usual way.
bool Fetch(const wchar_t* page, const CString& file)
{
    CString text;
    if (ServerUrl().IsEmpty() || !CVQWinHTTP::GetDataFromHTTP(text, ServerUrl() + page, CString(), 1))
        return false;
    return mvplatform::WriteFileAtomically(mvplatform::ToPosixPath(file), text.ToUtf8());
}

void WriteLogin(const CString& source)
{
    const CString copies[] = {g_app + L"\\CloudAccess\\CloudFile\\UIData.ini",
                              VqMfc::Fun::GetSysDataPath() + L"\\CloudAccess\\CloudFile\\UIData.ini"};
    for (const CString& copy : copies) {
        VqMfc::Fun::CreateFolder(VqMfc::Fun::SplitFileDir(copy));
        for (const wchar_t* key : {L"UserId", L"UserTrueName", L"UserCompanyId", L"Companys", L"Token", L"UserPicUrl"}) {
            CString value;
            VqMfc::Fun::ReadIniFileInfo(L"LoginFormUIData", key, value, source);
            VqMfc::Fun::WriteIniFileInfo(L"LoginFormUIData", key, value, copy);
        }
    }
}

void Handle(const CString& text)
{
    const int hash = text.Find(L'#');
    const CString code = hash < 0 ? text : text.Left(hash);
    const CString payload = hash < 0 ? CString() : text.Mid(hash + 1);
    const CString scratch = g_app + L"\\Temp\\CloudTool.ini";
    VqMfc::Fun::CreateFolder(g_app + L"\\Temp");
    if (code == L"12201" || code == L"12206") {
        if (Fetch(L"/cloud/user.ini", scratch))
            WriteLogin(scratch);
    } else if (code == L"12203" || code == L"12204") {
        CString project;
        if (Fetch(L"/cloud/project.ini", scratch))
            VqMfc::Fun::ReadIniFileInfo(L"Project", L"Path", project, scratch);
        project.Replace(L'\\', L'/');
        SendText((code == L"12203" ? L"2#" : L"4#") + project);
    } else if (code == L"12210") {
        CString list;
        if (Fetch(L"/cloud/project.ini", scratch))
            VqMfc::Fun::ReadIniFileInfo(L"Project", L"List", list, scratch);
        SendText(L"8#" + list);
    } else if (code == L"12205") {
        PostQuitMessage(0);
    }
}

LRESULT CALLBACK ToolProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // Requests come from the module that started the tool, and from no one else.
        if (!copy || GetWindowThreadProcessId(reinterpret_cast<HWND>(wParam), nullptr) != GetWindowThreadProcessId(g_module, nullptr))
            return 0;
        std::u16string wide(static_cast<const char16_t*>(copy->lpData), copy->cbData / sizeof(char16_t));
        wide = wide.substr(0, wide.find(u'\0'));
        Handle(CString::FromUtf16(wide));
        return 1;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

std::vector<CString> Fields(const CString& line)
{
    std::vector<CString> fields;
    int start = 0;
    for (int hash = line.Find(L'#'); hash >= 0 && fields.size() < 8; hash = line.Find(L'#', start)) {
        fields.push_back(line.Mid(start, hash - start));
        start = hash + 1;
    }
    fields.push_back(line.Mid(start));
    return fields;
}

} // namespace

int main(int argc, char** argv)
{
    CString line;
    for (int i = 1; i < argc; ++i)
        line += (i > 1 ? L" " : L"") + CString::FromUtf8(argv[i]);
    const std::vector<CString> fields = Fields(line);
    if (fields.size() != 9)
        return 2;
    const DWORD modulePid = static_cast<DWORD>(_wtoi64(fields[0]));
    // The dialog's handle may come as its 32 low bits, as a Windows module prints it: its process is known.
    std::uint64_t dialog = static_cast<std::uint64_t>(_wtoi64(fields[1]));
    if (dialog >> 32 == 0)
        dialog |= static_cast<std::uint64_t>(modulePid) << 32;
    g_module = reinterpret_cast<HWND>(dialog);
    g_config = fields[5];
    g_fileDir = fields[8];
    // The tool lies in "<application>\CloudAccess"; the system data is the application's "SysData".
    g_app = VqMfc::Fun::SplitFileDir(VqMfc::Fun::SplitFileDir(CString::FromUtf8(argv[0])));
    mvplatform::SetSysDataFolder(g_app + L"/SysData");

    const char* behaviour = std::getenv("MV_CLOUDTOOL_BEHAVIOUR");
    const std::string mode = behaviour ? behaviour : "";
    if (mode == "crash")
        return 3;

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ToolProc;
    wc.lpszClassName = L"VqBimCloudTool";
    RegisterClassEx(&wc);
    g_own = CreateWindowEx(0, L"VqBimCloudTool", L"VqBimCloudTool", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, nullptr,
                            nullptr, nullptr, nullptr);
    WatchModuleProcess(g_own, modulePid);
    if (mode == "noisy") {
        SendText(L"no separator here");
        SendText(L"0#" + CString(L'9', 100000));
    }
    if (mode != "silent")
        SendText(FormatString(L"0#%llu", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(g_own))));
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    return 0;
}
