#pragma once
// CHttpSocket: a step-driven HTTP/1.1 GET over a blocking TCP connection (IPv4 or IPv6), through the
// user's system proxy when one is on. The caller makes the socket, connects, formats and sends the
// request header (which also reads the response header), looks at the header by line or by field and
// receives the body in chunks. Text on the wire is 8-bit.

#include "mfc/Afx.h"
#include "net/WinSock2.h"

class CHttpSocket
{
public:
    static constexpr int kHeaderRoom = 1024;

    struct tNetgotiate
    {
        int reserved = 0;
    };

    CHttpSocket();
    CHttpSocket(const CHttpSocket& other) = default;
    CHttpSocket& operator=(const CHttpSocket& other) = default;
    virtual ~CHttpSocket();

    // 0 while connected or when no socket can be made (logged).
    int Socket();
    // Resolves the host (or the proxy) and connects to its first address that answers; 0 on failure (logged).
    int Connect(const char* host, int port);
    // The request header for server and object, into the member buffer; null (and length 0) when it would
    // not fit in kHeaderRoom - 1 bytes. A from of 0 or less sends no range; to is sent only above from.
    const char* FormatRequestHeader(const char* server, const char* object, long& length, const char* cookie = nullptr,
                                    const char* referer = nullptr, long from = 0, long to = 0, int serverType = 0);
    // Sends the header (null: the formatted one; length 0: its string length) and reads the response header.
    int SendRequest(const char* header = nullptr, long length = 0);
    // Up to length bytes of the body; 0 at its end and -1 on an error or time-out, both closing the socket.
    long Receive(char* buffer, long length);
    int CloseSocket();
    int GetRequestHeader(char* buffer, int length) const;
    // Milliseconds; type 0 for receiving, any other for sending.
    int SetTimeout(int milliseconds, int type = 0);
    // The response header as received (read on the first call), and its length.
    const char* GetResponseHeader(int& length);
    // The next header line with its LF; -1 (and back to the first line) after the last.
    int GetResponseLine(char* buffer, int maxLength);
    // The value of the header field of that name (at a line start, without regard to case), cut to
    // maxLength - 1 characters and terminated; its length, or -1 when absent or before any header.
    int GetField(const wchar_t* name, wchar_t* value, int maxLength);
    // The status code of the response's status line; -1 before a header or when the line is not one.
    int GetServerState() const;

    const char* GetServerAddress() const { return m_ipAddr; }
    bool IsProxied() const { return m_bUseProxy != 0; }

protected:
    int NetgotiateHTTP(const tNetgotiate& negotiate);

private:
    int m_nNegotiateTimes = 0;
    char m_requestheader[kHeaderRoom] = {};
    char m_ResponseHeader[kHeaderRoom + 1] = {};
    int m_port = 80;
    char m_ipAddr[256] = {};
    int m_bConnected = 0;
    SOCKET m_s = 0;
    int m_nCurIndex = 0;
    int m_bResponsed = 0;
    int m_nResponseHeaderSize = -1;
    int m_bUseProxy = 0;
    CString m_strProxyHost;
    int m_nProxyPort = 0;
};
