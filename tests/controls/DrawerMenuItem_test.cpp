/*
 * Runs the drawer's item list against a real drawer dialog, an owner window inside its folder bar
 * and an open document, and checks what the list shows, hits and sends. The fixture loads one XML
 * page into the drawer, and the list then builds its items from that data. Clicks go in as points
 * or item ids; their results are read from the command line transcript, the queued input, the
 * recorded message boxes or the messages the owner received. The order in the fixture matters,
 * since the list reaches the dialog through its owner's parents.
 */
#include "controls/DrawerMenuItem.h"

#include "panels/Dialog_Drawer_Property.h"
#include "resources/MorvaneResources.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "arx/ArxHost.h"
#include "maker/base/VqConfig.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "mfc/MDIFrameWnd.h"
#include "win32/Platform.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Folder 101 of a drawer: a command item, separators by image index 0 (hit) and -1 (never hit), a menu
// holder with two entries of one id, then enough items to scroll and last one that needs a current
// component; folder 102 has one item.
CString ItemListXml()
{
    CString xml = L"<MorvaneUI><DrawBar ComType=\"101\"><Folder ID=\"10100\" Name=\"框架柱\" Index=\"0\">"
                  L"<Item ID=\"10101\" Name=\"布置柱\" Index=\"0\" ImageIndex=\"12\" Command=\"regen\"/>"
                  L"<Item ID=\"10102\" Name=\"\" Index=\"1\" ImageIndex=\"0\" Command=\"REDRAW\"/>"
                  L"<Item ID=\"10103\" Name=\"\" Index=\"2\" ImageIndex=\"-1\" Command=\"REDRAW\"/>"
                  L"<Item ID=\"10104\" Name=\"柱计算结果\" Index=\"3\" ImageIndex=\"14\" Command=\"\">"
                  L"<Entry ID=\"1010400\" Name=\"查看构件结果\" Command=\"VQTRACECOMPONENTRESULT\" ComType=\"101\"/>"
                  L"<Entry ID=\"1010400\" Name=\"查看全部结果\" Command=\"VQTRACERESULT\" ComType=\"101\"/>"
                  L"</Item>";
    // Ids 10105 to 10130, 26 items. With the four before and the one after them the folder holds
    // 31, the count the tests expect.
    for (int i = 5; i <= 30; ++i)
        xml += FormatString(L"<Item ID=\"%d\" Name=\"命令 %d\" Index=\"%d\" ImageIndex=\"20\" Command=\"ZOOM\"/>",
                            10100 + i, i, i);
    xml += L"<Item ID=\"10131\" Name=\"柱重量\" Index=\"31\" ImageIndex=\"21\" Command=\"VQ_GJ_WEIGHT\" "
           L"ComType=\"101\" CheckGJ=\"1\"/>";
    xml += L"</Folder><Folder ID=\"10200\" Name=\"构造柱\" Index=\"1\"><Item ID=\"10201\" Name=\"构造柱重量\" "
           L"ImageIndex=\"12\" Command=\"REGEN\"/></Folder></DrawBar></MorvaneUI>";
    return xml;
}

// Positions in the list, counted from 0 over the items alone; a holder's entries take no position.
constexpr int kCommandItem = 0;
constexpr int kZeroImageSeparator = 1;
constexpr int kNegativeImageSeparator = 2;
constexpr int kMenuHolder = 3;

