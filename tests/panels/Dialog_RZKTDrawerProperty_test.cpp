#include "panels/Dialog_RZKTDrawBar.h"
#include "panels/Dialog_RZKTDrawerProperty.h"

#include "DrawerFixture.h"
#include "support/CaseName.h"

#include "core/UIControl_Function.h"
#include "project/Project_Control.h"

#include "maker/Maker.h"
#include "maker/context/GridFaceManager.h"
#include "maker/project/AccessProject_ComponentsTable.h"

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<int> g_selectedTabs;

int RecordTab(int data)
{
    g_selectedTabs.push_back(data);
    return 1;
}

// A page element with one group and its items; the header picture is one the sample data has.
std::string GroupPage(int classType, const std::string& items, const std::string& image = "\\bmp\\RZKT\\tab_column.png")
{
    const std::string cls = std::to_string(classType);
    return "<Page" + cls + " ComType=\"" + cls + "\" Image=\"" + image + "\"><Group Name=\"g" + cls +
           "\" ComType=\"" + cls + "\">" + items + "</Group></Page" + cls + ">";
}

class PageSetTest : public DrawerTest
{
protected:
    void SetUp() override
    {
        DrawerTest::SetUp();
        g_selectedTabs.clear();
        CUIControl_Function::RegOnDrawBarTabSelect(&RecordTab);
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"drawer", WS_POPUP | WS_VISIBLE, 0, 0, 240, 600, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_set.reset();
        m_parent.DestroyWindow();
        CUIControl_Function::UnRegOnDrawBarTabSelect();
        DrawerTest::TearDown();
    }
    void WriteLayout(const std::string& pages)
    {
        WriteSysDataFile("界面数据/DarwBarControl.xml",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><GridFace><DarwBarControl>" + pages +
                             "</DarwBarControl></GridFace>");
    }
    CDialog_RZKTDrawerProperty& Build()
    {
        m_set = std::make_unique<CDialog_RZKTDrawerProperty>();
        EXPECT_TRUE(m_set->Create(&m_parent));
        return *m_set;
    }
    CDialog_RZKTDrawBar* GroupAt(int index)
    {
        return dynamic_cast<CDialog_RZKTDrawBar*>(m_set->GetTabCtrl().GetPage(index));
    }

    CWnd m_parent;
    std::unique_ptr<CDialog_RZKTDrawerProperty> m_set;
};

struct ConfigCase
{
    const char* name;
    const char* config;
    int headerSize;
    COLORREF background;
    bool tooltips;
    bool scrollHeaders;
};

class PageSetConfigTest : public PageSetTest, public ::testing::WithParamInterface<ConfigCase>
{
};

TEST_P(PageSetConfigTest, ConfigSetsTheTabControl)
{
    const ConfigCase& c = GetParam();
    WriteLayout(std::string("<config ") + c.config + "/>" + GroupPage(100, "") + GroupPage(200, ""));
    CTabPageCtrl& tabs = Build().GetTabCtrl();
    EXPECT_EQ(tabs.GetHeaderSize(), c.headerSize);
    EXPECT_EQ(tabs.GetBkColor(), c.background);
    EXPECT_EQ(tabs.GetToolTipWnd() != nullptr, c.tooltips);
    EXPECT_EQ(tabs.GetUpperHeader() != nullptr, c.scrollHeaders);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageSetConfigTest,
    ::testing::Values(
        ConfigCase{"nothing set", "", 35, RGB(255, 255, 255), false, false},
        ConfigCase{"size 50", "size=\"50\"", 50, RGB(255, 255, 255), false, false},
        ConfigCase{"size 0", "size=\"0\"", 35, RGB(255, 255, 255), false, false},
        ConfigCase{"size not a number", "size=\"x\"", 35, RGB(255, 255, 255), false, false},
        ConfigCase{"background", "clrbk=\"10,20,30\"", 35, RGB(10, 20, 30), false, false},
        ConfigCase{"background of two parts", "clrbk=\"10,20\"", 35, RGB(255, 255, 255), false, false},
        ConfigCase{"background above 255", "clrbk=\"10,20,300\"", 35, RGB(255, 255, 255), false, false},
        ConfigCase{"tooltips true", "usetooltip=\"true\"", 35, RGB(255, 255, 255), true, false},
        ConfigCase{"tooltips TRUE", "usetooltip=\"TRUE\"", 35, RGB(255, 255, 255), false, false},
        ConfigCase{"both scroll pictures", "pageup=\"bmp\\RZKT\\pageup.png\" pagedown=\"bmp\\RZKT\\pagedown.png\"", 35,
                   RGB(255, 255, 255), false, true},
        ConfigCase{"one scroll picture missing", "pageup=\"bmp\\RZKT\\pageup.png\" pagedown=\"bmp\\none.png\"", 35,
                   RGB(255, 255, 255), false, false}),
    mvtest::CaseName());

