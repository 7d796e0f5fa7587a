#include "core/IEProxy.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// The "host:port" entry a server text gives the http protocol: the text itself, or of a per-protocol list
// its "http=" entry (the first entry when none is for http).
CString HttpEntry(const CString& server)
{
    if (server.Find(L'=') < 0)
        return server;
    CStringArray entries;
    VqMfc::Fun::SplitCString(server, L";", entries);
    for (int i = 0; i < entries.GetSize(); ++i) {
        CString entry = entries[i];
        const int equals = entry.Find(L'=');
        if (equals >= 0 && entry.Left(equals).Trim().CompareNoCase(L"http") == 0)
            return entry.Mid(equals + 1);
    }
    if (entries.GetSize() == 0)
        return CString();
    const int equals = entries[0].Find(L'=');
    return equals >= 0 ? entries[0].Mid(equals + 1) : entries[0];
}

} // namespace

int CIEProxy::GetIEProxy(CString& host, int& port)
{
    HKEY key = nullptr;
    const LSTATUS opened = RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key);
    if (opened != ERROR_SUCCESS) {
        // No settings key is no proxy; a key that is there but unreadable is worth a line in the log.
        if (opened != ERROR_FILE_NOT_FOUND)
            VQERROR::PrintInfo(CString(L"打开注册表失败!"), 1000);
        return 0;
    }
    DWORD enable = 0;
    DWORD size = sizeof(enable);
    DWORD type = 0;
    if (RegQueryValueExW(key, L"ProxyEnable", nullptr, &type, reinterpret_cast<LPBYTE>(&enable), &size) !=
            ERROR_SUCCESS ||
        size != sizeof(enable))
        enable = 0;
    if (!enable) {
        RegCloseKey(key);
        return 0;
    }
    wchar_t server[261] = {};
    size = sizeof(server) - sizeof(wchar_t);
    if (RegQueryValueExW(key, L"ProxyServer", nullptr, &type, reinterpret_cast<LPBYTE>(server), &size) !=
        ERROR_SUCCESS)
        server[0] = L'\0';
    RegCloseKey(key);

    CStringArray parts;
    if (VqMfc::Fun::SplitCString(HttpEntry(CString(server)), L":", parts) < 2)
        return 0;
    host = parts[0];
    port = _wtoi(parts[1]);
    return 1;
}
