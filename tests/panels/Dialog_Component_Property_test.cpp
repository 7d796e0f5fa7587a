// The component list of the property bar against a new project made from the sample template: what it
// lists, and what each of its edits leaves in the project database.

#include "PropertyBarFixture.h"

#include "panels/Dialog_Component_Property.h"
#include "project/Project_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/ArxHost.h"
#include "maker/context/SLComponentManager.h"

#include <string>
#include <vector>

namespace {

using ComponentListTest = PropertyBarTest;

TEST_F(ComponentListTest, ListsTheComponentsOfTheTypeOnTheCurrentFloorInDisplayOrder)
{
    ASSERT_EQ(List().SelComType(kFrameColumn, -1), 1);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"KZ1", "KZ2"}));
    // The first row is the current component everywhere.
    EXPECT_EQ(List().GetCurComID(), kKZ1);
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurComID(), kKZ1);
    EXPECT_EQ(List().GetGrid().GetCellText(1, 1).ToUtf8(), "500*500");

    // Another floor lists its own columns.
    CSLComponentManager::Instance()->SetCurFloorID(7);
    // The list is read again after the floor change; row 0 then holds a component of floor 7.
    List().RefreshComList();
    EXPECT_EQ(List().GetRowComId(0), 149);
}

TEST_F(ComponentListTest, ClickingARowMakesItCurrentAndTheFilterOnlyMovesTheFocus)
{
    List().SelComType(kFrameColumn, -1);
    ChooseRow(kKZ2);
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurComID(), kKZ2);

    // The filter ignores case, as "kz1" finds KZ1. It moves the grid's focus while KZ2 stays
    // current, and clearing it sends the focus back to row 0.
    List().GetFilterEdit().SetWindowText(L"kz1");
    EXPECT_EQ(List().GetGrid().GetFocusRow(), List().FindRow(kKZ1));
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurComID(), kKZ2);
    List().GetFilterEdit().SetWindowText(L"");
    EXPECT_EQ(List().GetGrid().GetFocusRow(), 0);
}

TEST_F(ComponentListTest, AddGivesTheNextFreeNameAndStoresTheComponent)
{
    List().SelComType(kFrameColumn, -1);
    List().OnButtonAdd();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"KZ1", "KZ2", "KZ3"}));
    const int added = List().GetCurComID();
    EXPECT_EQ(StoredName(added), "KZ3");
    // One query checks floor and type together: floor 3 with type 101 would give 3101. The two
    // cannot be confused as long as type numbers stay below 1000.
    EXPECT_EQ(Count(L"SELECT floorid * 1000 + comtype FROM Components WHERE id = ?", {added}), kFirstFloor * 1000 + 101);

    // A name the list does not know of yet but the floor and type already hold gets a "1" appended.
    ASSERT_TRUE(Db().Execute(L"INSERT INTO Components (id, comname, floorid, comtype) VALUES (900, 'KZ4', ?, ?)",
                             {kFirstFloor, kFrameColumn}));
    EXPECT_EQ(List().MakeDefaultComName(kFrameColumn, kFirstFloor).ToUtf8(), "KZ41");
}

TEST_F(ComponentListTest, CopyStoresANewComponentWithTheSourceParameters)
{
    List().SelComType(kFrameColumn, -1);
    ChooseRow(kKZ2);
    List().OnButtonCopy();
    const int copy = List().GetCurComID();
    ASSERT_NE(copy, kKZ2);
    EXPECT_EQ(StoredName(copy), "KZ3");
    // The project has not been saved at this point, so the copy must have written its parameters
    // itself.
    EXPECT_EQ(Count(L"SELECT count(*) FROM ComParms WHERE comid = ?", {copy}),
              Count(L"SELECT count(*) FROM ComParms WHERE comid = ?", {kKZ2}));
    EXPECT_EQ(Db().QueryString(L"SELECT bz FROM Components WHERE id = ?", {copy}).ToUtf8(), "500*500");
    EXPECT_EQ(ListedNames().back(), "KZ3");
}

