// WinINet over libcurl, against the local service: what a request returns, what the reads give, and the
// error codes of servers that fail.

#include "net/WinInet.h"

#include "support/LocalService.h"
#include "support/TempFolder.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Gives a test its own folder, a service that serves it and three handles. The handles are
// members, so the destructor closes what was opened even when an ASSERT leaves the test early.
class WinInetTest : public testing::Test
{
protected:
    WinInetTest()
    {
        // The temporary stream closes at the end of the statement, so the page is complete on disk
        // before the service starts. Its 13 bytes are the Content-Length expected later.
        std::ofstream(m_site.Path() / "page.txt") << "a small page\n";
        m_service = std::make_unique<mvtest::LocalService>(m_site.Path());
    }
    ~WinInetTest() override
    {
        // Closes from the inside out, the request before its connection and that before the
        // session. Handles that were never opened are null and skipped.
        for (HINTERNET handle : {m_request, m_connection, m_session})
            if (handle)
                InternetCloseHandle(handle);
    }

    // Opens a GET for the path on the service and sends it; the result of HttpSendRequestW.
    BOOL Get(const wchar_t* path, DWORD receiveTimeoutMs = 10000, INTERNET_PORT port = 0)
    {
        // The time-out is set on the session before the connection and request are made from it,
        // so it holds for them too. A port of 0 stands for the service's own port.
        m_session = InternetOpenW(L"mvtest", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
        InternetSetOptionW(m_session, INTERNET_OPTION_RECEIVE_TIMEOUT, &receiveTimeoutMs, sizeof(receiveTimeoutMs));
        m_connection = InternetConnectW(m_session, L"127.0.0.1", port ? port : Port(), nullptr, nullptr,
                                        INTERNET_SERVICE_HTTP, 0, 0);
        // The list of accepted types has no count; the null pointer ends it.
        LPCWSTR accept[] = {L"*/*", nullptr};
        m_request = HttpOpenRequestW(m_connection, L"GET", path, L"HTTP/1.0", L"", accept,
                                     INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION, 0);
        return HttpSendRequestW(m_request, nullptr, 0, nullptr, 0);
    }

    // Reads the body to its end; false when a read failed (its error in lastError).
    bool ReadAll(std::string& body, DWORD& lastError)
    {
        char chunk[100];
        for (;;) {
            DWORD read = 0;
            // Success with zero bytes is the end of the body, while FALSE is a failure, so both
            // have to be tested. The error is fetched at once, before another call can change it.
            // What was read earlier stays in body, which the test of a cut answer relies on.
            if (!InternetReadFile(m_request, chunk, sizeof(chunk), &read)) {
                lastError = GetLastError();
                return false;
            }
            if (read == 0)
                return true;
            body.append(chunk, read);
        }
    }

    INTERNET_PORT Port() const { return static_cast<INTERNET_PORT>(m_service->Port()); }

    // Declared before the service so that it is destroyed after it: the folder outlives the
    // service that reads from it.
    mvtest::TempFolder m_site;
    std::unique_ptr<mvtest::LocalService> m_service;
    HINTERNET m_session = nullptr;
    HINTERNET m_connection = nullptr;
    HINTERNET m_request = nullptr;
};

TEST_F(WinInetTest, AGetReadsTheBodyAndTheRawHeaders)
{
    ASSERT_TRUE(Get(L"/page.txt"));
    std::string body;
    DWORD error = 0;
    ASSERT_TRUE(ReadAll(body, error));
    EXPECT_EQ(body, "a small page\n");

    DWORD status = 0;
    DWORD size = sizeof(status);
    // The number flag asks for the status as a DWORD instead of text; size must hold the room
    // available before the call.
    ASSERT_TRUE(HttpQueryInfoW(m_request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr));
    EXPECT_EQ(status, 200u);

    DWORD needed = 0;
    // The first call has no buffer and fails, but leaves the bytes needed in needed. Sizes are in
    // bytes, hence the divisions by the size of a wide character. The second call sets needed to
    // the length without the terminator, which is why the resized text ends exactly in the blank
    // line.
    EXPECT_FALSE(HttpQueryInfoW(m_request, HTTP_QUERY_RAW_HEADERS_CRLF, nullptr, &needed, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    std::wstring headers(needed / sizeof(wchar_t), L'\0');
    ASSERT_TRUE(HttpQueryInfoW(m_request, HTTP_QUERY_RAW_HEADERS_CRLF, headers.data(), &needed, nullptr));
    headers.resize(needed / sizeof(wchar_t));
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. The minor version is left open.
    EXPECT_EQ(headers.rfind(L"HTTP/1.", 0), 0u);
    EXPECT_NE(headers.find(L"\r\nContent-Length: 13\r\n"), std::wstring::npos);
    EXPECT_EQ(headers.substr(headers.size() - 4), L"\r\n\r\n");
}

TEST_F(WinInetTest, AnErrorPageIsAnAnswerWithItsStatus)
{
    // An HTTP error status is not a failed request: sending succeeds, and the status and the body
    // are read as for any other page.
    ASSERT_TRUE(Get(L"/status/404"));
    DWORD status = 0;
    DWORD size = sizeof(status);
    ASSERT_TRUE(HttpQueryInfoW(m_request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr));
    EXPECT_EQ(status, 404u);
    std::string body;
    DWORD error = 0;
    ASSERT_TRUE(ReadAll(body, error));
    EXPECT_NE(body.find("status 404"), std::string::npos);
}

TEST_F(WinInetTest, ABodyCutBeforeItsAnnouncedLengthFailsTheReadThatReachesTheCut)
{
    // The service sends 10000 of the 20000 bytes. ReadAll has to hand over those and then report
    // the failure, not take the early close for a normal end.
    std::ofstream(m_site.Path() / "long.txt") << std::string(20000, 'x');
    ASSERT_TRUE(Get(L"/truncated/long.txt"));
    std::string body;
    DWORD error = 0;
    EXPECT_FALSE(ReadAll(body, error));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_INTERNET_CONNECTION_ABORTED));
    EXPECT_EQ(body, std::string(10000, 'x'));
}

TEST_F(WinInetTest, AServerThatDoesNotAnswerEndsWithATimeOut)
{
    // The service would stay silent for 20 seconds and the client waits for one. Sending already
    // waits for the answer's headers, so the time-out appears there and not in a read.
    EXPECT_FALSE(Get(L"/silent?ms=20000", 1000));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_TIMEOUT));
}