// An owner window inside the drawer's folder bar, as another module places it, that records what the list
// tells it.
class OwnerWindow : public CWnd
{
public:
    // The wParam and lParam of each menu holder message, in the order they arrived.
    std::vector<std::pair<WPARAM, LPARAM>> told;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CDrawerMenuItem::kMenuHolderMessage) {
            told.emplace_back(wParam, lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class DrawerMenuItemTest : public ::testing::Test
{
protected:
    // The shared state is reset first, because the run mode, the own-command flag and the current
    // component live in singletons that outlast a test. The frame and document come next, then the
    // drawer with its data, then the owner inside the folder bar, and the list last.
    void SetUp() override
    {
        mvplatform::SetSysDataFolder(CString::FromUtf8(MV_SYSDATA_DIR));
        VqConfig::Release();
        CProjectVar::ResetRunMode();
        CProjectVar::Instance()->SetIsVQCommand(0);
        CSLComponentManager::Release();
        ui.SetCancelWhenExhausted(true);
        mvarx::CreateAcadFrame();
        mvarx::ResetCommandLine();
        mvarx::SetTranscriptWriter([this](const CString& text) { transcript += text; });
        ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
        RegisterMorvaneResources();
        ASSERT_TRUE(drawer.Create(IDD_DIALOG_DRAWER_PROPERTY, acedGetAcadFrame()));
        drawer.MoveWindow(0, 0, 240, 600);
        ASSERT_EQ(drawer.LoadXML(ItemListXml()), 1);
        ASSERT_TRUE(owner.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 220, 400), &drawer.GetOutBar(),
                                 900));
        // The area is 300 high, too short for the 31 items, so the list has to scroll.
        list.SetMenuRect(CRect(0, 0, 220, 300), &owner);
        ASSERT_EQ(list.ReBuildDrawer(101), 1);
        // Runs whatever the setup left in the queue, so that a test finding queued input knows its
        // own click put it there.
        RunCommandLine();
    }
    void TearDown() override
    {
        // The list is emptied while its owner window still exists, and the windows go before the
        // frame that holds them.
        list.FreeItems();
        owner.DestroyWindow();
        drawer.DestroyWindow();
        acDocManager->closeAll();
        mvarx::ClearQueuedInput();
        // The writer captures this fixture, so it must be gone before the fixture is.
        mvarx::SetTranscriptWriter({});
        mvarx::DestroyAcadFrame();
        CProjectVar::Instance()->SetIsVQCommand(0);
        CSLComponentManager::Release();
        VqConfig::Release();
    }
    CString RunCommandLine()
    {
        // Emptied first, so the result holds only what this run prints.
        transcript.Empty();
        mvarx::RunQueuedInput();
        return transcript;
    }
    CPoint Middle(int index)
    {
        CRect rect;
        list.GetItemRect(index, rect);
        return rect.CenterPoint();
    }
    // Paints the list as its owner would, so the arrows it shows are known.
    void Paint()
    {
        CClientDC dc(&owner);
        list.DrawItems(&dc);
    }
    // True when a message box with exactly this text was shown; the driver records such a box with
    // the prefix used here.
    bool Shown(const CString& text) const
    {
        for (const CString& seen : ui.Seen())
            if (seen == L"messagebox: " + text)
                return true;
        return false;
    }

    // Declared before the guard and the windows: members are destroyed in reverse order, so the
    // driver outlives everything that may still refer to it.
    mvplatform::ScriptedUiDriver ui;
    mvplatform::ScopedUiDriver scoped{ui};
    CString transcript;
    CDialog_Drawer_Property drawer;
    OwnerWindow owner;
    CDrawerMenuItem list;
};

TEST_F(DrawerMenuItemTest, TakesTheDrawersDataAndTheFolderBarAboveItsOwner)
{
    // Neither the bar nor the dialog was handed to the list; it got both from the owner passed to
    // SetMenuRect.
    EXPECT_EQ(list.GetOutBarCtrl(), &drawer.GetOutBar());
    EXPECT_EQ(list.GetMorvaneDlgCtrl(), &drawer);
    EXPECT_EQ(list.GetItemCount(), 31);
    EXPECT_EQ(list.GetItemData(kMenuHolder), 10104);
    // Index 31 is one past the last item and gives -1 instead of an item id.
    EXPECT_EQ(list.GetItemData(31), -1);
    EXPECT_EQ(list.GetItem(-1), nullptr);
}

TEST_F(DrawerMenuItemTest, RebuildingShowsTheItemsOnce)
{
    // The setup has already built folder 101, so a second build must replace the items; appending
    // would give 62.
    ASSERT_EQ(list.ReBuildDrawer(101), 1);
    EXPECT_EQ(list.GetItemCount(), 31);
    EXPECT_EQ(list.ReBuildDrawer(102), 1);
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemData(0), 10201);
    EXPECT_EQ(list.ReBuildDrawer(103), 0) << "a type without its folder";
    EXPECT_EQ(list.ReBuildDrawer(315), 0);
    EXPECT_EQ(list.ReBuildDrawer(0), 1);
}

