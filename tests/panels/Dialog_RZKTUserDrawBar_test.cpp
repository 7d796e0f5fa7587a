#include "panels/Dialog_ConfigUserDrawBar.h"
#include "panels/Dialog_RZKTDrawBar.h"
#include "panels/Dialog_RZKTDrawerProperty.h"
#include "panels/Dialog_RZKTUserDrawBar.h"

#include "DrawerFixture.h"

#include "maker/Maker.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names of the page's entries in order, top entries and their children alike.
std::vector<std::string> Names(CTreeListCtrl& tree)
{
    VqArray<CTreeListItem*> all(0, 8);
    tree.Root()->GetChilds(all, 1);
    std::vector<std::string> names;
    for (int i = 0; i < all.length(); ++i) {
        CString text;
        all[i]->GetText(text);
        names.push_back(text.ToUtf8());
    }
    return names;
}

class UserPageTest : public DrawerTest
{
protected:
    void SetUp() override
    {
        DrawerTest::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"drawer", WS_POPUP | WS_VISIBLE, 0, 0, 240, 600, nullptr, nullptr));
        WriteSysDataFile("界面数据/DarwBarControl.xml",
                         "<GridFace><DarwBarControl>"
                         "<UserDrawBar ComType=\"-1\" Image=\"\\bmp\\RZKT\\tab_user.png\" ctrlbkclr=\"1,2,3\"/>"
                         "<Page100 ComType=\"100\" Image=\"\\bmp\\RZKT\\tab_column.png\"><G Name=\"柱\" ComType=\"100\">"
                         "<I Name=\"框架柱\" ComType=\"101\" Command=\"VQ_GJ_Weight\" Image=\"\\bmp\\RZKT\\item_column.png\"/>"
                         "<I Name=\"框架柱查找\" ComType=\"101\" Command=\"VQ_SEARCHGJ\"/>"
                         "<I Name=\"构造柱\" ComType=\"102\" Command=\"VQ_GJ_Weight\"/></G></Page100>"
                         "</DarwBarControl></GridFace>");
    }
    void TearDown() override
    {
        m_set.reset();
        m_parent.DestroyWindow();
        DrawerTest::TearDown();
    }
    void Build()
    {
        m_set = std::make_unique<CDialog_RZKTDrawerProperty>();
        ASSERT_TRUE(m_set->Create(&m_parent));
        ASSERT_NE(m_set->GetUserPage(), nullptr);
    }
    // Closes the drawer as the host does: the windows go, then the objects.
    void Close()
    {
        m_set->DestroyWindow();
        m_set.reset();
    }
    CDialog_RZKTUserDrawBar& User() { return *m_set->GetUserPage(); }
    CDialog_RZKTDrawBar& Group() { return *dynamic_cast<CDialog_RZKTDrawBar*>(m_set->GetTabCtrl().GetPage(1)); }
    CTreeListItem* GroupItem(const char* name)
    {
        VqArray<CTreeListItem*> all(0, 8);
        Group().GetTree().Root()->GetChilds(all, 1);
        for (int i = 0; i < all.length(); ++i) {
            CString text;
            all[i]->GetText(text);
            if (text.ToUtf8() == name)
                return all[i];
        }
        return nullptr;
    }
    // A right click on the group page's item and the entry "添加到常用构件栏" chosen from its menu.
    void AddFromGroupPage(const char* name)
    {
        Ui().ExpectMenu(1);
        TREEITEM_NMINFO info;
        info.hdr.hwndFrom = Group().GetTree().GetSafeHwnd();
        info.hdr.code = TREELIST_NM_RCLICK;
        info.pItem = GroupItem(name);
        ASSERT_NE(info.pItem, nullptr) << name;
        Group().SendMessage(WM_NOTIFY, IDC_RZKT_DRAWBAR_TREE, reinterpret_cast<LPARAM>(&info));
        PumpMessages();
    }
    std::filesystem::path PageFile() const { return SysDataPath() / "界面数据" / "UserDrawBarControl.xml"; }

    CWnd m_parent;
    std::unique_ptr<CDialog_RZKTDrawerProperty> m_set;
};

