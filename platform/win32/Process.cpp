#include "win32/Process.h"

#include "win32/Error.h"
#include "win32/Files.h"
#include "win32/OsHandles.h"
#include "win32/OsPaths.h"
#include "win32/Platform.h"
#include "win32/Sync.h"
#include "win32/Text.h"
#include "win32/UserInternal.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace mvplatform {

std::vector<CString> SplitCommandLine(const CString& commandLine)
{
    std::vector<CString> arguments;
    const std::wstring& text = commandLine.str();
    size_t i = 0;
    const auto isBlank = [&](size_t k) { return text[k] == L' ' || text[k] == L'\t'; };
    while (i < text.size() && isBlank(i))
        ++i;
    if (i >= text.size())
        return arguments;
    // The program name: quotes group, backslashes are plain characters.
    std::wstring program;
    if (text[i] == L'"') {
        const size_t close = text.find(L'"', i + 1);
        program = text.substr(i + 1, close == std::wstring::npos ? std::wstring::npos : close - i - 1);
        i = close == std::wstring::npos ? text.size() : close + 1;
    } else {
        while (i < text.size() && !isBlank(i))
            program += text[i++];
    }
    arguments.emplace_back(program);
    for (;;) {
        while (i < text.size() && isBlank(i))
            ++i;
        if (i >= text.size())
            break;
        std::wstring argument;
        bool quoted = false;
        while (i < text.size() && (quoted || !isBlank(i))) {
            size_t backslashes = 0;
            while (i < text.size() && text[i] == L'\\') {
                ++backslashes;
                ++i;
            }
            if (i < text.size() && text[i] == L'"') {
                argument.append(backslashes / 2, L'\\');
                if (backslashes % 2 == 1) {
                    argument += L'"';
                    ++i;
                } else if (quoted && i + 1 < text.size() && text[i + 1] == L'"') {
                    argument += L'"'; // "" inside quotes is a quote
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                argument.append(backslashes, L'\\');
                if (i < text.size() && (quoted || !isBlank(i)))
                    argument += text[i++];
            }
        }
        arguments.emplace_back(argument);
    }
    return arguments;
}

CString GetShellLogPath()
{
    return GetHomeFolder() + L"/shell.log";
}

namespace {

std::atomic<int>& RunningThreads()
{
    static std::atomic<int> running{0};
    return running;
}

} // namespace

int RunningThreadCount()
{
    return RunningThreads().load();
}

} // namespace mvplatform

using namespace mvplatform;

namespace {

bool IsExecutableFile(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
}

bool IsFile(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string SelfFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return ".";
    return ParentOf(std::string(buffer, static_cast<size_t>(n)));
}

bool HasExtension(const CString& name)
{
    const int dot = name.ReverseFind(L'.');
    return dot > std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
}

// A program as Windows finds it: a path as given, else beside this program, in the current folder
// and on PATH; ".exe" is tried when the name has none. Empty when not found.
std::string FindProgram(const CString& name, const std::string& firstFolder = std::string())
{
    std::vector<CString> candidates{name};
    if (!HasExtension(name))
        candidates.push_back(name + L".exe");
    if (name.FindOneOf(L"\\/") >= 0) {
        for (const CString& candidate : candidates) {
            const std::string path = ToPosixPath(candidate);
            if (IsFile(path))
                return path;
        }
        return std::string();
    }
    std::vector<std::string> folders;
    if (!firstFolder.empty())
        folders.push_back(firstFolder);
    folders.push_back(SelfFolder());
    folders.push_back(".");
    if (const char* path = std::getenv("PATH")) {
        std::string list = path;
        for (size_t start = 0; start <= list.size();) {
            const size_t end = std::min(list.find(':', start), list.size());
            if (end > start)
                folders.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const std::string& folder : folders) {
        for (const CString& candidate : candidates) {
            const std::string path = ToPosixPath(CString::FromUtf8(folder) + L"/" + candidate);
            if (IsFile(path))
                return path;
        }
    }
    return std::string();
}

int PidfdOpen(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    errno = ENOSYS;
    return -1;
#endif
}

// A process as this process knows it; handles to the same process share it.
class ProcessState
{
public:
    ProcessState(pid_t pid, bool child) : m_pid(pid), m_child(child), m_pidfd(PidfdOpen(pid)) {}
    ~ProcessState();

    pid_t Pid() const { return m_pid; }
    // True once the process has ended (waiting up to the time given).
    bool WaitForExit(DWORD milliseconds);
    DWORD ExitCode();
    bool Terminate(UINT exitCode)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_exited)
                return true;
            m_terminateCode = exitCode;
            m_terminated = true;
        }
        return ::kill(m_pid, SIGKILL) == 0 || errno == ESRCH;
    }