TEST_F(ComponentListTest, RenameReachesTheDatabaseAndRefusesEmptyAndDuplicateNames)
{
    List().SelComType(kFrameColumn, -1);
    ChooseRow(kKZ2);
    EXPECT_TRUE(EditCell(kKZ2, 0, L"KZ-边柱"));
    EXPECT_EQ(StoredName(kKZ2), "KZ-边柱");

    EXPECT_FALSE(EditCell(kKZ2, 0, L"KZ1"));
    EXPECT_TRUE(Shown(L"构件名称不能重复"));
    EXPECT_FALSE(EditCell(kKZ2, 0, L"  "));
    EXPECT_TRUE(Shown(L"构件名称不能为空"));
    // The same text is refused without a word.
    const int shown = ShownCount();
    EXPECT_FALSE(EditCell(kKZ2, 0, L"KZ-边柱"));
    EXPECT_EQ(ShownCount(), shown);
    EXPECT_EQ(StoredName(kKZ2), "KZ-边柱");
    EXPECT_EQ(List().GetGrid().GetCellText(List().FindRow(kKZ2), 0).ToUtf8(), "KZ-边柱");
}

TEST_F(ComponentListTest, KeysTypedIntoTheNameCellReachTheDatabase)
{
    List().SelComType(kFrameColumn, -1);
    const CRect cell = List().GetGrid().GetCellRect(List().FindRow(kKZ1), 0);
    // The point lies 5 pixels inside the cell, clear of its border lines.
    const POINT at{cell.left + 5, cell.top + 5};
    ASSERT_TRUE(mvarx::PointerInput(List().GetGrid().GetSafeHwnd(), at, mvarx::PointerAction::DoubleClick));
    ASSERT_TRUE(List().GetGrid().IsEditing());
    ::SendMessage(::GetFocus(), EM_SETSEL, 0, -1);
    CString error;
    // The old text has been selected as a whole, so ZZ9 replaces KZ1 instead of being added to it.
    // Enter then ends the edit and stores the name.
    ASSERT_TRUE(mvarx::TypeKeys(::GetFocus(), POINT{2, 2}, L"ZZ9{ENTER}", error)) << error.ToUtf8();
    EXPECT_FALSE(List().GetGrid().IsEditing());
    EXPECT_EQ(StoredName(kKZ1), "ZZ9");
}

TEST_F(ComponentListTest, SectionMarkEditSetsTheSectionAndABadMarkChangesNothing)
{
    List().SelComType(kFrameColumn, -1);
    ChooseRow(kKZ1);
    EXPECT_TRUE(EditCell(kKZ1, 1, L"650*700"));
    EXPECT_EQ(Db().QueryString(L"SELECT bz FROM Components WHERE id = ?", {kKZ1}).ToUtf8(), "650*700");
    // The mark was readable at once, but the sizes split from it, b = 650 and h = 700, are read
    // from ComParms after a save.
    ASSERT_EQ(CProject_Control::Instance()->SaveProject(), 1);
    EXPECT_EQ(Db().QueryString(L"SELECT parmvalue FROM ComParms WHERE comid = ? AND parmname = 'h'", {kKZ1}).ToUtf8(),
              "700");

    EXPECT_FALSE(EditCell(kKZ1, 1, L"650x700"));
    EXPECT_TRUE(Shown(L"输入不合法. (标准格式为(B*H))"));
    // This mark has the right form, but a width of zero is no valid section. The save that follows
    // shows that neither refused mark left anything behind to be written.
    EXPECT_FALSE(EditCell(kKZ1, 1, L"0*700"));
    ASSERT_EQ(CProject_Control::Instance()->SaveProject(), 1);
    EXPECT_EQ(Db().QueryString(L"SELECT bz FROM Components WHERE id = ?", {kKZ1}).ToUtf8(), "650*700");
    EXPECT_EQ(Db().QueryString(L"SELECT parmvalue FROM ComParms WHERE comid = ? AND parmname = 'b'", {kKZ1}).ToUtf8(),
              "650");
}

