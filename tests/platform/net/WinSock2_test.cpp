// Winsock over POSIX sockets against the local service, on IPv4 and IPv6: a request and its answer, a
// receive time-out, a refused connection.

#include "net/WinSock2.h"

#include "support/LocalService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// One address family to run the tests on: the label used in the test's name, the numeric address
// of the local host and the matching family constant.
struct Family
{
    const char* name;
    const char* host;
    int family;
};

class WinSockTest : public testing::TestWithParam<Family>
{
protected:
    WinSockTest()
    {
        std::ofstream(m_site.Path() / "page.txt") << "socket page";
        // The service listens on the same address the test connects to, so the IPv6 run does not
        // fall back to IPv4.
        m_service = std::make_unique<mvtest::LocalService>(m_site.Path(), GetParam().host);
    }
    ~WinSockTest() override
    {
        if (m_socket != INVALID_SOCKET)
            closesocket(m_socket);
    }

    // A connected socket to the service's port (or another), or INVALID_SOCKET with the connect's error.
    int Connect(int port)
    {
        // The hints limit the answer to the family under test and to stream sockets, so the first
        // entry found can be used directly.
        addrinfo hints{};
        hints.ai_family = GetParam().family;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        EXPECT_EQ(getaddrinfo(GetParam().host, std::to_string(port).c_str(), &hints, &found), 0);
        m_socket = socket(found->ai_family, SOCK_STREAM, 0);
        // The result is kept while the address list is freed. Callers read WSAGetLastError after
        // this returns, so nothing added after the connect may change the error.
        const int result = connect(m_socket, found->ai_addr, static_cast<int>(found->ai_addrlen));
        freeaddrinfo(found);
        return result;
    }

    std::string Exchange(const std::string& request)
    {
        EXPECT_EQ(send(m_socket, request.data(), static_cast<int>(request.size()), 0), static_cast<int>(request.size()));
        std::string answer;
        char chunk[256];
        // Zero from recv means the peer has closed, and that alone marks the end of the answer
        // here; no length is parsed. The requests use HTTP/1.0, where the server closes after
        // answering.
        for (int got; (got = recv(m_socket, chunk, sizeof(chunk), 0)) > 0;)
            answer.append(chunk, static_cast<size_t>(got));
        return answer;
    }

    mvtest::TempFolder m_site;
    std::unique_ptr<mvtest::LocalService> m_service;
    SOCKET m_socket = INVALID_SOCKET;
};

TEST_P(WinSockTest, ARequestGetsItsAnswerUntilThePeerCloses)
{
    ASSERT_TRUE(m_service->IsListening());
    ASSERT_EQ(Connect(m_service->Port()), 0);
    const std::string answer = Exchange("GET /page.txt HTTP/1.0\r\nHost: x\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_EQ(answer.substr(answer.size() - 11), "socket page");
}

TEST_P(WinSockTest, AReceiveTimeOutGivesSocketErrorWithTimedOut)
{
    ASSERT_EQ(Connect(m_service->Port()), 0);
    const DWORD ms = 300;
    // Winsock takes this time-out as a DWORD of milliseconds, where POSIX expects a timeval. The
    // 300 ms end well before the 10 seconds of silence asked for.
    ASSERT_EQ(setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&ms), sizeof(ms)), 0);
    const std::string request = "GET /silent?ms=10000 HTTP/1.0\r\n\r\n";
    ASSERT_EQ(send(m_socket, request.data(), static_cast<int>(request.size()), 0), static_cast<int>(request.size()));
    char chunk[16];
    EXPECT_EQ(recv(m_socket, chunk, sizeof(chunk), 0), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAETIMEDOUT);
}

TEST_P(WinSockTest, AClosedPortRefusesTheConnection)
{
    // Read before the stop, so that the port is known to have been open and is now closed.
    const int port = m_service->Port();
    m_service->Stop();
    EXPECT_EQ(Connect(port), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAECONNREFUSED);
}

INSTANTIATE_TEST_SUITE_P(Families, WinSockTest,
                         testing::Values(Family{"IPv4", "127.0.0.1", AF_INET}, Family{"IPv6", "::1", AF_INET6}),
                         [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

} // namespace
