// The floor display tree over a new project made from the sample template: one node per floor (none for
// floor "0"), the layout repeated under each without the drawing's own layer node and the types 5001 and
// 5201, and a check that shows or hides a type on the floor it stands under only. It lives beside the
// drawer's tests for their project fixture.

#include "DrawerFixture.h"

#include "dialogs/Dialog_ShowNewGJ.h"
#include "project/Project_Control.h"

#include "arx/AcDbDatabase.h"
#include "maker/base/VqMfcFun.h"
#include "maker/cad/ShowControl.h"
#include "maker/context/SLComponentManager.h"
#include "maker/data/ConnectManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/AccessProject_FloorTable.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/LogicDwg_Control.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Floors 1 and 2 of the sample template.
constexpr UINT kFloor1 = 3;
// These are database ids, not floor numbers: the item found under id 4 reports floorNo 2.
constexpr UINT kFloor2 = 4;

// Every test starts from a new project and a freshly built tree over a layout small enough to
// spell out in full. The helpers look at two separate things: Children and Floor read the tree,
// while ShownOnFloor reads the floor's drawing, so a change in one can be checked against the
// other.
class FloorDisplayTreeTest : public DrawerTest
{
protected:
    void SetUp() override
    {
        DrawerTest::SetUp();
        // The layout deliberately contains what the tree must drop, 5001, 5201 and the CAD layer
        // node, so their absence can be tested. Its two items of type 201 differ in Value: the one
        // with 255 comes out as kind 1, the one with 16 as kind 2.
        WriteSysDataFile("界面数据/ShowGJ.xml",
                         "<GridFace><ShowGJ><Item Name=\"构件\" ComType=\"10\" Value=\"0\">"
                         "<Item Name=\"梁\" ComType=\"200\" Value=\"0\">"
                         "<Item Name=\"框架梁\" ComType=\"201\" Value=\"255\" LayerName=\"VQ_框架梁\"/>"
                         "<Item Name=\"梁名称\" ComType=\"201\" Value=\"16\"/></Item>"
                         "<Item Name=\"轴网\" ComType=\"5001\" Value=\"255\"/>"
                         "<Item Name=\"辅助线\" ComType=\"5201\" Value=\"255\"/></Item>"
                         "<Item Name=\"CAD图层\" ComType=\"0\" Value=\"0\"/></ShowGJ></GridFace>");
        ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(
            2, VqMfc::Fun::GetSysDataPath() + L"\\sysdata\\SysData.vqdb"));
        ASSERT_EQ(CProject_Control::Instance()->NewProject(Win("工程甲")), PROJECT_DONE);
        // Floor 1 is the current floor, so clearing a type on floor 2 exercises a floor other than
        // the current one.
        CSLComponentManager::Instance()->SetCurFloorID(static_cast<int>(kFloor1));
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, L"host", WS_POPUP, 0, 0, 240, 600, nullptr, nullptr));
        ASSERT_TRUE(m_tree.Create(&m_host));
        m_tree.ReloadAllCADLayer();
    }
    void TearDown() override
    {
        // The tree is a child of the host window and goes first; both go before the base class
        // closes the project.
        m_tree.DestroyWindow();
        m_host.DestroyWindow();
        DrawerTest::TearDown();
    }

    // The items below one, as "text:kind".
    std::vector<std::string> Children(HTREEITEM parent)
    {
        std::vector<std::string> texts;
        CGJType_TreeCtrl& tree = m_tree.GetTree();
        // Walks the direct children only, in tree order, so comparing the result also checks the
        // order of the items.
        for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
            texts.push_back(tree.GetItemText(item).ToUtf8() + ":" + std::to_string(m_tree.GetItemInfo(item)->kind));
        return texts;
    }
    // Looks only directly below the root and compares the whole text; the result is null when no
    // floor has that text.
    HTREEITEM Floor(const char* text)
    {
        CGJType_TreeCtrl& tree = m_tree.GetTree();
        for (HTREEITEM item = tree.GetChildItem(tree.GetRootItem()); item; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item).ToUtf8() == text)
                return item;
        return nullptr;
    }
    // Whether the type is shown in the floor's drawing, as the drawing itself keeps it.
    static bool ShownOnFloor(int type, UINT floorId)
    {
        // Filled by the call below. When it is nonzero the database was read from the file for
        // this check and has to be freed here; otherwise it is left alone.
        int readFromFile = 0;
        AcDbDatabase* db = CFloorDwg_Control::GetDWGFileDataBase(
            CFloorDwg_Control::GetDWGFilePath_FloorID(static_cast<int>(floorId)), readFromFile);
        // A fatal assertion cannot be used in a function that returns a value, so a null database
        // is reported here and then counts as not shown.
        EXPECT_NE(db, nullptr) << floorId;
        const bool shown = db && CShowControl::IsComTypeShown(type, db);
        if (db && readFromFile)
            CLogicDwg_Control::FreeDbDataBase(db);
        return shown;
    }

    CWnd m_host;
    CDialog_ShowNewGJ m_tree;
};