TEST_F(PageSetTest, SecondPageIsSelectedAndHeadersCarryTheirLook)
{
    WriteLayout(GroupPage(100, "") +
                "<Page200 ComType=\"200\" Image=\"bmp\\RZKT\\tab_beam.png\" clrnormal=\"1,2,3\" clrhover=\"bad\" "
                "tooltip=\"梁\"/>");
    CDialog_RZKTDrawerProperty& set = Build();
    ASSERT_EQ(set.GetPageCount(), 2);
    CTabPageCtrl& tabs = set.GetTabCtrl();
    EXPECT_EQ(tabs.GetCurSelect(), 1);
    EXPECT_EQ(g_selectedTabs, std::vector<int>{200});
    CTablePageHeader* header = tabs.GetHeader(1);
    EXPECT_EQ(header->GetData(), 200);
    EXPECT_EQ(header->GetClrNormal(), RGB(1, 2, 3));
    EXPECT_EQ(header->GetClrHover(), RGB(245, 245, 245));
    EXPECT_EQ(header->GetClrSelect(), RGB(255, 255, 255));
    EXPECT_EQ(header->GetToolTipText(), L"梁");
    EXPECT_TRUE(tabs.GetPage(1)->GetStyle() & WS_VISIBLE);
}

TEST_F(PageSetTest, OnePageIsBuiltButNotSelected)
{
    WriteLayout(GroupPage(100, ""));
    EXPECT_EQ(Build().GetPageCount(), 1);
    EXPECT_TRUE(g_selectedTabs.empty());
}

