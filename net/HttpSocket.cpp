#include "net/HttpSocket.h"

#include "core/IEProxy.h"
#include "maker/Maker.h"
#include "win32/Windows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kAgent[] = "Mozilla/4.0 (compatible; MSIE 5.00; Windows 98)";
constexpr int kTunnelRetries = 3;

void LogFailure(const wchar_t* text, int code)
{
    CString line;
    line.Format(L"%s %d", text, code);
    VQERROR::PrintInfo(line, 1000);
}

// Appends to a bounded buffer; false once the text would not fit with its terminator.
bool Append(std::string& out, std::string_view text)
{
    if (out.size() + text.size() >= static_cast<size_t>(CHttpSocket::kHeaderRoom))
        return false;
    out.append(text);
    return true;
}

} // namespace

CHttpSocket::CHttpSocket()
{
    CString host;
    int port = 0;
    if (CIEProxy().GetIEProxy(host, port) && !host.IsEmpty() && port > 0) {
        m_bUseProxy = 1;
        m_strProxyHost = host;
        m_nProxyPort = port;
    }
}

CHttpSocket::~CHttpSocket()
{
    CloseSocket();
}

int CHttpSocket::Socket()
{
    if (m_bConnected)
        return 0;
    if (m_s)
        CloseSocket();
    const SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET) {
        LogFailure(L"socket()函数执行失败!", WSAGetLastError());
        return 0;
    }
    m_s = s;
    return 1;
}

int CHttpSocket::Connect(const char* host, int port)
{
    if (!host)
        return 0;
    if (m_bConnected)
        CloseSocket();
    std::string target = host;
    if (m_bUseProxy) {
        target = m_strProxyHost.ToUtf8();
        port = m_nProxyPort;
    }
    m_port = port;
    if (target.size() > 2 && target.front() == '[' && target.back() == ']')
        target = target.substr(1, target.size() - 2);

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(target.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        LogFailure(L"gethostbyname()函数执行失败!", WSAHOST_NOT_FOUND);
        return 0;
    }
    int error = 0;
    for (addrinfo* address = found; address; address = address->ai_next) {
        // The socket made by Socket() is an IPv4 one; an IPv6 address needs a socket of its own family.
        if (!m_s || address->ai_family != AF_INET) {
            if (m_s)
                closesocket(m_s);
            m_s = 0;
            const SOCKET s = socket(address->ai_family, SOCK_STREAM, 0);
            if (s == INVALID_SOCKET)
                continue;
            m_s = s;
        }
        if (connect(m_s, address->ai_addr, static_cast<int>(address->ai_addrlen)) == 0) {
            const void* raw = address->ai_family == AF_INET6
                                  ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(address->ai_addr)->sin6_addr)
                                  : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(address->ai_addr)->sin_addr);
            inet_ntop(address->ai_family, raw, m_ipAddr, sizeof(m_ipAddr));
            freeaddrinfo(found);
            m_bConnected = 1;
            return 1;
        }
        error = WSAGetLastError();
        closesocket(m_s);
        m_s = 0;
    }
    freeaddrinfo(found);
    LogFailure(L"connect()函数执行失败!", error);
    return 0;
}

