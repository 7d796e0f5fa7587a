#pragma once
// The Windows Sockets subset the socket HTTP client uses, over POSIX sockets. Address records, the resolver
// (gethostbyname, getaddrinfo) and the byte-order helpers are the POSIX ones, which Winsock shares; what
// differs is here: a SOCKET handle, closesocket, the last error as WSAGetLastError gives it, time-outs in
// milliseconds, and send and receive that neither raise SIGPIPE nor give up on an interrupted call.

#include "base/WinTypes.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <type_traits>

using SOCKET = UINT_PTR;

#define INVALID_SOCKET (static_cast<SOCKET>(~static_cast<SOCKET>(0)))
#define SOCKET_ERROR (-1)

#define WSAEINTR 10004
#define WSAEINVAL 10022
#define WSAEWOULDBLOCK 10035
#define WSAENOTSOCK 10038
#define WSAEAFNOSUPPORT 10047
#define WSAENETUNREACH 10051
#define WSAECONNABORTED 10053
#define WSAECONNRESET 10054
#define WSAENOTCONN 10057
#define WSAETIMEDOUT 10060
#define WSAECONNREFUSED 10061
#define WSAEHOSTUNREACH 10065
#define WSAHOST_NOT_FOUND 11001
#define WSANO_DATA 11004

struct WSADATA
{
    WORD wVersion = 0;
    WORD wHighVersion = 0;
    char szDescription[257] = {};
    char szSystemStatus[129] = {};
};
using LPWSADATA = WSADATA*;

int WSAStartup(WORD versionRequested, LPWSADATA data);
int WSACleanup();
// The error of this thread's last failed socket or resolver call, as a WSAE... code.
int WSAGetLastError();

int closesocket(SOCKET s);
int connect(SOCKET s, const sockaddr* name, int nameLength);
int send(SOCKET s, const char* buffer, int length, int flags);
// A receive time-out that passes gives SOCKET_ERROR with WSAETIMEDOUT.
int recv(SOCKET s, char* buffer, int length, int flags);
// SO_RCVTIMEO and SO_SNDTIMEO take a DWORD of milliseconds, as on Windows; other options pass through.
int setsockopt(SOCKET s, int level, int option, const char* value, int valueLength);

// Lengths of other integer types (sizeof, socklen_t) reach the Winsock forms, not the POSIX ones.
template <typename Length>
    requires std::is_integral_v<Length>
int connect(SOCKET s, const sockaddr* name, Length nameLength)
{
    return connect(s, name, static_cast<int>(nameLength));
}
template <typename Length>
    requires std::is_integral_v<Length>
int send(SOCKET s, const char* buffer, Length length, int flags)
{
    return send(s, buffer, static_cast<int>(length), flags);
}
template <typename Length>
    requires std::is_integral_v<Length>
int recv(SOCKET s, char* buffer, Length length, int flags)
{
    return recv(s, buffer, static_cast<int>(length), flags);
}
