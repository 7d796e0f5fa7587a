// The component information panel of the property bar: the attributes and the section drawing of the
// current component, what their edits leave in the project, and the splitters between them.

#include "PropertyBarFixture.h"

#include "panels/Dialog_Cominfo_Property.h"
#include "project/Project_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/ArxHost.h"
#include "maker/data/NDataModelDataSet.h"
#include "win32/Files.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Tests start with the frame columns listed and KZ1 current. Edits go through the grids as a
// user's would. The mark in Components can be read right after an edit, while the tests save the
// project before they read an edited value from ComParms.
class InfoPanel : public PropertyBarTest
{
protected:
    void SetUp() override
    {
        PropertyBarTest::SetUp();
        // The type has to be listed first, because ChooseRow needs the component's row to be in
        // the list.
        List().SelComType(kFrameColumn, -1);
        ChooseRow(kKZ1);
    }

    static int RowOf(const CString& parm)
    {
        NDataModelDataSet* attributes = Panel().GetAttributeDataSet();
        if (!attributes)
            return -1;
        // The data set counts its records from 1 and the grid its rows from 0, so record 1 is row
        // 0. An attribute that is not found gives -1.
        const int row = attributes->FindString(L"parmname", parm);
        return row < 0 ? -1 : row - 1;
    }

    static bool EditAttribute(const CString& parm, const CString& value)
    {
        // Attributes are addressed by their stored name, not by the text in the grid: "b" is shown
        // as "截面宽b". The result tells whether the edit was accepted.
        return EditGridCell(Panel().GetAttributeGrid(), RowOf(parm), 1, value);
    }

    static bool EditSectionParm(const CString& parm, const CString& value)
    {
        CGridCtrl& grid = Panel().GetSectionView().GetParmGrid();
        int row = -1;
        // Here the text shown in column 0 is itself the parameter name, so the row is found by
        // reading the cells. A name that is missing leaves the row at -1.
        for (int r = 0; r < grid.GetRowCount(); ++r)
            if (grid.GetCellText(r, 0) == parm)
                row = r;
        return EditGridCell(grid, row, 1, value);
    }

    static std::vector<std::string> DimensionTexts()
    {
        std::vector<std::string> texts;
        // Outline shapes are skipped and the drawing order is kept, so a test can rely on
        // positions: for a rectangle, index 0 is the width, 1 the height and 2 the text "c=25".
        for (const CVectorDrawable& d : Panel().GetSectionView().GetDrawables())
            if (d.kind == CVectorDrawable::Kind::Dimension || d.kind == CVectorDrawable::Kind::Text)
                texts.push_back(d.text.ToUtf8());
        return texts;
    }

    static std::string StoredParm(int id, const char* parm)
    {
        return Db()
            .QueryString(L"SELECT parmvalue FROM ComParms WHERE comid = ? AND parmname = ?",
                         {id, CString::FromUtf8(parm)}, L"<none>")
            .ToUtf8();
    }
};

TEST_F(InfoPanel, ShowsTheAttributesAndTheSectionOfTheCurrentComponent)
{
    EXPECT_EQ(Panel().GetShownComId(), kKZ1);
    ASSERT_GE(RowOf(L"b"), 0);
    EXPECT_EQ(Panel().GetAttributeGrid().GetCellText(RowOf(L"b"), 0).ToUtf8(), "截面宽b");
    EXPECT_EQ(Panel().GetAttributeGrid().GetCellText(RowOf(L"hntdj"), 1).ToUtf8(), "C40");
    EXPECT_EQ(DimensionTexts(), (std::vector<std::string>{"b=600", "h=600", "c=25"}));
    EXPECT_EQ(Panel().GetSectionView().GetParmCount(), 2);
    // The outline is a 600 by 600 square drawn to fit the drawing area.
    const CRect area = Panel().GetSectionView().GetDrawingArea();
    // ToClient maps section coordinates to pixels of the view. Section y grows upwards and client
    // y downwards, which is why the height below is low.y - high.y. Width and height may differ by
    // one pixel of rounding, so both axes must share one scale.
    const CPoint low = Panel().GetSectionView().ToClient(0, 0);
    const CPoint high = Panel().GetSectionView().ToClient(600, 600);
    EXPECT_TRUE(area.PtInRect(low) && area.PtInRect(high));
    EXPECT_NEAR(high.x - low.x, low.y - high.y, 1);

    // The built-in components show nothing.
    Panel().ShowComponentInfo(101);
    EXPECT_EQ(Panel().GetAttributeGrid().GetRowCount(), 0);
    EXPECT_TRUE(Panel().GetSectionView().GetDrawables().empty());
}

