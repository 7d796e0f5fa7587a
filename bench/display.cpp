// The display tree on a floor drawing of 100,000 entities spread over the project's component layers,
// beside its physical baseline measured in the same run: the tree sets every component type "all
// hidden" and then "all shown" (each type item cleared and applied, then checked and applied), against
// freezing and thawing the same layers directly in the host's drawing. "ratio" is tree / baseline.

#include "dialogs/Dialog_ShowGJ.h"
#include "panels/Dialog_Drawer_Property.h"
#include "panels/Morvane_Control.h"
#include "project/Project_Control.h"
#include "resources/MorvaneResources.h"

#include "BenchHost.h"
#include "Measure.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "maker/Maker.h"
#include "maker/cad/ShowControl.h"
#include "maker/data/Data.h"
#include "maker/project/ProjectLayerInfoOpr.h"
#include "win32/Windows.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kEntities = 100000;

class DisplayWorld
{
public:
    static DisplayWorld& Get()
    {
        static DisplayWorld world;
        return world;
    }
    ~DisplayWorld()
    {
        m_tree.DestroyWindow();
        m_parent.DestroyWindow();
        if (CMorvane_Control* bar = GetDrawerDockBar()) {
            bar->DestroyWindow();
            DestroyDrawerDockBar();
        }
        ReleaseFloorStatusPane();
        CProject_Control::Instance()->CloseCurProject();
        CProject_Control::Release();
        CConnectManager::Instance()->DisConnectAll();
    }

    CDialog_ShowGJ& Tree() { return m_tree; }
    const VqArray<UINT>& Types() const { return m_types; }
    const CStringArray& Layers() const { return m_layers; }

private:
    DisplayWorld()
    {
        mvarx::SetTranscriptWriter([](const CString&) {});
        RegisterMorvaneResources();
        if (!CConnectManager::Instance()->ConnectDataBase(2, VqMfc::Fun::GetSysDataPath() +
                                                                 L"\\sysdata\\SysData.vqdb") ||
            CProject_Control::Instance()->NewProject(BenchHost::Win(m_host.Root() / "bench" / "Display")) !=
                PROJECT_DONE)
            std::abort();
        CUIntArray types;
        CProjectLayerInfoOpr::GetLayerComTypes(types);
        for (int i = 0; i < types.GetSize(); ++i) {
            m_types.append(types[i]);
            CStringArray layers;
            CProjectLayerInfoOpr::GetComTypeLayers(static_cast<int>(types[i]), layers);
            m_layers.Append(layers);
        }
        if (m_layers.GetSize() == 0)
            std::abort();
        // The drawer opens the first floor's drawing, as after a project is opened.
        CreateDrawerDockBar();
        if (GetDrawerDockBar()->GetDrawerDialog().ReFreshFloorInfo() != 1)
            std::abort();
        mvarx::RunQueuedInput();
        Fill();
        if (!m_parent.CreateEx(0, nullptr, L"bench", WS_POPUP, 0, 0, 240, 600, nullptr, nullptr) ||
            !m_tree.Create(&m_parent))
            std::abort();
        m_tree.ReloadAllCADLayer();
    }

    // Lines on the component layers in turn, every tenth a circle.
    void Fill()
    {
        AcDbDatabase* db = acDocManager->curDocument() ? acDocManager->curDocument()->database() : nullptr;
        AcDbBlockTableRecord* space = nullptr;
        if (!db || acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk)
            std::abort();
        for (int i = 0; i < kEntities; ++i) {
            AcDbEntity* entity = i % 10 == 0
                                     ? static_cast<AcDbEntity*>(new AcDbCircle(AcGePoint3d(i, 0, 0), AcGeVector3d::kZAxis, 5))
                                     : new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 100, 0));
            if (entity->setLayer(m_layers[i % m_layers.GetSize()]) != Acad::eOk ||
                space->appendAcDbEntity(entity) != Acad::eOk)
                std::abort();
            entity->close();
        }
        space->close();
    }

    BenchHost m_host;
    CWnd m_parent;
    CDialog_ShowGJ m_tree;
    VqArray<UINT> m_types;
    CStringArray m_layers;
};

bool AllShown(const VqArray<UINT>& types, bool shown)
{
    for (int i = 0; i < types.length(); ++i)
        if (CShowControl::IsComTypeShown(static_cast<int>(types[i])) != shown)
            return false;
    return true;
}

// Freezes or thaws the layers, each opened through the layer table as the host's own layer dialog does.
void FreezeDirectly(const CStringArray& layers, bool frozen)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    for (int i = 0; i < layers.GetSize(); ++i) {
        AcDbLayerTable* table = nullptr;
        if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
            std::abort();
        AcDbLayerTableRecord* layer = nullptr;
        const bool found = table->getAt(layers[i], layer, AcDb::kForWrite) == Acad::eOk;
        table->close();
        if (!found)
            std::abort();
        layer->setIsFrozen(frozen);
        layer->close();
    }
}

void BM_AllTypesHiddenThenShown(benchmark::State& state)
{
    DisplayWorld& world = DisplayWorld::Get();
    CDialog_ShowGJ& tree = world.Tree();
    // Both sides hide and show what they should; the timed runs only do it.
    tree.ShowGJComTypeArray(world.Types(), 0);
    const bool treeHides = AllShown(world.Types(), false);
    tree.ShowGJComTypeArray(world.Types(), 1);
    FreezeDirectly(world.Layers(), true);
    const bool directHides = AllShown(world.Types(), false);
    FreezeDirectly(world.Layers(), false);
    if (!treeHides || !directHides || !AllShown(world.Types(), true)) {
        state.SkipWithError("the types were not hidden and shown again");
        return;
    }
    Measure(state,
            [&] { return tree.ShowGJComTypeArray(world.Types(), 0) == 1 && tree.ShowGJComTypeArray(world.Types(), 1) == 1; },
            [&] {
                FreezeDirectly(world.Layers(), true);
                FreezeDirectly(world.Layers(), false);
            });
}

BENCHMARK(BM_AllTypesHiddenThenShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