private:
    bool Poll(int milliseconds);
    void Collect();

    pid_t m_pid;
    bool m_child;
    int m_pidfd;
    std::mutex m_mutex;
    bool m_exited = false;
    bool m_terminated = false;
    DWORD m_exitCode = 0;
    UINT m_terminateCode = 0;
};

struct ProcessTable
{
    std::mutex mutex;
    std::map<pid_t, std::weak_ptr<ProcessState>> known;
    std::vector<pid_t> unreaped; // children whose handles were closed while they ran
};

ProcessTable& Processes()
{
    static auto* table = new ProcessTable;
    return *table;
}

void ReapOrphans()
{
    ProcessTable& table = Processes();
    std::lock_guard lock(table.mutex);
    std::erase_if(table.unreaped, [](pid_t pid) {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

ProcessState::~ProcessState()
{
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    if (m_child && !m_exited) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == 0) {
            std::lock_guard lock(Processes().mutex);
            Processes().unreaped.push_back(m_pid);
        }
    }
}

void ProcessState::Collect()
{
    int status = 0;
    DWORD code = 0;
    if (m_child && ::waitpid(m_pid, &status, 0) == m_pid) {
        if (WIFEXITED(status))
            code = static_cast<DWORD>(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            code = static_cast<DWORD>(128 + WTERMSIG(status));
    }
    std::lock_guard lock(m_mutex);
    m_exited = true;
    m_exitCode = m_terminated ? m_terminateCode : code;
}

bool ProcessState::Poll(int milliseconds)
{
    if (m_pidfd >= 0) {
        pollfd entry{m_pidfd, POLLIN, 0};
        int result = 0;
        while ((result = ::poll(&entry, 1, milliseconds)) < 0 && errno == EINTR) {
        }
        return result > 0;
    }
    // Without process descriptors: look until the process is gone or a zombie.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (m_child) {
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == m_pid)
                return true;
        } else if (::kill(m_pid, 0) != 0 && errno == ESRCH) {
            return true;
        }
        if (milliseconds >= 0 && std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool ProcessState::WaitForExit(DWORD milliseconds)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_exited)
            return true;
    }
    if (!Poll(milliseconds == INFINITE ? -1 : static_cast<int>(std::min<DWORD>(milliseconds, INT_MAX))))
        return false;
    std::lock_guard collectOnce(Processes().mutex);
    {
        std::lock_guard lock(m_mutex);
        if (m_exited)
            return true;
    }
    Collect();
    return true;
}

DWORD ProcessState::ExitCode()
{
    if (!WaitForExit(0))
        return STILL_ACTIVE;
    std::lock_guard lock(m_mutex);
    return m_exitCode;
}

