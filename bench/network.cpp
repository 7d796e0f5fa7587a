// The module's links to the outside, each beside a baseline measured in the same run:
// - 1,000 GETs of a small document from the local service through each HTTP client (the WinINet one and
//   the socket one), beside one curl process fetching the same 1,000 URLs;
// - a WM_COPYDATA request to a companion process and the companion's WM_COPYDATA reply, beside a bare
//   round trip of the same bytes over a Unix socket pair between two processes.
// The companion is this program started again with "--companion <window>".

#include "net/GenericHTTPClient.h"
#include "net/HttpSocket.h"
#include "win32/Windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kGets = 1000;
constexpr int kRoundTrips = 2000;
const char kDocument[] = "/doc/UpdateTip.ini";
const std::string kRequest = "12210#benchmark request";

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs a program to its end with its output thrown away; false when it fails.
bool RunQuietly(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The local service on a loopback port, serving a folder with one small document; ended through the
// process handle kept from its start.
class Service
{
public:
    Service()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mvbench-net.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        m_root = pattern;
        std::filesystem::create_directories(m_root / "doc");
        std::ofstream(m_root / "doc" / "UpdateTip.ini") << "[UpdateTip]\nversion=1.0.0.1\nurl=http://127.0.0.1/\n";
        const std::filesystem::path portFile = m_root / "port";
        CString command = CString::FromUtf8("\"" MV_BIN_DIR "/mvservice\" --root \"" + m_root.string() +
                                            "\" --port-file \"" + portFile.string() + "\"");
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &started))
            return;
        CloseHandle(started.hThread);
        m_process = started.hProcess;
        while (WaitForSingleObject(m_process, 10) == WAIT_TIMEOUT) {
            std::ifstream in(portFile);
            if (in >> m_port && m_port > 0)
                return;
        }
        m_port = 0;
    }

    ~Service()
    {
        if (m_process) {
            TerminateProcess(m_process, 0);
            WaitForSingleObject(m_process, INFINITE);
            CloseHandle(m_process);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    int Port() const { return m_port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + kDocument; }

private:
    std::filesystem::path m_root;
    HANDLE m_process = nullptr;
    int m_port = 0;
};

bool GetThroughWinInet(const std::string& url)
{
    GenericHTTPClient client;
    return client.Request(CString::FromUtf8(url), 1, L"mvbench") && client.GetStatusCode() == 200 &&
           client.GetResponseBodyLength() > 0;
}

bool GetThroughSocket(int port)
{
    CHttpSocket http;
    long length = 0;
    if (!http.FormatRequestHeader("127.0.0.1", kDocument, length) || !http.Socket() ||
        !http.Connect("127.0.0.1", port) || !http.SendRequest() || http.GetServerState() != 200)
        return false;
    wchar_t field[32];
    if (http.GetField(L"Content-Length", field, 31) <= 0)
        return false;
    const long expected = std::wcstol(field, nullptr, 10);
    long body = 0;
    char chunk[4096];
    for (long got; body < expected && (got = http.Receive(chunk, sizeof(chunk))) > 0;)
        body += got;
    http.CloseSocket();
    return body == expected;
}

void BM_Get1000(benchmark::State& state)
{
    Service service;
    if (service.Port() == 0) {
        state.SkipWithError("the local service did not start");
        return;
    }
    const std::string url = service.Url();
    std::vector<std::string> curl = {"curl", "--silent", "--fail"};
    for (int i = 0; i < kGets; ++i)
        curl.push_back(url);
    double wininet = 0;
    double socket = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!RunQuietly(curl)) {
            state.SkipWithError("curl failed");
            return;
        }
        baseline += Seconds(start);
        const auto timed = [&state](const auto& get, double& total) {
            const auto since = std::chrono::steady_clock::now();
            for (int i = 0; i < kGets; ++i)
                if (!get()) {
                    state.SkipWithError("a GET failed");
                    return false;
                }
            total += Seconds(since);
            return true;
        };
        if (!timed([&url] { return GetThroughWinInet(url); }, wininet) ||
            !timed([&service] { return GetThroughSocket(service.Port()); }, socket))
            return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["curl_ms"] = baseline * 1000 / n;
    state.counters["wininet_ms"] = wininet * 1000 / n;
    state.counters["socket_ms"] = socket * 1000 / n;
    state.counters["ratio_wininet"] = baseline > 0 ? wininet / baseline : 0;
    state.counters["ratio_socket"] = baseline > 0 ? socket / baseline : 0;
}