TEST_F(UserPageTest, ItemsComeOnceAndReachTheFileWhenTheDrawerCloses)
{
    Build();
    EXPECT_EQ(User().GetTree().GetBkColor(), RGB(1, 2, 3));
    AddFromGroupPage("框架柱");
    AddFromGroupPage("框架柱");
    AddFromGroupPage("框架柱查找");
    AddFromGroupPage("柱");
    EXPECT_EQ(Names(User().GetTree()),
              (std::vector<std::string>{"框架柱", "框架柱查找", "柱", "框架柱", "框架柱查找", "构造柱"}))
        << "the same data and command come once; the group heading brings its items";
    EXPECT_NE(User().GetTree().Root()->GetChildEdit()[0]->GetImage(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(PageFile())) << "nothing is written while the page lives";
    Close();
    const std::string bytes = ReadAll(PageFile());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("<\0?\0", 4)) << "UTF-16LE without a byte-order mark";
    Build();
    EXPECT_EQ(Names(User().GetTree()),
              (std::vector<std::string>{"框架柱", "框架柱查找", "柱", "框架柱", "框架柱查找", "构造柱"}));
}

TEST_F(UserPageTest, AGroupHeadingOnThePageDoesNothingWhenClicked)
{
    Build();
    AddFromGroupPage("柱");
    CTreeListItem* heading = User().GetTree().Root()->GetChildEdit()[0];
    TREEITEM_NMINFO info;
    info.hdr.hwndFrom = User().GetTree().GetSafeHwnd();
    info.hdr.code = TREELIST_NM_LCLICK;
    info.nData = heading->GetData();
    info.strCmdLine = heading->GetCmdLine();
    info.pItem = heading;
    EXPECT_EQ(User().SendMessage(WM_NOTIFY, IDC_RZKT_DRAWBAR_TREE, reinterpret_cast<LPARAM>(&info)), -1);
    EXPECT_EQ(RunCommandLine().Find(L"Command: "), -1);
}

TEST_F(UserPageTest, RemovingAnEntryFreesItAndWhatItHolds)
{
    Build();
    AddFromGroupPage("框架柱");
    AddFromGroupPage("柱");
    const std::size_t live = CVQMemoryManager::GetLiveCount();
    Ui().ExpectMenu(1);
    TREEITEM_NMINFO info;
    info.hdr.hwndFrom = User().GetTree().GetSafeHwnd();
    info.hdr.code = TREELIST_NM_RCLICK;
    info.pItem = User().GetTree().Root()->GetChildEdit()[1];
    User().SendMessage(WM_NOTIFY, IDC_RZKT_DRAWBAR_TREE, reinterpret_cast<LPARAM>(&info));
    PumpMessages();
    EXPECT_EQ(Names(User().GetTree()), std::vector<std::string>{"框架柱"});
    EXPECT_EQ(CVQMemoryManager::GetLiveCount(), live - 4) << "the heading and its three items";
    EXPECT_EQ(User().GetRightClickItem(), nullptr);
}

// The editor, worked as a user works it: a click on an entry, then its buttons, then OK or Cancel.
class UserPageEditorTest : public UserPageTest
{
protected:
    void SetUp() override
    {
        UserPageTest::SetUp();
        Build();
        AddFromGroupPage("框架柱");
        AddFromGroupPage("框架柱查找");
        AddFromGroupPage("构造柱");
    }
    void Customize(int button, std::vector<std::pair<int, CString>> steps)
    {
        Ui().ExpectMenu(2);
        Ui().ExpectDialog(IDD_DIALOG_CONFIG_USERDRAWBAR, button, std::move(steps));
        TREEITEM_NMINFO info;
        info.hdr.hwndFrom = User().GetTree().GetSafeHwnd();
        info.hdr.code = TREELIST_NM_RCLICK;
        info.pItem = User().GetTree().Root()->GetChildEdit()[0];
        User().SendMessage(WM_NOTIFY, IDC_RZKT_DRAWBAR_TREE, reinterpret_cast<LPARAM>(&info));
        PumpMessages();
        EXPECT_EQ(Ui().Remaining(), 0u);
        EXPECT_TRUE(Ui().Unexpected().empty()) << Ui().Unexpected().front().ToUtf8();
    }
};