TEST_F(DrawerMenuItemTest, FolderListingGoesOnPastAHoldersEntries)
{
    // The rows 10104, 1010400, 1010400, 10105...: the holder's entries are not items and end nothing.
    EXPECT_EQ(list.GetItemData(kMenuHolder + 1), 10105);
}

TEST_F(DrawerMenuItemTest, SeparatorsAreHitByTheirImageIndex)
{
    Paint();
    int index = -1;
    // Image index 0 counts as a real item for hit tests, while -1 makes the row transparent to
    // them and leaves the caller's index as it was.
    EXPECT_EQ(list.HitTestEx(Middle(kZeroImageSeparator), index), CDrawerMenuItem::kHitItem);
    EXPECT_EQ(index, kZeroImageSeparator);
    index = -1;
    const CPoint negative = Middle(kNegativeImageSeparator);
    EXPECT_EQ(list.HitTestEx(negative, index), CDrawerMenuItem::kHitNothing);
    EXPECT_EQ(index, -1);

    // Both are drawn as a line of the separator colour at their middle height.
    CClientDC dc(&owner);
    for (int separator : {kZeroImageSeparator, kNegativeImageSeparator}) {
        CRect rect;
        list.GetItemRect(separator, rect);
        EXPECT_EQ(dc.GetPixel(rect.left + 20, (rect.top + rect.bottom) / 2), list.GetSeparatorColour())
            << separator;
    }

    list.ClickMenu(Middle(kZeroImageSeparator));
    EXPECT_NE(RunCommandLine().Find(L"REDRAW"), -1) << "a separator with image 0 still runs its command";
}

TEST_F(DrawerMenuItemTest, ScrollArrowsStopAtBothEnds)
{
    Paint();
    CRect inside;
    list.GetInsideRect(inside);
    int first = 0;
    int last = 0;
    list.GetVisibleRange(first, last);
    ASSERT_LT(last, list.GetItemCount() - 1) << "the list is longer than its area";
    // The arrows are squares as wide as a system scroll bar, 5 pixels in from the right edge and
    // from the top or bottom. The two points are their centres.
    const int side = ::GetSystemMetrics(SM_CXVSCROLL);
    const CPoint down(inside.right - 5 - side / 2, inside.bottom - 5 - side / 2);
    const CPoint up(inside.right - 5 - side / 2, inside.top + 5 + side / 2);
    int index = -1;
    EXPECT_EQ(list.HitTestEx(up, index), CDrawerMenuItem::kHitNothing) << "no up arrow at the top";
    // Forty rounds exceed the 31 items, so an arrow that keeps showing ends the loop and fails the
    // checks after it instead of hanging. Each round paints first because the hit test answers by
    // the arrows last drawn.
    for (int click = 0; click < 40; ++click) {
        Paint();
        if (list.HitTestEx(down, index) != CDrawerMenuItem::kHitDownArrow)
            break;
        list.ClickMenu(down);
    }
    CRect lastRect;
    list.GetItemRect(list.GetItemCount() - 1, lastRect);
    EXPECT_LE(lastRect.bottom, inside.bottom) << "the last item is shown whole";
    const int bottomFirst = list.GetFirstVisible();
    EXPECT_GT(bottomFirst, 0);
    // One more press on where the arrow was changes nothing.
    list.ClickMenu(down);
    EXPECT_EQ(list.GetFirstVisible(), bottomFirst);

    for (int click = 0; click < 40; ++click) {
        Paint();
        if (list.HitTestEx(up, index) != CDrawerMenuItem::kHitUpArrow)
            break;
        list.ClickMenu(up);
    }
    EXPECT_EQ(list.GetFirstVisible(), 0);
}

TEST_F(DrawerMenuItemTest, ClickSendsTheItemsCommandAndSelectsIt)
{
    // The page stores this command as "regen" in lower case, and the click must still reach the
    // command line as a command that runs.
    list.ClickMenu(Middle(kCommandItem));
    EXPECT_EQ(list.GetSelectedItem(), kCommandItem);
    EXPECT_NE(RunCommandLine().Find(L"Regenerating model."), -1) << "the command stored upper-cased runs";
}