// The window each side talks through; the replies a side has received.
int g_replies = 0;
HWND g_companion = nullptr;

LRESULT CALLBACK ModuleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        const std::string text(static_cast<const char*>(copy->lpData), copy->cbData);
        if (text.rfind("hello#", 0) == 0)
            g_companion = reinterpret_cast<HWND>(std::strtoull(text.c_str() + 6, nullptr, 10));
        else
            ++g_replies;
        return 1;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

HWND MakeWindow(const wchar_t* className, WNDPROC proc)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.lpszClassName = className;
    RegisterClassEx(&wc);
    return CreateWindowEx(0, className, className, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                          nullptr);
}

bool SendCopy(HWND to, HWND from, const std::string& text)
{
    COPYDATASTRUCT copy{};
    copy.cbData = static_cast<DWORD>(text.size());
    copy.lpData = const_cast<char*>(text.data());
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(to, WM_COPYDATA, reinterpret_cast<WPARAM>(from), reinterpret_cast<LPARAM>(&copy),
                               SMTO_ABORTIFHUNG, 10000, &result) &&
           result == 1;
}

LRESULT CALLBACK CompanionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        std::string reply(static_cast<const char*>(copy->lpData), copy->cbData);
        reply[0] = '8';
        return SendCopy(reinterpret_cast<HWND>(wParam), window, reply) ? 1 : 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int RunCompanion(const char* moduleWindow)
{
    const HWND module = reinterpret_cast<HWND>(std::strtoull(moduleWindow, nullptr, 10));
    const HWND own = MakeWindow(L"MvBenchCompanion", CompanionProc);
    if (!SendCopy(module, own, "hello#" + std::to_string(reinterpret_cast<std::uintptr_t>(own))))
        return 1;
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    return 0;
}

// The bare round trip: the same bytes written to an echoing process and read back.
double UnixSocketRoundTrips(int count)
{
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        ::close(pair[0]);
        char buffer[256];
        for (ssize_t n; (n = ::read(pair[1], buffer, sizeof(buffer))) > 0;)
            if (::write(pair[1], buffer, static_cast<size_t>(n)) != n)
                break;
        _exit(0);
    }
    ::close(pair[1]);
    char buffer[256];
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        if (::write(pair[0], kRequest.data(), kRequest.size()) != static_cast<ssize_t>(kRequest.size()))
            break;
        size_t got = 0;
        for (ssize_t n; got < kRequest.size() && (n = ::read(pair[0], buffer + got, sizeof(buffer) - got)) > 0;)
            got += static_cast<size_t>(n);
    }
    const double elapsed = Seconds(start);
    ::close(pair[0]);
    waitpid(child, nullptr, 0);
    return elapsed;
}

void BM_CopyDataRoundTrip(benchmark::State& state)
{
    const HWND module = MakeWindow(L"MvBenchModule", ModuleProc);
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0) {
        state.SkipWithError("no path of this program");
        return;
    }
    self[length] = '\0';
    CString command = FormatString(L"\"%ls\" --companion %llu", CString::FromUtf8(self).GetString(),
                                   static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(module)));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        state.SkipWithError("the companion did not start");
        return;
    }
    CloseHandle(started.hThread);
    // The greeting comes as a sent message, served while this side looks for messages.
    for (int round = 0; round < 1000 && !g_companion; ++round) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    double copyData = 0;
    double bare = 0;
    bool failed = !g_companion;
    for (auto _ : state) {
        if (failed)
            break;
        g_replies = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRoundTrips; ++i)
            if (!SendCopy(g_companion, module, kRequest)) {
                failed = true;
                break;
            }
        copyData += Seconds(start);
        failed = failed || g_replies != kRoundTrips;
        bare += UnixSocketRoundTrips(kRoundTrips);
    }
    if (g_companion)
        PostMessage(g_companion, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.hProcess, 5000) == WAIT_TIMEOUT)
        TerminateProcess(started.hProcess, 1);
    CloseHandle(started.hProcess);
    DestroyWindow(module);
    if (failed) {
        state.SkipWithError("a request or its reply did not arrive");
        return;
    }
    const double perTrip = 1e6 / (static_cast<double>(state.iterations()) * kRoundTrips);
    state.counters["copydata_us"] = copyData * perTrip;
    state.counters["unix_socket_us"] = bare * perTrip;
    state.counters["ratio"] = bare > 0 ? copyData / bare : 0;
}

BENCHMARK(BM_Get1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyDataRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--companion")
        return RunCompanion(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