class ProcessHandle : public KernelObject
{
public:
    explicit ProcessHandle(std::shared_ptr<ProcessState> state) : m_state(std::move(state)) {}
    DWORD Wait(DWORD milliseconds) override
    {
        return m_state->WaitForExit(milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    }
    ProcessState& State() { return *m_state; }

private:
    std::shared_ptr<ProcessState> m_state;
};

std::shared_ptr<ProcessState> StateFor(pid_t pid, bool child)
{
    ProcessTable& table = Processes();
    std::lock_guard lock(table.mutex);
    if (auto known = table.known[pid].lock())
        return known;
    auto state = std::make_shared<ProcessState>(pid, child);
    table.known[pid] = state;
    return state;
}

const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

pid_t PidOf(HANDLE process)
{
    if (process == kCurrentProcess)
        return ::getpid();
    const auto handle = FindHandleAs<ProcessHandle>(process);
    return handle ? handle->State().Pid() : 0;
}

std::vector<std::string> EnvironmentFrom(LPVOID block, bool wide)
{
    std::vector<std::string> entries;
    if (wide) {
        for (const wchar_t* p = static_cast<const wchar_t*>(block); *p; p += std::wcslen(p) + 1)
            entries.push_back(WideToUtf8(p));
    } else {
        for (const char* p = static_cast<const char*>(block); *p; p += std::strlen(p) + 1)
            entries.emplace_back(p);
    }
    return entries;
}

// Starts the program; the error is the child's exec failure when there is one.
bool Spawn(const std::string& program, const std::vector<CString>& arguments, const std::string& folder,
           const std::vector<std::string>* environment, pid_t& pid)
{
    std::vector<std::string> argumentBytes;
    for (const CString& argument : arguments)
        argumentBytes.push_back(argument.ToUtf8());
    if (argumentBytes.empty())
        argumentBytes.push_back(program);
    std::vector<char*> argv;
    for (std::string& argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environmentBytes;
    std::vector<char*> envp;
    if (environment) {
        environmentBytes = *environment;
        for (std::string& entry : environmentBytes)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
    }
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        SetLastErrorFromErrno(errno);
        return false;
    }
    pid = ::fork();
    if (pid < 0) {
        ::close(report[0]);
        ::close(report[1]);
        SetLastErrorFromErrno(errno);
        return false;
    }
    if (pid == 0) {
        // The child reads nothing of the host's input; its output goes to the host's error stream so
        // the host's transcript stays its own.
        const int null = ::open("/dev/null", O_RDONLY);
        if (null >= 0) {
            ::dup2(null, 0);
            ::close(null);
        }
        ::dup2(2, 1);
        int error = 0;
        if (!folder.empty() && ::chdir(folder.c_str()) != 0)
            error = errno;
        if (error == 0) {
            ::execve(program.c_str(), argv.data(), environment ? envp.data() : environ);
            error = errno;
        }
        const ssize_t written = ::write(report[1], &error, sizeof(error));
        (void)written;
        ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    ssize_t n = 0;
    while ((n = ::read(report[0], &error, sizeof(error))) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (n == static_cast<ssize_t>(sizeof(error))) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        SetLastError(error == ENOEXEC ? ERROR_BAD_EXE_FORMAT : ErrorFromErrno(error));
        return false;
    }
    return true;
}

class ThreadState
{
public:
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool finished = false;
    DWORD threadId = 0;
    DWORD exitCode = STILL_ACTIVE;
};

class ThreadHandle : public KernelObject
{
public:
    explicit ThreadHandle(std::shared_ptr<ThreadState> state) : m_state(std::move(state)) {}
    DWORD Wait(DWORD milliseconds) override
    {
        std::unique_lock lock(m_state->mutex);
        const auto done = [&] { return m_state->finished; };
        if (milliseconds == INFINITE) {
            m_state->changed.wait(lock, done);
            return WAIT_OBJECT_0;
        }
        return m_state->changed.wait_for(lock, std::chrono::milliseconds(milliseconds), done) ? WAIT_OBJECT_0
                                                                                              : WAIT_TIMEOUT;
    }
    ThreadState& State() { return *m_state; }

private:
    std::shared_ptr<ThreadState> m_state;
};

std::string ReadLink(const std::string& path)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof(buffer) - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::string ReadSmallFile(const std::string& path)
{
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof(buffer))) > 0)
        bytes.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return bytes;
}

// The program file of a process; its short name from /proc when the link cannot be read.
std::string ProgramOf(pid_t pid)
{
    std::string exe = ReadLink("/proc/" + std::to_string(pid) + "/exe");
    const std::string deleted = " (deleted)";
    if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
        exe.resize(exe.size() - deleted.size());
    if (!exe.empty())
        return exe;
    std::string comm = ReadSmallFile("/proc/" + std::to_string(pid) + "/comm");
    while (!comm.empty() && comm.back() == '\n')
        comm.pop_back();
    return comm;
}