TEST_F(InfoPanel, AnAttributeEditRemakesTheMarkAndIsSavedIntoTheProject)
{
    // The spaces around the number must be dropped: the mark becomes "650*600", without blanks in
    // it.
    ASSERT_TRUE(EditAttribute(L"b", L" 650 "));
    EXPECT_EQ(List().GetGrid().GetCellText(List().FindRow(kKZ1), 1).ToUtf8(), "650*600");
    // The mark is already in the database here, before the project is saved.
    EXPECT_EQ(Stored(L"SELECT bz FROM Components WHERE id = ?", kKZ1), "650*600");
    EXPECT_EQ(DimensionTexts()[0], "b=650");
    ASSERT_EQ(CProject_Control::Instance()->SaveProject(), 1);
    EXPECT_EQ(StoredParm(kKZ1, "b"), "650");

    ASSERT_TRUE(EditAttribute(L"hntdj", L"C50"));
    ASSERT_EQ(CProject_Control::Instance()->SaveProject(), 1);
    EXPECT_EQ(StoredParm(kKZ1, "hntdj"), "C50");
    // Saving a second edit must not put back the old width.
    EXPECT_EQ(StoredParm(kKZ1, "b"), "650");
}

struct BadValue
{
    const char* name;
    const wchar_t* parm;
    const wchar_t* value;
    const wchar_t* message;
};

class BadAttributeValues : public InfoPanel, public ::testing::WithParamInterface<BadValue>
{
};

TEST_P(BadAttributeValues, AreRefusedWithAMessageAndChangeNothing)
{
    const BadValue& c = GetParam();
    // The temporary strings live until the end of the full expression, so the pointer from c_str()
    // stays valid during the call.
    const std::string before = StoredParm(kKZ1, CString(c.parm).ToUtf8().c_str());
    EXPECT_FALSE(EditAttribute(c.parm, c.value));
    EXPECT_TRUE(Shown(c.message));
    // Saving after the refusal shows that the bad value was not kept in memory, from where it
    // would reach the table now.
    ASSERT_EQ(CProject_Control::Instance()->SaveProject(), 1);
    EXPECT_EQ(StoredParm(kKZ1, CString(c.parm).ToUtf8().c_str()), before);
    EXPECT_EQ(Stored(L"SELECT bz FROM Components WHERE id = ?", kKZ1), "600*600");
}