TEST_F(UserPageEditorTest, OkShowsTheNewOrderAtOnceAndWritesIt)
{
    // Rows are 30 pixels high: the second entry is moved up, then the third deleted.
    Customize(IDOK, {{IDC_CONFIG_USERDRAWBAR_TREE, L"click 40,45"},
                     {IDC_CONFIG_USERDRAWBAR_UP, L"press"},
                     {IDC_CONFIG_USERDRAWBAR_TREE, L"click 40,75"},
                     {IDC_CONFIG_USERDRAWBAR_DELETE, L"press"}});
    EXPECT_EQ(Names(User().GetTree()), (std::vector<std::string>{"框架柱查找", "框架柱"}));
    CTreeListCtrl reader;
    ASSERT_EQ(reader.ReadXML(CDialog_RZKTUserDrawBar::GetUserDrawBarFilePath(), L""), 1);
    EXPECT_EQ(Names(reader), (std::vector<std::string>{"框架柱查找", "框架柱"}));
}

TEST_F(UserPageEditorTest, CancelKeepsThePageAndTheFile)
{
    Customize(IDCANCEL, {{IDC_CONFIG_USERDRAWBAR_TREE, L"click 40,45"},
                         {IDC_CONFIG_USERDRAWBAR_DOWN, L"press"},
                         {IDC_CONFIG_USERDRAWBAR_DELETE, L"press"}});
    const std::vector<std::string> before{"框架柱", "框架柱查找", "构造柱"};
    EXPECT_EQ(Names(User().GetTree()), before);
    CTreeListCtrl reader;
    ASSERT_EQ(reader.ReadXML(CDialog_RZKTUserDrawBar::GetUserDrawBarFilePath(), L""), 1)
        << "the page was written before the editor opened";
    EXPECT_EQ(Names(reader), before);
}

TEST_F(UserPageEditorTest, ButtonsDoNothingBeforeAnEntryIsChosenAndSitDownTheTreesLeft)
{
    CDialog_ConfigUserDrawBar editor;
    Ui().ExpectDialog(IDD_DIALOG_CONFIG_USERDRAWBAR, IDOK,
                      {{IDC_CONFIG_USERDRAWBAR_UP, L"press"}, {IDC_CONFIG_USERDRAWBAR_DELETE, L"press"}});
    User().SaveUserDrawBar();
    ASSERT_EQ(editor.DoModal(), IDOK);
    CTreeListCtrl reader;
    reader.ReadXML(CDialog_RZKTUserDrawBar::GetUserDrawBarFilePath(), L"");
    EXPECT_EQ(Names(reader), (std::vector<std::string>{"框架柱", "框架柱查找", "构造柱"}));
}

TEST_F(UserPageEditorTest, DeletingInTheEditorFreesTheEntry)
{
    User().SaveUserDrawBar();
    // The same editor run once without and once with a delete: one object fewer stays alive.
    std::size_t alive[2] = {0, 0};
    for (int withDelete = 0; withDelete < 2; ++withDelete) {
        CDialog_ConfigUserDrawBar editor;
        std::vector<std::pair<int, CString>> steps{{IDC_CONFIG_USERDRAWBAR_TREE, L"click 40,15"}};
        if (withDelete)
            steps.emplace_back(IDC_CONFIG_USERDRAWBAR_DELETE, L"press");
        Ui().ExpectDialog(IDD_DIALOG_CONFIG_USERDRAWBAR, IDCANCEL, steps);
        const std::size_t before = CVQMemoryManager::GetLiveCount();
        ASSERT_EQ(editor.DoModal(), IDCANCEL);
        alive[withDelete] = CVQMemoryManager::GetLiveCount() - before;
        if (withDelete) {
            EXPECT_EQ(Names(editor.GetTree()), (std::vector<std::string>{"框架柱查找", "构造柱"}));
        }
    }
    EXPECT_EQ(alive[1] + 1, alive[0]);
}

TEST_F(UserPageTest, ADamagedPageFileIsKeptAsideAndThePageStartsEmpty)
{
    WriteSysDataFile("界面数据/UserDrawBarControl.xml", std::string("<\0s\0e\0c\0", 8) + "x");
    Ui().ExpectMessageBox(IDOK);
    Build();
    EXPECT_EQ(User().GetTree().Root()->HasChildItems(), 0);
    EXPECT_EQ(ReadAll(SysDataPath() / "界面数据" / "UserDrawBarControl.xml.damaged"),
              std::string("<\0s\0e\0c\0", 8) + "x");
    AddFromGroupPage("构造柱");
    Close();
    CTreeListCtrl reader;
    ASSERT_EQ(reader.ReadXML(CDialog_RZKTUserDrawBar::GetUserDrawBarFilePath(), L""), 1);
    EXPECT_EQ(Names(reader), std::vector<std::string>{"构造柱"});
}

} // namespace
