// Messages between processes over Unix domain sockets (see UserRemote.h). A request is one frame: its
// length, then kind, window, message, wParam, lParam or the copy-data word, and the bytes of the
// copy-data. A reply is one frame holding the result.

#include "win32/UserRemote.h"

#include "win32/Error.h"
#include "win32/UserInternal.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace mvplatform::user {

namespace {

// Limit on the payload of one frame, 4 * 1024 * 1024 = 4194304 bytes. The four length bytes in
// front are not counted.
constexpr std::uint32_t kMaxFrame = 4u * 1024u * 1024u;

// These values travel as the first byte of each payload, so both processes must agree on them.
enum Kind : std::uint8_t { KindSend = 1, KindPost = 2, KindReply = 4 };

// Encoded, the fixed fields take 1 + 8 + 4 + 8 + 8 = 29 bytes, and data fills the rest of the
// payload.
struct Request
{
    std::uint8_t kind = KindSend;
    std::uint64_t hwnd = 0;
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::uint64_t lParam = 0; // or the copy-data word
    std::string data;         // copy-data bytes
};

// A sent request waiting for Serve, with the connection its reply must go to. The peer's process
// id comes from the socket, not from the frame.
struct Incoming
{
    Request request;
    int connection = -1;
    pid_t peer = 0;
};

// The leading zero byte places the name in Linux's abstract namespace, so no file is created and
// the name goes away with its socket. A sender can work out the name from the process id alone.
std::string SocketName(DWORD pid)
{
    return std::string(1, '\0') + "morvane-wnd-" + std::to_string(pid);
}

sockaddr_un AddressOf(DWORD pid, socklen_t& length)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = SocketName(pid);
    std::memcpy(address.sun_path, name.data(), name.size());
    // Every byte within the length counts in an abstract name, trailing zeros included, so only
    // the used part is passed. For process 123 the name has 1 + 12 + 3 = 16 bytes, which with the
    // 2-byte family gives 18.
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    return address;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        // The flag turns a write to a closed peer into an error return. Without it SIGPIPE would
        // end the process by default.
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A stream socket keeps no message boundaries, so one recv may bring only part of a frame. A peer
// that closes midway gives false, and a size of zero succeeds without touching the socket.
bool ReadAll(int fd, char* data, size_t size)
{
    while (size > 0) {
        const ssize_t got = ::recv(fd, data, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

// Bytes go out in native order, which suffices because both ends run on the same machine. The type
// decides the width, so Take must be called with the same one.
template <typename T> void Put(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// The position moves only when the value fits, and a short payload leaves both value and position
// unchanged.
template <typename T> bool Take(const std::string& in, size_t& at, T& value)
{
    if (at + sizeof(value) > in.size())
        return false;
    std::memcpy(&value, in.data() + at, sizeof(value));
    at += sizeof(value);
    return true;
}

bool WriteFrame(int fd, const std::string& payload)
{
    std::string frame;
    Put(frame, static_cast<std::uint32_t>(payload.size()));
    frame += payload;
    return WriteAll(fd, frame.data(), frame.size());
}

// False at the end of the connection or for a frame past the limit, which ends the connection.
bool ReadFrame(int fd, std::string& payload)
{
    std::uint32_t size = 0;
    // The length is checked before the resize, so a huge value allocates nothing. A refused
    // payload stays unread and would be taken for the next length, so callers must give up the
    // connection.
    if (!ReadAll(fd, reinterpret_cast<char*>(&size), sizeof(size)) || size > kMaxFrame)
        return false;
    payload.resize(size);
    return ReadAll(fd, payload.data(), size);
}

// Fields are written one by one, which keeps struct padding off the wire. Their order must match
// Decode.
std::string Encode(const Request& request)
{
    std::string out;
    Put(out, request.kind);
    Put(out, request.hwnd);
    Put(out, request.message);
    Put(out, request.wParam);
    Put(out, request.lParam);
    out += request.data;
    return out;
}

bool Decode(const std::string& in, Request& request)
{
    size_t at = 0;
    if (!Take(in, at, request.kind) || !Take(in, at, request.hwnd) || !Take(in, at, request.message) ||
        !Take(in, at, request.wParam) || !Take(in, at, request.lParam))
        return false;
    // With exactly 29 bytes the position equals the size, and substr then yields an empty string.
    request.data = in.substr(at);
    return true;
}

DWORD OwnPid()
{
    static const DWORD pid = static_cast<DWORD>(::getpid());
    return pid;
}

// Holds both directions: one outgoing connection per target process, and one reader thread per
// incoming connection. Readers only queue sent requests; window procedures for those run on the
// thread that calls Serve. The mutex guards the queue and the connection map.
class Link
{
public:
    static Link& Get()
    {
        static Link* const link = new Link(); // lives to the process's end: its threads may still run
        return *link;
    }

    void Start()
    {
        // Concurrent callers wait here until the first has finished. A failed bind or listen also
        // counts as done and is not retried. The event descriptor is created before the accept
        // thread, as reader threads write to it.
        std::call_once(m_started, [this] {
            m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
            const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            socklen_t length = 0;
            const sockaddr_un address = AddressOf(OwnPid(), length);
            if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
                ::listen(listener, 16) != 0) {
                if (listener >= 0)
                    ::close(listener);
                return;
            }
            std::thread([this, listener] { Accept(listener); }).detach();
        });
    }

    void Serve()
    {
        for (;;) {
            Incoming incoming;
            {
                // The lock ends before Handle runs, because a window procedure may come back into
                // Send or Serve, and this mutex cannot be locked twice by one thread.
                std::lock_guard lock(m_mutex);
                if (m_incoming.empty())
                    return;
                incoming = std::move(m_incoming.front());
                m_incoming.pop_front();
            }
            std::string reply;
            Put(reply, static_cast<std::uint8_t>(KindReply));
            Put(reply, static_cast<std::uint64_t>(Handle(incoming)));
            WriteFrame(incoming.connection, reply);
            ++m_served;
        }
    }

    unsigned Served() const { return m_served; }

    // A timeout of 0 means no limit. On failure the last error is set and the connection is
    // dropped, so the next call connects afresh.
    bool Send(const Request& request, DWORD timeoutMs, std::uint64_t& result)
    {
        Start();
        const DWORD pid = ProcessIdOfWindow(reinterpret_cast<HWND>(request.hwnd));
        const int fd = Connection(pid);
        if (fd < 0 || !WriteFrame(fd, Encode(request))) {
            Drop(pid);
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return false;
        }
        // The receiver answers no posted message, so waiting here would never end.
        if (request.kind == KindPost)
            return true;
        // Real time, whatever clock the window manager's timers follow.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            // Messages sent to this process while it waits are handled, as the peer may need them first.
            Serve();
            int wait = -1;
            if (timeoutMs) {
                const auto now = std::chrono::steady_clock::now();
                if (now >= deadline) {
                    Drop(pid); // a late result must not be taken for the next one's
                    SetLastError(ERROR_TIMEOUT);
                    return false;
                }
                // The cast rounds down, so the added 1 keeps poll from spinning on a zero wait:
                // 0.4 ms left gives 1, and 2.7 ms gives 3.
                wait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1;
            }
            // The second descriptor ends the wait when a request for this process is queued, so
            // two processes sending to each other do not block forever.
            pollfd fds[2] = {{fd, POLLIN, 0}, {m_wake, POLLIN, 0}};
            if (::poll(fds, 2, wait) < 0 && errno != EINTR)
                break;
            if (fds[1].revents & POLLIN) {
                // One read resets the counter however many wakes were added, and Serve then
                // empties the whole queue on the next turn.
                std::uint64_t count = 0;
                (void)::read(m_wake, &count, sizeof(count));
            }
            // Hang-up and error count as readable too: ReadFrame then fails and the loop ends
            // instead of polling a dead connection again and again.
            if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                std::string payload;
                size_t at = 0;
                std::uint8_t kind = 0;
                if (!ReadFrame(fd, payload) || !Take(payload, at, kind) || kind != KindReply || !Take(payload, at, result))
                    break;
                return true;
            }
        }
        Drop(pid);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }

private:
    Link() = default;

    void Accept(int listener)
    {
        for (;;) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                return;
            }
            // The kernel records these credentials, so the process id does not depend on what the
            // peer writes in its frames.
            ucred peer{};
            socklen_t size = sizeof(peer);
            ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size);
            std::thread([this, connection, pid = peer.pid] { Read(connection, pid); }).detach();
        }
    }

    void Read(int connection, pid_t peer)
    {
        std::string payload;
        while (ReadFrame(connection, payload)) {
            Incoming incoming;
            if (!Decode(payload, incoming.request))
                break;
            incoming.connection = connection;
            incoming.peer = peer;
            // Posted messages go straight to the window's queue from this thread and get no reply.
            if (incoming.request.kind == KindPost) {
                // Only plain numbers travel in a posted message: no pointer of another process.
                const auto& r = incoming.request;
                if (r.message != WM_COPYDATA)
                    PostMessage(reinterpret_cast<HWND>(r.hwnd), r.message, r.wParam, static_cast<LPARAM>(r.lParam));
                continue;
            }
            {
                // The request is queued before the wake is written, so a woken thread finds it.
                std::lock_guard lock(m_mutex);
                m_incoming.push_back(std::move(incoming));
            }
            const std::uint64_t one = 1;
            (void)::write(m_wake, &one, sizeof(one));
            WakeMessageWaiters();
        }
        // Requests of this connection still queued are answered into a closed socket, harmlessly.
        ::shutdown(connection, SHUT_RDWR);
    }

    // A window that no longer exists gives 0, which the sender receives as an ordinary result, not
    // as a failure.
    LRESULT Handle(const Incoming& incoming)
    {
        const Request& r = incoming.request;
        const HWND target = reinterpret_cast<HWND>(r.hwnd);
        if (!Find(target))
            return 0;
        if (r.message != WM_COPYDATA)
            return SendMessage(target, r.message, r.wParam, static_cast<LPARAM>(r.lParam));
        // The sender window must be one of the sending process's own.
        HWND sender = reinterpret_cast<HWND>(r.wParam);
        // On a mismatch the message is still delivered, but with a null sender.
        if (ProcessIdOfWindow(sender) != static_cast<DWORD>(incoming.peer))
            sender = nullptr;
        // The copy gives lpData writable memory that lasts only until SendMessage returns.
        std::string bytes = r.data;
        COPYDATASTRUCT copy{};
        copy.dwData = static_cast<ULONG_PTR>(r.lParam);
        copy.cbData = static_cast<DWORD>(bytes.size());
        copy.lpData = bytes.empty() ? nullptr : bytes.data();
        return SendMessage(target, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&copy));
    }

    // Returns the kept connection or makes one, and -1 if nobody listens. The map owns the
    // descriptor, so callers end it through Drop.
    int Connection(DWORD pid)
    {
        {
            std::lock_guard lock(m_mutex);
            auto found = m_connections.find(pid);
            if (found != m_connections.end())
                return found->second;
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        socklen_t length = 0;
        const sockaddr_un address = AddressOf(pid, length);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        std::lock_guard lock(m_mutex);
        m_connections[pid] = fd;
        return fd;
    }

    void Drop(DWORD pid)
    {
        std::lock_guard lock(m_mutex);
        auto found = m_connections.find(pid);
        if (found == m_connections.end())
            return;
        ::close(found->second);
        m_connections.erase(found);
    }

    std::once_flag m_started;
    int m_wake = -1;
    // Atomic because Served reads it without the lock.
    std::atomic<unsigned> m_served{0};
    std::mutex m_mutex;
    std::deque<Incoming> m_incoming;
    std::map<DWORD, int> m_connections;
};

} // namespace