// The width and height share one range: 0 and -300 lie below 1, 1e9 lies above 100000, and "abc"
// is no number. The last case is a text attribute, for which two blanks count as empty.
INSTANTIATE_TEST_SUITE_P(Cases, BadAttributeValues,
                         ::testing::Values(BadValue{"NotANumber", L"b", L"abc", L"截面宽b应为1到100000之间的数值"},
                                           BadValue{"Zero", L"b", L"0", L"截面宽b应为1到100000之间的数值"},
                                           BadValue{"Negative", L"h", L"-300", L"截面高h应为1到100000之间的数值"},
                                           BadValue{"TooLarge", L"h", L"1e9", L"截面高h应为1到100000之间的数值"},
                                           BadValue{"EmptyText", L"hntdj", L"  ", L"砼等级不能为空"}),
                         [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

// The frame hears of every edit that changed the component, and of no refused one.
TEST_F(InfoPanel, EveryEditThatChangesTheComponentTellsTheFrame)
{
    // The log is read from its start at each call, so the result is a running total. The
    // comparison binds tighter than the conditional, so a line adds 1 when it equals the whole
    // expected text, and a log that cannot be opened gives 0.
    auto told = [] {
        std::ifstream in(mvplatform::ToPosixPath(mvarx::GetFrameLogPath()));
        int count = 0;
        for (std::string line; std::getline(in, line);)
            count += line == "0x0941 wParam=" + std::to_string(kKZ1) + " lParam=0" ? 1 : 0;
        return count;
    };
    EXPECT_FALSE(EditAttribute(L"b", L"abc"));
    EXPECT_EQ(told(), 0);
    ASSERT_TRUE(EditAttribute(L"b", L"650"));
    EXPECT_EQ(told(), 1);
    // One section edit changes the mark, the drawing and the attribute grid, yet the total rises
    // by exactly one, from 1 to 2.
    ASSERT_TRUE(EditSectionParm(L"h", L"800"));
    EXPECT_EQ(told(), 2);
}

TEST_F(InfoPanel, NamesAndBeamAttributesAreNotEdited)
{
    EXPECT_FALSE(Panel().GetAttributeGrid().BeginEdit(RowOf(L"b"), 0));
    // With type 201 selected even the value column, which is open for columns, refuses to be
    // edited.
    List().SelComType(201, -1);
    EXPECT_FALSE(Panel().GetAttributeGrid().BeginEdit(0, 1));
}

TEST_F(InfoPanel, ASectionParameterEditRemakesTheMarkAndIsSaved)
{
    EXPECT_FALSE(EditSectionParm(L"h", L"high"));
    ASSERT_TRUE(EditSectionParm(L"h", L"800"));
    EXPECT_EQ(Stored(L"SELECT bz FROM Components WHERE id = ?", kKZ1), "600*800");
    // The section view and the attribute grid show the same parameter, so an edit in one must
    // appear in the other.
    EXPECT_EQ(Panel().GetAttributeGrid().GetCellText(RowOf(L"h"), 1).ToUtf8(), "800");
    EXPECT_EQ(DimensionTexts()[1], "h=800");
    ASSERT_EQ(CProject_Control::Instance()->SaveProject(), 1);
    EXPECT_EQ(StoredParm(kKZ1, "h"), "800");
}

TEST_F(InfoPanel, TheFrameMayNotTakeTheFocusWhileAGridEdits)
{
    EXPECT_FALSE(Panel().IsEditing());
    ASSERT_TRUE(Panel().GetAttributeGrid().BeginEdit(RowOf(L"b"), 1));
    EXPECT_TRUE(Panel().IsEditing());
    Panel().GetAttributeGrid().EndEdit(false);
    EXPECT_FALSE(Panel().IsEditing());
}

// Drags a splitter by dy pixels with the mouse; how far its top moved.
int Drag(CSplitterControl& splitter, int dy)
{
    // The mouse is pressed at y = 2 inside the splitter and released at 2 + dy, with no move in
    // between, so the new place has to be taken from the release. The result is measured from the
    // window: 0 means the drag was refused. MAKELPARAM keeps 16 bits, so a dy of -2000 travels as
    // -1998 and has to be read as signed.
    CRect before;
    splitter.GetWindowRect(&before);
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 2));
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 2 + dy));
    CRect after;
    splitter.GetWindowRect(&after);
    return after.top - before.top;
}

int HeightOf(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Height();
}

TEST_F(InfoPanel, SplittersMoveTheirBordersWithinTheirLimits)
{
    CSplitterControl& list = Panel().GetSplitter(CDialog_Cominfo_Property::IDC_SPLITTER_LIST);
    // The attribute grid lies below this splitter, so moving the border down by 40 takes 40 pixels
    // from the grid.
    const int gridBefore = HeightOf(Panel().GetAttributeGrid());
    EXPECT_EQ(Drag(list, 40), 40);
    EXPECT_EQ(HeightOf(Panel().GetAttributeGrid()), gridBefore - 40);

    // The grid keeps at least 7 pixels: a drag that would leave less is refused.
    CSplitterControl& grid = Panel().GetSplitter(CDialog_Cominfo_Property::IDC_SPLITTER_GRID);
    // With a grid of height H the drag is H - 3 upwards and would leave 3 pixels. The result 0
    // shows that the splitter stays where it was instead of stopping at the limit.
    EXPECT_EQ(Drag(grid, -(HeightOf(Panel().GetAttributeGrid()) - 3)), 0);

    // A splitter stays between 80 pixels below the top and 60 above the bottom.
    CRect client;
    Panel().GetClientRect(&client);
    EXPECT_EQ(list.GetMinTop(), client.top + 80);
    EXPECT_EQ(list.GetMaxTop(), client.bottom - 60);
    // The distance is far larger than the panel. The check below holds whether the splitter stops
    // at the limit or does not move.
    Drag(list, -2000);
    CRect bar;
    list.GetWindowRect(&bar);
    Panel().ScreenToClient(&bar);
    EXPECT_GE(bar.top, client.top + 80);
}

// ---- another section drawing -----------------------------------------------------------------------

struct VectorChoice
{
    const char* name;
    std::vector<const wchar_t*> chosen; // the chooser's answers, in order; null cancels
    const char* vectorId;               // stored afterwards ("<none>": never named)
    const char* bz;
    std::vector<std::string> dimensions;
    const wchar_t* message = nullptr; // shown for the last answer
};

