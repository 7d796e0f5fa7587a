// Winsock over POSIX sockets.

#include "net/WinSock2.h"

#include <cerrno>
#include <cstring>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Narrows a pointer-sized SOCKET to the int descriptor POSIX takes. INVALID_SOCKET, all bits set,
// becomes -1, so a call on it fails with EBADF, which WSAGetLastError reports as WSAENOTSOCK.
int PosixSocket(SOCKET s)
{
    return static_cast<int>(s);
}

} // namespace

int WSAStartup(WORD versionRequested, LPWSADATA data)
{
    if (data) {
        *data = WSADATA{};
        data->wVersion = versionRequested;
        data->wHighVersion = 0x0202;
        std::strcpy(data->szDescription, "WinSock 2.0");
        std::strcpy(data->szSystemStatus, "Running");
    }
    return 0;
}

int WSACleanup()
{
    return 0;
}

// Nothing is stored: the code is worked out from the thread's errno when asked, so ask before
// another C library call changes it. Values without a case of their own come back as WSAEINVAL.
int WSAGetLastError()
{
    switch (errno) {
    case 0:
        return 0;
    case EINTR:
        return WSAEINTR;
    case EAGAIN:
    case ETIMEDOUT:
        return WSAETIMEDOUT;
    case EBADF:
    case ENOTSOCK:
        return WSAENOTSOCK;
    case EAFNOSUPPORT:
        return WSAEAFNOSUPPORT;
    case ENETUNREACH:
        return WSAENETUNREACH;
    case ECONNABORTED:
        return WSAECONNABORTED;
    case ECONNRESET:
    case EPIPE:
        return WSAECONNRESET;
    case ENOTCONN:
        return WSAENOTCONN;
    case ECONNREFUSED:
        return WSAECONNREFUSED;
    case EHOSTUNREACH:
        return WSAEHOSTUNREACH;
    case ENOENT:
        return WSAHOST_NOT_FOUND;
    default:
        return WSAEINVAL;
    }
}

int closesocket(SOCKET s)
{
    return ::close(PosixSocket(s)) == 0 ? 0 : SOCKET_ERROR;
}

int connect(SOCKET s, const sockaddr* name, int nameLength)
{
    int result;
    do
        result = ::connect(PosixSocket(s), name, static_cast<socklen_t>(nameLength));
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : SOCKET_ERROR;
}

int send(SOCKET s, const char* buffer, int length, int flags)
{
    if (length < 0) {
        errno = EINVAL;
        return SOCKET_ERROR;
    }
    ssize_t sent;
    do
        sent = ::send(PosixSocket(s), static_cast<const void*>(buffer), static_cast<size_t>(length), flags | MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    // The count may be less than length; sending the rest is up to the caller.
    return sent < 0 ? SOCKET_ERROR : static_cast<int>(sent);
}

int recv(SOCKET s, char* buffer, int length, int flags)
{
    if (length < 0) {
        errno = EINVAL;
        return SOCKET_ERROR;
    }
    ssize_t got;
    do
        got = ::recv(PosixSocket(s), static_cast<void*>(buffer), static_cast<size_t>(length), flags);
    while (got < 0 && errno == EINTR);
    // POSIX reports a passed SO_RCVTIMEO as EAGAIN, renamed here to the time-out it is. A result
    // of 0 is no error: the peer has closed its side.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        errno = ETIMEDOUT;
    return got < 0 ? SOCKET_ERROR : static_cast<int>(got);
}

int setsockopt(SOCKET s, int level, int option, const char* value, int valueLength)
{
    if (level == SOL_SOCKET && (option == SO_RCVTIMEO || option == SO_SNDTIMEO)) {
        if (!value || valueLength < static_cast<int>(sizeof(DWORD))) {
            errno = EINVAL;
            return SOCKET_ERROR;
        }
        DWORD ms = 0;
        // Copied bytewise because a char pointer need not be aligned for a DWORD.
        std::memcpy(&ms, value, sizeof(ms));
        // 1500 ms becomes 1 second and 500000 microseconds. 0 gives a zero timeval, which means
        // waiting without limit, as 0 does on Windows.
        timeval time{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>((ms % 1000) * 1000)};
        return ::setsockopt(PosixSocket(s), level, option, &time, sizeof(time)) == 0 ? 0 : SOCKET_ERROR;
    }
    return ::setsockopt(PosixSocket(s), level, option, static_cast<const void*>(value), static_cast<socklen_t>(valueLength)) == 0
               ? 0
               : SOCKET_ERROR;
}
