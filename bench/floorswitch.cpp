// The drawer's floor switch on a generated project of 30 floors whose drawings hold 10,000 entities
// each, beside its physical baseline measured in the same run: reading the chosen floor's drawing by
// itself when no drawing changed, and saving the changed drawing plus reading the chosen one when the
// current floor's drawing was changed before the switch. "ratio" is switch / baseline.

#include "panels/Dialog_Drawer_Property.h"
#include "panels/Morvane_Control.h"
#include "project/Project_Control.h"
#include "resources/MorvaneResources.h"

#include "BenchHost.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbObject.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "win32/Platform.h"
#include "win32/UiDriver.h"
#include "win32/Windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Also the modulus of the floor index in BM_FloorSwitch, so the Floor table has to hold at least
// this many rows.
constexpr int kFloors = 30;
constexpr int kEntities = 10000;

CString Win(const fs::path& path) { return BenchHost::Win(path); }

// Built once and shared by both captures below, so the second run starts on the floor and with the
// drawings the first one left. FloorAt turns an index into a floor id, and DrawingOf turns that id
// into the path of its drawing.
class BenchWorld
{
public:
    static BenchWorld& Get()
    {
        static BenchWorld world;
        return world;
    }

    CDialog_Drawer_Property& Drawer() { return GetDrawerDockBar()->GetDrawerDialog(); }
    CString DrawingOf(int floorId) const { return CFloorDwg_Control::GetDWGFilePath_FloorID(floorId); }
    int FloorAt(int index) const { return static_cast<int>(m_floors[index]); }

    // The body runs before the members are destroyed, so the dock bar and the project are closed
    // while the host's frame and folder still exist; m_host then closes the documents and removes
    // the folder.
    ~BenchWorld()
    {
        if (CMorvane_Control* bar = GetDrawerDockBar()) {
            bar->DestroyWindow();
            DestroyDrawerDockBar();
        }
        ReleaseFloorStatusPane();
        CProject_Control::Instance()->CloseCurProject();
        CProject_Control::Release();
    }

private:
    BenchWorld()
    {
        mvarx::SetTranscriptWriter([](const CString&) {});
        RegisterMorvaneResources();
        // The floors and their drawings have to be in place before the drawer reads them in
        // ReFreshFloorInfo.
        Generate();
        CreateDrawerDockBar();
        if (Drawer().ReFreshFloorInfo() != 1)
            std::abort();
        mvarx::RunQueuedInput();
    }

    void Generate()
    {
        const fs::path project = m_host.Root() / "bench" / "Floors";
        fs::create_directories(project.parent_path());
        if (CProject_Control::Instance()->NewProject(Win(project)) != PROJECT_DONE)
            std::abort();
        CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
        db->BeginTransaction();
        // Counting starts after the floors the new project already has: with 3 rows present,
        // floors 4 to 30 are inserted. The row count is read once, before the first insert.
        for (int floor = CAccessProject_FloorTable::GetRowCount() + 1; floor <= kFloors; ++floor) {
            db->Execute(L"INSERT INTO Floor (lcmc, cs, filename, px) VALUES (?, ?, ?, ?)",
                        {FormatString(L"%d层", floor), floor, FormatString(L"F%d.dwg", floor), floor});
        }
        db->CommitTransaction();

        const CString filled = Win(m_host.Root() / "filled.dwg");
        // The 10,000 lines are written once and the file is copied over each floor's drawing, so
        // the floors start out equal and cost the same to read.
        WriteFilledDrawing(filled);
        CAccessProject_FloorTable::GetFloorIdAry(m_floors);
        for (int i = 0; i < m_floors.GetSize(); ++i) {
            if (!VqMfc::Fun::CopySimFile(filled, DrawingOf(FloorAt(i)), 0))
                std::abort();
        }
    }

    static void WriteFilledDrawing(const CString& path)
    {
        // The first argument builds a default drawing, which supplies the model space opened
        // below; the second leaves the database without a document.
        AcDbDatabase drawing(true, true);
        AcDbBlockTable* blocks = nullptr;
        AcDbBlockTableRecord* space = nullptr;
        if (drawing.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk ||
            blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite) != Acad::eOk)
            std::abort();
        blocks->close();
        for (int i = 0; i < kEntities; ++i) {
            auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1000, 0));
            if (space->appendAcDbEntity(line) != Acad::eOk)
                std::abort();
            line->close();
        }
        // The model space was open for write and is closed before the database is saved.
        space->close();
        if (drawing.saveAs(path) != Acad::eOk)
            std::abort();
    }

    // Declared first so that it is constructed before the constructor body needs the frame and
    // folder, and destroyed last.
    BenchHost m_host;
    CUIntArray m_floors;
};

