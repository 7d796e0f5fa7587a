/*
 * Drives the tree list through window messages and checks its rows, notifications, expand
 * sequence, scrolling and page files. The fixture shows a collapsed group of two children and a
 * second top row, in a 200 x 100 tree on a parent that records what it is told. Rows are laid out
 * when the tree is drawn, so tests render after a change and then compare pixels, hit tests and
 * item rectangles. Expanding by click runs over later messages, which a test has to pump. The file
 * tests write a page and read it back with a second control.
 */
#include "controls/TreeListCtrl.h"

#include "arx/ArxHost.h"
#include "maker/base/VQMemoryManager.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>

namespace {

// Records the notifications of its children.
class NotifyParent : public CWnd
{
public:
    // What one notification carried, copied out while it was being delivered.
    struct Seen
    {
        UINT code;
        int data;
        CString cmd;
        // The item's expand state read at that moment, which shows whether the parent was told
        // before or after the item opened.
        int expandedWhenSent;
    };
    std::vector<Seen> seen;
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        const auto* info = reinterpret_cast<const TREEITEM_NMINFO*>(lParam);
        seen.push_back({info->hdr.code, info->nData, info->strCmdLine, info->pItem->IsExpan()});
        *result = 0;
        return TRUE;
    }
};

// Keeps the text of each message box and answers OK; other prompts go to the cancelling base
// driver.
class RecordingDriver : public mvplatform::CancellingUiDriver
{
public:
    std::vector<CString> messages;
    int MessageBox(const mvplatform::MessageBoxRequest& request) override
    {
        messages.push_back(request.text);
        return IDOK;
    }
};

// SetParent is what links the item into the tree, so it comes last, with the item already
// complete. The command line is "CMD" plus the text, which lets a test tell whose command it
// received.
CTreeListItem* AddItem(CTreeListItem* parent, const CString& text, int data, int height = 30)
{
    CTreeListItem* item = MV_NEW(CTreeListItem);
    item->SetText(text);
    item->SetData(data);
    item->SetItemHeight(height);
    item->SetCmdLine(L"CMD" + text);
    item->SetParent(parent);
    return item;
}