TEST_F(DrawerMenuItemTest, ClickOnAHolderSendsItsFirstEntry)
{
    // The holder's own command is empty, so the lookup by id has to fall through to the first
    // entry that carries one.
    EXPECT_EQ(list.MenuItemClick(3, 10104), 1);
    EXPECT_NE(RunCommandLine().Find(L"VQTRACECOMPONENTRESULT"), -1);
}

TEST_F(DrawerMenuItemTest, ClickIsRefusedWhileAnOwnCommandRuns)
{
    // Stands for a command of the module that is still waiting at its prompts.
    CProjectVar::Instance()->SetIsVQCommand(1);
    list.ClickMenu(Middle(kCommandItem));
    EXPECT_TRUE(Shown(L"当前命令没有结束，请结束后再执行!"));
    EXPECT_FALSE(mvarx::HasQueuedInput()) << "nothing reaches the running command's prompts";
}

TEST_F(DrawerMenuItemTest, FailedLookupsSayWhyAndSendNothing)
{
    // No row of the page has the id 10199.
    EXPECT_EQ(list.MenuItemClick(3, 10199), 0);
    EXPECT_TRUE(Shown(L"记录查找失败!"));
    EXPECT_FALSE(mvarx::HasQueuedInput());
}

TEST_F(DrawerMenuItemTest, CommandThatNeedsAComponentIsRefusedWithoutOne)
{
    // The precondition of the refusal: -1 means there is no current component.
    ASSERT_EQ(CSLComponentManager::Instance()->GetCurComID(), -1);
    EXPECT_EQ(list.MenuItemClick(3, 10131), 0);
    EXPECT_TRUE(Shown(L"请先添加构件!"));
    EXPECT_FALSE(mvarx::HasQueuedInput());
}

TEST_F(DrawerMenuItemTest, HolderUnderThePointerAsksItsOwnerOnce)
{
    list.HighLightMenu(Middle(kCommandItem));
    EXPECT_TRUE(owner.told.empty()) << "an item with a command has no menu";
    // Two moves within the same item must give one message, or the owner would open its menu again
    // on every pointer move.
    list.HighLightMenu(Middle(kMenuHolder));
    list.HighLightMenu(Middle(kMenuHolder) + CSize(1, 0));
    ASSERT_EQ(owner.told.size(), 1u);
    // The message carries the item's index in lParam, which the owner can pass on to
    // GetPopMenuInfo.
    EXPECT_EQ(owner.told[0], (std::pair<WPARAM, LPARAM>(1, kMenuHolder)));
    EXPECT_EQ(list.GetHoverItem(), kMenuHolder);
    list.HighLightMenu(CPoint(-5, -5));
    EXPECT_EQ(list.GetHoverItem(), -1);
}

TEST_F(DrawerMenuItemTest, PopupEntriesAreEveryRowOfTheHoldersId)
{
    CStringArray names;
    CStringArray commands;
    CStringArray types;
    CPoint point;
    // The three arrays run in parallel: position i of each describes the same entry. Both entries
    // share one id, so a lookup that stops at the first match would return one row.
    ASSERT_EQ(list.GetPopMenuInfo(kMenuHolder, 0, names, commands, types, point), 1);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[1], L"查看全部结果");
    EXPECT_EQ(commands[1], L"VQTRACERESULT");
    EXPECT_EQ(types[0], L"101");
    CRect rect;
    list.GetItemRect(kMenuHolder, rect);
    // Item rectangles are in the owner's client coordinates, hence the conversion through the
    // owner.
    CPoint corner(rect.right, rect.top);
    owner.ClientToScreen(&corner);
    EXPECT_EQ(point, corner) << "the item's top-right corner on the screen";

    EXPECT_EQ(list.GetPopMenuInfo(kCommandItem, 0, names, commands, types, point), 0);
    EXPECT_TRUE(Shown(L"记录Menu查找失败!"));
}

} // namespace