const char* CHttpSocket::FormatRequestHeader(const char* server, const char* object, long& length, const char* cookie,
                                             const char* referer, long from, long to, int serverType)
{
    std::memset(m_requestheader, 0, sizeof(m_requestheader));
    length = 0;
    if (!server || !object)
        return nullptr;
    std::string header;
    bool fits = Append(header, "GET ");
    if (m_bUseProxy)
        fits = fits && Append(header, "http://") && Append(header, server);
    fits = fits && Append(header, object) && Append(header, " HTTP/1.1\r\n");
    fits = fits && Append(header, "Host:") && Append(header, server) && Append(header, "\r\n");
    if (referer)
        fits = fits && Append(header, "Referer:") && Append(header, referer) && Append(header, "\r\n");
    fits = fits && Append(header, "Accept:*/*\r\n");
    fits = fits && Append(header, "User-Agent:") && Append(header, kAgent) && Append(header, "\r\n");
    fits = fits && Append(header, "Connection:Keep-Alive\r\n");
    if (cookie)
        fits = fits && Append(header, "Cookie: ") && Append(header, cookie) && Append(header, "\r\n");
    if (from > 0) {
        std::string range = "Range: bytes=" + std::to_string(from) + "-";
        if (to > from)
            range += std::to_string(to);
        fits = fits && Append(header, range) && Append(header, "\r\n");
    }
    fits = fits && Append(header, "\r\n");
    // Server and object come from settings and downloaded pages: a header too long is refused, not cut.
    if (!fits)
        return nullptr;
    std::memcpy(m_requestheader, header.data(), header.size());
    length = static_cast<long>(header.size());
    return m_requestheader;
}

int CHttpSocket::SendRequest(const char* header, long length)
{
    if (!m_bConnected)
        return 0;
    if (!header)
        header = m_requestheader;
    if (length == 0)
        length = static_cast<long>(std::strlen(header));
    if (length <= 0 || send(m_s, header, static_cast<int>(length), 0) != length)
        return 0;
    int size = 0;
    GetResponseHeader(size);
    return 1;
}

long CHttpSocket::Receive(char* buffer, long length)
{
    if (!m_bConnected || !buffer || length <= 0)
        return 0;
    const int got = recv(m_s, buffer, static_cast<int>(std::min<long>(length, 0x7FFFFFFF)), 0);
    if (got > 0)
        return got;
    CloseSocket();
    return got == 0 ? 0 : -1;
}

int CHttpSocket::CloseSocket()
{
    if (m_s && closesocket(m_s) == SOCKET_ERROR)
        return 0;
    m_s = 0;
    m_bConnected = 0;
    return 1;
}

int CHttpSocket::GetRequestHeader(char* buffer, int length) const
{
    if (!buffer || length <= 0)
        return 0;
    const int count = std::min(length, static_cast<int>(std::strlen(m_requestheader)));
    std::memcpy(buffer, m_requestheader, static_cast<size_t>(count));
    return count;
}

int CHttpSocket::SetTimeout(int milliseconds, int type)
{
    const DWORD value = static_cast<DWORD>(std::max(milliseconds, 0));
    return setsockopt(m_s, SOL_SOCKET, type ? SO_SNDTIMEO : SO_RCVTIMEO, reinterpret_cast<const char*>(&value),
                      sizeof(value)) == 0
               ? 1
               : 0;
}

const char* CHttpSocket::GetResponseHeader(int& length)
{
    if (!m_bResponsed) {
        // The header is looked at before it is taken, so that no byte of the body is read with it.
        int held = 0;
        while (held < kHeaderRoom && m_bConnected) {
            char look[kHeaderRoom];
            const int seen = recv(m_s, look, kHeaderRoom - held, MSG_PEEK);
            if (seen <= 0)
                break;
            int take = seen;
            const std::string_view sofar(m_ResponseHeader, static_cast<size_t>(held));
            std::string joined(sofar);
            joined.append(look, static_cast<size_t>(seen));
            const size_t end = joined.find("\r\n\r\n", held >= 3 ? static_cast<size_t>(held - 3) : 0);
            if (end != std::string::npos)
                take = static_cast<int>(end + 4) - held;
            const int got = recv(m_s, m_ResponseHeader + held, take, 0);
            if (got <= 0)
                break;
            held += got;
            if (end != std::string::npos)
                break;
        }
        m_ResponseHeader[held] = '\0';
        m_nResponseHeaderSize = held;
        m_bResponsed = 1;
    }
    length = m_nResponseHeaderSize;
    return m_ResponseHeader;
}