std::string ReadAll(const std::filesystem::path& file)
{
    // Binary mode keeps zero bytes and line ends as they are, which the comparisons of UTF-16
    // files need.
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TreeListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, L"page", WS_POPUP | WS_VISIBLE, 0, 0, 220, 120, nullptr, nullptr));
        ASSERT_TRUE(tree.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 336));
        // Collapsed, the group takes 0..40 and the column row 40..70. Expanded, the children of 30
        // each come between them and the column row starts at 100.
        group = AddItem(tree.Root(), L"墙", 100, 40);
        wall = AddItem(group, L"砖墙", 101);
        AddItem(group, L"砼墙", 102);
        column = AddItem(tree.Root(), L"柱", 200, 30);
        Render();
    }
    void TearDown() override
    {
        // One test destroys the tree itself, so the window may already be gone.
        if (tree.GetSafeHwnd())
            tree.DestroyWindow();
        parent.DestroyWindow();
    }
    mvplatform::WindowImage Render() { return mvplatform::RenderWindowToImage(parent.GetSafeHwnd()); }
    void Send(UINT message, int x, int y, WPARAM wParam = 0)
    {
        ::SendMessage(tree.GetSafeHwnd(), message, wParam, MAKELPARAM(x, y));
    }
    // Runs the UI thread until the expand sequence has ended.
    bool PumpUntilIdle()
    {
        // Bounded at 2000 rounds of at least a millisecond each, so a sequence that never ends
        // fails the test instead of hanging it.
        for (int i = 0; i < 2000; ++i) {
            mvplatform::PumpMessages();
            if (!tree.IsBusy())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    NotifyParent parent;
    CTreeListCtrl tree;
    CTreeListItem* group = nullptr;
    CTreeListItem* wall = nullptr;
    CTreeListItem* column = nullptr;
};

TEST_F(TreeListTest, RowsAreDrawnWhereHitTestsFindThem)
{
    const mvplatform::WindowImage image = Render();
    // Collapsed: group 0..40, column 40..70, background below.
    EXPECT_EQ(image.At(5, 20), RGB(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(image.At(5, 55), RGB(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(image.At(5, 85), RGB(255, 255, 255));
    struct Case
    {
        int x, y;
        CTreeListItem* expected;
    } cases[] = {{5, 0, group},   {5, 40, group},   {5, 41, column},
                 {5, 70, column}, {5, 71, nullptr}, {-1, 10, nullptr}};
    // A row's lower edge still belongs to it: y = 40 hits the group and only 41 the column row, y
    // = 70 is still the column row and 71 is empty.
    for (const Case& c : cases)
        EXPECT_EQ(tree.HitTest(CPoint(c.x, c.y)), c.expected) << c.x << "," << c.y;
}

TEST_F(TreeListTest, HoverAndSelectionChangeTheRowColours)
{
    Send(WM_MOUSEMOVE, 20, 50);
    EXPECT_EQ(tree.GetHoverItem(), column);
    EXPECT_EQ(Render().At(5, 55), RGB(0x26, 0x88, 0xEE));
    ::SendMessage(tree.GetSafeHwnd(), WM_MOUSELEAVE, 0, 0);
    // The selection and its notification need the press and the release; the pointer has left
    // before, so the hover colour cannot mix with the selected one.
    Send(WM_LBUTTONDOWN, 20, 50);
    Send(WM_LBUTTONUP, 20, 50);
    EXPECT_EQ(tree.GetSelectItem(), column);
    const mvplatform::WindowImage image = Render();
    // The selected row spans 40..69: frame lines on its first and last pixel rows, the select fill between.
    struct Pixel
    {
        int y;
        COLORREF expected;
    } pixels[] = {{39, RGB(0xF0, 0xF0, 0xF0)}, {40, RGB(0xA2, 0xBD, 0xE6)}, {41, RGB(0x78, 0xB4, 0xF1)},
                  {55, RGB(0x78, 0xB4, 0xF1)}, {68, RGB(0x78, 0xB4, 0xF1)}, {69, RGB(0xA2, 0xBD, 0xE6)},
                  {70, RGB(255, 255, 255)}};
    for (const Pixel& p : pixels)
        EXPECT_EQ(image.At(5, p.y), p.expected) << "y=" << p.y;
    // Counts pixels in the text area that differ from the select fill. The exact glyphs depend on
    // the font, so a small minimum is enough to show that text was drawn.
    int textPixels = 0;
    for (int x = 36; x < 120; ++x)
        for (int y = 42; y < 68; ++y)
            textPixels += image.At(x, y) != RGB(0x78, 0xB4, 0xF1);
    EXPECT_GT(textPixels, 10);
    ASSERT_EQ(parent.seen.size(), 1u);
    // A left click arrives as 0x1105 and a right press as 0x1106, each with the data of the row
    // under the pointer.
    EXPECT_EQ(parent.seen[0].code, 0x1105u);
    EXPECT_EQ(parent.seen[0].data, 200);
    EXPECT_EQ(parent.seen[0].cmd, CString(L"CMD柱"));
    Send(WM_RBUTTONDOWN, 20, 10);
    ASSERT_EQ(parent.seen.size(), 2u);
    EXPECT_EQ(parent.seen[1].code, 0x1106u);
    EXPECT_EQ(parent.seen[1].data, 100);
}

TEST_F(TreeListTest, ClickOnAParentNotifiesAtOnceThenExpands)
{
    Send(WM_LBUTTONDOWN, 20, 10);
    Send(WM_LBUTTONUP, 20, 10);
    ASSERT_EQ(parent.seen.size(), 1u);
    // The parent hears of the click while the item is still closed; the expanding follows in later
    // messages.
    EXPECT_EQ(parent.seen[0].expandedWhenSent, 0);
    EXPECT_TRUE(tree.IsBusy());
    Send(WM_LBUTTONDOWN, 20, 50); // ignored while the sequence runs
    EXPECT_EQ(parent.seen.size(), 1u);
    Send(WM_LBUTTONUP, 20, 50);
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(group->IsExpan(), 1);
    tree.RebuildDrawItems();
    // The group, its two children and the column row.
    EXPECT_EQ(tree.GetDrawItems().length(), 4);
    EXPECT_EQ(tree.HitTest(CPoint(20, 50)), wall);
    // 40 for the group plus 30 for each child.
    EXPECT_EQ(tree.GetItemRect(column).top, 100);
}

TEST_F(TreeListTest, APictureRightAfterAClickOnAParentShowsItOpened)
{
    ASSERT_TRUE(mvarx::PointerInput(tree.GetSafeHwnd(), POINT{20, 10}, mvarx::PointerAction::Click));
    const auto out = mvtest::TestOutputFolder() / "treelist_clicked";
    std::filesystem::create_directories(out);
    // No messages are pumped between the click and this call, so the snapshot itself has to carry
    // the expand sequence to its end.
    EXPECT_GE(mvarx::WriteSnapshotSet(CString::FromUtf8(out.string())), 1);
    std::unique_ptr<Gdiplus::Bitmap> picture(
        Gdiplus::Bitmap::FromFile(CString::FromUtf8((out / "page.png").string())));
    ASSERT_TRUE(picture && picture->GetLastStatus() == Gdiplus::Ok);
    // The opened parent: its frame lines on its first and last rows, the select fill between; its first
    // child right below it.
    const auto at = [&picture](int x, int y) {
        Gdiplus::Color colour;
        picture->GetPixel(x, y, &colour);
        return RGB(colour.GetR(), colour.GetG(), colour.GetB());
    };
    EXPECT_EQ(at(5, 0), RGB(0xA2, 0xBD, 0xE6));
    EXPECT_EQ(at(5, 20), RGB(0x78, 0xB4, 0xF1));
    EXPECT_EQ(at(5, 39), RGB(0xA2, 0xBD, 0xE6));
    EXPECT_FALSE(tree.IsBusy());
    EXPECT_EQ(tree.HitTest(CPoint(20, 50)), wall);
}

TEST_F(TreeListTest, DestroyingTheControlMidSequenceIsSafe)
{
    Send(WM_LBUTTONDOWN, 20, 10);
    tree.DestroyWindow();
    // Delivers what the interrupted sequence may have left queued, now that its window no longer
    // exists.
    for (int i = 0; i < 20; ++i)
        mvplatform::PumpMessages();
    EXPECT_FALSE(tree.IsBusy());
}

TEST_F(TreeListTest, WheelScrollsAndClampsToTheContent)
{
    // Collapsed content (70) is shorter than the view: the offset stays 0.
    Send(WM_MOUSEWHEEL, 20, 20, MAKEWPARAM(0, static_cast<WORD>(-120)));
    EXPECT_EQ(tree.GetOffset(), 0);
    // Ten rows of 30 bring the content from 70 to 370, against a view of 100.
    for (int i = 0; i < 10; ++i)
        AddItem(tree.Root(), L"项", 300 + i, 30);
    Render();
    ASSERT_TRUE(tree.GetScroll().IsWindowVisible());
    Send(WM_MOUSEWHEEL, 20, 20, MAKEWPARAM(0, static_cast<WORD>(-120)));
    // One wheel step moves by 30, and the offset is negative because it is added to the row
    // positions.
    EXPECT_EQ(tree.GetOffset(), -30);
    for (int i = 0; i < 20; ++i)
        Send(WM_MOUSEWHEEL, 20, 20, MAKEWPARAM(0, static_cast<WORD>(-120)));
    // Twenty more steps would go 600 further; the offset stops where the last row meets the lower
    // edge, at 100 - 370 = -270.
    EXPECT_EQ(tree.GetOffset(), 100 - 370);
    EXPECT_EQ(tree.GetScroll().GetPos(), 100);
    // The last row spans 340..370 in the content, so 70..100 in the view.
    EXPECT_EQ(tree.HitTest(CPoint(20, 99))->GetData(), 309);
    ::SendMessage(tree.GetSafeHwnd(), 0x14ED, 0, 0);
    // The message 0x14ED takes the list back to its start.
    EXPECT_EQ(tree.GetOffset(), 0);
}

TEST_F(TreeListTest, ScrolledRowsAreDrawnAndFoundWhereTheirRectanglesLie)
{
    // Rows of uneven heights, so a wrong row search lands on a neighbour.
    for (int i = 0; i < 300; ++i)
        AddItem(tree.Root(), L"行", 1000 + i, 20 + i % 7);
    Render();
    struct Case
    {
        int wheelSteps;
    } cases[] = {{0}, {1}, {7}, {100}, {400}};
    // With 30 pixels a step, 100 steps land about in the middle of the roughly 6970 pixels of
    // content, and 400 steps run into the end. Each case starts from the top again.
    for (const Case& c : cases) {
        ::SendMessage(tree.GetSafeHwnd(), 0x14ED, 0, 0);
        for (int i = 0; i < c.wheelSteps; ++i)
            Send(WM_MOUSEWHEEL, 20, 20, MAKEWPARAM(0, static_cast<WORD>(-120)));
        const mvplatform::WindowImage image = Render();
        const VqArray<CTreeListItem*>& rows = tree.GetDrawItems();
        for (int y = 0; y < 100; ++y) {
            CTreeListItem* expected = nullptr;
            // A plain search from the first row, as a reference for the tree's own. Both edges
            // count, so on a shared edge the upper row wins, just as in HitTest.
            for (int i = 0; i < rows.length() && !expected; ++i) {
                const CRect rect = tree.GetItemRect(rows[i]);
                if (rect.top <= y && y <= rect.bottom)
                    expected = rows[i];
            }
            ASSERT_NE(expected, nullptr) << c.wheelSteps << " y=" << y;
            EXPECT_EQ(tree.HitTest(CPoint(20, y)), expected) << c.wheelSteps << " y=" << y;
        }
        // Every row inside the view shows its fill on its first pixel row.
        for (int i = 0; i < rows.length(); ++i) {
            const CRect rect = tree.GetItemRect(rows[i]);
            // A row cut off at the top has its first pixel row outside the view, so only its
            // neighbours can be checked.
            if (rect.top >= 0 && rect.top < 100) {
                EXPECT_EQ(image.At(5, rect.top), RGB(0xF0, 0xF0, 0xF0)) << c.wheelSteps << " row " << i;
            }
        }
    }
}

TEST_F(TreeListTest, ChangesToTheTreeReachTheNextPaint)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
        int y;
        int expectedData;
    } cases[] = {
        {"taller row", [&] { group->SetItemHeight(60); }, 65, 200},
        {"new row", [&] { AddItem(tree.Root(), L"梁", 300, 20); }, 95, 300},
        {"expanded", [&] { group->SetExpan(1); }, 65, 101},
        {"reordered", [&] { tree.MoveItemDown(group); }, 10, 200},
    };
    // The cases build on each other. The group grows to 60, so 65 falls on the column row; a new
    // row takes 90..110; expanding puts the first child at 60..90; moving the group down leaves
    // the column row at 0..30. The tree is not told of these changes, so the next paint has to
    // find them.
    for (const Case& c : cases) {
        c.change();
        const mvplatform::WindowImage image = Render();
        CTreeListItem* hit = tree.HitTest(CPoint(20, c.y));
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->GetData(), c.expectedData) << c.name;
        // PtInRect leaves out the lower edge, which HitTest counts as part of the row.
        EXPECT_TRUE(tree.GetItemRect(hit).PtInRect(CPoint(20, c.y)) || tree.GetItemRect(hit).bottom == c.y)
            << c.name;
    }
}

TEST_F(TreeListTest, SelectByDataExpandsAncestorsAndUnknownDataChangesNothing)
{
    // Data no item has must leave the selection empty, as it was.
    tree.SelectByData(999);
    EXPECT_EQ(tree.GetSelectItem(), nullptr);
    tree.SelectByData(102);
    EXPECT_EQ(tree.GetSelectItem()->GetData(), 102);
    // Item 102 sits in the collapsed group, which has to open for the selection to be seen.
    EXPECT_EQ(group->IsExpan(), 1);
    // The group is already first, so moving it up changes nothing; moving it down swaps it with
    // the column row.
    tree.MoveItemUp(group);
    EXPECT_EQ(tree.Root()->GetChildEdit()[0], group);
    tree.MoveItemDown(group);
    EXPECT_EQ(tree.Root()->GetChildEdit()[1], group);
}

TEST_F(TreeListTest, PageFileRoundTripsAnyName)
{
    // Quotes, angle brackets and ampersands need escaping in XML. Tabs and line breaks in
    // attributes, and carriage returns anywhere, are changed by a parser unless they are written
    // as character references.
    const CString names[] = {L"say \"hi\"", L"<a> & <b>", L"钢筋混凝土墙", L"it's",
                             L"tab\there",  L"two\nlines", L"dos\r\nline", L"\t  spaced \r"};
    const int count = static_cast<int>(std::size(names));
    // Drops the fixture's rows, so the file holds the named ones alone.
    tree.ReleaseItems();
    CTreeListItem* top = AddItem(tree.Root(), names[0], 100, 40);
    for (int i = 1; i < count; ++i)
        AddItem(top, names[i], 100 + i);
    top->SetItemNormalColor(RGB(255, 0, 0));
    mvtest::TempFolder folder;
    const CString path = CString::FromUtf8((folder.Path() / "UserDrawBarControl.xml").string());
    tree.Save2XML(path);
    const std::string bytes = ReadAll(folder.Path() / "UserDrawBarControl.xml");
    ASSERT_GT(bytes.size(), 10u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("<\0?\0", 4)); // UTF-16LE, no byte-order mark
    CTreeListCtrl reader;
    ASSERT_EQ(reader.ReadXML(path, L""), 1);
    VqArray<CTreeListItem*> all;
    // Returns descendants of every level: the top item first, then its children in order, which is
    // why all[i] matches names[i].
    reader.Root()->GetChilds(all, 1);
    ASSERT_EQ(all.length(), count);
    for (int i = 0; i < count; ++i) {
        CString text;
        all[i]->GetText(text);
        EXPECT_EQ(text.ToUtf8(), names[i].ToUtf8());
        EXPECT_EQ(all[i]->GetCmdLine().ToUtf8(), (L"CMD" + names[i]).ToUtf8());
    }
    EXPECT_EQ(all[0]->GetItemNormalColor(), RGB(255, 0, 0));
    EXPECT_EQ(all[1]->GetItemHeight(), 30);
}

// A page file that cannot be read is moved aside before the page is saved with what the user adds.
TEST_F(TreeListTest, BrokenPageFilesAreMovedAsideBeforeAnyWrite)
{
    mvtest::TempFolder folder;
    // The length is given because the text contains zero bytes, at which the plain constructor
    // would stop: nine characters of two bytes make 18.
    const std::string valid = std::string("<\0s\0e\0c\0t\0i\0o\0n\0>\0", 18);
    const struct
    {
        const char* name;
        std::string content;
    } cases[] = {
        {"TruncatedToAnOddLength", valid + std::string("<\0", 2) + "x"},
        {"Utf8NotUtf16", "<section><section Name=\"a\" /></section>"},
        {"BrokenXml", valid + std::string("<\0s\0e\0c\0", 8)},
    };
    // Declared outside the loop and emptied for each case; the driver is a local, so it is
    // unregistered before the test ends.
    RecordingDriver driver;
    mvplatform::SetUiDriver(&driver);
    const auto file = folder.Path() / "UserDrawBarControl.xml";
    const CString path = CString::FromUtf8(file.string());
    // Each case leaves its moved file in the folder, so the next one must choose the first name
    // still free and not replace an earlier file.
    const char* const asideNames[] = {"UserDrawBarControl.xml.damaged", "UserDrawBarControl.xml.damaged2",
                                      "UserDrawBarControl.xml.damaged3"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The stream is a temporary, closed at the end of the statement, so the content is on disk
        // before the page is read.
        std::ofstream(file, std::ios::binary) << cases[i].content;
        CTreeListCtrl page;
        driver.messages.clear();
        EXPECT_EQ(page.ReadXML(path, L""), -1);
        EXPECT_EQ(page.Root()->HasChildItems(), 0);
        const auto aside = folder.Path() / asideNames[i];
        EXPECT_EQ(ReadAll(aside), cases[i].content);
        ASSERT_EQ(driver.messages.size(), 1u);
        // The message has to name both the page file and the place it was moved to, so the user
        // can find it.
        EXPECT_GE(driver.messages[0].Find(path), 0);
        EXPECT_GE(driver.messages[0].Find(CString::FromUtf8(aside.string())), 0);

        AddItem(page.Root(), L"墙", 101);
        page.Save2XML(path);
        CTreeListCtrl reader;
        EXPECT_EQ(reader.ReadXML(path, L""), 1);
        EXPECT_EQ(reader.Root()->GetChildEdit().length(), 1);
        EXPECT_EQ(ReadAll(aside), cases[i].content) << "the damaged file is kept as it was";
    }
    mvplatform::SetUiDriver(nullptr);
}

TEST_F(TreeListTest, ABrokenPageFileThatCannotBeMovedIsNeverWrittenOver)
{
    mvtest::TempFolder folder;
    const auto file = folder.Path() / "UserDrawBarControl.xml";
    const std::string content = "not a page";
    std::ofstream(file, std::ios::binary) << content;
    const CString path = CString::FromUtf8(file.string());
    // Another program holds the file open without letting it be moved.
    HANDLE holder = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                nullptr);
    // The handle was opened without FILE_SHARE_DELETE, and that is what makes Windows refuse the
    // move.
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    RecordingDriver driver;
    mvplatform::SetUiDriver(&driver);
    CTreeListCtrl page;
    EXPECT_EQ(page.ReadXML(path, L""), -1);
    // Closed before the save, so nothing outside keeps the file from being written any more; only
    // the page remembering its failed read can hold back the write.
    CloseHandle(holder);
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_GE(driver.messages[0].Find(path), 0);
    AddItem(page.Root(), L"墙", 101);
    page.Save2XML(path);
    EXPECT_EQ(ReadAll(file), content);
    // The file itself is the one entry: no moved copy and no leftover of an attempted save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()),
              1);
    mvplatform::SetUiDriver(nullptr);
}

