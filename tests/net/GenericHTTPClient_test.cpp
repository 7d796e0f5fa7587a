/*
 * Runs the HTTP client against a local service that serves a temporary folder and can also answer
 * with errors, cut-off bodies, silence or an echo of the request. The address splitting and the
 * lookup of content types are checked without the service. The request tests share one fixture: a
 * request goes out through the client, and its status, headers, body and error code are then read
 * from the same object, which keeps them until the next request. For the posts, the body the
 * client builds is compared with what the service echoes back.
 */
#include "net/GenericHTTPClient.h"

#include "support/LocalService.h"
#include "support/TempFolder.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct UrlCase
{
    const char* name;
    const wchar_t* url;
    const wchar_t* scheme;
    const wchar_t* host;
    INTERNET_PORT port;
    const wchar_t* path;
};

class ParseUrlTest : public testing::TestWithParam<UrlCase>
{
};

// All four outs are compared in every case, so a part that ends up in its neighbour is noticed on
// both sides.
TEST_P(ParseUrlTest, SplitsSchemeHostPortAndPath)
{
    CString scheme;
    CString host;
    CString path;
    INTERNET_PORT port = 0;
    GenericHTTPClient::ParseUrl(GetParam().url, scheme, host, port, path);
    EXPECT_EQ(scheme, CString(GetParam().scheme));
    EXPECT_EQ(host, CString(GetParam().host));
    EXPECT_EQ(port, GetParam().port);
    EXPECT_EQ(path, CString(GetParam().path));
}