int CHttpSocket::GetResponseLine(char* buffer, int maxLength)
{
    const int size = std::max(m_nResponseHeaderSize, 0);
    if (m_nCurIndex >= size) {
        m_nCurIndex = 0;
        return -1;
    }
    int count = 0;
    while (m_nCurIndex < size && count < maxLength) {
        const char ch = m_ResponseHeader[m_nCurIndex++];
        buffer[count++] = ch;
        if (ch == '\n')
            break;
    }
    return count;
}

int CHttpSocket::GetField(const wchar_t* name, wchar_t* value, int maxLength)
{
    if (!m_bResponsed || !name || !*name || !value || maxLength <= 0)
        return -1;
    // The header is 8-bit text: decoded before it is searched.
    const CString header = CString::FromUtf8(std::string_view(m_ResponseHeader, static_cast<size_t>(m_nResponseHeaderSize)));
    const int nameLength = static_cast<int>(std::wcslen(name));
    int lineStart = 0;
    while (lineStart < header.GetLength()) {
        int lineEnd = header.Find(L"\r\n", lineStart);
        if (lineEnd < 0)
            lineEnd = header.GetLength();
        const CString line = header.Mid(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (line.GetLength() <= nameLength || line[nameLength] != L':' || line.Left(nameLength).CompareNoCase(name) != 0)
            continue;
        CString found = line.Mid(nameLength + 1);
        found.Trim();
        const int count = std::min(found.GetLength(), maxLength - 1);
        std::wmemcpy(value, found.GetString(), static_cast<size_t>(count));
        value[count] = L'\0';
        return count;
    }
    return -1;
}

int CHttpSocket::GetServerState() const
{
    if (!m_bResponsed)
        return -1;
    // "HTTP/1.1 200 OK": the three digits after the version and one blank.
    const std::string_view header(m_ResponseHeader, static_cast<size_t>(std::max(m_nResponseHeaderSize, 0)));
    if (header.substr(0, 5) != "HTTP/")
        return -1;
    const size_t blank = header.find(' ');
    if (blank == std::string_view::npos || blank + 4 > header.size())
        return -1;
    int code = 0;
    for (size_t i = blank + 1; i < blank + 4; ++i) {
        if (header[i] < '0' || header[i] > '9')
            return -1;
        code = code * 10 + (header[i] - '0');
    }
    if (blank + 4 < header.size() && header[blank + 4] != ' ' && header[blank + 4] != '\r')
        return -1;
    return code;
}

int CHttpSocket::NetgotiateHTTP(const tNetgotiate& negotiate)
{
    // The tunnel goes to the host of the last request, on the https port.
    std::string server;
    const std::string_view request(m_requestheader);
    const size_t host = request.find("\r\nHost:");
    if (host != std::string_view::npos) {
        const size_t end = request.find("\r\n", host + 7);
        server = std::string(request.substr(host + 7, end - host - 7));
    }
    const std::string target = server + ":443";
    char text[kHeaderRoom];
    const int length = std::snprintf(text, sizeof(text),
                                     "CONNECT %s HTTP/1.1\r\nHost: %s\r\nAccept: */*\r\nContent-Type: text/html\r\n"
                                     "Content-length: 0\r\nProxy-Connection: Keep-Alive\r\n\r\n",
                                     target.c_str(), target.c_str());
    if (length <= 0 || length >= static_cast<int>(sizeof(text)) || send(m_s, text, length, 0) != length)
        return 0;
    char answer[kHeaderRoom + 1] = {};
    const int got = recv(m_s, answer, kHeaderRoom, 0);
    if (got <= 0)
        return 0;
    const CString reply = CString::FromUtf8(std::string_view(answer, static_cast<size_t>(got)));
    const int space = reply.Find(L' ');
    if (space > 0 && space + 1 < reply.GetLength() && reply[space + 1] == L'2')
        return 1;
    if (space > 0 && reply.Find(L"408", space) > 0 && m_nNegotiateTimes < kTunnelRetries) {
        ++m_nNegotiateTimes;
        return NetgotiateHTTP(negotiate);
    }
    LogFailure((CString(L"NetgotiateHTTP Error:") + reply).GetString(), 1111);
    return 0;
}