// A page whose header cannot be made is left out; the pages after it are still built.
TEST_F(PageSetTest, PageWithoutAHeaderIsLeftOutAndTheOthersStay)
{
    WriteLayout(GroupPage(100, "") + GroupPage(200, "", "\\bmp\\none.png") + GroupPage(300, ""));
    CDialog_RZKTDrawerProperty& set = Build();
    ASSERT_EQ(set.GetPageCount(), 2);
    EXPECT_EQ(set.GetTabCtrl().GetHeader(0)->GetData(), 100);
    EXPECT_EQ(set.GetTabCtrl().GetHeader(1)->GetData(), 300);
    int pagesLeft = 0;
    for (CWnd* child = set.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        pagesLeft += dynamic_cast<CDialog_RZKTDrawBar*>(child) != nullptr;
    EXPECT_EQ(pagesLeft, 0) << "the dropped page's window is gone; the others live under the tab control";
}

TEST_F(PageSetTest, MissingOrMalformedLayoutTextsBuildNoPage)
{
    for (const char* text : {"", "<GridFace><DarwBarControl>", "<GridFace/>", "not xml"}) {
        SCOPED_TRACE(text);
        WriteSysDataFile("界面数据/DarwBarControl.xml", text);
        EXPECT_EQ(Build().GetPageCount(), 0);
        EXPECT_EQ(ShownCount(), 0);
    }
}

TEST_F(PageSetTest, GroupPageReadsGroupsItemsAndTheirDefaults)
{
    WriteLayout("<Page100 ComType=\"100\" Image=\"\\bmp\\RZKT\\tab_column.png\"><config clrbk=\"9,9,9\"/>"
                "<G Name=\"柱\" ComType=\"100\" height=\"0\"><I Name=\"框架柱\" ComType=\"101\" Command=\"VQ_GJ_Weight\" "
                "Image=\"bmp\\RZKT\\item_column.png\" height=\"44\" clrnormal=\"1,1,1\"><Deep Name=\"x\"/></I>"
                "<I Name=\"坏\" ComType=\"abc\" clrhover=\"1,2\"/></G><G Name=\"空\"/></Page100>");
    Build();
    CDialog_RZKTDrawBar* page = GroupAt(0);
    ASSERT_NE(page, nullptr);
    CTreeListCtrl& tree = page->GetTree();
    EXPECT_EQ(tree.GetBkColor(), RGB(9, 9, 9));
    const VqArray<CTreeListItem*>& groups = tree.Root()->GetChildEdit();
    ASSERT_EQ(groups.length(), 2);
    EXPECT_EQ(groups[0]->GetItemHeight(), 40);
    ASSERT_EQ(groups[0]->HasChildItems(), 2);
    const CTreeListItem* item = groups[0]->GetChildEdit()[0];
    EXPECT_EQ(item->GetData(), 101);
    EXPECT_EQ(item->GetCmdLine(), L"VQ_GJ_Weight");
    EXPECT_EQ(item->GetItemHeight(), 44);
    EXPECT_EQ(item->GetItemNormalColor(), RGB(1, 1, 1));
    EXPECT_NE(item->GetImage(), nullptr) << "a value without a leading separator still finds the picture";
    EXPECT_EQ(item->HasChildItems(), 0) << "elements below an item are not read";
    const CTreeListItem* broken = groups[0]->GetChildEdit()[1];
    EXPECT_EQ(broken->GetData(), 0);
    EXPECT_EQ(broken->GetItemHeight(), 30);
    EXPECT_EQ(broken->GetItemHoverColor(), RGB(230, 230, 230));
    EXPECT_EQ(broken->GetImage(), nullptr);
}

TEST_F(PageSetTest, SelectingAComponentShowsItsPageAndItem)
{
    WriteLayout(GroupPage(100, "<I ComType=\"101\"/>") +
                GroupPage(8400, "<I ComType=\"6100\"/><I ComType=\"8401\"/>") + GroupPage(200, "<I ComType=\"201\"/>"));
    CDialog_RZKTDrawerProperty& set = Build();
    set.SelComponentPage(6100, 8401, 5);
    EXPECT_EQ(set.GetTabCtrl().GetCurSelect(), 1);
    ASSERT_NE(GroupAt(1)->GetTree().GetSelectItem(), nullptr);
    EXPECT_EQ(GroupAt(1)->GetTree().GetSelectItem()->GetData(), 8401);
    set.SelComponentPage(100, 101, 5);
    EXPECT_EQ(set.GetTabCtrl().GetCurSelect(), 0);
    EXPECT_EQ(GroupAt(0)->GetTree().GetSelectItem()->GetData(), 101);
    g_selectedTabs.clear();
    set.SelComponentPage(9200, 9213, 5);
    EXPECT_TRUE(g_selectedTabs.empty()) << "no family-library page: nothing is selected";
    EXPECT_EQ(set.GetTabCtrl().GetCurSelect(), 0);
}

// The click rule of the drawer pages on the group page, with an open project.
class GroupClickTest : public PageSetTest
{
protected:
    void SetUp() override
    {
        PageSetTest::SetUp();
        ASSERT_EQ(CProject_Control::Instance()->NewProject(Win("工程甲")), PROJECT_DONE);
        // The system database names new components, as start-up connects it.
        ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(
            2, VqMfc::Fun::GetSysDataPath() + L"\\sysdata\\SysData.vqdb"));
        // The foundation floor's drawing is opened, as the drawer's floor switch does.
        ASSERT_EQ(Drawer().ReFreshFloorInfo(), 1);
        ASSERT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 1);
        CSLComponentManager::Instance()->SetCurComID(-1);
        WriteLayout(GroupPage(100, "<I Name=\"框架柱\" ComType=\"101\" Command=\"VQ_GJ_Weight\"/>"
                                   "<I Name=\"构造柱\" ComType=\"102\" Command=\"VQ_SEARCHGJ\"/>"
                                   "<I Name=\"空\" ComType=\"103\"/><I Name=\"组\" ComType=\"1200\" Command=\"REGEN\"/>"
                                   "<I Name=\"坏\" ComType=\"104\" Command=\"A&#10;B\"/>"));
        Build();
        RunCommandLine();
    }
    void TearDown() override
    {
        CManageModellessDialogInterface::Instance()->SetInDialogDraw(false);
        PageSetTest::TearDown();
    }
    // Clicks the item of that data as the tree reports it; the notification's result.
    LRESULT Click(int data)
    {
        CDialog_RZKTDrawBar* page = GroupAt(0);
        CTreeListItem* item = page->GetTree().GetTreeNodeByData(data);
        TREEITEM_NMINFO info;
        info.hdr.hwndFrom = page->GetTree().GetSafeHwnd();
        info.hdr.code = TREELIST_NM_LCLICK;
        info.nData = data;
        info.strCmdLine = item->GetCmdLine();
        info.pItem = item;
        return page->SendMessage(WM_NOTIFY, IDC_RZKT_DRAWBAR_TREE, reinterpret_cast<LPARAM>(&info));
    }
    static int CountOfType(int type)
    {
        std::unique_ptr<NDataModelDataSet> rows(CAccessProject_ComponentsTable::GetDataSet(1, type));
        return rows ? rows->GetRowCount() : -1;
    }
};

