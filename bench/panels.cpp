// The property bar on a project whose first floor holds 10,000 frame columns, beside its physical baseline
// measured in the same run: filling the component list (and the first component's attribute grid and
// section drawing) and the prefix filter over the list, each against reading those rows from SQLite
// alone; "ratio" is panel / baseline. The list's painting is measured with the 10,000 rows against the
// same list holding 100: "ratio" near 1 says the cost does not grow with the rows.

#include "panels/ComponentBar_Control.h"
#include "panels/Dialog_Cominfo_Property.h"
#include "project/Project_Control.h"
#include "resources/MorvaneResources.h"

#include "BenchHost.h"

#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "win32/Windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kFloor = 3;
constexpr int kSmallFloor = 4;
constexpr int kComType = 101;
constexpr int kComponents = 10000;
constexpr int kSmallList = 100;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

class PanelWorld
{
public:
    static PanelWorld& Get()
    {
        static PanelWorld world;
        return world;
    }

    CDialog_Component_Property& List() { return GetComponentBar()->GetComInfoDialog().GetComponentList(); }

    ~PanelWorld()
    {
        if (CComponentBar_Control* bar = GetComponentBar()) {
            bar->DestroyWindow();
            DestroyComponentBar();
        }
        CProject_Control::Instance()->CloseCurProject();
        CProject_Control::Release();
        CConnectManager::Instance()->DisConnectAll();
    }

private:
    PanelWorld()
    {
        mvarx::SetTranscriptWriter([](const CString&) {});
        RegisterMorvaneResources();
        if (CProject_Control::Instance()->NewProject(BenchHost::Win(m_host.Root() / "bench" / "Columns")) != PROJECT_DONE)
            std::abort();
        CConnectManager::Instance()->ConnectDataBase(2, BenchHost::Win(m_host.Root() / "SysData/sysdata/SysData.vqdb"));
        CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
        db->BeginTransaction();
        for (int floor : {kFloor, kSmallFloor}) {
            db->Execute(L"DELETE FROM Components WHERE floorid = ? AND comtype = ?", {floor, kComType});
            const int count = floor == kFloor ? kComponents : kSmallList;
            for (int i = 1; i <= count; ++i)
                db->Execute(L"INSERT INTO Components (comname, floorid, comtype, volume, showid, bz) VALUES (?, ?, ?, 1, ?, ?)",
                            {FormatString(L"KZ%d", i), floor, kComType, i, CString(L"500*500")});
        }
        db->CommitTransaction();
        CSLComponentManager::Instance()->SetCurFloorID(kFloor);
        if (CreateComponentBar() != 1)
            std::abort();
        GetComponentBar()->GetComInfoDialog().MoveWindow(0, 0, 176, 900);
        // Hidden windows are not painted, so the bar and its frame are shown as in the host.
        for (HWND window = GetComponentBar()->GetComInfoDialog().GetSafeHwnd(); window; window = ::GetParent(window))
            ::ShowWindow(window, SW_SHOW);
    }

    BenchHost m_host;
};

bool ReadRowsAlone()
{
    std::unique_ptr<NDataModelDataSet> rows(CAccessProject_ComponentsTable::GetDataSet(kFloor, kComType));
    return rows && rows->GetRowCount() == kComponents;
}

void BM_FillList(benchmark::State& state)
{
    PanelWorld& world = PanelWorld::Get();
    double panel = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        world.List().SelComType(kComType, -1);
        const auto filled = Clock::now();
        if (world.List().GetGrid().GetRowCount() != kComponents || !ReadRowsAlone()) {
            state.SkipWithError("the list does not hold the floor's columns");
            return;
        }
        const auto read = Clock::now();
        panel += Seconds(start, filled);
        baseline += Seconds(filled, read);
        state.SetIterationTime(Seconds(start, filled));
    }
    state.counters["ratio"] = baseline > 0 ? panel / baseline : 0;
    state.counters["baseline_ms"] = benchmark::Counter(baseline * 1000, benchmark::Counter::kAvgIterations);
}

void BM_PrefixFilter(benchmark::State& state)
{
    PanelWorld& world = PanelWorld::Get();
    world.List().SelComType(kComType, -1);
    double panel = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The last name is the one found last, after every other row was compared.
        world.List().GetFilterEdit().SetWindowText(L"kz10000");
        const auto filtered = Clock::now();
        if (world.List().GetGrid().GetFocusRow() != kComponents - 1 || !ReadRowsAlone()) {
            state.SkipWithError("the filter did not find the last column");
            return;
        }
        const auto read = Clock::now();
        world.List().GetFilterEdit().SetWindowText(L"");
        panel += Seconds(start, filtered);
        baseline += Seconds(filtered, read);
        state.SetIterationTime(Seconds(start, filtered));
    }
    state.counters["ratio"] = baseline > 0 ? panel / baseline : 0;
    state.counters["baseline_ms"] = benchmark::Counter(baseline * 1000, benchmark::Counter::kAvgIterations);
}

double PaintSeconds(CGridCtrl& grid)
{
    grid.Invalidate();
    const auto start = Clock::now();
    grid.UpdateWindow();
    return Seconds(start, Clock::now());
}

void BM_PaintList(benchmark::State& state)
{
    PanelWorld& world = PanelWorld::Get();
    world.List().SelComType(kComType, -1);
    CGridCtrl& grid = world.List().GetGrid();
    double large = 0;
    double small = 0;
    for (auto _ : state) {
        CSLComponentManager::Instance()->SetCurFloorID(kFloor);
        world.List().RefreshComList();
        const double withAll = PaintSeconds(grid);
        const int painted = grid.GetPaintedRowCount();
        CSLComponentManager::Instance()->SetCurFloorID(kSmallFloor);
        world.List().RefreshComList();
        const double withFew = PaintSeconds(grid);
        if (painted == 0 || painted != grid.GetPaintedRowCount()) {
            state.SkipWithError("the two lists painted a different number of rows");
            return;
        }
        large += withAll;
        small += withFew;
        state.SetIterationTime(withAll);
    }
    state.counters["ratio"] = small > 0 ? large / small : 0;
    state.counters["rows_painted"] = grid.GetPaintedRowCount();
}

BENCHMARK(BM_FillList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PrefixFilter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PaintList)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
