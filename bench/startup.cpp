// Start-up costs of the module inside one host process: loading the module image, its start-up (the
// init message), a guarded command run 1,000 times, and its unload. The baseline is a host-side
// command with an empty body run through the same command loop, so the guarded-command figure is
// also given as a ratio to it.

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "host/Host.h"
#include "win32/Module.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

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

double g_baselineSeconds = 0;

void BM_EmptyHostCommandBaseline(benchmark::State& state)
{
    mvarx::SetTranscriptWriter([](const CString&) {});
    acedRegCmds->addCommand(L"MVBENCH", L"MVBENCHEMPTY", L"MVBENCHEMPTY", ACRX_CMD_TRANSPARENT, &EmptyBody);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RunCommands(L"MVBENCHEMPTY");
        total += Seconds(start);
    }
    acedRegCmds->removeGroup(L"MVBENCH");
    mvarx::SetTranscriptWriter(nullptr);
    g_baselineSeconds = total / static_cast<double>(state.iterations());
    state.counters["per_command_us"] = g_baselineSeconds * 1e6 / kCommandRuns;
}

// A guarded module command with no visible effect (TESTGJQd), 1,000 times per iteration.
void BM_GuardedCommand1000(benchmark::State& state)
{
    Session session;
    CString error;
    if (!session.host.LoadModule(error)) {
        state.SkipWithError(error.ToUtf8().c_str());
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RunCommands(L"TESTGJQd");
        total += Seconds(start);
    }
    session.host.UnloadModule(error);
    const double perRun = total / static_cast<double>(state.iterations());
    state.counters["per_command_us"] = perRun * 1e6 / kCommandRuns;
    if (g_baselineSeconds > 0)
        state.counters["ratio_to_baseline"] = perRun / g_baselineSeconds;
}

BENCHMARK(BM_ModuleImageLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupAndUnload)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EmptyHostCommandBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardedCommand1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