void EnsureRemoteListener()
{
    Link::Get().Start();
}

void ServeIncomingSent()
{
    Link::Get().Serve();
}

unsigned GetServedIncomingCount()
{
    return Link::Get().Served();
}

// A null handle or one with no known process counts as not remote.
bool IsRemoteWindow(HWND hWnd)
{
    return hWnd && ProcessIdOfWindow(hWnd) != 0 && ProcessIdOfWindow(hWnd) != OwnPid();
}

bool RemoteSend(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs, LRESULT& result)
{
    Request request;
    request.kind = KindSend;
    request.hwnd = reinterpret_cast<std::uintptr_t>(hWnd);
    request.message = message;
    request.wParam = wParam;
    if (message == WM_COPYDATA) {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // The 64 bytes held back leave room for the 29 bytes of fixed fields, so the largest
        // accepted copy still fits in a frame.
        if (!copy || copy->cbData > kMaxFrame - 64 || (copy->cbData && !copy->lpData)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        // The pointer in lParam means nothing in another process, so the data word takes its place
        // and the bytes follow separately.
        request.lParam = copy->dwData;
        request.data.assign(static_cast<const char*>(copy->lpData), copy->cbData);
    } else {
        request.lParam = static_cast<std::uint64_t>(lParam);
    }
    std::uint64_t answer = 0;
    if (!Link::Get().Send(request, timeoutMs, answer))
        return false;
    result = static_cast<LRESULT>(answer);
    return true;
}

// TRUE means the frame was written to the socket, not that the target window has received the
// message.
BOOL RemotePost(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Request request;
    request.kind = KindPost;
    request.hwnd = reinterpret_cast<std::uintptr_t>(hWnd);
    request.message = message;
    request.wParam = wParam;
    request.lParam = static_cast<std::uint64_t>(lParam);
    std::uint64_t unused = 0;
    return Link::Get().Send(request, 0, unused) ? TRUE : FALSE;
}

} // namespace mvplatform::user
