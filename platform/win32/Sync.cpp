/*
 * Implements Win32 critical sections, mutexes, events, waits and interlocked operations on C++ and
 * POSIX primitives. A wait looks up the handle and calls its object's Wait, which for a mutex ends
 * in MutexState::Acquire and for an event in EventObject::Wait. Handles to one name share one
 * state object, found through a registry of weak pointers. Named mutexes also reach across
 * processes through lock files, whereas named events exist only within this process. Code that
 * needs both locks takes the registry's mutex first and the folder gate second; the reverse order
 * could deadlock.
 */
#include "win32/Sync.h"

#include "win32/Error.h"
#include "win32/OsHandles.h"
#include "win32/Platform.h"
#include "win32/Text.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

// The mutex is recursive because a thread may enter a section it already holds, and must then
// leave it as many times. It lives on the heap from this call until DeleteCriticalSection, so
// entering is valid only between the two.
void InitializeCriticalSection(LPCRITICAL_SECTION section)
{
    section->impl = new std::recursive_mutex;
}

void EnterCriticalSection(LPCRITICAL_SECTION section)
{
    static_cast<std::recursive_mutex*>(section->impl)->lock();
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section)
{
    return static_cast<std::recursive_mutex*>(section->impl)->try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section)
{
    static_cast<std::recursive_mutex*>(section->impl)->unlock();
}

void DeleteCriticalSection(LPCRITICAL_SECTION section)
{
    delete static_cast<std::recursive_mutex*>(section->impl);
    section->impl = nullptr;
}