TEST_F(GroupClickTest, ANewTypeGetsAComponentBeforeItsCommandRuns)
{
    const int before = CountOfType(101);
    EXPECT_EQ(Click(101), 0);
    EXPECT_EQ(CountOfType(101), before + 1);
    const int created = CSLComponentManager::Instance()->GetCurComID();
    EXPECT_EQ(CSLComponentManager::Instance()->GetComType(created), 101);
    EXPECT_EQ(CSLComponentManager::Instance()->GetComName(created).ToUtf8(), "KZ1");
    EXPECT_GE(RunCommandLine().Find(L"Command: VQ_GJ_Weight"), 0);
    // The same type again: the component is there, only the command runs.
    EXPECT_EQ(Click(101), 0);
    EXPECT_EQ(CountOfType(101), before + 1);
    EXPECT_GE(RunCommandLine().Find(L"VQ_GJ_Weight"), 0);
}

struct RefusedCase
{
    const char* name;
    int data;
    bool drawing;
    bool commandRunning;
    LRESULT result;
    const wchar_t* message;
};

class GroupRefusedClickTest : public GroupClickTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(GroupRefusedClickTest, NothingIsMadeOrSent)
{
    const RefusedCase& c = GetParam();
    CManageModellessDialogInterface::Instance()->SetInDialogDraw(c.drawing);
    CProjectVar::Instance()->SetIsVQCommand(c.commandRunning ? 1 : 0);
    const int before = CountOfType(c.data);
    EXPECT_EQ(Click(c.data), c.result);
    CProjectVar::Instance()->SetIsVQCommand(0);
    EXPECT_EQ(CountOfType(c.data), before);
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurComID(), -1);
    EXPECT_EQ(RunCommandLine().Find(L"Command: "), -1);
    if (c.message)
        EXPECT_TRUE(Shown(c.message));
    else
        EXPECT_EQ(ShownCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupRefusedClickTest,
    ::testing::Values(RefusedCase{"group heading", 1200, false, false, -1, nullptr},
                      RefusedCase{"empty command", 103, false, false, -1, nullptr},
                      RefusedCase{"a dialog draws", 101, true, false, 0, nullptr},
                      RefusedCase{"own command running", 101, false, true, -1, L"当前命令没有结束，请结束后再执行!"},
                      RefusedCase{"two lines in the command", 104, false, false, -1, L"命令\"A\nB\"无效，未执行!"}),
    mvtest::CaseName());

TEST_F(GroupClickTest, WithoutAFloorNoComponentCanBeMadeAndNothingIsSent)
{
    CSLComponentManager::Instance()->SetCurFloorID(-1);
    EXPECT_EQ(Click(102), -1);
    EXPECT_TRUE(Shown(L"无法新建该类型的构件，命令未执行!"));
    EXPECT_EQ(RunCommandLine().Find(L"Command: "), -1);
}

TEST_F(GroupClickTest, EscapeAndEnterStayInThePage)
{
    CDialog_RZKTDrawBar* page = GroupAt(0);
    for (WPARAM key : {WPARAM(VK_ESCAPE), WPARAM(VK_RETURN)}) {
        MSG msg{};
        msg.hwnd = page->GetTree().GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        EXPECT_TRUE(page->PreTranslateMessage(&msg));
    }
    EXPECT_TRUE(::IsWindow(page->GetSafeHwnd()));
    EXPECT_EQ(page->SendMessage(WM_ACAD_KEEPFOCUS), 1);
}

} // namespace