TEST_F(ComponentListTest, DeleteIsRefusedForTheZeroWallAndPlacedComponents)
{
    // The zero wall is listed under type 501 on floor 1, so both are selected before its row can
    // be chosen.
    CSLComponentManager::Instance()->SetCurFloorID(1);
    List().SelComType(501, -1);
    ChooseRow(CDialog_Component_Property::kZeroWallId);
    List().OnDelCom();
    EXPECT_TRUE(Shown(L"零墙不能删除!"));
    EXPECT_EQ(StoredName(CDialog_Component_Property::kZeroWallId), "DJ-1");

    CSLComponentManager::Instance()->SetCurFloorID(kFirstFloor);
    // Placing KZ1 needs the floor's own drawing to be open, and the list has to return to the
    // frame columns of that floor.
    acDocManager->appContextOpenDocument(Win("工程甲/1F.dwg"));
    List().SelComType(kFrameColumn, -1);
    PlaceOnCurrentFloor(kKZ1);
    ChooseRow(kKZ1);
    List().OnDelCom();
    EXPECT_TRUE(Shown(L"该构件已经布置不能删除!"));
    EXPECT_EQ(StoredName(kKZ1), "KZ1");

    // KZ2 was not placed, so it can go. Its parameters must go with it, and the remaining KZ1
    // becomes current.
    ChooseRow(kKZ2);
    List().OnDelCom();
    EXPECT_EQ(StoredName(kKZ2), "<none>");
    EXPECT_EQ(Count(L"SELECT count(*) FROM ComParms WHERE comid = ?", {kKZ2}), 0);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"KZ1"});
    EXPECT_EQ(List().GetCurComID(), kKZ1);
}

TEST_F(ComponentListTest, SortOrdersByNameAsAPersonReadsIt)
{
    List().SelComType(kFrameColumn, -1);
    List().OnButtonAdd();
    ChooseRow(kKZ1);
    // Compared character by character, KZ10 would come before KZ2; the sort has to compare the
    // numbers 2, 3 and 10.
    ASSERT_TRUE(EditCell(kKZ1, 0, L"KZ10"));
    List().OnSortCom();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"KZ2", "KZ3", "KZ10"}));
    // Sorting also stores the order, numbered from 100: KZ2 gets 100, KZ3 gets 101 and the renamed
    // KZ10 gets 102.
    EXPECT_EQ(Count(L"SELECT showid FROM Components WHERE id = ?", {kKZ2}), 100);
    EXPECT_EQ(Count(L"SELECT showid FROM Components WHERE id = ?", {kKZ1}), 102);
}

TEST_F(ComponentListTest, EditsSurviveClosingAndReopeningTheProject)
{
    List().SelComType(kFrameColumn, -1);
    List().OnButtonAdd();
    const int added = List().GetCurComID();
    ASSERT_TRUE(EditCell(added, 0, L"KZ-新"));
    ASSERT_EQ(CProject_Control::Instance()->SaveProject(), 1);
    // The path is fetched while the project is still open, because it is needed to open the same
    // project again.
    const CString main = CProject_Control::Instance()->GetMainFilePath();
    ASSERT_EQ(CProject_Control::Instance()->CloseCurProject(), 1);
    ASSERT_EQ(CProject_Control::Instance()->OpenProject(main), PROJECT_DONE);
    CSLComponentManager::Instance()->SetCurFloorID(kFirstFloor);
    List().SelComType(kFrameColumn, -1);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"KZ1", "KZ2", "KZ-新"}));
}

TEST_F(ComponentListTest, AComponentTableLackingAColumnIsReportedAndNothingIsWritten)
{
    // The column is dropped before the list is first read, so the load itself has to fail.
    ASSERT_TRUE(Db().Execute(L"ALTER TABLE Components DROP COLUMN showid"));
    List().SelComType(kFrameColumn, -1);
    EXPECT_TRUE(Shown(L"工程数据库的构件表无法读取(缺少列或已损坏)，构件列表未读入!"));
    EXPECT_EQ(List().GetGrid().GetRowCount(), 0);
    EXPECT_FALSE(List().GetDlgItem(CDialog_Component_Property::IDC_BUTTON_ADD)->IsWindowEnabled());
    // The list in memory is empty after the failed load. Saving it must not be taken as a wish to
    // delete: the 61 rows of the table have to remain.
    List().SaveComponent();
    EXPECT_EQ(StoredName(kKZ1), "KZ1");
    EXPECT_EQ(Count(L"SELECT count(*) FROM Components", {}), 61);
}

} // namespace
