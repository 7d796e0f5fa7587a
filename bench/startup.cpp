// Start-up costs of the module inside one host process: loading the module image, its start-up (the
// init message), a guarded command run 1,000 times, and its unload. The guarded command is measured
// against a host-side command with an empty body run through the same command loop, alone and with the
// guarded command's log lines appended by plain writes; both ratios are given.

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "host/Host.h"
#include "maker/context/SensorsAnalyticsOpr.h"
#include "maker/log/ErrLog.h"
#include "win32/Files.h"
#include "win32/Module.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kCommandRuns = 1000;

void EmptyBody() {}

mvhost::Options BenchOptions()
{
    static const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("mvbench-startup-" + std::to_string(getpid()));
    mvhost::Options options;
    CString error;
    mvhost::ParseOptions({}, options, error);
    options.home = CString::FromUtf8(home.string());
    return options;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Session
{
    Session()
    {
        mvarx::SetTranscriptWriter([](const CString&) {});
        CString error;
        if (!host.Start(BenchOptions(), error)) {
            std::fprintf(stderr, "%s\n", error.ToUtf8().c_str());
            std::exit(1);
        }
    }
    ~Session()
    {
        host.Stop();
        mvarx::SetTranscriptWriter(nullptr);
    }
    mvhost::Host host;
};

void RunCommands(const wchar_t* name)
{
    for (int i = 0; i < kCommandRuns; ++i)
        mvarx::RunCommand(name);
}

// The module image alone: mapped, its entry point found, unmapped.
void BM_ModuleImageLoad(benchmark::State& state)
{
    const mvhost::Options options = BenchOptions();
    for (auto _ : state) {
        HMODULE module = LoadLibraryW(options.module);
        if (module == nullptr) {
            state.SkipWithError("the module cannot be loaded");
            break;
        }
        benchmark::DoNotOptimize(GetProcAddress(module, "acrxEntryPoint"));
        FreeLibrary(module);
    }
}

// Load with start-up (the init message), then unload; each half timed on its own.
void BM_StartupAndUnload(benchmark::State& state)
{
    Session session;
    double startup = 0;
    double unload = 0;
    for (auto _ : state) {
        CString error;
        auto start = std::chrono::steady_clock::now();
        if (!session.host.LoadModule(error)) {
            state.SkipWithError(error.ToUtf8().c_str());
            break;
        }
        startup += Seconds(start);
        start = std::chrono::steady_clock::now();
        session.host.UnloadModule(error);
        unload += Seconds(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["startup_ms"] = n > 0 ? startup * 1000 / n : 0;
    state.counters["unload_ms"] = n > 0 ? unload * 1000 / n : 0;
}

// The lines one command appends to the files of the log folder, by file, learnt by running it once.
using AppendedLines = std::vector<std::pair<std::filesystem::path, std::vector<std::string>>>;

std::map<std::filesystem::path, std::uintmax_t> LogFileSizes(const std::filesystem::path& folder)
{
    std::map<std::filesystem::path, std::uintmax_t> sizes;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.is_regular_file())
            sizes[entry.path()] = entry.file_size();
    return sizes;
}

AppendedLines LinesAppendedBy(const wchar_t* command, const std::filesystem::path& folder)
{
    const auto before = LogFileSizes(folder);
    mvarx::RunCommand(command);
    CSensorsAnalyticsOpr::Instance()->Flush();
    AppendedLines appended;
    for (const auto& [file, size] : LogFileSizes(folder)) {
        const auto old = before.find(file);
        const std::uintmax_t from = old == before.end() ? 0 : old->second;
        std::ifstream in(file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line + "\n");
        if (!lines.empty())
            appended.emplace_back(folder / ("baseline-" + file.filename().string()), std::move(lines));
    }
    return appended;
}

// Each line as a log writes it with nothing in the way: open for appending, write, close.
void AppendPlainly(const AppendedLines& appended)
{
    for (const auto& [file, lines] : appended)
        for (const std::string& line : lines) {
            const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
            if (fd < 0)
                continue;
            benchmark::DoNotOptimize(::write(fd, line.data(), line.size()));
            ::close(fd);
        }
}

// A guarded module command with no visible effect (TESTGJQd), 1,000 times per iteration, against two
// baselines measured in the same iteration: a host command with an empty body through the same command
// loop, and that command plus the log lines the guarded one writes, appended by plain writes.
void BM_GuardedCommand1000(benchmark::State& state)
{
    Session session;
    CString error;
    if (!session.host.LoadModule(error)) {
        state.SkipWithError(error.ToUtf8().c_str());
        return;
    }
    acedRegCmds->addCommand(L"MVBENCH", L"MVBENCHEMPTY", L"MVBENCHEMPTY", ACRX_CMD_TRANSPARENT, &EmptyBody);
    const std::filesystem::path logFolder =
        mvplatform::ToPosixPath(VqCls::oth::CErrLog::Instance()->GetErrorLogDir());
    const AppendedLines appended = LinesAppendedBy(L"TESTGJQd", logFolder);
    double bare = 0;
    double bareWithLog = 0;
    double guarded = 0;
    for (auto _ : state) {
        // The baselines run without the module, whose reactors hear every command.
        session.host.UnloadModule(error);
        auto start = std::chrono::steady_clock::now();
        RunCommands(L"MVBENCHEMPTY");
        bare += Seconds(start);
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCommandRuns; ++i) {
            mvarx::RunCommand(L"MVBENCHEMPTY");
            AppendPlainly(appended);
        }
        bareWithLog += Seconds(start);
        if (!session.host.LoadModule(error)) {
            state.SkipWithError(error.ToUtf8().c_str());
            break;
        }
        start = std::chrono::steady_clock::now();
        RunCommands(L"TESTGJQd");
        guarded += Seconds(start);
    }
    acedRegCmds->removeGroup(L"MVBENCH");
    session.host.UnloadModule(error);
    const double perCommand = 1e6 / (static_cast<double>(state.iterations()) * kCommandRuns);
    int lines = 0;
    for (const auto& file : appended)
        lines += static_cast<int>(file.second.size());
    state.counters["log_lines"] = lines;
    state.counters["bare_us"] = bare * perCommand;
    state.counters["bare_log_us"] = bareWithLog * perCommand;
    state.counters["guarded_us"] = guarded * perCommand;
    state.counters["ratio_to_bare"] = bare > 0 ? guarded / bare : 0;
    state.counters["ratio_to_bare_log"] = bareWithLog > 0 ? guarded / bareWithLog : 0;
}

BENCHMARK(BM_ModuleImageLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupAndUnload)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GuardedCommand1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