namespace {

using Deadline = std::chrono::steady_clock::time_point;

// Turns a relative timeout into a fixed point in time, so that waking early and waiting again does
// not lengthen the total wait. Deadline::max() marks an endless wait; callers test for it and use
// an untimed wait instead.
Deadline DeadlineAfter(DWORD milliseconds)
{
    if (milliseconds == INFINITE)
        return Deadline::max();
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
}

// The folder of named-mutex lock files, and a gate that makes creating, opening and dropping a name
// one step for every process.
class MutexFolderGate
{
public:
    // Blocks until no other holder has the gate. Flocks taken through separate opens conflict even
    // within one process, so a thread that builds a second gate while holding one would wait for
    // itself.
    MutexFolderGate()
    {
        m_folder = mvplatform::GetHomeSubfolder(L"run/mutex").ToUtf8();
        m_fd = ::open((m_folder + "/.gate").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~MutexFolderGate()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MutexFolderGate(const MutexFolderGate&) = delete;
    MutexFolderGate& operator=(const MutexFolderGate&) = delete;

    // Bytes outside the kept set become '%' and two hex digits: "Local\App" gives
    // "Local%5CApp.lock", as '\' is 0x5C. '%' is escaped too, so an escaped name cannot coincide
    // with a literal one, and '/' cannot lead out of the folder.
    std::string PathOf(const std::wstring& name) const
    {
        // Kernel object names may hold any character but '\0'; the file name keeps only safe bytes.
        static const char* hex = "0123456789ABCDEF";
        std::string file;
        for (const unsigned char ch : mvplatform::WideToUtf8(name)) {
            if (std::isalnum(ch) || ch == '.' || ch == '-' || ch == '_') {
                file += static_cast<char>(ch);
            } else {
                file += '%';
                file += hex[ch >> 4];
                file += hex[ch & 15];
            }
        }
        return m_folder + "/" + file + ".lock";
    }

private:
    std::string m_folder;
    int m_fd = -1;
};

// One mutex as this process sees it: every handle of this process to the same name shares it.
// A named mutex keeps its lock file open with a shared flock (the name exists while some process
// holds one) and takes an OFD write lock on byte 0 while a thread of this process owns it.
class MutexState
{
public:
    MutexState(std::wstring name, int fd) : m_name(std::move(name)), m_fd(fd), m_pid(::getpid()) {}
    ~MutexState();

    DWORD Acquire(DWORD milliseconds);
    bool Release();
    const std::wstring& Name() const { return m_name; }
    pid_t Pid() const { return m_pid; }

private:
    bool LockAcrossProcesses(Deadline deadline);
    void UnlockAcrossProcesses();

    std::wstring m_name;
    int m_fd = -1;
    // The process that opened the descriptor; compared with getpid() to recognise a state
    // inherited through fork().
    pid_t m_pid = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // m_busy, m_owner and m_count are guarded by m_mutex. Busy with a count of 0 means that a
    // thread has claimed the mutex but is still waiting for the file lock.
    bool m_busy = false;
    std::thread::id m_owner;
    int m_count = 0;
};

// Weak pointers let a state die with its last handle; its map entry stays behind, expired, until
// the name is created or opened again.
struct MutexRegistry
{
    std::mutex mutex;
    std::map<std::wstring, std::weak_ptr<MutexState>> named;
};

MutexRegistry& Mutexes()
{
    // Never deleted, so it remains usable while other static objects are destroyed at exit.
    static auto* registry = new MutexRegistry;
    return *registry;
}

MutexState::~MutexState()
{
    if (m_fd < 0)
        return;
    if (m_pid != ::getpid()) {
        // A copy that a fork() carried over: the descriptor belongs to the parent's lock.
        ::close(m_fd);
        return;
    }
    // The gate is taken before the descriptor is closed, so no other process can open or create
    // the name between the close and the unlink.
    MutexFolderGate gate;
    ::close(m_fd);
    // The last holder anywhere removes the name.
    const std::string path = gate.PathOf(m_name);
    const int probe = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (probe >= 0) {
        // An exclusive flock succeeds only when nobody holds a shared one, which means no other
        // state still uses the name.
        if (::flock(probe, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(probe);
    }
}

bool MutexState::LockAcrossProcesses(Deadline deadline)
{
    if (m_fd < 0)
        return true;
    // The empty braces zero the struct, which matters because OFD locks require l_pid to be 0.
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    if (deadline == Deadline::max()) {
        while (::fcntl(m_fd, F_OFD_SETLKW, &lock) != 0) {
            if (errno != EINTR)
                return false;
        }
        return true;
    }
    // There is no file lock call with a timeout, so a limited wait polls every millisecond. The
    // try comes before the deadline check, so a timeout of 0 still makes one attempt.
    for (;;) {
        if (::fcntl(m_fd, F_OFD_SETLK, &lock) == 0)
            return true;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void MutexState::UnlockAcrossProcesses()
{
    if (m_fd < 0)
        return;
    struct flock lock
    {
    };
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    ::fcntl(m_fd, F_OFD_SETLK, &lock);
}

DWORD MutexState::Acquire(DWORD milliseconds)
{
    const Deadline deadline = DeadlineAfter(milliseconds);
    std::unique_lock lock(m_mutex);
    // The owning thread only raises the count, without touching the file lock. Each such Acquire
    // needs its own Release.
    if (m_busy && m_owner == std::this_thread::get_id() && m_count > 0) {
        ++m_count;
        return WAIT_OBJECT_0;
    }
    while (m_busy) {
        // A timeout counts only if the mutex is still busy; if it was freed at the last moment,
        // the thread takes it.
        if (deadline == Deadline::max())
            m_changed.wait(lock);
        else if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && m_busy)
            return WAIT_TIMEOUT;
    }
    // Claimed before the file lock is sought, because threads of this process share one descriptor
    // and an OFD lock would not keep them apart. m_mutex is then let go so that other threads can
    // still time out during a long file wait.
    m_busy = true;
    lock.unlock();
    const bool locked = LockAcrossProcesses(deadline);
    lock.lock();
    if (!locked) {
        // The claim is withdrawn and the waiters woken, or they would wait for an owner that does
        // not exist.
        m_busy = false;
        m_changed.notify_all();
        return WAIT_TIMEOUT;
    }
    m_owner = std::this_thread::get_id();
    m_count = 1;
    return WAIT_OBJECT_0;
}

bool MutexState::Release()
{
    std::lock_guard lock(m_mutex);
    if (!m_busy || m_count == 0 || m_owner != std::this_thread::get_id())
        return false;
    if (--m_count > 0)
        return true;
    // Runs with m_mutex held. Otherwise another thread could claim the mutex and lock the file
    // through the same descriptor, only for this unlock to drop its lock.
    UnlockAcrossProcesses();
    m_owner = std::thread::id();
    m_busy = false;
    m_changed.notify_all();
    return true;
}

class MutexObject : public mvplatform::KernelObject
{
public:
    explicit MutexObject(std::shared_ptr<MutexState> state) : m_state(std::move(state)) {}
    DWORD Wait(DWORD milliseconds) override { return m_state->Acquire(milliseconds); }
    bool Release() { return m_state->Release(); }

private:
    std::shared_ptr<MutexState> m_state;
};

// The state of a name in this process, if some handle of this process still holds it.
std::shared_ptr<MutexState> FindNamed(const std::wstring& name)
{
    MutexRegistry& registry = Mutexes();
    const auto found = registry.named.find(name);
    if (found == registry.named.end())
        return nullptr;
    auto state = found->second.lock();
    if (!state || state->Pid() != ::getpid())
        return nullptr;
    return state;
}

// Call with the gate held, since testing, unlinking and creating the file must be one step for
// other processes. The shared flock on the returned descriptor marks the name as in use until it
// is closed.
int OpenLockFile(const std::string& path, bool create)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
        return -1;
    if (!create && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Left behind by a process that ended without dropping it: nobody holds the name.
        ::unlink(path.c_str());
        ::close(fd);
        errno = ENOENT;
        return -1;
    }
    while (::flock(fd, LOCK_SH) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

class EventObject : public mvplatform::KernelObject
{
public:
    EventObject(bool manualReset, bool signalled) : m_manualReset(manualReset), m_signalled(signalled) {}
    DWORD Wait(DWORD milliseconds) override
    {
        const Deadline deadline = DeadlineAfter(milliseconds);
        std::unique_lock lock(m_mutex);
        while (!m_signalled) {
            if (deadline == Deadline::max())
                m_changed.wait(lock);
            else if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && !m_signalled)
                return WAIT_TIMEOUT;
        }
        // An auto-reset event lets one waiter through per signal. If three threads wait, Set wakes
        // them all, the first clears the flag and the other two wait again; with manual reset all
        // three can return. Setting an already signalled event adds nothing.
        if (!m_manualReset)
            m_signalled = false;
        return WAIT_OBJECT_0;
    }
    void Set()
    {
        std::lock_guard lock(m_mutex);
        m_signalled = true;
        m_changed.notify_all();
    }
    void Reset()
    {
        std::lock_guard lock(m_mutex);
        m_signalled = false;
    }

private:
    bool m_manualReset;
    bool m_signalled;
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

// An event handle refers to the shared event, so one name gives one event.
class EventHandle : public mvplatform::KernelObject
{
public:
    explicit EventHandle(std::shared_ptr<EventObject> event) : m_event(std::move(event)) {}
    DWORD Wait(DWORD milliseconds) override { return m_event->Wait(milliseconds); }
    EventObject& Event() { return *m_event; }

private:
    std::shared_ptr<EventObject> m_event;
};

struct EventRegistry
{
    std::mutex mutex;
    std::map<std::wstring, std::weak_ptr<EventObject>> named;
};

EventRegistry& Events()
{
    static auto* registry = new EventRegistry;
    return *registry;
}

} // namespace

BOOL CloseHandle(HANDLE handle)
{
    if (handle == reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))
        return TRUE; // the current-process pseudo handle
    if (!mvplatform::RemoveHandle(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    const auto object = mvplatform::FindHandle(handle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return object->Wait(milliseconds);
}

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCWSTR name)
{
    std::shared_ptr<MutexState> state;
    bool existed = false;
    if (!name || !*name) {
        state = std::make_shared<MutexState>(std::wstring(), -1);
    } else {
        MutexRegistry& registry = Mutexes();
        std::lock_guard lock(registry.mutex);
        state = FindNamed(name);
        existed = state != nullptr;
        if (!state) {
            MutexFolderGate gate;
            const std::string path = gate.PathOf(name);
            // A file left on disk does not prove that the mutex exists: it counts only if the
            // exclusive probe fails because someone holds the shared flock. The probe is closed
            // before OpenLockFile, whose shared flock it would otherwise block.
            existed = ::access(path.c_str(), F_OK) == 0 && [&] {
                const int probe = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
                if (probe < 0)
                    return false;
                const bool held = ::flock(probe, LOCK_EX | LOCK_NB) != 0;
                ::close(probe);
                return held;
            }();
            const int fd = OpenLockFile(path, true);
            if (fd < 0) {
                mvplatform::SetLastErrorFromErrno(errno);
                return nullptr;
            }
            state = std::make_shared<MutexState>(name, fd);
            registry.named[name] = state;
        }
    }
    // Ownership is granted only on a new mutex. A caller that gets ERROR_ALREADY_EXISTS does not
    // own it and must wait on the handle.
    if (initialOwner && !existed)
        state->Acquire(INFINITE);
    HANDLE handle = mvplatform::AddHandle(std::make_shared<MutexObject>(state));
    // Set last, so that earlier calls cannot disturb it, and set on success too, since callers
    // tell new from existing by this value.
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

HANDLE OpenMutexW(DWORD, BOOL, LPCWSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    MutexRegistry& registry = Mutexes();
    std::lock_guard lock(registry.mutex);
    std::shared_ptr<MutexState> state = FindNamed(name);
    if (!state) {
        MutexFolderGate gate;
        const int fd = OpenLockFile(gate.PathOf(name), false);
        if (fd < 0) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return nullptr;
        }
        state = std::make_shared<MutexState>(name, fd);
        registry.named[name] = state;
    }
    SetLastError(ERROR_SUCCESS);
    return mvplatform::AddHandle(std::make_shared<MutexObject>(state));
}

BOOL ReleaseMutex(HANDLE mutex)
{
    const auto object = mvplatform::FindHandleAs<MutexObject>(mutex);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Fails both when nobody owns the mutex and when another thread does.
    if (!object->Release()) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    return TRUE;
}

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCWSTR name)
{
    std::shared_ptr<EventObject> event;
    bool existed = false;
    if (name && *name) {
        EventRegistry& registry = Events();
        std::lock_guard lock(registry.mutex);
        // For an unknown name operator[] inserts an empty weak pointer, whose lock() gives null
        // just as an expired one does. An event that is found keeps its own reset mode and state;
        // both arguments are then ignored.
        event = registry.named[name].lock();
        existed = event != nullptr;
        if (!event) {
            event = std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE);
            registry.named[name] = event;
        }
    } else {
        event = std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE);
    }
    HANDLE handle = mvplatform::AddHandle(std::make_shared<EventHandle>(event));
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

BOOL SetEvent(HANDLE event)
{
    const auto object = mvplatform::FindHandleAs<EventHandle>(event);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->Event().Set();
    return TRUE;
}

BOOL ResetEvent(HANDLE event)
{
    const auto object = mvplatform::FindHandleAs<EventHandle>(event);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->Event().Reset();
    return TRUE;
}

// Returns the value after the addition: 5 becomes 6 and 6 is returned.
LONG InterlockedIncrement(LONG volatile* value)
{
    return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST);
}

LONG InterlockedDecrement(LONG volatile* value)
{
    return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST);
}

// Returns the value before the exchange: with 5 stored and 9 passed, 9 is stored and 5 returned.
LONG InterlockedExchange(LONG volatile* target, LONG value)
{
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