// Adds a line to the model space of the current document, as an edit of the floor drawn on would.
bool ChangeCurrentDrawing()
{
    AcApDocument* document = acDocManager->curDocument();
    AcDbDatabase* drawing = document ? document->database() : nullptr;
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    if (!drawing || drawing->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return false;
    // The result is kept so that the table is closed on both outcomes.
    const bool opened = blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite) == Acad::eOk;
    blocks->close();
    if (!opened)
        return false;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 500, 0));
    // A successful append hands the line to the database, and it is then only closed; after a
    // failed one it still belongs to this function and is deleted.
    const bool appended = space->appendAcDbEntity(line) == Acad::eOk;
    if (appended)
        line->close();
    else
        delete line;
    space->close();
    return appended;
}

bool ReadDrawing(AcDbDatabase& drawing, const CString& path)
{
    return drawing.readDwgFile(path) == Acad::eOk;
}

void BM_FloorSwitch(benchmark::State& state, bool changeBeforeSwitch)
{
    using Clock = std::chrono::steady_clock;
    BenchWorld& world = BenchWorld::Get();
    double switchSeconds = 0;
    double baselineSeconds = 0;
    int next = 1;
    for (auto _ : state) {
        const int floorId = world.FloorAt(next);
        // 7 and 30 share no factor, so the index passes through all 30 floors before one repeats:
        // 1, 8, 15, 22, 29, 6, 13, 20, 27, 4 in ten iterations.
        next = (next + 7) % kFloors;
        // Taken before the switch, which can make another document current.
        const CString left = acDocManager->curDocument() ? acDocManager->curDocument()->fileName() : L"";
        if (changeBeforeSwitch && !ChangeCurrentDrawing()) {
            state.SkipWithError("the current drawing could not be changed");
            return;
        }
        const auto start = Clock::now();
        if (world.Drawer().SelchangeFloorComboBox_Logic(floorId) != 1) {
            state.SkipWithError("floor switch failed");
            return;
        }
        const auto switched = Clock::now();
        // The baseline's own copy of the changed drawing is read before its clock starts.
        AcDbDatabase changed(false, true);
        // This has to follow the switch: ChangeCurrentDrawing edits only the open document, so the
        // file on disk gains the new line only through the switch's save.
        if (changeBeforeSwitch && !ReadDrawing(changed, left)) {
            state.SkipWithError("the changed drawing could not be read");
            return;
        }
        const auto baselineStart = Clock::now();
        // Skipped in the unmodified case, which leaves the read alone as the baseline.
        if (changeBeforeSwitch && changed.saveAs(left, false) != Acad::eOk) {
            state.SkipWithError("the changed drawing could not be saved");
            return;
        }
        {
            // The inner scope destroys this database before the clock stops, so its teardown
            // counts in the baseline; that of "changed" falls outside both timings.
            AcDbDatabase alone(false, true);
            if (!ReadDrawing(alone, world.DrawingOf(floorId))) {
                state.SkipWithError("drawing could not be read");
                return;
            }
        }
        const auto baselineEnd = Clock::now();
        // Input queued by the switch is run here, outside both timings and before the next
        // iteration.
        mvarx::RunQueuedInput();
        switchSeconds += std::chrono::duration<double>(switched - start).count();
        baselineSeconds += std::chrono::duration<double>(baselineEnd - baselineStart).count();
        state.SetIterationTime(std::chrono::duration<double>(switched - start).count());
    }
    // A ratio of totals, not a mean of ratios: switches of 30 and 50 ms against reads of 20 and 20
    // ms give 80 / 40 = 2.
    state.counters["ratio"] = baselineSeconds > 0 ? switchSeconds / baselineSeconds : 0;
    // The counter divides the total by the iterations: 0.4 s over 10 iterations is reported as 40.
    state.counters["baseline_ms"] =
        benchmark::Counter(baselineSeconds * 1000, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(BM_FloorSwitch, Unmodified, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_FloorSwitch, OneModified, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK_MAIN();
