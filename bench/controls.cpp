// Drawing the tree list and the image tab control. The tree list's paint must cost the same per visible
// row whatever the number of items; the 1,000-item case is the baseline of the other two.

#include "controls/TabPageCtrl.h"
#include "controls/TreeListCtrl.h"

#include "maker/base/VQMemoryManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct Fixture
{
    explicit Fixture(int count)
    {
        parent.CreateEx(0, nullptr, L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 260, 600, nullptr, nullptr);
        tree.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 600), &parent, 336);
        for (int i = 0; i < count; ++i) {
            CTreeListItem* item = MV_NEW(CTreeListItem);
            CString text;
            text.Format(L"构件 %d", i);
            item->SetText(text);
            item->SetData(i);
            item->SetItemHeight(30);
            item->SetParent(tree.Root());
        }
    }
    ~Fixture()
    {
        tree.DestroyWindow();
        parent.DestroyWindow();
    }
    CWnd parent;
    CTreeListCtrl tree;
};

void TreeListDraw(benchmark::State& state)
{
    Fixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // One wheel step and a full repaint of the view.
        ::SendMessage(fixture.tree.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
        ::InvalidateRect(fixture.tree.GetSafeHwnd(), nullptr, FALSE);
        ::UpdateWindow(fixture.tree.GetSafeHwnd());
    }
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(TreeListDraw)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void TreeListBuild(benchmark::State& state)
{
    // Making the items under the root and the first paint, which lays out every row once.
    for (auto _ : state) {
        Fixture fixture(static_cast<int>(state.range(0)));
        ::UpdateWindow(fixture.tree.GetSafeHwnd());
    }
    state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(TreeListBuild)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

void TabControlDraw(benchmark::State& state)
{
    CWnd parent;
    parent.CreateEx(0, nullptr, L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 400, 600, nullptr, nullptr);
    CTabPageCtrl tab;
    tab.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 600), &parent, 337);
    const auto image = std::filesystem::temp_directory_path() / "mvbench_tab.png";
    Gdiplus::Bitmap picture(50, 40);
    picture.SavePng(CString::FromUtf8(image.string()));
    for (int i = 0; i < 50; ++i) {
        CWnd* page = MV_NEW(CWnd);
        page->Create(nullptr, L"", WS_CHILD, CRect(0, 0, 10, 10), &tab, 1000 + i);
        tab.AddPage(CString::FromUtf8(image.string()), i, page);
    }
    tab.SelectByIndex(3);
    for (auto _ : state) {
        ::InvalidateRect(tab.GetSafeHwnd(), nullptr, FALSE);
        ::UpdateWindow(tab.GetSafeHwnd());
    }
    tab.DestroyWindow();
    parent.DestroyWindow();
    std::filesystem::remove(image);
}
BENCHMARK(TabControlDraw)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