// A port in the address wins over the default of the scheme: 8080 is kept, while a plain https
// address gets 443. In "h:81x/p" the digits end at 81, the "x" is dropped and the path still
// begins at the slash. An address without a path gives an empty one, not "/".
INSTANTIATE_TEST_SUITE_P(
    Urls, ParseUrlTest,
    testing::Values(UrlCase{"SchemeHostPathQuery", L"http://h.example/a/b?x=1", L"http", L"h.example", 80, L"/a/b?x=1"},
                    UrlCase{"HttpsWithoutPath", L"https://h.example", L"https", L"h.example", 443, L""},
                    UrlCase{"NoSchemeWithPort", L"h.example:8080/x", L"http", L"h.example", 8080, L"/x"},
                    UrlCase{"SchemeCaseDecidesThePort", L"HTTPS://h", L"HTTPS", L"h", 80, L""},
                    UrlCase{"PortStopsAtTheFirstNonDigit", L"http://h:81x/p", L"http", L"h", 81, L"/p"}),
    [](const testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

class GenericHTTPClientTest : public testing::Test
{
protected:
    GenericHTTPClientTest()
    {
        // The list has 15 bytes, the length the header test looks for. The 150000 bytes of the
        // other file are more than the client keeps.
        std::ofstream(m_site.Path() / "list.txt") << "A;1.2;x|B;2.0;y";
        std::ofstream(m_site.Path() / "big.bin") << std::string(150000, 'b');
        m_service = std::make_unique<mvtest::LocalService>(m_site.Path());
    }

    // The 1 asks for a GET; the posts further down pass 2 for a form and 3 for multipart.
    BOOL Get(const std::string& path) { return m_client.Request(m_service->WideUrl(path).c_str(), 1, L"mvtest"); }
    // Built from pointer and length, so a null byte inside a body would not cut it short.
    std::string Body() const { return std::string(m_client.GetResponseBody(), m_client.GetResponseBodyLength()); }

    // The folder is declared before the service, so it is destroyed after it and the service never
    // serves from a folder that is gone.
    mvtest::TempFolder m_site;
    std::unique_ptr<mvtest::LocalService> m_service;
    GenericHTTPClient m_client;
};

TEST_F(GenericHTTPClientTest, AGetKeepsTheBodyAndTheRawHeaders)
{
    ASSERT_TRUE(Get("/list.txt"));
    EXPECT_EQ(Body(), "A;1.2;x|B;2.0;y");
    EXPECT_EQ(m_client.GetStatusCode(), 200u);
    const std::wstring header = m_client.GetResponseHeader();
    EXPECT_EQ(header.rfind(L"HTTP/1.", 0), 0u);
    EXPECT_NE(header.find(L"Content-Length: 15\r\n"), std::wstring::npos);
}

TEST_F(GenericHTTPClientTest, AShortAnswerAfterALongOneLeavesNoOldBytes)
{
    std::ofstream(m_site.Path() / "long.txt") << std::string(5000, 'l');
    ASSERT_TRUE(Get("/long.txt"));
    ASSERT_TRUE(Get("/list.txt"));
    // Read up to the null on purpose, without the length. If the buffer were not closed after 15
    // bytes, the letters of the 5000-byte answer would follow.
    EXPECT_EQ(std::string(m_client.GetResponseBody()), "A;1.2;x|B;2.0;y");
}

struct FailingAnswer
{
    const char* name;
    const char* path;
};

class GenericHTTPClientFailure : public GenericHTTPClientTest, public testing::WithParamInterface<FailingAnswer>
{
};

// None of these is the document asked for: each is a failed request, whatever page came with it.
TEST_P(GenericHTTPClientFailure, IsNoSuccess)
{
    // One second is far below the 20000 ms asked of the silent answer, so that case ends by the
    // client's timeout and not by a late reply.
    m_client.SetTimeout(1000);
    EXPECT_FALSE(Get(GetParam().path));
    EXPECT_NE(m_client.GetLastErrorCode(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, GenericHTTPClientFailure,
                         testing::Values(FailingAnswer{"NotFound", "/status/404"},
                                         FailingAnswer{"ServerError", "/status/500"},
                                         FailingAnswer{"Truncated", "/truncated/list.txt"},
                                         FailingAnswer{"LargerThanTheBuffer", "/big.bin"},
                                         FailingAnswer{"Silent", "/silent?ms=20000"}),
                         [](const testing::TestParamInfo<FailingAnswer>& info) { return std::string(info.param.name); });

// A failed request still keeps its status and page, so a caller can show what the server said.
TEST_F(GenericHTTPClientTest, AnErrorPageStaysReadable)
{
    EXPECT_FALSE(Get("/status/404"));
    EXPECT_EQ(m_client.GetStatusCode(), 404u);
    EXPECT_NE(Body().find("status 404"), std::string::npos);
}

// The body is read in chunks and the limit is tested after a chunk was added. The kept length is
// therefore at least the limit and less than one chunk above it, and the closing null has to fit
// behind that.
TEST_F(GenericHTTPClientTest, ABodyLongerThanTheBufferIsKeptToTheFirstChunkPastTheLimit)
{
    EXPECT_FALSE(Get("/big.bin"));
    EXPECT_GE(m_client.GetResponseBodyLength(), GenericHTTPClient::kBodyLimit);
    EXPECT_LT(m_client.GetResponseBodyLength(), GenericHTTPClient::kBodyLimit + GenericHTTPClient::kChunk);
    EXPECT_EQ(m_client.GetResponseBody()[m_client.GetResponseBodyLength()], '\0');
}

TEST_F(GenericHTTPClientTest, AServerThatIsDownFails)
{
    // The address is taken while the service is still up; after the stop nothing listens there and
    // the connection itself fails.
    const std::wstring url = m_service->WideUrl("/list.txt");
    m_service->Stop();
    EXPECT_FALSE(m_client.Request(url.c_str(), 1, L"mvtest"));
    EXPECT_EQ(m_client.GetLastErrorCode(), static_cast<DWORD>(ERROR_INTERNET_CANNOT_CONNECT));
}

TEST_F(GenericHTTPClientTest, AFormPostEncodesNamesAndValues)
{
    m_client.AddPostArgument(L"name", L"a&b=c");
    m_client.AddPostArgument(L"n", 42);
    m_client.AddPostArgument(L"层", L"值 1");
    // Names are encoded as well as values, as UTF-8 bytes: "&" becomes %26, "=" becomes %3D, and a
    // blank becomes %20 rather than "+". Left as they are, the "&" and "=" in the first value
    // would read as a further argument.
    EXPECT_EQ(m_client.BuildFormBody(), "name=a%26b%3Dc&n=42&%E5%B1%82=%E5%80%BC%201");
    ASSERT_TRUE(m_client.Request(m_service->WideUrl("/echo").c_str(), 2, L"mvtest"));
    EXPECT_NE(Body().find("Content-Type: application/x-www-form-urlencoded\n"), std::string::npos);
    // The echo ends with the body it received, so its tail must equal the form body byte for byte.
    EXPECT_EQ(Body().substr(Body().size() - m_client.BuildFormBody().size()), m_client.BuildFormBody());
}

// An empty post must still state its length of 0, so that the server does not wait for a body.
TEST_F(GenericHTTPClientTest, AFormPostWithoutArgumentsSendsAnEmptyBody)
{
    ASSERT_TRUE(m_client.Request(m_service->WideUrl("/echo").c_str(), 2, L"mvtest"));
    EXPECT_NE(Body().find("Content-Length: 0\n"), std::string::npos);
}

TEST_F(GenericHTTPClientTest, AMultipartPostIsMeasuredAndNamesTheFileWithoutItsFolder)
{
    const std::filesystem::path file = m_site.Path() / "report.xyz";
    std::ofstream(file) << "file bytes";
    m_client.AddPostArgument(L"kind", L"upload");
    // TRUE marks the value as the path of a file, whose content is sent in place of the path.
    m_client.AddPostArgument(L"file", CString::FromUtf8(file.string()), TRUE);
    const std::string body = m_client.BuildMultipartBody();
    EXPECT_NE(body.find("filename=\"report.xyz\"\r\nContent-Type: application/octet-stream\r\n\r\nfile bytes\r\n"),
              std::string::npos);
    // The folder must appear nowhere in the body, as it would tell the server about the sender's
    // disk.
    EXPECT_EQ(body.find(m_site.Path().string()), std::string::npos);
    ASSERT_TRUE(m_client.Request(m_service->WideUrl("/echo").c_str(), 3, L"mvtest"));
    // The length sent has to match the body that was built: too small a number would cut off the
    // end, too large a one would leave the server waiting.
    EXPECT_NE(Body().find("Content-Length: " + std::to_string(body.size()) + "\n"), std::string::npos);
    EXPECT_NE(Body().find("\nkind|||upload\nfile|report.xyz|application/octet-stream|file bytes"), std::string::npos);
}

TEST(GenericHTTPClientContentType, ComesFromTheClassesRootByExtension)
{
    mvtest::TempFolder home;
    // The home folder is a setting of the whole process. It is swapped for an empty one before the
    // key is written and put back at the end.
    const CString previous = mvplatform::GetHomeFolder();
    mvplatform::SetHomeFolder(CString(home.WinPath().c_str()));
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyW(HKEY_CLASSES_ROOT, L".png", &key), ERROR_SUCCESS);
    const wchar_t type[] = L"image/png";
    // The size is in bytes and includes the closing null, as REG_SZ data requires.
    RegSetValueExW(key, L"Content Type", 0, REG_SZ, reinterpret_cast<const BYTE*>(type), sizeof(type));
    RegCloseKey(key);
    EXPECT_EQ(GenericHTTPClient::GetContentType(L"C:\\a\\b.png"), CString(L"image/png"));
    // No key was written for this extension, so the general binary type is the fallback.
    EXPECT_EQ(GenericHTTPClient::GetContentType(L"C:\\a\\b.unknown"), CString(L"application/octet-stream"));
    mvplatform::SetHomeFolder(previous);
}

} // namespace
