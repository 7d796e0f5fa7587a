// The skinned windows and the CAD menu analyser, each beside its physical baseline measured in the same
// run. Opening and painting the About window, the advert window and the cloud user panel over their
// sample skins is set beside painting an empty dialog of the same size; "ratio" is skinned / empty.
// The menu analyser over a menu file of 10,000 lines is set beside reading the file's lines alone;
// "ratio" is analyser / lines.

#include "dialogs/AnalyseCADMenu.h"
#include "net/CloundUserWnd.h"
#include "net/VqAboutWnd.h"
#include "net/VqAdvertDlg.h"

#include "BenchHost.h"
#include "Measure.h"

#include "duilib/UIlib.h"
#include "maker/Maker.h"
#include "mfc/Afx.h"
#include "win32/Windows.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <memory>

namespace {

constexpr int kMenuLines = 10000;

class SkinWorld
{
public:
    static SkinWorld& Get()
    {
        static SkinWorld world;
        return world;
    }
    ~SkinWorld() { DuiLib::CPaintManagerUI::SetResourcePath(L""); }

private:
    SkinWorld()
    {
        DuiLib::CPaintManagerUI::SetResourcePath(BenchHost::Win(m_host.Root() / "SysData" / "Skin"));
        WriteMenuFile();
    }

    // Pull-down menus of 24 lines each: a caption, items, a separator and a comment now and then, as the
    // product's menu source has them, between "***POP1" and "***POP500".
    void WriteMenuFile() const
    {
        std::ofstream out(m_host.Root() / "SysData" / "menu" / "acad_sl.mnu", std::ios::binary | std::ios::trunc);
        out << "***MENUGROUP=MORVANE\r\n***POP1\r\n";
        int lines = 2;
        for (int menu = 1; lines < kMenuLines - 1; ++menu) {
            out << "**MV_POP" << menu << "\r\n";
            out << "[菜单" << menu << "(&M)]\r\n";
            lines += 2;
            for (int item = 1; item <= 22 && lines < kMenuLines - 1; ++item, ++lines) {
                if (item % 8 == 0)
                    out << "[--]\r\n";
                else if (item % 11 == 0)
                    out << "// 第" << item << "组\r\n";
                else
                    out << "[命令" << menu << "_" << item << "(&" << char('A' + item % 26) << ")]^C^C_VQCMD" << menu
                        << "_" << item << " \r\n";
            }
        }
        out << "***POP500\r\n";
    }

    BenchHost m_host;
};

// Shows the window without taking the focus and paints what its update area holds.
void Paint(HWND window)
{
    ::ShowWindow(window, SW_SHOWNOACTIVATE);
    ::InvalidateRect(window, nullptr, TRUE);
    ::UpdateWindow(window);
}

// An empty dialog as big as the window, painted; the baseline of each skinned window.
std::function<void()> PaintEmptyDialog(int width, int height)
{
    return [width, height] {
        HWND dialog = ::CreateWindowEx(0, L"#32770", L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                        nullptr, nullptr);
        Paint(dialog);
        ::DestroyWindow(dialog);
    };
}

template <typename Window> void MeasureSkinnedWindow(benchmark::State& state, const std::function<Window*()>& make)
{
    SkinWorld::Get();
    // The size the skin gives, found once.
    std::unique_ptr<Window> sample(make());
    if (!sample->Create(nullptr, L"", WS_POPUP, 0)) {
        state.SkipWithError("the sample skin cannot be read");
        return;
    }
    RECT rect;
    ::GetWindowRect(*sample, &rect);
    ::DestroyWindow(*sample);
    sample.reset();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    Measure(
        state,
        [&make] {
            std::unique_ptr<Window> window(make());
            if (!window->Create(nullptr, L"", WS_POPUP, 0))
                return false;
            Paint(*window);
            ::DestroyWindow(*window);
            return true;
        },
        PaintEmptyDialog(width, height));
    state.counters["width"] = width;
    state.counters["height"] = height;
}

void BM_AboutWindow(benchmark::State& state)
{
    MeasureSkinnedWindow<CVqAboutWnd>(state, [] { return new CVqAboutWnd(L"About.xml"); });
}

void BM_AdvertWindow(benchmark::State& state)
{
    MeasureSkinnedWindow<CVqAdvertDlg>(state, [] { return new CVqAdvertDlg(L"AdvertWnd.xml", 1); });
}

void BM_CloudUserWindow(benchmark::State& state)
{
    MeasureSkinnedWindow<CCloundUserWnd>(state, [] { return new CCloundUserWnd(L"CloudUserInfo.xml"); });
}

void BM_MenuAnalyser(benchmark::State& state)
{
    SkinWorld::Get();
    int menus = 0;
    Measure(
        state,
        [&menus] {
            CAnalyseCADMenu analyser;
            menus = 0;
            for (const CAnalyseCADMenu::CCADMenuTreeNode* node = analyser.GetCADMenuTreeNode(); node && !node->name.IsEmpty();
                 node = node->next)
                ++menus;
            return menus > 0;
        },
        [] {
            CStdioFile file;
            if (!file.Open(CAnalyseCADMenu::GetMenuFilePath(), CFile::modeRead | CFile::shareDenyRead | CFile::typeText))
                return;
            CString line;
            int lines = 0;
            while (file.ReadString(line))
                ++lines;
            benchmark::DoNotOptimize(lines);
        });
    state.counters["menus"] = menus;
}

BENCHMARK(BM_AboutWindow)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_AdvertWindow)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_CloudUserWindow)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_MenuAnalyser)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
