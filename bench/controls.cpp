// Drawing the tree list and the image tab control. The tree list's paint must cost the same per visible
// row whatever the number of items; the 1,000-item case is the baseline of the other two. The drawer's
// folder bar (20 folders) and its component-type strip are painted beside an empty bar of the same size
// in the same iteration: the ratio must stay flat as the items grow past what is visible.

#include "controls/TabPageCtrl.h"
#include "controls/TreeListCtrl.h"
#include "panels/Dialog_Drawer_Property.h"
#include "resources/MorvaneResources.h"

#include "maker/base/VQMemoryManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

// Paints the window and the empty one of the same size in turn; the ratio of the two is reported.
template <typename Paint, typename Baseline>
void PaintBesideEmpty(benchmark::State& state, Paint paint, Baseline baseline)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration painted{};
    Clock::duration empty{};
    for (auto _ : state) {
        const auto start = Clock::now();
        paint();
        const auto middle = Clock::now();
        baseline();
        empty += Clock::now() - middle;
        painted += middle - start;
    }
    state.counters["items"] = static_cast<double>(state.range(0));
    state.counters["vs_empty"] = empty.count() ? static_cast<double>(painted.count()) / empty.count() : 0;
}

void Repaint(CWnd& window)
{
    ::InvalidateRect(window.GetSafeHwnd(), nullptr, FALSE);
    ::UpdateWindow(window.GetSafeHwnd());
}

void FolderBarDraw(benchmark::State& state)
{
    CWnd parent;
    parent.CreateEx(0, nullptr, L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 240, 700, nullptr, nullptr);
    CGfxOutBarCtrl bar;
    CGfxOutBarCtrl empty;
    bar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 700), &parent, 501);
    empty.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 700), &parent, 502);
    CImageList images;
    images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 1);
    for (int f = 0; f < 20; ++f) {
        CString name;
        name.Format(L"抽屉 %d", f);
        bar.AddFolder(name, static_cast<DWORD_PTR>(f));
        for (int i = 0; i < state.range(0); ++i) {
            CString text;
            text.Format(L"命令 %d", i);
            bar.InsertItem(f, i, text, -1, static_cast<DWORD_PTR>(f * 100 + i));
        }
        empty.AddFolder(name, static_cast<DWORD_PTR>(f));
    }
    bar.SetSmallImageList(&images);
    bar.SetSelFolder(10);
    empty.SetSelFolder(10);
    PaintBesideEmpty(state, [&] { Repaint(bar); }, [&] { Repaint(empty); });
    bar.DestroyWindow();
    empty.DestroyWindow();
    parent.DestroyWindow();
}
BENCHMARK(FolderBarDraw)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A drawer data set whose folder 101 holds count items (99 at most: item ids are 10101 to 10199), every
// tenth a separator, and one (102) with none.
CString StripXml(int count)
{
    CString xml = L"<MorvaneUI><DrawBar ComType=\"-2\"><Folder ID=\"10100\" Name=\"框架柱\" Index=\"0\">";
    for (int i = 1; i <= count; ++i)
        xml += FormatString(L"<Item ID=\"%d\" Name=\"命令 %d\" Index=\"%d\" ImageIndex=\"%d\" "
                            L"Command=\"VQ_GJ_WEIGHT\"/>",
                            10100 + i, i, i, i % 10 == 0 ? -1 : 101);
    xml += L"</Folder><Folder ID=\"10200\" Name=\"构造柱\" Index=\"1\"/></DrawBar></MorvaneUI>";
    return xml;
}

void StripDraw(benchmark::State& state)
{
    RegisterMorvaneResources();
    CWnd parent;
    parent.CreateEx(0, nullptr, L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 240, 700, nullptr, nullptr);
    CDialog_Drawer_Property drawer;
    CDialog_Drawer_Property emptyDrawer;
    const CString xml = StripXml(static_cast<int>(state.range(0)));
    drawer.LoadXML(xml);
    emptyDrawer.LoadXML(xml);
    CDialog_DrawBar_ComType& strip = drawer.GetDrawBarComType();
    CDialog_DrawBar_ComType& empty = emptyDrawer.GetDrawBarComType();
    CImageList images;
    images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 1);
    for (CDialog_DrawBar_ComType* one : {&strip, &empty}) {
        one->Create(IDD_DIALOG_DRAWBAR_COMTYPE, &parent);
        one->MoveWindow(0, 0, 220, 700);
        one->SetImageList(&images);
        one->ShowWindow(SW_SHOW);
    }
    strip.LoadComTypeItems(101);
    empty.LoadComTypeItems(102);
    PaintBesideEmpty(state, [&] { Repaint(strip); }, [&] { Repaint(empty); });
    strip.DestroyWindow();
    empty.DestroyWindow();
    parent.DestroyWindow();
}
BENCHMARK(StripDraw)->Arg(10)->Arg(40)->Arg(99)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
