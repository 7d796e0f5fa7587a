// Project operations on a generated project of 30 floors and 100,000 component rows, each beside the
// plain copy (or zip) of the same folder measured in the same run. "ratio" is operation / baseline.

#include "project/Project_Control.h"

#include "BenchHost.h"
#include "Measure.h"

#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/zip/ZipFileManager.h"
#include "win32/Platform.h"
#include "win32/UiDriver.h"
#include "win32/Windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kFloors = 30;
constexpr int kComponents = 100000;

CString Win(const fs::path& path) { return BenchHost::Win(path); }

// The system data, the UI driver and the generated project, made once for the whole run.
class BenchWorld
{
public:
    static BenchWorld& Get()
    {
        static BenchWorld world;
        return world;
    }

    const fs::path& Root() const { return m_host.Root(); }
    fs::path Project() const { return Root() / "bench" / "Generated"; }
    mvplatform::ScriptedUiDriver& Ui() { return m_host.Ui(); }
    fs::path Fresh(const char* stem) { return Root() / (std::string(stem) + std::to_string(++m_counter)); }

    ~BenchWorld()
    {
        CProject_Control::Instance()->CloseCurProject();
        CProject_Control::Release();
    }

private:
    BenchWorld() { Generate(); }

    void Generate()
    {
        CProject_Control* control = CProject_Control::Instance();
        fs::create_directories(Project().parent_path());
        if (control->NewProject(Win(Project())) != PROJECT_DONE)
            std::abort();
        CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
        const int templateFloors = CAccessProject_FloorTable::GetRowCount();
        db->BeginTransaction();
        for (int floor = templateFloors + 1; floor <= kFloors; ++floor) {
            const CString name = FormatString(L"F%d.dwg", floor);
            db->Execute(L"INSERT INTO Floor (lcmc, cs, filename, px) VALUES (?, ?, ?, ?)",
                        {FormatString(L"%d层", floor), floor, name, floor});
            VqMfc::Fun::CopySimFile(VqMfc::Fun::GetSysDataPath() + L"\\SysData\\Tem.dwg",
                                    Win(Project()) + L"\\" + name, 0);
        }
        CUIntArray floors;
        CAccessProject_FloorTable::GetFloorIdAry(floors);
        for (int row = 0; row < kComponents; ++row) {
            const int floorId = static_cast<int>(floors[row % floors.GetSize()]);
            db->Execute(L"INSERT INTO Components (comname, floorid, comtype, bz) VALUES (?, ?, ?, ?)",
                        {FormatString(L"KZ-%d", row), floorId, 100 + row % 12, L"C30"});
        }
        db->CommitTransaction();
        if (!control->SaveProject())
            std::abort();
    }

    BenchHost m_host;
    int m_counter = 0;
};

void PlainCopy(const fs::path& from, const fs::path& to)
{
    fs::copy(from, to, fs::copy_options::recursive);
}

void Flush(const fs::path& path, int flags)
{
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// The least a copy needs before it counts as written: all of it copied first, then every file and folder
// of it flushed once, and the folder that received it.
void DurableCopy(const fs::path& from, const fs::path& to)
{
    PlainCopy(from, to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(to))
        Flush(entry.path(), entry.is_directory() ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    Flush(to, O_RDONLY | O_DIRECTORY);
    Flush(to.parent_path(), O_RDONLY | O_DIRECTORY);
}

void BM_NewProject(benchmark::State& state)
{
    BenchWorld& world = BenchWorld::Get();
    CProject_Control* control = CProject_Control::Instance();
    const fs::path templates = world.Root() / "SysData" / "sysdata";
    Measure(
        state, [&] { return control->NewProject(Win(world.Fresh("New"))) == PROJECT_DONE; },
        [&] { PlainCopy(templates, world.Fresh("NewCopy")); });
}

void BM_OpenProject(benchmark::State& state)
{
    BenchWorld& world = BenchWorld::Get();
    CProject_Control* control = CProject_Control::Instance();
    const CString mainFile = Win(world.Project()) + L"\\Generated" + control->GetProjectExt();
    Measure(
        state, [&] { return control->OpenProject(mainFile) == PROJECT_DONE; },
        [&] { PlainCopy(world.Project(), world.Fresh("OpenCopy")); }, [&] { control->CloseCurProject(); });
}

void EnsureOpen(BenchWorld& world)
{
    CProject_Control* control = CProject_Control::Instance();
    if (control->GetProjectPath().IsEmpty())
        control->OpenProject(Win(world.Project()) + L"\\Generated" + control->GetProjectExt());
}

// Save and save-as write every file durably (save-as also converts the floor drawings), so they are set
// beside both copies.
void BM_SaveProject(benchmark::State& state)
{
    BenchWorld& world = BenchWorld::Get();
    EnsureOpen(world);
    Measure(
        state, [&] { return CProject_Control::Instance()->SaveProject() == 1; },
        [&] { PlainCopy(world.Project(), world.Fresh("SaveCopy")); }, {},
        [&] { DurableCopy(world.Project(), world.Fresh("SaveDurableCopy")); });
}

void BM_SaveProjectAs(benchmark::State& state)
{
    BenchWorld& world = BenchWorld::Get();
    EnsureOpen(world);
    CProject_Control* control = CProject_Control::Instance();
    Measure(
        state,
        [&] {
            world.Ui().ExpectFileDialog(Win(world.Fresh("SaveAs")) + control->GetProjectExt());
            return control->SaveProjectAs() == PROJECT_DONE;
        },
        [&] { PlainCopy(world.Project(), world.Fresh("SaveAsCopy")); }, {},
        [&] { DurableCopy(world.Project(), world.Fresh("DurableCopy")); });
}

void BM_ExportProject(benchmark::State& state)
{
    BenchWorld& world = BenchWorld::Get();
    EnsureOpen(world);
    CProject_Control* control = CProject_Control::Instance();
    Measure(
        state, [&] { return control->ExportProjectMode(Win(world.Fresh("Export")) + L".zip") == 1; },
        [&] {
            CZipFileManager::ZipFolder(Win(world.Fresh("ExportZip")) + L".zip", Win(world.Project()), 1);
        });
}

} // namespace

BENCHMARK(BM_NewProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveProjectAs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExportProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
