#include "panels/Dialog_RZKTDrawerProperty.h"
#include "panels/Dialog_RZKTSearchDrawBar.h"

#include "DrawerFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Utf8(const std::vector<CString>& texts)
{
    std::vector<std::string> out;
    for (const CString& text : texts)
        out.push_back(text.ToUtf8());
    return out;
}

std::vector<std::string> Names(const VqArray<CTreeListItem*>& items)
{
    std::vector<std::string> names;
    for (int i = 0; i < items.length(); ++i) {
        CString text;
        items[i]->GetText(text);
        names.push_back(text.ToUtf8());
    }
    return names;
}

class SearchPageTest : public DrawerTest
{
protected:
    void SetUp() override
    {
        DrawerTest::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"drawer", WS_POPUP | WS_VISIBLE, 0, 0, 240, 600, nullptr, nullptr));
        WriteSysDataFile(
            "界面数据/DarwBarControl.xml",
            "<GridFace><DarwBarControl><config size=\"40\"/>"
            "<UserDrawBar ComType=\"-1\" Image=\"\\bmp\\RZKT\\tab_user.png\"><G Name=\"用户柱\"/></UserDrawBar>"
            "<Page100 ComType=\"100\" Image=\"\\bmp\\RZKT\\tab_column.png\"><config clrbk=\"1,1,1\"/>"
            "<G Name=\"柱\" ComType=\"100\"><I Name=\"框架柱\" ComType=\"101\" Command=\"VQ_GJ_Weight\"/>"
            "<I Name=\"Ab柱\" ComType=\"102\" Command=\"VQ_GJ_Weight\"><Deep Name=\"深柱\"/></I></G>"
            "<G Name=\"单独柱\" ComType=\"103\" Command=\"VQ_SEARCHGJ\"/></Page100>"
            "<SearchDrawBar ComType=\"-100001\" Image=\"\\bmp\\RZKT\\tab_search.png\"/>"
            "<Page200 ComType=\"200\" Image=\"\\bmp\\RZKT\\tab_beam.png\"><G Name=\"梁\" ComType=\"200\">"
            "<I Name=\"框架柱\" ComType=\"101\" Command=\"VQ_SEARCHGJ\"/><I Name=\"框架梁\" ComType=\"201\"/></G>"
            "</Page200></DarwBarControl></GridFace>");
        m_set = std::make_unique<CDialog_RZKTDrawerProperty>();
        ASSERT_TRUE(m_set->Create(&m_parent));
        ASSERT_NE(m_set->GetSearchPage(), nullptr);
    }
    void TearDown() override
    {
        m_set.reset();
        m_parent.DestroyWindow();
        DrawerTest::TearDown();
    }
    CDialog_RZKTSearchDrawBar& Search() { return *m_set->GetSearchPage(); }
    std::vector<std::string> Shown() { return Names(Search().GetTree().Root()->GetChildEdit()); }

    CWnd m_parent;
    std::unique_ptr<CDialog_RZKTDrawerProperty> m_set;
};

TEST_F(SearchPageTest, CollectsTheLeavesOfEveryGroupPageInDocumentOrder)
{
    EXPECT_EQ(Utf8(Search().GetSearchNames()),
              (std::vector<std::string>{"", "框架柱", "单独柱", "框架柱", "框架梁"}))
        << "a group without items is itself found, one with items is not; the page's config counts as a "
           "nameless element, an item with children is not a leaf, and the special pages are not searched";
    EXPECT_EQ(Search().GetTree().Root()->HasChildItems(), 0);
}

TEST_F(SearchPageTest, FindsByAPartOfTheNameWithTheCaseAsTyped)
{
    m_set->SearchItems(L"框架");
    EXPECT_EQ(m_set->GetTabCtrl().GetHeader(m_set->GetTabCtrl().GetCurSelect())->GetData(), RZKT_SEARCH_PAGE_DATA);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"框架柱", "框架柱", "框架梁"}));
    const VqArray<CTreeListItem*>& hits = Search().GetTree().Root()->GetChildEdit();
    EXPECT_EQ(hits[0]->GetCmdLine(), L"VQ_GJ_Weight");
    EXPECT_EQ(hits[1]->GetCmdLine(), L"VQ_SEARCHGJ");
    m_set->SearchItems(L"");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"框架柱", "框架柱", "框架梁"})) << "an empty text keeps the results";
    m_set->SearchItems(L"单独");
    EXPECT_EQ(Shown(), std::vector<std::string>{"单独柱"});
    m_set->SearchItems(L"无此项");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SearchPageTest, ItemsWithChildrenAndOtherCaseAreNotFound)
{
    m_set->SearchItems(L"Ab");
    EXPECT_TRUE(Shown().empty()) << "\"Ab柱\" holds an element, so it is no leaf";
    m_set->SearchItems(L"深");
    EXPECT_TRUE(Shown().empty()) << "elements below the items are not read";
}

