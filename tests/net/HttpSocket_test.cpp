#include "net/HttpSocket.h"

#include "support/LocalService.h"
#include "support/TempFolder.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// A home folder of its own, so the registry's proxy setting is what the test writes.
class HttpSocketTest : public testing::Test
{
protected:
    HttpSocketTest() : m_previousHome(mvplatform::GetHomeFolder())
    {
        std::filesystem::create_directories(m_temp.Path() / "home");
        std::filesystem::create_directories(m_temp.Path() / "site");
        mvplatform::SetHomeFolder(CString::FromUtf8((m_temp.Path() / "home").string()));
        std::ofstream(Site() / "tip.ini") << "[UpdateTip]\nversion=1.0.0.1\n";
    }
    ~HttpSocketTest() override { mvplatform::SetHomeFolder(m_previousHome); }

    std::filesystem::path Site() const { return m_temp.Path() / "site"; }

    static void SetProxy(const wchar_t* server)
    {
        HKEY key = nullptr;
        RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", &key);
        const DWORD enable = 1;
        RegSetValueExW(key, L"ProxyEnable", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&enable), sizeof(enable));
        RegSetValueExW(key, L"ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(server),
                       static_cast<DWORD>((wcslen(server) + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }

    // Socket, connect, request: the first steps of every download.
    static bool Open(CHttpSocket& http, const mvtest::LocalService& service, const std::string& host,
                     const std::string& object)
    {
        long length = 0;
        if (!http.FormatRequestHeader(host.c_str(), object.c_str(), length))
            return false;
        return http.Socket() && http.Connect(host.c_str(), service.Port()) && http.SendRequest();
    }

    mvtest::TempFolder m_temp;
    CString m_previousHome;
};

struct HeaderCase
{
    const char* name;
    const char* cookie;
    const char* referer;
    long from;
    long to;
    const char* extra; // the lines between Connection and the closing empty line, or before Accept
};

class FormatRequestHeaderTest : public HttpSocketTest, public testing::WithParamInterface<HeaderCase>
{
};

TEST_P(FormatRequestHeaderTest, BuildsTheRequestLineByLine)
{
    CHttpSocket http;
    long length = 0;
    const char* header = http.FormatRequestHeader("h.example", "/t/UpdateTip.ini", length, GetParam().cookie,
                                                  GetParam().referer, GetParam().from, GetParam().to);
    ASSERT_NE(header, nullptr);
    const std::string referer = GetParam().referer ? std::string("Referer:") + GetParam().referer + "\r\n" : "";
    const std::string expected = "GET /t/UpdateTip.ini HTTP/1.1\r\nHost:h.example\r\n" + referer +
                                 "Accept:*/*\r\nUser-Agent:Mozilla/4.0 (compatible; MSIE 5.00; Windows 98)\r\n"
                                 "Connection:Keep-Alive\r\n" +
                                 GetParam().extra + "\r\n";
    EXPECT_EQ(std::string(header), expected);
    EXPECT_EQ(length, static_cast<long>(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Options, FormatRequestHeaderTest,
    testing::Values(HeaderCase{"Plain", nullptr, nullptr, 0, 0, ""},
                    HeaderCase{"OpenRange", nullptr, nullptr, 100, 0, "Range: bytes=100-\r\n"},
                    HeaderCase{"ClosedRange", nullptr, nullptr, 100, 200, "Range: bytes=100-200\r\n"},
                    HeaderCase{"CookieAndReferer", "k=v", "http://r.example/", 0, 0, "Cookie: k=v\r\n"}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST_F(HttpSocketTest, AHeaderThatWouldNotFitIsRefused)
{
    CHttpSocket http;
    long length = 5;
    const std::string object = "/" + std::string(1100, 'o');
    EXPECT_EQ(http.FormatRequestHeader("h.example", object.c_str(), length), nullptr);
    EXPECT_EQ(length, 0);
    char copy[8];
    EXPECT_EQ(http.GetRequestHeader(copy, sizeof(copy)), 0);
}

TEST_F(HttpSocketTest, WithAProxyTheRequestNamesTheServerAndGoesToTheProxy)
{
    std::ofstream(Site() / "proxied") << "through the proxy";
    mvtest::LocalService proxy(Site());
    SetProxy(CString::FromUtf8("127.0.0.1:" + std::to_string(proxy.Port())));
    CHttpSocket http;
    ASSERT_TRUE(http.IsProxied());
    long length = 0;
    const char* header = http.FormatRequestHeader("far.example", "/proxied", length);
    EXPECT_EQ(std::string(header).rfind("GET http://far.example/proxied HTTP/1.1\r\n", 0), 0u);
    ASSERT_TRUE(http.Socket());
    ASSERT_TRUE(http.Connect("far.example", 80));
    EXPECT_STREQ(http.GetServerAddress(), "127.0.0.1");
}

class HttpSocketDownload : public HttpSocketTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(HttpSocketDownload, ReadsTheHeaderByLineAndFieldThenTheBody)
{
    mvtest::LocalService service(Site(), GetParam());
    CHttpSocket http;
    ASSERT_TRUE(Open(http, service, GetParam(), "/tip.ini"));
    EXPECT_STREQ(http.GetServerAddress(), GetParam());
    http.SetTimeout(10000);

    char line[256];
    int lines = 0;
    int count = 0;
    std::string first;
    while ((count = http.GetResponseLine(line, sizeof(line))) != -1) {
        if (lines++ == 0)
            first.assign(line, static_cast<size_t>(count));
        EXPECT_EQ(line[count - 1], '\n');
    }
    EXPECT_EQ(first, "HTTP/1.1 200 OK\r\n");
    EXPECT_EQ(http.GetResponseLine(line, sizeof(line)), static_cast<int>(first.size())); // starts again

    wchar_t value[31];
    ASSERT_EQ(http.GetField(L"content-length", value, 31), 2);
    EXPECT_STREQ(value, L"28");
    EXPECT_EQ(http.GetField(L"Length", value, 31), -1);
    EXPECT_EQ(http.GetServerState(), 200);

    std::string body;
    char chunk[1024];
    for (long got; body.size() < 28 && (got = http.Receive(chunk, sizeof(chunk))) > 0;)
        body.append(chunk, static_cast<size_t>(got));
    EXPECT_EQ(body, "[UpdateTip]\nversion=1.0.0.1\n");
}

INSTANTIATE_TEST_SUITE_P(Families, HttpSocketDownload, testing::Values("127.0.0.1", "::1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "IPv4" : "IPv6");
                         });

TEST_F(HttpSocketTest, ALongHeaderIsCutAndTheRestArrivesAsBody)
{
    mvtest::LocalService service(Site());
    CHttpSocket http;
    ASSERT_TRUE(Open(http, service, "127.0.0.1", "/longheader?bytes=3000"));
    int length = 0;
    http.GetResponseHeader(length);
    EXPECT_EQ(length, CHttpSocket::kHeaderRoom);
    EXPECT_EQ(http.GetServerState(), 200);
    char chunk[16];
    ASSERT_EQ(http.Receive(chunk, sizeof(chunk)), static_cast<long>(sizeof(chunk)));
    EXPECT_EQ(std::string(chunk, sizeof(chunk)), std::string(sizeof(chunk), 'p'));
}

TEST_F(HttpSocketTest, NothingIsKnownBeforeAHeaderArrived)
{
    CHttpSocket http;
    wchar_t value[8];
    EXPECT_EQ(http.GetField(L"Content-Length", value, 8), -1);
    EXPECT_EQ(http.GetServerState(), -1);
    char line[8];
    EXPECT_EQ(http.GetResponseLine(line, sizeof(line)), -1);
    EXPECT_EQ(http.SendRequest(), 0);
    EXPECT_EQ(http.Receive(line, sizeof(line)), 0);
}

TEST_F(HttpSocketTest, ASilentServerEndsTheReceiveWithAnError)
{
    mvtest::LocalService service(Site());
    CHttpSocket http;
    long length = 0;
    http.FormatRequestHeader("127.0.0.1", "/silent?ms=20000", length);
    ASSERT_TRUE(http.Socket());
    ASSERT_TRUE(http.Connect("127.0.0.1", service.Port()));
    ASSERT_TRUE(http.SetTimeout(300, 0));
    ASSERT_TRUE(http.SendRequest());
    EXPECT_EQ(http.GetServerState(), -1);
    char chunk[16];
    EXPECT_EQ(http.Receive(chunk, sizeof(chunk)), -1);
    EXPECT_EQ(http.Receive(chunk, sizeof(chunk)), 0); // closed by the failed receive
}

TEST_F(HttpSocketTest, AServerThatIsDownIsNotConnected)
{
    int port = 0;
    {
        mvtest::LocalService service(Site());
        port = service.Port();
    }
    CHttpSocket http;
    ASSERT_TRUE(http.Socket());
    EXPECT_FALSE(http.Connect("127.0.0.1", port));
    EXPECT_FALSE(http.Connect("no-such-host.invalid", 80));
}

} // namespace
