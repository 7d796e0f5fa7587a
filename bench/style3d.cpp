// The 3D style dialog with 500 rows (50 groups of 9 types, half of them colours and half bitmaps from the
// sample textures), opened and painted once and closed, beside an empty dialog of the same size opened,
// painted and closed in the same iteration; "ratio" is style dialog / empty dialog, and the goal is 2.

#include "dialogs/Dialog_gj_showstyle.h"

#include "BenchHost.h"
#include "Measure.h"

#include "maker/data/ConnectManager.h"
#include "mfc/Dialog.h"
#include "win32/UiDriver.h"
#include "win32/Windows.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kGroups = 50;
constexpr int kTypesPerGroup = 9;
constexpr int kEmptyDialog = 31500;

// Paints each dialog it is given, every child too, and closes it.
class PaintingDriver : public mvplatform::CancellingUiDriver
{
public:
    void RunDialog(mvplatform::UiDialog& dialog) override
    {
        RedrawWindow(dialog.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        ++m_painted;
        dialog.Press(IDCANCEL);
    }
    int Painted() const { return m_painted; }

private:
    int m_painted = 0;
};

class StyleWorld
{
public:
    static StyleWorld& Get()
    {
        static StyleWorld world;
        return world;
    }

    bool OpenStyleDialog()
    {
        const int before = m_driver.Painted();
        CDialog_gj_showstyle dialog;
        dialog.DoModal();
        return m_driver.Painted() == before + 1 && dialog.GetDataSet()->GetRowCount() == kGroups * (kTypesPerGroup + 1);
    }
    void OpenEmptyDialog()
    {
        CDialog dialog(kEmptyDialog);
        dialog.DoModal();
    }

    ~StyleWorld() { CConnectManager::Release(); }

private:
    StyleWorld()
    {
        const std::filesystem::path sysdata = m_host.Root() / "SysData";
        std::ofstream rows(sysdata / "界面数据" / "GJStyleInfo.xml", std::ios::binary | std::ios::trunc);
        std::ofstream styles(sysdata / "Textrue" / "Textrue.ini", std::ios::binary | std::ios::trunc);
        rows << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GridFace><GJStyleInfo><CylinderComtype/><AllGjComType>\n";
        const char* const pictures[] = {"brick.bmp", "concrete.png", "tiles.png", "wood.png"};
        for (int group = 1; group <= kGroups; ++group) {
            rows << "<Group ComTypeName=\"组" << group << "\" BaseComType=\"0\" ComType=\"-" << group << "\" SolidComType=\"0\">\n";
            for (int type = 1; type <= kTypesPerGroup; ++type) {
                const int com = group * 100 + type;
                rows << "<Type ComTypeName=\"类型" << com << "\" BaseComType=\"0\" ComType=\"" << com
                     << "\" SolidComType=\"1\"/>\n";
                styles << "[" << com << "|1]\n";
                if (type % 2 == 0)
                    styles << "type=2\ncolor=" << (com % 256) << "," << (type * 20) << "," << (group * 5) << "\n";
                else
                    styles << "type=1\nname=" << pictures[com % 4] << "\nwidth=64\nheight=64\nustretch=1\nvstretch=1\n";
            }
            rows << "</Group>\n";
        }
        rows << "</AllGjComType></GJStyleInfo></GridFace>\n";
        rows.close();
        styles.close();
        std::filesystem::create_directories(m_host.Root() / "project");
        const CString database = BenchHost::Win(m_host.Root() / "project" / "demo.vqdb");
        if (!CConnectManager::CreateDataBase(database, "CREATE TABLE Floor (id INTEGER);") ||
            !CConnectManager::Instance()->ConnectDataBase(0, database))
            std::abort();
        mvplatform::SetUiDriver(&m_driver);
        // The empty dialog takes the style dialog's size.
        CDialog_gj_showstyle sizing;
        const mvplatform::DialogTemplate* style = mvplatform::FindDialogTemplate(IDD_DIALOG_GJ_SHOWSTYLE);
        if (!style)
            std::abort();
        mvplatform::DialogTemplate empty;
        empty.title = style->title;
        empty.rect = style->rect;
        mvplatform::RegisterDialogTemplate(kEmptyDialog, empty);
    }

    BenchHost m_host;
    PaintingDriver m_driver;
};

void BM_OpenAndPaint500Rows(benchmark::State& state)
{
    StyleWorld& world = StyleWorld::Get();
    Measure(state, [&] { return world.OpenStyleDialog(); }, [&] { world.OpenEmptyDialog(); });
}
BENCHMARK(BM_OpenAndPaint500Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