TEST_F(WinInetTest, AServerThatIsDownCannotBeConnected)
{
    // The port is noted while the service still runs and passed on explicitly, so Get does not
    // have to ask a stopped service for it.
    const INTERNET_PORT port = Port();
    m_service->Stop();
    EXPECT_FALSE(Get(L"/page.txt", 1000, port));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_CANNOT_CONNECT));
}

TEST_F(WinInetTest, ReadsBeforeTheRequestWasSentAndOnClosedHandlesFail)
{
    m_session = InternetOpenW(L"mvtest", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    m_connection =
        InternetConnectW(m_session, L"127.0.0.1", Port(), nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    // Opened but never sent, so a read fails for the handle's state. The connection handle below
    // fails for its type, and the closed request as no handle at all: three different errors.
    m_request = HttpOpenRequestW(m_connection, L"GET", L"/page.txt", nullptr, nullptr, nullptr, 0, 0);
    char buffer[8];
    DWORD read = 0;
    EXPECT_FALSE(InternetReadFile(m_request, buffer, sizeof(buffer), &read));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_INCORRECT_HANDLE_STATE));
    EXPECT_FALSE(InternetReadFile(m_connection, buffer, sizeof(buffer), &read));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_INCORRECT_HANDLE_TYPE));
    ASSERT_TRUE(InternetCloseHandle(m_request));
    EXPECT_FALSE(InternetReadFile(m_request, buffer, sizeof(buffer), &read));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // Already closed above; clearing it keeps the destructor from closing it a second time.
    m_request = nullptr;
}

TEST_F(WinInetTest, APostSendsItsHeadersAndTheBodyWrittenInParts)
{
    m_session = InternetOpenW(L"mvtest", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    m_connection =
        InternetConnectW(m_session, L"127.0.0.1", Port(), nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    m_request = HttpOpenRequestW(m_connection, L"POST", L"/echo", L"HTTP/1.0", nullptr, nullptr, 0, 0);
    // A length of -1 means the text ends at its terminator. One call may carry several headers,
    // separated by line ends.
    ASSERT_TRUE(HttpAddRequestHeadersW(m_request, L"X-One: 1\r\nX-Two: 2\r\n", static_cast<DWORD>(-1),
                                       HTTP_ADDREQ_FLAG_ADD));
    // Adding only if new leaves the first X-One at 1 and still counts as success; replacing turns
    // X-Two from 2 into 4. The echoed request is searched for both below.
    ASSERT_TRUE(HttpAddRequestHeadersW(m_request, L"X-One: 3\r\n", static_cast<DWORD>(-1), HTTP_ADDREQ_FLAG_ADD_IF_NEW));
    ASSERT_TRUE(HttpAddRequestHeadersW(m_request, L"X-Two: 4\r\n", static_cast<DWORD>(-1), HTTP_ADDREQ_FLAG_REPLACE));
    INTERNET_BUFFERSW buffers;
    buffers.dwStructSize = sizeof(buffers);
    ASSERT_TRUE(HttpSendRequestExW(m_request, &buffers, nullptr, HSR_INITIATE, 0));
    DWORD written = 0;
    // The two parts of 6 bytes are sent as one body of 12, which is the Content-Length the service
    // reports back.
    ASSERT_TRUE(InternetWriteFile(m_request, "first,", 6, &written));
    ASSERT_TRUE(InternetWriteFile(m_request, "second", 6, &written));
    // Ends the body; the answer can be read only after this.
    ASSERT_TRUE(HttpEndRequestW(m_request, nullptr, HSR_INITIATE, 0));
    std::string body;
    DWORD error = 0;
    ASSERT_TRUE(ReadAll(body, error));
    EXPECT_NE(body.find("X-One: 1\n"), std::string::npos);
    EXPECT_NE(body.find("X-Two: 4\n"), std::string::npos);
    EXPECT_EQ(body.find("X-One: 3"), std::string::npos);
    EXPECT_NE(body.find("Content-Length: 12\n"), std::string::npos);
    // The last 13 characters are a line end and the 12 bytes of the body, so the parts arrived in
    // order with nothing after them.
    EXPECT_EQ(body.substr(body.size() - 13), "\nfirst,second");
}

} // namespace