// A page filled and painted while it is not yet on the screen shows its tree's scroll bar, once it is,
// only when the items do not fit, as a page filled while it is shown does.
struct ScrollCase
{
    const char* name;
    int items;
    // Whether the page window is visible during the first paint, when the tree decides about its
    // scroll bar.
    bool pageShownWhileFilled;
    bool scrollShown;
};

class TreeListScrollBar : public ::testing::TestWithParam<ScrollCase>
{
};

// Pixels of the scroll bar's own colours (its frame and its thumb) in the column the bar takes.
int ScrollPixels(const mvplatform::WindowImage& image)
{
    int count = 0;
    // The bar is 13 pixels wide and ends 2 pixels before the tree's right edge, so it covers
    // columns 185 to 197.
    for (int y = 0; y < 100; ++y)
        for (int x = 200 - 13 - 2; x < 200 - 2; ++x)
            count += image.At(x, y) == RGB(0xC9, 0xC9, 0xC9) || image.At(x, y) == RGB(0xDF, 0xDF, 0xDF);
    return count;
}

TEST_P(TreeListScrollBar, IsInThePictureOnlyWhenTheItemsDoNotFit)
{
    const ScrollCase& c = GetParam();
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, nullptr, L"page", WS_POPUP | (c.pageShownWhileFilled ? WS_VISIBLE : 0), 0, 0,
                              220, 120, nullptr, nullptr));
    CTreeListCtrl tree;
    ASSERT_TRUE(tree.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &page, 336));
    // Two rows need 60 of the 100 pixels, ten need 300.
    for (int i = 0; i < c.items; ++i)
        AddItem(tree.Root(), L"项", i, 30);
    // The first paint happens while the page may still be hidden; what it settles must hold after
    // ShowWindow.
    mvplatform::RenderWindowToImage(page.GetSafeHwnd());
    page.ShowWindow(SW_SHOW);
    const mvplatform::WindowImage image = mvplatform::RenderWindowToImage(page.GetSafeHwnd());
    EXPECT_EQ(tree.GetScroll().IsWindowVisible() != FALSE, c.scrollShown);
    // A threshold above zero, so a few pixels that happen to match the bar's colours do not count
    // as a bar.
    EXPECT_EQ(ScrollPixels(image) > 20, c.scrollShown) << ScrollPixels(image);
    // The rows reach the bar, or the edge where there is none.
    const int rowEnd = c.scrollShown ? 200 - 13 - 2 : 200 - 2;
    EXPECT_EQ(image.At(rowEnd - 1, 15), RGB(0xF0, 0xF0, 0xF0));
    tree.DestroyWindow();
    page.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    PagesShownOrNot, TreeListScrollBar,
    ::testing::Values(ScrollCase{"items that fit on a shown page", 2, true, false},
                      ScrollCase{"items that overflow a shown page", 10, true, true},
                      ScrollCase{"items that fit on a page shown later", 2, false, false},
                      ScrollCase{"items that overflow a page shown later", 10, false, true}),
    mvtest::CaseName());

TEST_F(TreeListTest, LeavesAPictureOfASampleTree)
{
    // Selecting 101 opens the group, so y = 80 lies on its second child, and the picture shows a
    // selected and a hovered row together.
    tree.SelectByData(101);
    Send(WM_MOUSEMOVE, 20, 80);
    const auto out = mvtest::TestOutputFolder();
    std::filesystem::create_directories(out);
    EXPECT_TRUE(mvplatform::RenderWindowToPng(parent.GetSafeHwnd(),
                                              CString::FromUtf8((out / "treelist.png").string())));
    // A size above 100 bytes rules out an empty file; the picture itself is for looking at.
    EXPECT_TRUE(std::filesystem::file_size(out / "treelist.png") > 100);
}

} // namespace