TEST_F(FloorDisplayTreeTest, EveryFloorButFloorZeroHoldsTheLayoutWithoutTheDrawingsOwnNodes)
{
    CGJType_TreeCtrl& tree = m_tree.GetTree();
    const HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root), L"楼层");
    EXPECT_EQ(tree.GetNextSiblingItem(root), nullptr) << "the floor root is the only top-level item";
    // The expected nodes come from the sorted floor table itself, so the order is checked too.
    // Rows count from 1, and the 7 after the colon is the kind of a floor node.
    std::vector<std::string> floors;
    std::unique_ptr<NDataModelDataSet> table(CAccessProject_FloorTable::GetSortDataSet());
    ASSERT_TRUE(table);
    for (int row = 1; row <= table->GetRowCount(); ++row)
        if (table->GetAsString(L"lcmc", row) != L"0")
            floors.push_back(table->GetAsString(L"lcmc", row).ToUtf8() + "层:7");
    // Exactly one row may have been skipped. Without a floor 0 in the template the comparison
    // below would prove nothing about leaving it out.
    ASSERT_EQ(floors.size() + 1, static_cast<size_t>(table->GetRowCount())) << "the template has a floor 0";
    EXPECT_EQ(Children(root), floors);
    for (const char* floor : {"-1层", "1层", "2层", "3层"}) {
        const HTREEITEM node = Floor(floor);
        ASSERT_NE(node, nullptr) << floor;
        EXPECT_EQ(Children(node), std::vector<std::string>{"构件:0"}) << floor;
        const HTREEITEM group = tree.GetChildItem(node);
        // Of the three children the layout gives this group, only the beam group is left.
        EXPECT_EQ(Children(group), std::vector<std::string>{"梁:3"}) << floor << ": no 5001, no 5201";
        EXPECT_EQ(Children(tree.GetChildItem(group)), (std::vector<std::string>{"框架梁:1", "梁名称:2"})) << floor;
    }
    // A type stands under every floor, so an item is identified by type and floor id together.
    EXPECT_EQ(m_tree.GetItemInfo(m_tree.FindTypeItem(201, kFloor2))->floorId, kFloor2);
    EXPECT_EQ(m_tree.GetItemInfo(m_tree.FindTypeItem(201, kFloor2))->floorNo, 2u);
}

TEST_F(FloorDisplayTreeTest, ATypeClearedUnderAFloorIsHiddenOnThatFloorAlone)
{
    // Both floors must show the type at the start, or the hidden state checked later could have
    // been there before.
    ASSERT_TRUE(ShownOnFloor(201, kFloor1));
    ASSERT_TRUE(ShownOnFloor(201, kFloor2));
    const HTREEITEM beams = m_tree.FindTypeItem(201, kFloor2);
    ASSERT_NE(beams, nullptr);
    // Two steps, as for a click: the check state changes in the tree, then ApplyTreeCheck carries
    // the given item over to the floor's drawing.
    m_tree.GetTree().TreeCtrl_SetCheckState(beams, 0);
    m_tree.ApplyTreeCheck({beams});
    EXPECT_FALSE(ShownOnFloor(201, kFloor2));
    EXPECT_TRUE(ShownOnFloor(201, kFloor1));
    // Reloading makes the check states come from the drawings again, so the next two checks do not
    // merely see what was set in the tree above.
    m_tree.ReloadAllCADLayer();
    EXPECT_EQ(m_tree.GetTree().TreeCtrl_GetCheckState(m_tree.FindTypeItem(201, kFloor2)), 0)
        << "read back from the floor's drawing";
    EXPECT_EQ(m_tree.GetTree().TreeCtrl_GetCheckState(m_tree.FindTypeItem(201, kFloor1)), 1);

    // The floor's node brings its whole layout back.
    const HTREEITEM floor = Floor("2层");
    // Only the floor's node is passed on, yet type 201 two groups further down is shown again:
    // applying a node covers what is below it.
    m_tree.GetTree().TreeCtrl_SetCheckState(floor, 1);
    m_tree.ApplyTreeCheck({floor});
    EXPECT_TRUE(ShownOnFloor(201, kFloor2));

    m_tree.ReloadAllCADLayer();
    EXPECT_EQ(m_tree.GetTree().TreeCtrl_GetCheckState(m_tree.FindTypeItem(201, kFloor2)), 1);
}

} // namespace
