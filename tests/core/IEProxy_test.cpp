/*
 * Runs CIEProxy::GetIEProxy on proxy settings written to the current user's registry under a
 * temporary home folder, which keeps the user's own settings out of the result. A parameterised
 * case writes its two values, makes the call and compares the return value, host and port; a
 * separate test makes the call with no settings written. The home folder is shared by the whole
 * process, so both ways put the previous one back.
 */
#include "core/IEProxy.h"

#include "support/TempFolder.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kSettings[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

struct ProxySetting
{
    const char* name;
    DWORD enable;
    const wchar_t* server;
    // With 0 the host and the port keep what the caller put in them.
    int result;
    const wchar_t* host;
    int port;
};

class IEProxyTest : public testing::TestWithParam<ProxySetting>
{
protected:
    IEProxyTest() : m_previousHome(mvplatform::GetHomeFolder())
    {
        mvplatform::SetHomeFolder(CString(m_home.WinPath().c_str()));
    }
    // The destructor body runs before m_home is destroyed, so the home folder does not point at a
    // removed folder in between.
    ~IEProxyTest() override { mvplatform::SetHomeFolder(m_previousHome); }

    static void Write(DWORD enable, const wchar_t* server)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, kSettings, &key), ERROR_SUCCESS);
        RegSetValueExW(key, L"ProxyEnable", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&enable), sizeof(enable));
        // The size is in bytes and includes the terminating null: "proxyhost" gives (9 + 1) *
        // sizeof(wchar_t).
        RegSetValueExW(key, L"ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(server),
                       static_cast<DWORD>((wcslen(server) + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }

    mvtest::TempFolder m_home;
    CString m_previousHome;
};

TEST_P(IEProxyTest, ReadsTheHostAndPortOfTheSwitchedOnProxy)
{
    Write(GetParam().enable, GetParam().server);
    CString host = L"untouched";
    int port = -1;
    EXPECT_EQ(CIEProxy().GetIEProxy(host, port), GetParam().result);
    EXPECT_EQ(host, CString(GetParam().host));
    EXPECT_EQ(port, GetParam().port);
}

// In a per-protocol list the http entry wins even when it comes second; with only an ftp entry,
// that one is taken. A port that is no number still counts as a proxy, with port 0.
INSTANTIATE_TEST_SUITE_P(
    Settings, IEProxyTest,
    testing::Values(ProxySetting{"HostAndPort", 1, L"10.0.0.5:8080", 1, L"10.0.0.5", 8080},
                    ProxySetting{"NoColon", 1, L"proxyhost", 0, L"untouched", -1},
                    ProxySetting{"SwitchedOff", 0, L"10.0.0.5:8080", 0, L"untouched", -1},
                    ProxySetting{"PerProtocolTakesHttp", 1, L"https=s.example:443;http=p.example:3128", 1,
                                 L"p.example", 3128},
                    ProxySetting{"PerProtocolWithoutHttp", 1, L"ftp=f.example:21", 1, L"f.example", 21},
                    ProxySetting{"PortNotANumber", 1, L"h:x", 1, L"h", 0}),
    [](const testing::TestParamInfo<ProxySetting>& info) { return std::string(info.param.name); });

TEST(IEProxy, NoSettingsKeyIsNoProxy)
{
    mvtest::TempFolder home;
    const CString previous = mvplatform::GetHomeFolder();
    mvplatform::SetHomeFolder(CString(home.WinPath().c_str()));
    CString host;
    int port = 0;
    EXPECT_EQ(CIEProxy().GetIEProxy(host, port), 0);
    mvplatform::SetHomeFolder(previous);
}

} // namespace