class ChangeVectorTest : public InfoPanel, public ::testing::WithParamInterface<VectorChoice>
{
};

TEST_P(ChangeVectorTest, TheChosenDrawingNamesTheSectionAndItsMarkListRowAndDrawingFollow)
{
    const VectorChoice& c = GetParam();
    // The dialog opens inside ChangeVector, so its answers are queued beforehand, in the order in
    // which they will be used. The chosen drawing's name goes into control 1001.
    for (const wchar_t* answer : c.chosen) {
        if (answer)
            Ui().ExpectDialog(L"CDlgSelectVector", IDOK, {{1001, answer}});
        else
            Ui().ExpectDialog(L"CDlgSelectVector", IDCANCEL, {});
    }
    if (c.message)
        Ui().ExpectMessageBox(IDOK);
    for (size_t i = 0; i < c.chosen.size(); ++i)
        Panel().ChangeVector();
    // Nothing left in the queue means that the dialogs and the message box really appeared.
    EXPECT_EQ(Ui().Remaining(), 0u);
    if (c.message) {
        EXPECT_NE(std::find(Ui().Seen().begin(), Ui().Seen().end(), CString(L"messagebox: ") + c.message),
                  Ui().Seen().end());
    }
    // The command saved the project: what is stored is what the panel shows.
    EXPECT_EQ(StoredParm(kKZ1, "VectorID"), c.vectorId);
    EXPECT_EQ(Stored(L"SELECT bz FROM Components WHERE id = ?", kKZ1), c.bz);
    EXPECT_EQ(List().GetGrid().GetCellText(List().FindRow(kKZ1), 1).ToUtf8(), c.bz);
    EXPECT_EQ(DimensionTexts(), c.dimensions);
    // A round section has no width of its own, but the stored b must survive; the case that
    // returns to the rectangle depends on it to get "600*600" back.
    EXPECT_EQ(StoredParm(kKZ1, "b"), "600") << "the rectangle's sizes are kept";
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChangeVectorTest,
    ::testing::Values(
        VectorChoice{"RoundTakesItsDiameterFromTheWidth", {L"圆形截面"}, "5", "D=600", {"d=600", "c=25"}},
        VectorChoice{"BackToTheRectangle", {L"圆形截面", L"矩形截面"}, "1", "600*600", {"b=600", "h=600", "c=25"}},
        VectorChoice{"Cancelled", {nullptr}, "<none>", "600*600", {"b=600", "h=600", "c=25"}},
        VectorChoice{"ADrawingTheTypeHasNot",
                     {L"基础平面"},
                     "<none>",
                     "600*600",
                     {"b=600", "h=600", "c=25"},
                     L"没有可选的截面: 基础平面"}),
    [](const ::testing::TestParamInfo<VectorChoice>& info) { return std::string(info.param.name); });

TEST_F(InfoPanel, ARoundColumnTakesARoundMarkOnly)
{
    Ui().ExpectDialog(L"CDlgSelectVector", IDOK, {{1001, L"圆形截面"}});
    Panel().ChangeVector();
    // The refused mark opens a message box, so its answer is queued before the edit.
    Ui().ExpectMessageBox(IDOK);
    EXPECT_FALSE(EditCell(kKZ1, 1, L"700*700"));
    EXPECT_NE(std::find(Ui().Seen().begin(), Ui().Seen().end(), CString(L"messagebox: 输入不合法. (标准格式为(D=d))")),
              Ui().Seen().end());
    ASSERT_TRUE(EditCell(kKZ1, 1, L"D=700"));
    EXPECT_EQ(Stored(L"SELECT bz FROM Components WHERE id = ?", kKZ1), "D=700");
    EXPECT_EQ(DimensionTexts(), (std::vector<std::string>{"d=700", "c=25"}));
}

TEST_F(InfoPanel, ADoubleClickOnTheDrawingAsksForAnotherThroughTheCommand)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    // Running the command line now clears what the new document left, so the text examined at the
    // end belongs to the double click.
    RunCommandLine();
    CVectorViewParm_SLParms& view = Panel().GetSectionView();
    // The centre of the drawing area is used because the view also contains the parameter grid,
    // where a double click would not hit the drawing.
    const CPoint centre = view.GetDrawingArea().CenterPoint();
    view.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(centre.x, centre.y));
    EXPECT_NE(RunCommandLine().Find(L"COMPROPERTY_CHANGEVECTOR"), -1);
}

} // namespace
