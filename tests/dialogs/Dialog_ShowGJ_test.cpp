/*
 * Checks the layout tree on two levels: the rule that turns an element's two attributes into a
 * kind, and the loading of a layout file into a live tree control. The first needs no window and
 * calls KindOf directly. The second writes the file, installs a scripted driver for the message
 * box, creates the tree on a host window and then reads back what was told and what the tree
 * holds. Both are tables of cases, with CaseName making the test names from the rows.
 */
#include "dialogs/Dialog_ShowGJ.h"

#include "platform/maker/MakerFolders.h"
#include "support/CaseName.h"

#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KindCase
{
    const char* name;
    const wchar_t* comType;
    const wchar_t* value;
    UINT kind;
};

class ShowGJKindTest : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(ShowGJKindTest, ElementBecomesTheKindItsAttributesName)
{
    const KindCase& row = GetParam();
    EXPECT_EQ(CDialog_ShowGJ::KindOf(row.comType, row.value), row.kind);
}

// The type is looked at before the value: types 0, 313 and 300 all carry value 255 here and still
// do not become kType, while 205 with 255 does.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShowGJKindTest,
    ::testing::Values(KindCase{"type zero is the CAD-layer node", L"0", L"255", CDialog_ShowGJ::kCADLayerNode},
                      KindCase{"type ten is a group", L"10", L"0", CDialog_ShowGJ::kGroup},
                      KindCase{"type 313 is a class though not a hundred", L"313", L"255", CDialog_ShowGJ::kClass},
                      KindCase{"a multiple of a hundred is a class", L"300", L"255", CDialog_ShowGJ::kClass},
                      KindCase{"value 255 is the whole type", L"205", L"255", CDialog_ShowGJ::kType},
                      KindCase{"another value is a display feature", L"205", L"16", CDialog_ShowGJ::kValue},
                      KindCase{"no value is a display feature", L"1001", L"", CDialog_ShowGJ::kValue}),
    mvtest::CaseName{});

struct LayoutCase
{
    const char* name;
    // The layout file's text; none when the file is missing.
    const char* xml;
    // What the message says of the file, none when there is no message.
    const char* told;
    // The text of the tree's first item, empty when the tree stays empty.
    const char* firstItem;
};

class ShowGJLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(ShowGJLayoutTest, ABrokenLayoutIsToldOnceAndLeavesTheTreeEmpty)
{
    const LayoutCase& row = GetParam();
    mvtest::MakerFolders folders;
    if (row.xml)
        mvtest::MakerFolders::WriteText(folders.SysDataPath() / "界面数据" / "ShowGJ.xml", row.xml);
    // The scope that installs the driver is declared after the driver, so it is destroyed first
    // and the driver outlives its installation.
    mvplatform::ScriptedUiDriver driver;
    mvplatform::ScopedUiDriver scoped{driver};
    // The answer is queued before the load that raises the box.
    if (row.told)
        driver.ExpectMessageBox(IDOK);
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, L"host", WS_POPUP, 0, 0, 240, 600, nullptr, nullptr));
    CDialog_ShowGJ tree;
    ASSERT_TRUE(tree.Create(&host));
    tree.ReloadAllCADLayer();

    if (row.told) {
        // Seen is read after both Create and the reload, so a single entry means the two steps
        // together told the fault once.
        ASSERT_EQ(driver.Seen().size(), 1u);
        const std::string seen = driver.Seen()[0].ToUtf8();
        EXPECT_NE(seen.find("ShowGJ.xml"), std::string::npos) << seen;
        EXPECT_NE(seen.find(row.told), std::string::npos) << seen;
    } else {
        EXPECT_TRUE(driver.Seen().empty());
    }
    EXPECT_TRUE(driver.Unexpected().empty());
    // An empty tree has no root item; that null is turned into an empty string so that it compares
    // equal to the firstItem of the broken cases.
    HTREEITEM first = tree.GetTree().GetRootItem();
    EXPECT_EQ(first ? tree.GetTree().GetItemText(first).ToUtf8() : std::string(), row.firstItem);
    tree.DestroyWindow();
    host.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ShowGJLayoutTest,
    ::testing::Values(LayoutCase{"missing file", nullptr, "不存在", ""},
                      LayoutCase{"element left open", "<GridFace><ShowGJ><Item Name=\"构件\" ComType=\"10\">",
                                 "不是完好的XML", ""},
                      LayoutCase{"text that is no XML", "构件显示", "不是完好的XML", ""},
                      LayoutCase{"well-formed layout",
                                 "<GridFace><ShowGJ><Item Name=\"构件\" ComType=\"10\" Value=\"0\"/>"
                                 "<Item Name=\"CAD图层\" ComType=\"0\" Value=\"0\"/></ShowGJ></GridFace>",
                                 nullptr, "构件"}),
    mvtest::CaseName{});

} // namespace
