// YxReport: the report application as the module starts it,
//   YxReport_x64.exe /dependonyx -mode:M -submode:0 -isstudy:false -apphandle:H -dbfilename:"FILE" -version:V
// It opens a window of its own on the report database FILE (its table "ComponentReport": one line per
// floor, component type and name with the line's report handle) and, as a user clicking a line would,
// asks the module's dialog H for the reverse lookup of the report's last line: "2:<handle>" as
// WM_COPYDATA. The dialog's handle comes as its 32 low bits; its process is the one that started this.
//
// MV_YXREPORT_BEHAVIOUR, for trying the module against a misbehaving report application: "silent" never
// sends, "crash" ends at once, "noisy" sends a text without code, one with a code that is no number, an
// oversized one and a lookup without floor before its real lookup.

#include "../CopyDataText.h"
#include "../ModuleWatch.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <cstdlib>
#include <string>

namespace {

HWND g_module = nullptr;
HWND g_own = nullptr;

void SendText(const CString& text)
{
    SendCopyDataText(g_module, g_own, text);
}

DWORD ParentProcessId()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    DWORD parent = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId())
            parent = entry.th32ParentProcessID;
    }
    CloseHandle(snapshot);
    return parent;
}

// The value of "-name:value" among the arguments.
CString Option(int argc, char** argv, const char* name)
{
    const std::string prefix = std::string("-") + name + ":";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.compare(0, prefix.size(), prefix) == 0)
            return CString::FromUtf8(argument.substr(prefix.size()));
    }
    return CString();
}

LRESULT CALLBACK ReportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv)
{
    const CString dbFile = Option(argc, argv, "dbfilename");
    const CString handle = Option(argc, argv, "apphandle");
    if (argc < 2 || std::string(argv[1]) != "/dependonyx" || dbFile.IsEmpty() || handle.IsEmpty())
        return 2;
    std::uint64_t dialog = static_cast<std::uint64_t>(_wtoi64(handle));
    if (dialog >> 32 == 0)
        dialog |= static_cast<std::uint64_t>(ParentProcessId()) << 32;
    g_module = reinterpret_cast<HWND>(dialog);

    const char* behaviour = std::getenv("MV_YXREPORT_BEHAVIOUR");
    const std::string mode = behaviour ? behaviour : "";
    if (mode == "crash")
        return 3;

    CReportDBBase report(dbFile);
    const CString lastLine =
        report.GetConnect() ? report.GetConnect()->QueryString(L"SELECT handle FROM ComponentReport ORDER BY line DESC LIMIT 1")
                            : CString();

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ReportProc;
    wc.lpszClassName = L"YxReport";
    RegisterClassEx(&wc);
    g_own = CreateWindowEx(0, L"YxReport", L"报表", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr, nullptr,
                           nullptr);
    WatchModuleProcess(g_own, ParentProcessId());
    if (mode == "noisy") {
        SendText(L"no code here");
        SendText(L"abc:x");
        SendText(L"2:" + CString(L'9', 600000));
        SendText(L"2:x##101##KZ1##1");
    }
    if (mode != "silent" && !lastLine.IsEmpty())
        SendText(L"2:" + lastLine);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    return 0;
}