TEST_F(SearchPageTest, AHitShowsEverythingItsElementSays)
{
    WriteSysDataFile("界面数据/DarwBarControl.xml",
                     "<GridFace><DarwBarControl><Page300 ComType=\"300\"><G Name=\"板\" ComType=\"300\">"
                     "<I Name=\"彩板\" ComType=\"301\" Command=\"VQ_GJ_Weight\" CheckGj=\"1\" height=\"44\" "
                     "Image=\"bmp\\RZKT\\tab_column.png\" clrnormal=\"1,2,3\" clrhover=\"4,5,6\" "
                     "clrselect=\"7,8,9\" clrtextnormal=\"10,11,12\" clrtexthover=\"13,14,15\" "
                     "clrtextselect=\"16,17,18\" clrselframe=\"19,20,21\"/></G></Page300></DarwBarControl></GridFace>");
    Search().LoadSearchItems();
    Search().SearchItems(L"彩");
    ASSERT_EQ(Shown(), std::vector<std::string>{"彩板"});
    const CTreeListItem* hit = Search().GetTree().Root()->GetChildEdit()[0];
    EXPECT_EQ(hit->GetData(), 301);
    EXPECT_EQ(hit->GetExData(), 1);
    EXPECT_EQ(hit->GetCmdLine(), L"VQ_GJ_Weight");
    EXPECT_EQ(hit->GetItemHeight(), 44);
    CString image;
    hit->GetImageFilePath(image);
    EXPECT_EQ(image, L"bmp\\RZKT\\tab_column.png");
    EXPECT_NE(hit->GetImage(), nullptr);
    const std::vector<COLORREF> colours = {hit->GetItemNormalColor(), hit->GetItemHoverColor(),
                                           hit->GetItemSelectColor(), hit->GetTextNormalColor(),
                                           hit->GetTextHoverColor(),  hit->GetTextSelectColor(),
                                           hit->GetSelFrameColor()};
    EXPECT_EQ(colours, (std::vector<COLORREF>{RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12),
                                              RGB(13, 14, 15), RGB(16, 17, 18), RGB(19, 20, 21)}))
        << "the selection frame too";
}

TEST_F(SearchPageTest, AHitRunsItsCommandLikeTheGroupPage)
{
    m_set->SearchItems(L"单独");
    CTreeListItem* hit = Search().GetTree().Root()->GetChildEdit()[0];
    TREEITEM_NMINFO info;
    info.hdr.hwndFrom = Search().GetTree().GetSafeHwnd();
    info.hdr.code = TREELIST_NM_LCLICK;
    info.nData = hit->GetData();
    info.strCmdLine = hit->GetCmdLine();
    info.pItem = hit;
    // No project: no component of the type can be made, so nothing is sent.
    EXPECT_EQ(Search().SendMessage(WM_NOTIFY, IDC_RZKT_DRAWBAR_TREE, reinterpret_cast<LPARAM>(&info)), -1);
    EXPECT_TRUE(DrawerTest::Shown(L"无法新建该类型的构件，命令未执行!"));
}

TEST_F(SearchPageTest, TheSearchBoxOfTheDrawerSearches)
{
    WriteSysDataFile("sysdata/VqConfig.ini", "[DrawBarMode]\nRunmode=ZODUVEV\n");
    CDialog_Drawer_Property& drawer = Drawer();
    CDialog_RZKTDrawerProperty& pages = drawer.GetRZKTDrawerProperty();
    ASSERT_TRUE(::IsWindow(pages.GetSafeHwnd()));
    ASSERT_NE(pages.GetSearchPage(), nullptr);
    EXPECT_TRUE(drawer.GetSearchEdit().GetStyle() & WS_VISIBLE);
    drawer.GetSearchEdit().SetWindowText(L"梁");
    drawer.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDIT_SEARCH, EN_CHANGE),
                       reinterpret_cast<LPARAM>(drawer.GetSearchEdit().GetSafeHwnd()));
    EXPECT_EQ(Names(pages.GetSearchPage()->GetTree().Root()->GetChildEdit()), std::vector<std::string>{"框架梁"});
}

} // namespace