std::vector<pid_t> ListProcesses()
{
    std::vector<pid_t> pids;
    for (const std::string& name : ListFolder("/proc")) {
        if (!name.empty() &&
            std::all_of(name.begin(), name.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            pids.push_back(static_cast<pid_t>(std::strtol(name.c_str(), nullptr, 10)));
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

class SnapshotObject : public KernelObject
{
public:
    std::vector<PROCESSENTRY32W> entries;
    size_t next = 0;
};

DWORD CopyTruncated(const std::wstring& text, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    const size_t count = std::min<size_t>(text.size(), size - 1);
    std::wmemcpy(buffer, text.c_str(), count);
    buffer[count] = L'\0';
    return static_cast<DWORD>(count);
}

bool IsUrl(const CString& target)
{
    return target.Find(L"://") > 0 || target.Left(7).CompareNoCase(L"mailto:") == 0;
}

void AppendShellLog(const CString& verb, const CString& target, const CString& parameters)
{
    const std::string line = verb.ToUtf8() + "\t" + target.ToUtf8() + "\t" + parameters.ToUtf8() + "\n";
    const int fd =
        ::open(GetShellLogPath().ToUtf8().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const ssize_t written = ::write(fd, line.data(), line.size());
    (void)written;
    ::close(fd);
}

// ShellExecute's work: the result code (> 32 on success) and the started process, if any.
int ShellOpen(LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, HANDLE* process)
{
    if (process)
        *process = nullptr;
    if (!file || !*file) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return SE_ERR_FNF;
    }
    const CString verbText = verb && *verb ? CString(verb) : CString(L"open");
    const bool opens = verbText.CompareNoCase(L"open") == 0 || verbText.CompareNoCase(L"runas") == 0;
    if (!opens && verbText.CompareNoCase(L"explore") != 0 && verbText.CompareNoCase(L"edit") != 0 &&
        verbText.CompareNoCase(L"print") != 0) {
        SetLastError(ERROR_NO_ASSOCIATION);
        return SE_ERR_NOASSOC;
    }
    const CString target(file);
    const CString arguments(parameters ? parameters : L"");
    if (IsUrl(target)) {
        AppendShellLog(verbText, target, arguments);
        return 42;
    }
    const std::string folder = directory && *directory ? ToPosixPath(directory) : std::string();
    std::string path = ToPosixPath(target);
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0) {
        path = FindProgram(target, folder);
        if (path.empty() || ::stat(path.c_str(), &st) != 0) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return SE_ERR_FNF;
        }
    }
    if (opens && IsExecutableFile(path)) {
        // The parameters are arguments only: a placeholder takes the program-name slot of the parse.
        std::vector<CString> argv = SplitCommandLine(L"program " + arguments);
        argv[0] = CString::FromUtf8(path);
        pid_t pid = 0;
        if (!Spawn(path, argv, folder, nullptr, pid))
            return GetLastError() == ERROR_BAD_EXE_FORMAT ? 11 : SE_ERR_ACCESSDENIED;
        const HANDLE handle = AddHandle(std::make_shared<ProcessHandle>(StateFor(pid, true)));
        if (process)
            *process = handle;
        else
            CloseHandle(handle);
        return 42;
    }
    AppendShellLog(verbText, CString::FromUtf8(path), arguments);
    return 42;
}

} // namespace

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
                    BOOL, DWORD creationFlags, LPVOID environment, LPCWSTR currentDirectory, LPSTARTUPINFOW,
                    LPPROCESS_INFORMATION information)
{
    ReapOrphans();
    if ((!applicationName || !*applicationName) && (!commandLine || !*commandLine)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<CString> arguments = SplitCommandLine(commandLine ? CString(commandLine) : CString());
    std::string program;
    if (applicationName && *applicationName) {
        program = ToPosixPath(applicationName);
        if (arguments.empty())
            arguments.emplace_back(applicationName);
    } else {
        program = FindProgram(arguments.empty() ? CString() : arguments[0]);
    }
    if (program.empty() || !IsFile(program)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    if (!IsExecutableFile(program)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    std::string folder;
    if (currentDirectory && *currentDirectory) {
        folder = ToPosixPath(currentDirectory);
        struct stat st
        {
        };
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            SetLastError(ERROR_DIRECTORY);
            return FALSE;
        }
    }
    std::vector<std::string> environmentEntries;
    if (environment)
        environmentEntries = EnvironmentFrom(environment, (creationFlags & CREATE_UNICODE_ENVIRONMENT) != 0);
    pid_t pid = 0;
    if (!Spawn(program, arguments, folder, environment ? &environmentEntries : nullptr, pid))
        return FALSE;
    const auto state = StateFor(pid, true);
    if (information) {
        information->hProcess = AddHandle(std::make_shared<ProcessHandle>(state));
        information->hThread = AddHandle(std::make_shared<ProcessHandle>(state));
        information->dwProcessId = static_cast<DWORD>(pid);
        information->dwThreadId = static_cast<DWORD>(pid);
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

void GetStartupInfoW(LPSTARTUPINFOW startupInfo)
{
    if (!startupInfo)
        return;
    *startupInfo = STARTUPINFOW();
    startupInfo->wShowWindow = 1; // SW_SHOWNORMAL
}

HANDLE OpenProcess(DWORD, BOOL, DWORD processId)
{
    const auto pid = static_cast<pid_t>(processId);
    if (processId == 0 || (::kill(pid, 0) != 0 && errno != EPERM)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::shared_ptr<ProcessState> state;
    {
        ProcessTable& table = Processes();
        std::lock_guard lock(table.mutex);
        state = table.known[pid].lock();
    }
    if (!state)
        state = StateFor(pid, false);
    return AddHandle(std::make_shared<ProcessHandle>(state));
}

BOOL TerminateProcess(HANDLE process, UINT exitCode)
{
    if (process == kCurrentProcess)
        std::_Exit(static_cast<int>(exitCode));
    const auto handle = FindHandleAs<ProcessHandle>(process);
    if (!handle) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!handle->State().Terminate(exitCode)) {
        SetLastErrorFromErrno(errno);
        return FALSE;
    }
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode)
{
    if (!exitCode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (process == kCurrentProcess) {
        *exitCode = STILL_ACTIVE;
        return TRUE;
    }
    const auto handle = FindHandleAs<ProcessHandle>(process);
    if (!handle) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = handle->State().ExitCode();
    return TRUE;
}

DWORD GetProcessId(HANDLE process)
{
    const pid_t pid = PidOf(process);
    if (pid == 0)
        SetLastError(ERROR_INVALID_HANDLE);
    return static_cast<DWORD>(pid);
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(::getpid());
}

HANDLE GetCurrentProcess()
{
    return kCurrentProcess;
}

BOOL EnumProcesses(DWORD* processIds, DWORD size, DWORD* bytesReturned)
{
    if (!processIds || !bytesReturned) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::vector<pid_t> pids = ListProcesses();
    const size_t count = std::min<size_t>(pids.size(), size / sizeof(DWORD));
    for (size_t i = 0; i < count; ++i)
        processIds[i] = static_cast<DWORD>(pids[i]);
    *bytesReturned = static_cast<DWORD>(count * sizeof(DWORD));
    return TRUE;
}

DWORD GetModuleFileNameExW(HANDLE process, HMODULE, LPWSTR fileName, DWORD size)
{
    const pid_t pid = PidOf(process);
    const std::string program = pid ? ProgramOf(pid) : std::string();
    if (program.empty()) {
        SetLastError(pid ? ERROR_ACCESS_DENIED : ERROR_INVALID_HANDLE);
        return 0;
    }
    return CopyTruncated(Utf8ToWide(program), fileName, size);
}

DWORD GetModuleBaseNameW(HANDLE process, HMODULE, LPWSTR baseName, DWORD size)
{
    const pid_t pid = PidOf(process);
    const std::string program = pid ? ProgramOf(pid) : std::string();
    if (program.empty()) {
        SetLastError(pid ? ERROR_ACCESS_DENIED : ERROR_INVALID_HANDLE);
        return 0;
    }
    return CopyTruncated(Utf8ToWide(BaseNameOf(program)), baseName, size);
}

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD)
{
    if (!(flags & TH32CS_SNAPPROCESS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    auto snapshot = std::make_shared<SnapshotObject>();
    for (const pid_t pid : ListProcesses()) {
        const std::string stat = ReadSmallFile("/proc/" + std::to_string(pid) + "/stat");
        const size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        // Fields after the name: state, parent, ... the thread count is the 18th of them.
        std::vector<std::string> fields;
        for (size_t start = close + 2; start < stat.size();) {
            const size_t end = std::min(stat.find(' ', start), stat.size());
            fields.push_back(stat.substr(start, end - start));
            start = end + 1;
        }
        PROCESSENTRY32W entry;
        entry.th32ProcessID = static_cast<DWORD>(pid);
        entry.th32ParentProcessID =
            fields.size() > 1 ? static_cast<DWORD>(std::strtoul(fields[1].c_str(), nullptr, 10)) : 0;
        entry.cntThreads =
            fields.size() > 17 ? static_cast<DWORD>(std::strtoul(fields[17].c_str(), nullptr, 10)) : 1;
        const std::string program = ProgramOf(pid);
        std::string name = program.empty() ? stat.substr(stat.find('(') + 1, close - stat.find('(') - 1)
                                           : BaseNameOf(program);
        wcsncpy_s(entry.szExeFile, MAX_PATH, Utf8ToWide(name).c_str(), MAX_PATH - 1);
        snapshot->entries.push_back(entry);
    }
    return AddHandle(snapshot);
}

namespace {

BOOL NextProcessEntry(HANDLE snapshot, LPPROCESSENTRY32W entry, bool first)
{
    const auto object = FindHandleAs<SnapshotObject>(snapshot);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!entry || entry->dwSize < sizeof(PROCESSENTRY32W)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (first)
        object->next = 0;
    if (object->next >= object->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *entry = object->entries[object->next++];
    return TRUE;
}

} // namespace

BOOL Process32FirstW(HANDLE snapshot, LPPROCESSENTRY32W entry)
{
    return NextProcessEntry(snapshot, entry, true);
}

BOOL Process32NextW(HANDLE snapshot, LPPROCESSENTRY32W entry)
{
    return NextProcessEntry(snapshot, entry, false);
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD,
                    LPDWORD threadId)
{
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto state = std::make_shared<ThreadState>();
    try {
        ++RunningThreads();
        std::thread([state, start, parameter] {
            {
                std::lock_guard lock(state->mutex);
                state->threadId = GetCurrentThreadId();
                state->started = true;
            }
            state->changed.notify_all();
            const DWORD code = start(parameter);
            {
                std::lock_guard lock(state->mutex);
                state->exitCode = code;
                state->finished = true;
            }
            state->changed.notify_all();
            --RunningThreads();
            // A pump waiting for the UI to settle looks again: this thread posts nothing more.
            mvplatform::user::WakeMessageWaiters();
        }).detach();
    } catch (const std::system_error&) {
        --RunningThreads();
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    {
        std::unique_lock lock(state->mutex);
        state->changed.wait(lock, [&] { return state->started; });
        if (threadId)
            *threadId = state->threadId;
    }
    return AddHandle(std::make_shared<ThreadHandle>(state));
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode)
{
    const auto handle = FindHandleAs<ThreadHandle>(thread);
    if (!handle || !exitCode) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard lock(handle->State().mutex);
    *exitCode = handle->State().exitCode;
    return TRUE;
}

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(::gettid());
}

void GetNativeSystemInfo(LPSYSTEM_INFO info)
{
    if (!info)
        return;
    *info = SYSTEM_INFO();
#if defined(__x86_64__)
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
#elif defined(__aarch64__)
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_ARM64;
#elif defined(__arm__)
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_ARM;
#else
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
#endif
    const long page = ::sysconf(_SC_PAGESIZE);
    const long processors = ::sysconf(_SC_NPROCESSORS_ONLN);
    info->dwPageSize = static_cast<DWORD>(page > 0 ? page : 4096);
    info->dwAllocationGranularity = 65536;
    info->dwNumberOfProcessors = static_cast<DWORD>(processors > 0 ? processors : 1);
    info->dwActiveProcessorMask =
        info->dwNumberOfProcessors >= 64 ? ~DWORD_PTR(0) : (DWORD_PTR(1) << info->dwNumberOfProcessors) - 1;
    info->lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(static_cast<ULONG_PTR>(0x10000));
    info->lpMaximumApplicationAddress = reinterpret_cast<LPVOID>(static_cast<ULONG_PTR>(0x7FFFFFFEFFFFULL));
}

void GetSystemInfo(LPSYSTEM_INFO info)
{
    GetNativeSystemInfo(info);
}

HINSTANCE ShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT)
{
    return reinterpret_cast<HINSTANCE>(
        static_cast<INT_PTR>(ShellOpen(verb, file, parameters, directory, nullptr)));
}

BOOL ShellExecuteExW(LPSHELLEXECUTEINFOW info)
{
    if (!info || info->cbSize != sizeof(SHELLEXECUTEINFOW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    HANDLE process = nullptr;
    const int result = ShellOpen(info->lpVerb, info->lpFile, info->lpParameters, info->lpDirectory,
                                 (info->fMask & SEE_MASK_NOCLOSEPROCESS) ? &process : nullptr);
    info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(result));
    info->hProcess = process;
    return result > 32 ? TRUE : FALSE;
}
