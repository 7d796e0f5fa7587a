// Project operations on a generated project of 30 floors and 100,000 component rows, each beside the
// plain copy (or zip) of the same folder measured in the same run, and the archive project of run mode 8
// of the same size, each operation beside a zip and unzip of its folder. "ratio" is operation / baseline.

#include "project/Project_Control.h"
#include "project/VQTProject_Control.h"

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

// Gives the open project kFloors floors, each with its drawing, and kComponents component rows; saved.
void FillOpenProject()
{
    CProject_Control* control = CProject_Control::Instance();
    CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
    const int templateFloors = CAccessProject_FloorTable::GetRowCount();
    db->BeginTransaction();
    for (int floor = templateFloors + 1; floor <= kFloors; ++floor) {
        const CString name = FormatString(L"F%d.dwg", floor);
        db->Execute(L"INSERT INTO Floor (lcmc, cs, filename, px) VALUES (?, ?, ?, ?)",
                    {FormatString(L"%d层", floor), floor, name, floor});
        VqMfc::Fun::CopySimFile(VqMfc::Fun::GetSysDataPath() + L"\\SysData\\Tem.dwg",
                                control->GetProjectPath() + L"\\" + name, 0);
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
        FillOpenProject();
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

// The archive project of run mode 8 with the same 30 floors, made once after the plain benchmarks.
class ArchiveWorld
{
public:
    static ArchiveWorld& Get()
    {
        static ArchiveWorld world;
        return world;
    }

    CVQTProject_Control* Control() const { return static_cast<CVQTProject_Control*>(CProject_Control::Instance()); }
    CString Archive() const { return Win(m_world.Root() / "archives" / "Tower.mvp"); }
    // The archive's content as a plain folder, for the baselines: what the archive holds now (a save adds
    // the database's backup, so the content grows after the first close).
    const CString& Content() const { return m_content; }
    void RefreshContent()
    {
        m_content = Win(m_world.Fresh("Content"));
        if (!CZipFileManager::ExtractZipFile(Archive(), m_content))
            std::abort();
    }
    BenchWorld& World() { return m_world; }

    void EnsureOpen()
    {
        if (Control()->GetProjectPath().IsEmpty() && Control()->OpenProject(Archive()) != PROJECT_DONE)
            std::abort();
    }

    // What an archive costs at the least: the folder zipped into a new file and unzipped from it.
    void ZipAndUnzip(const CString& folder)
    {
        const CString zip = Win(m_world.Fresh("Zip")) + L".zip";
        CZipFileManager::ZipFolder(zip, folder, 1);
        CZipFileManager::ExtractZipFile(zip, Win(m_world.Fresh("Unzip")));
    }

private:
    ArchiveWorld() : m_world(BenchWorld::Get())
    {
        CProject_Control::Instance()->CloseCurProject();
        CProjectVar::SetRunMode(8);
        CProject_Control* variant = MV_NEW(CVQTProject_Control);
        CProject_Control::SetInstance(variant);
        fs::create_directories(m_world.Root() / "archives");
        if (Control()->NewProject(Archive()) != PROJECT_DONE)
            std::abort();
        FillOpenProject();
        if (Control()->CloseCurProject() != 1)
            std::abort();
        RefreshContent();
    }

    BenchWorld& m_world;
    CString m_content;
};

void BM_ArchiveNew(benchmark::State& state)
{
    ArchiveWorld& archive = ArchiveWorld::Get();
    CVQTProject_Control* control = archive.Control();
    Measure(
        state,
        [&] { return control->NewProject(Win(archive.World().Fresh("New")) + L".mvp") == PROJECT_DONE; },
        [&] { archive.ZipAndUnzip(control->GetProjectPath()); }, [&] { control->CloseCurProject(); });
}

void BM_ArchiveOpen(benchmark::State& state)
{
    ArchiveWorld& archive = ArchiveWorld::Get();
    CVQTProject_Control* control = archive.Control();
    Measure(
        state, [&] { return control->OpenProject(archive.Archive()) == PROJECT_DONE; },
        [&] { archive.ZipAndUnzip(archive.Content()); },
        [&] {
            control->CloseCurProject();
            archive.RefreshContent();
        });
}

void BM_ArchiveSave(benchmark::State& state)
{
    ArchiveWorld& archive = ArchiveWorld::Get();
    archive.EnsureOpen();
    archive.RefreshContent();
    Measure(
        state, [&] { return archive.Control()->SaveProject() == 1; },
        [&] { archive.ZipAndUnzip(archive.Content()); });
}

void BM_ArchiveClose(benchmark::State& state)
{
    ArchiveWorld& archive = ArchiveWorld::Get();
    Measure(
        state, [&] { return archive.Control()->CloseCurProject() == 1; },
        [&] { archive.ZipAndUnzip(archive.Content()); },
        [&] {
            archive.EnsureOpen();
            archive.RefreshContent();
        });
}

} // namespace

BENCHMARK(BM_NewProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveProjectAs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExportProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_ArchiveNew)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArchiveOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArchiveSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArchiveClose)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
