/*
 * Drives the drawer from its data to the host: XML text becomes rows of a data set and a list of
 * folder types, these fill the folder bar, and a click on an item becomes text on the command
 * line. The first call of Drawer() builds the dialog and reads the configuration, the XML and the
 * aliases, so a test that needs other files writes them before it. Later parts add folders through
 * a callback and follow a selection through the drawer's pages to the component list and the
 * current component. Run mode, callbacks and the g_ variables outlive a single call, so their
 * setting, use and release have an order.
 */
#include "DrawerFixture.h"
#include "PropertyBarFixture.h"
#include "support/CaseName.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "arx/ArxHost.h"
#include "core/Startup.h"
#include "core/UIControl_Function.h"
#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"
#include "maker/data/DataPath.h"
#include "maker/log/ErrLog.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/VQUI_Context.h"
#include "maker/project/AccessFamilyLibTable.h"
#include "maker/project/ComponentsContainer.h"
#include "maker/callback/RegGJ_GJInfo.h"
#include "panels/Dialog_FamilyLibDrawBar.h"
#include "panels/DrawerTreePage.h"
#include "panels/Dialog_RZKTDrawerProperty.h"
#include "panels/Morvane_Control.h"
#include "win32/Windows.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using Field = CVQDrawBarInfoTable::CFieldInfo;

// The rows of the drawer as "id:name:command" (command only when set).
std::vector<std::string> RowsOf(CDialog_Drawer_Property& drawer)
{
    std::vector<std::string> rows;
    NDataModelDataSet* set = drawer.GetDrawBarDataSet();
    // Rows of the data set count from 1. An item 301 named line with the command LINE gives
    // "301:line:LINE"; an unnamed item 1 with the command REGEN gives "1::REGEN", and an unnamed
    // one without a command gives "301:".
    for (int row = 1; row <= set->GetRowCount(); ++row) {
        CString text;
        text.Format(L"%d:%s", set->GetAsInteger(Field::id, row),
                    set->GetAsString(Field::name, row).GetString());
        const CString command = set->GetAsString(Field::command, row);
        if (!command.IsEmpty())
            text += L":" + command;
        rows.push_back(text.ToUtf8());
    }
    return rows;
}

std::vector<int> TypesOf(CDialog_Drawer_Property& drawer)
{
    std::vector<int> types;
    // The cast to int gives back the sign, so the strip's entry in the list compares as -2.
    for (int i = 0; i < drawer.GetFolderTypes().GetSize(); ++i)
        types.push_back(static_cast<int>(drawer.GetFolderTypes()[i]));
    return types;
}

std::string DrawerXml(const std::string& comTypes, const std::string& folders)
{
    // The smallest tree the loader accepts: a root, one child carrying the type list, and the
    // folders below it. Types are separated by a bar, as in "3|-2|5".
    return "<UI><Bar ComType=\"" + comTypes + "\">" + folders + "</Bar></UI>";
}

// One XML text with what loading it must leave behind. The result serves twice: it is the return
// value of LoadXML and the menu mode afterwards.
struct XmlCase
{
    const char* name;
    std::string xml;
    int result;
    std::vector<int> types;
    std::vector<std::string> rows;
};

class DrawerXmlTest : public DrawerTest, public ::testing::WithParamInterface<XmlCase>
{
};

TEST_P(DrawerXmlTest, LoadsRowsAndFolderTypes)
{
    const XmlCase& c = GetParam();
    CDialog_Drawer_Property& drawer = Drawer();
    // A successful load first, so a failed one has something to lose.
    ASSERT_EQ(drawer.LoadXML(CString::FromUtf8(DrawerXml("7", "<F ID=\"700\" Name=\"old\"><I ID=\"701\"/></F>"))), 1);
    // Set to 0 so that the last check can tell the two outcomes apart: a good load turns the menus
    // on again with 1, a failed one leaves the 0.
    drawer.SetPopupMenuMode(0);
    EXPECT_EQ(drawer.LoadXML(CString::FromUtf8(c.xml)), c.result);
    // After a failed load both lists must be empty: the folder 700 loaded above is gone, not kept.
    EXPECT_EQ(TypesOf(drawer), c.types);
    EXPECT_EQ(RowsOf(drawer), c.rows);
    EXPECT_EQ(drawer.GetPopupMenuMode(), c.result);
}

// A number has to be decimal from end to end: the type list "x|4" reads as 0 and 4, and the ID
// "4oo" as 0, not 4. Commands are stored in upper case. Nested entries follow their parent
// directly, so 90100 is followed by its child 9010000 before the second 90100.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawerXmlTest,
    ::testing::Values(
        XmlCase{"Empty", "", 0, {}, {}},
        XmlCase{"Malformed", "<UI><Bar ComType=\"1\"><F ID=\"100\"></Bar>", 0, {}, {}},
        XmlCase{"RootWithoutChild", "<UI/>", 0, {}, {}}, XmlCase{"NotXml", "drawer", 0, {}, {}},
        XmlCase{"FolderOrderWithStrip",
                DrawerXml("3|-2|5|-1", "<F ID=\"300\" Name=\"a\"><I ID=\"301\"/></F>"
                                       "<F ID=\"500\" Name=\"b\"><I ID=\"501\"/></F>"),
                1,
                {3, -2, 5, -1},
                {"300:a", "301:", "500:b", "501:"}},
        XmlCase{"CommandUpperCased",
                DrawerXml("3", "<F ID=\"300\" Name=\"a\"><I ID=\"301\" Name=\"line\" Command=\"line\"/></F>"),
                1,
                {3},
                {"300:a", "301:line:LINE"}},
        XmlCase{
            "MissingAndNonNumericAttributes",
            DrawerXml("x|4", "<F Name=\"a\"><I ID=\"2\"/></F><F ID=\"4oo\" Name=\"b\"><I ID=\"1\" "
                             "Command=\"regen\"/></F>"),
            1,
            {0, 4},
            {"0:a", "2:", "0:b", "1::REGEN"}},
        XmlCase{"EntriesDepthFirst",
                DrawerXml("9",
                          "<F ID=\"900\" Name=\"f\"><I ID=\"901\" Name=\"i\"><E ID=\"90100\" Name=\"e1\">"
                          "<E ID=\"9010000\" Name=\"deep\"/></E><E ID=\"90100\" Name=\"e2\"/></I>"
                          "<I ID=\"902\" Name=\"j\"/></F>"),
                1,
                {9},
                {"900:f", "901:i", "90100:e1", "9010000:deep", "90100:e2", "902:j"}}),
    [](const ::testing::TestParamInfo<XmlCase>& info) { return std::string(info.param.name); });

TEST_F(DrawerTest, NumericFieldsReadAsDecimalIntegers)
{
    CDialog_Drawer_Property& drawer = Drawer();
    ASSERT_EQ(
        drawer.LoadXML(CString::FromUtf8(DrawerXml(
            "1", "<F ID=\"100\"><I ID=\"101\" Index=\"12abc\" ImageIndex=\"-3\" ComType=\"101\" mode=\"1\" "
                 "CheckGJ=\"1\" DisableComType=\"102\\103\"/></F>"))),
        1);
    // Row 1 is the folder and row 2 the item under test. "12abc" is not cut down to 12 but reads
    // as 0, while a leading minus is part of a number.
    NDataModelDataSet* set = drawer.GetDrawBarDataSet();
    ASSERT_EQ(set->GetRowCount(), 2);
    EXPECT_EQ(set->GetAsInteger(Field::index, 2), 0);
    EXPECT_EQ(set->GetAsInteger(Field::imageindex, 2), -3);
    EXPECT_EQ(set->GetAsInteger(Field::comtype, 2), 101);
    EXPECT_EQ(set->GetAsInteger(Field::mode, 2), 1);
    EXPECT_EQ(set->GetAsString(Field::checkgj, 2), L"1");
    // The list of types stays text, with its backslash; reading it as an integer would lose the
    // second type.
    EXPECT_EQ(set->GetAsString(Field::disablecomtype, 2), L"102\\103");
}

TEST_F(DrawerTest, SampleDrawerLoadsAtStartWithItsFolders)
{
    CDialog_Drawer_Property& drawer = Drawer();
    EXPECT_EQ(TypesOf(drawer), (std::vector<int>{90, -2, 91, 92}));
    EXPECT_EQ(drawer.GetFolderItemRows(90).size(), 6u);
    // Type 101 is not in the list of folder types above, yet its 15 rows are in the same data set:
    // they are the rows the strip loads for that type.
    EXPECT_EQ(drawer.GetFolderItemRows(101).size(), 15u);
    EXPECT_EQ(drawer.GetPopupMenuMode(), 1);
    EXPECT_EQ(ShownCount(), 0);
}

// The pixels of one icon of the drawer's 16-pixel list as the list draws it on white.
std::vector<COLORREF> IconPixels(CImageList& icons, int index)
{
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&screen, 16, 16);
    CBitmap* old = dc.SelectObject(&canvas);
    // The icon is drawn transparently, so wherever its mask leaves a pixel out, this white shows
    // through.
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    icons.Draw(&dc, index, POINT{0, 0}, ILD_TRANSPARENT);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    // A bitmap cannot be deleted while a device context holds it, and canvas is destroyed before
    // dc, so the old bitmap goes back first.
    dc.SelectObject(old);
    return pixels;
}

TEST_F(DrawerTest, AnIconThatIsMissingOrCannotBeReadShowsAsTheBlankOne)
{
    // The sample draws icons 101 to 103 and none for index 0.
    std::filesystem::remove(SysDataPath() / "bmp" / "DrawerSmall102.png");
    // Both changes to the picture files come before Drawer(), which fills the image list from
    // them.
    WriteSysDataFile("bmp/DrawerSmall103.png", "not a picture");
    CImageList& icons = Drawer().GetSmallImgList();
    // The count does not drop for a missing or damaged file. Each icon keeps the place its number
    // names, so 103 is still at index 103.
    ASSERT_EQ(icons.GetImageCount(), 267);
    const std::vector<COLORREF> blank = IconPixels(icons, 0);
    EXPECT_NE(IconPixels(icons, 101), blank) << "an icon of its own";
    EXPECT_EQ(IconPixels(icons, 102), blank) << "missing";
    EXPECT_EQ(IconPixels(icons, 103), blank) << "damaged";
    // A 16 by 16 icon has 256 pixels; if all were white, nothing would have been drawn and the
    // comparisons with the blank icon would prove little.
    EXPECT_NE(std::count(blank.begin(), blank.end(), RGB(255, 255, 255)), 256) << "the blank icon is drawn";
}

// The mode text as it is written to the configuration, the drawer data, and the two numbers
// expected from them. A selected folder of -1 means that none is open.
struct StartCase
{
    const char* name;
    const char* mode;
    std::string xml;
    int drawBarMode;
    int selectedFolder;
};

class DrawerStartTest : public DrawerTest, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(DrawerStartTest, ReadsTheModeAndSelectsTheThirdFolder)
{
    const StartCase& c = GetParam();
    // The mode, then the release of the configuration held in memory, then the drawer data: all
    // three must be done before Drawer(), which reads them once while it is built.
    ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"DrawBarMode", L"Runmode", CString::FromUtf8(c.mode),
                                             VqConfig::GetConfigFilePath()));
    VqConfig::Release();
    WriteSysDataFile("界面数据/DrawBar.xml", c.xml);
    CDialog_Drawer_Property& drawer = Drawer();
    EXPECT_EQ(drawer.GetDrawBarMode(), c.drawBarMode);
    EXPECT_EQ(drawer.GetSelFolder(), c.selectedFolder);
}

// The start selects index 2 or nothing. "1|-2|2" makes the folder 100, the strip and the folder
// 200, so index 2 exists. In "1|-1|2" the -1 makes no folder, and in "1|-2|3" type 3 has no row,
// so only two folders remain and nothing is opened. The other two modes select nothing even with
// three folders' worth of data.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawerStartTest,
    ::testing::Values(
        StartCase{"ThreeFolders", "", DrawerXml("1|-2|2", "<F ID=\"100\"><I ID=\"101\"/></F><F ID=\"200\"><I ID=\"201\"/></F>"), 0, 2},
        StartCase{"TwoFolders", "", DrawerXml("1|-1|2", "<F ID=\"100\"><I ID=\"101\"/></F><F ID=\"200\"><I ID=\"201\"/></F>"), 0, -1},
        StartCase{"FolderWithoutRow", "", DrawerXml("1|-2|3", "<F ID=\"100\"><I ID=\"101\"/></F>"), 0, -1},
        StartCase{"FloorComboOnly", "RUV", DrawerXml("1|-2|2", "<F ID=\"100\"><I ID=\"101\"/></F><F ID=\"200\"><I ID=\"201\"/></F>"), 2, -1},
        StartCase{"TabbedPages", "ZODUVEV", DrawerXml("1|-2|2", "<F ID=\"100\"><I ID=\"101\"/></F><F ID=\"200\"><I ID=\"201\"/></F>"), 1, -1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

struct ModeWindowsCase
{
    const char* name;
    const char* mode;
    // Shown: the floor, sub-level and stage combos, the folder bar, the strip, the search edit and its
    // magnifier, the tabbed pages. The tabbed mode keeps its search box in sight: it is the way to the
    // search page.
    std::vector<bool> shown;
};

class DrawerModeWindowsTest : public DrawerTest, public ::testing::WithParamInterface<ModeWindowsCase>
{
};

TEST_P(DrawerModeWindowsTest, ShowsTheWindowsOfTheMode)
{
    const ModeWindowsCase& c = GetParam();
    ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"DrawBarMode", L"Runmode", CString::FromUtf8(c.mode),
                                             VqConfig::GetConfigFilePath()));
    VqConfig::Release();
    CDialog_Drawer_Property& drawer = Drawer();
    // The order is that of the flags in each case; a window added here needs its flag at the same
    // place in every case.
    CWnd* windows[] = {&drawer.GetFloorCombo(),   &drawer.GetLevelCombo(), &drawer.GetStageCombo(),
                       &drawer.GetOutBar(),       &drawer.GetDrawBarComType(), &drawer.GetSearchEdit(),
                       &drawer.GetSearchIcon(),   &drawer.GetRZKTDrawerProperty()};
    // Reads each window's own visible style, which does not depend on whether its parents are
    // shown. A window that a mode never creates counts as hidden.
    std::vector<bool> shown;
    for (CWnd* window : windows)
        shown.push_back(::IsWindow(window->GetSafeHwnd()) && (window->GetStyle() & WS_VISIBLE) != 0);
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawerModeWindowsTest,
    ::testing::Values(
        // The sample drawer opens its third folder, so the strip's folder stays shut.
        ModeWindowsCase{"FolderBar", "", {true, true, false, true, false, false, false, false}},
        ModeWindowsCase{"FloorComboOnly", "RUV", {true, false, false, false, false, false, false, false}},
        ModeWindowsCase{"TabbedPages", "ZODUVEV", {true, false, true, false, false, true, true, true}}),
    [](const ::testing::TestParamInfo<ModeWindowsCase>& info) { return std::string(info.param.name); });

TEST_F(DrawerTest, MalformedSampleXmlLeavesAnEmptyDrawerWithAMessage)
{
    // The text ends inside the open elements, so the parser has to refuse it as a whole.
    WriteSysDataFile("界面数据/DrawBar.xml", "<MorvaneUI><DrawBar ComType=\"1\">");
    CDialog_Drawer_Property& drawer = Drawer();
    EXPECT_EQ(drawer.GetDrawBarDataSet()->GetRowCount(), 0);
    EXPECT_EQ(drawer.GetFolderTypes().GetSize(), 0);
    ASSERT_EQ(ShownCount(), 1);
    EXPECT_NE(Ui().Seen()[0].Find(L"抽屉数据格式错误"), -1) << Ui().Seen()[0].ToUtf8();
    // Bad data costs the drawer its rows, not its windows: the dialog is still built, and a later
    // refresh can fill it.
    EXPECT_TRUE(::IsWindow(drawer.GetFloorCombo().GetSafeHwnd()));
}

// The file is held as raw bytes, because the cases differ in their encoding and not only in their
// text.
struct EncodingCase
{
    const char* name;
    std::string file;
    std::vector<std::string> rows; // empty: the drawer stays empty, with a message naming the encoding
};

class DeclaredEncodingTest : public DrawerTest, public ::testing::WithParamInterface<EncodingCase>
{
};

// The drawer file is read in the encoding its declaration names; 墙体 is "\xC7\xBD\xCC\xE5" in GB2312
// and GBK, and 镕 "\xE9\x46" in GBK only.
TEST_P(DeclaredEncodingTest, NamesReadAsTheDeclarationSays)
{
    const EncodingCase& c = GetParam();
    WriteSysDataFile("界面数据/DrawBar.xml", c.file);
    CDialog_Drawer_Property& drawer = Drawer();
    EXPECT_EQ(RowsOf(drawer), c.rows);
    // Without rows the first message has to speak of the encoding, so the user is not told merely
    // that the data is malformed.
    if (c.rows.empty()) {
        ASSERT_GE(ShownCount(), 1);
        EXPECT_NE(Ui().Seen()[0].Find(L"编码"), -1) << Ui().Seen()[0].ToUtf8();
    } else {
        EXPECT_EQ(ShownCount(), 0);
    }
}

// Three rules decide the encoding. A byte order mark beats the declaration, so the text marked GBK
// is still read as UTF-8. A file declared GB2312 is read with the larger GBK set, which is how 镕
// comes through. With neither mark nor declaration, UTF-8 applies. An unknown name, or a pair such
// as 81 20 whose second byte GBK does not allow, loads nothing at all rather than a damaged name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredEncodingTest,
    ::testing::Values(
        EncodingCase{"Gb2312",
                     "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                         DrawerXml("1", "<F ID=\"100\" Name=\"\xC7\xBD\xCC\xE5\"><I ID=\"101\"/></F>"),
                     {"100:墙体", "101:"}},
        EncodingCase{"GbkInSingleQuotes",
                     "<?xml version='1.0' encoding = 'gbk'?>" +
                         DrawerXml("1", "<F ID=\"100\" Name=\"\xE9\x46\"><I ID=\"101\"/></F>"),
                     {"100:镕", "101:"}},
        EncodingCase{"Gb2312HoldingAGbkCharacter",
                     "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                         DrawerXml("1", "<F ID=\"100\" Name=\"\xE9\x46\"><I ID=\"101\"/></F>"),
                     {"100:镕", "101:"}},
        EncodingCase{"Utf8",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
                         DrawerXml("1", "<F ID=\"100\" Name=\"墙体\"><I ID=\"101\"/></F>"),
                     {"100:墙体", "101:"}},
        EncodingCase{"Undeclared", DrawerXml("1", "<F ID=\"100\" Name=\"墙体\"><I ID=\"101\"/></F>"), {"100:墙体", "101:"}},
        EncodingCase{"ByteOrderMarkOverTheDeclaration",
                     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"GBK\"?>" +
                         DrawerXml("1", "<F ID=\"100\" Name=\"墙体\"><I ID=\"101\"/></F>"),
                     {"100:墙体", "101:"}},
        EncodingCase{"UnknownEncoding",
                     "<?xml version=\"1.0\" encoding=\"X-NO-SUCH\"?>" + DrawerXml("1", "<F ID=\"100\"/>"),
                     {}},
        EncodingCase{"BytesOutsideTheEncoding",
                     "<?xml version=\"1.0\" encoding=\"GBK\"?>" +
                         DrawerXml("1", "<F ID=\"100\" Name=\"\x81\x20\"/>"),
                     {}}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST_F(DrawerTest, RefreshWithBadXmlKeepsTheDrawer)
{
    CDialog_Drawer_Property& drawer = Drawer();
    // Taken from the sample, so the check after the bad refresh does not depend on how many rows
    // the sample has.
    const int rows = drawer.GetDrawBarDataSet()->GetRowCount();
    // This is where a refresh differs from LoadXML, which empties the drawer when it fails: here
    // the old rows stay, with one message to the user.
    EXPECT_EQ(drawer.ReFreshBarUI(L"<UI><Bar"), 0);
    EXPECT_EQ(drawer.GetDrawBarDataSet()->GetRowCount(), rows);
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_EQ(drawer.ReFreshBarUI(CString::FromUtf8(DrawerXml("5", "<F ID=\"500\"><I ID=\"501\"/></F>"))), 1);
    // The folder 500 and its item 501: a good refresh replaces the earlier rows instead of adding
    // to them.
    EXPECT_EQ(drawer.GetDrawBarDataSet()->GetRowCount(), 2);
}

// The first id is the folder's and the others are the elements below it, in order. The type is
// what the test asks for, which need not be the type of that folder.
struct ListingCase
{
    const char* name;
    std::vector<int> ids;
    int type;
    std::vector<int> items;
};

class FolderListingTest : public DrawerTest, public ::testing::WithParamInterface<ListingCase>
{
};

TEST_P(FolderListingTest, ListsTheFolderItemsOnly)
{
    const ListingCase& c = GetParam();
    // Flat rows: every element below the folder of the first id.
    CDialog_Drawer_Property& drawer = Drawer();
    // The children are written as E elements directly under the folder and are still taken as
    // items, so it is the place in the tree and the number that count, not the tag.
    std::string xml = "<UI><Bar ComType=\"3\"><F ID=\"" + std::to_string(c.ids[0]) + "\">";
    for (size_t i = 1; i < c.ids.size(); ++i)
        xml += "<E ID=\"" + std::to_string(c.ids[i]) + "\"/>";
    xml += "</F></Bar></UI>";
    ASSERT_EQ(drawer.LoadXML(CString::FromUtf8(xml)), 1);
    std::vector<int> listed;
    // GetFolderItemRows answers with row numbers, not ids, so each id is fetched from the data
    // set.
    for (int row : drawer.GetFolderItemRows(c.type))
        listed.push_back(drawer.GetDrawBarDataSet()->GetAsInteger(Field::id, row));
    EXPECT_EQ(listed, c.items);
}

// Type 3 has the folder 300. In 300, 301, 30100, 30100, 302 the five-digit rows are entries of
// item 301: they are passed over, and 302 is still found behind them. With 400 and 401 following,
// only 301 is listed. The entry 40100 belongs to no item of this folder and does not get in the
// way of 302.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderListingTest,
    ::testing::Values(ListingCase{"EntriesDoNotEndTheFolder", {300, 301, 30100, 30100, 302}, 3, {301, 302}},
                      ListingCase{"NextFolderEndsIt", {300, 301, 400, 401}, 3, {301}},
                      ListingCase{"UnknownFolder", {300, 301}, 7, {}},
                      ListingCase{"ForeignRowIsLeftOutAtLoad", {300, 301, 40100, 302}, 3, {301, 302}}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

// The folders hold one row that breaks the numbering. The expected rows are those that survive
// from them, without the good folder that the test adds itself.
struct BadRowCase
{
    const char* name;
    std::string folders;
    std::vector<std::string> rows;
    // What the log line says of the row that was left out.
    const wchar_t* logged;
};

class DrawerBadRowTest : public DrawerTest, public ::testing::WithParamInterface<BadRowCase>
{
};

TEST_P(DrawerBadRowTest, IsLeftOutWithALogLineAndTheRestLoads)
{
    const BadRowCase& c = GetParam();
    // The log of this test's home, whatever project an earlier test pointed it at.
    VqCls::oth::CErrLog::Release();
    CDialog_Drawer_Property& drawer = Drawer();
    // A sound folder follows the bad one, so each case also shows that loading goes on after a row
    // was dropped.
    const std::string good = "<F ID=\"900\" Name=\"f\"><I ID=\"901\" Name=\"regen\" Command=\"regen\"/></F>";
    // The result stays 1: a dropped row does not count as a failed load.
    ASSERT_EQ(drawer.LoadXML(CString::FromUtf8(DrawerXml("9|8", c.folders + good))), 1);
    std::vector<std::string> expected = c.rows;
    expected.insert(expected.end(), {"900:f", "901:regen:REGEN"});
    EXPECT_EQ(RowsOf(drawer), expected);
    EXPECT_EQ(ShownCount(), 0) << "the user is not stopped by a row of the maker's data";
    // The log is read only after the load, as a whole and as UTF-8, and searched for the line,
    // since other lines may stand in it too.
    std::ifstream file(MakerData::ToPosixPath(VqCls::oth::CErrLog::Instance()->GetErrorLogDir() + L"\\VQError.log"));
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(CString::FromUtf8(log).Find(c.logged), -1) << log;
}

// Numbers tie the levels together. Folder 800 takes 801 and 802 but neither 902 nor its own number
// 800. The entries of item 801 must be numbered 801 * 100 = 80100; with 80200 the whole item is
// left out together with its entry, and only 802 remains. A folder without any item goes as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawerBadRowTest,
    ::testing::Values(
        BadRowCase{"FolderWithoutItems", "<F ID=\"800\" Name=\"empty\"/>", {}, L"抽屉800(empty)没有命令项"},
        BadRowCase{"ItemOfAnotherFolder",
                   "<F ID=\"800\" Name=\"g\"><I ID=\"801\" Name=\"a\"/><I ID=\"902\" Name=\"b\"/></F>",
                   {"800:g", "801:a"},
                   L"命令项902(b)不在抽屉800的编号范围内"},
        BadRowCase{"ItemWithTheFoldersId",
                   "<F ID=\"800\" Name=\"g\"><I ID=\"800\" Name=\"a\"/><I ID=\"802\" Name=\"b\"/></F>",
                   {"800:g", "802:b"},
                   L"命令项800(a)不在抽屉800的编号范围内"},
        BadRowCase{"EntryOfAnotherItem",
                   "<F ID=\"800\" Name=\"g\"><I ID=\"801\" Name=\"a\"><E ID=\"80200\" Name=\"e\"/></I>"
                   "<I ID=\"802\" Name=\"b\"/></F>",
                   {"800:g", "802:b"},
                   L"命令项801(a)的菜单项编号应为80100"}),
    [](const ::testing::TestParamInfo<BadRowCase>& info) { return std::string(info.param.name); });

// ---- aliases and command lookup ---------------------------------------------------------------------

const char* const kAliasDrawer = "<UI><Bar ComType=\"9\"><F ID=\"900\" Name=\"f\">"
                                 "<I ID=\"901\" Name=\"weight\" Command=\"VQ_GJ_Weight\" ComType=\"101\" "
                                 "DisableComType=\"102\" CheckGJ=\"1\" mode=\"0\"/>"
                                 "<I ID=\"902\" Name=\"regen\" Command=\"REGEN\" ComType=\"0\" mode=\"1\"/>"
                                 "<I ID=\"903\" Name=\"find\" Command=\"VQ_SEARCHGJ\" ComType=\"201\"/>"
                                 "</F></Bar></UI>";

CString AliasOf(CDialog_Drawer_Property& drawer, const wchar_t* command)
{
    NDataModelDataSet* set = drawer.GetDrawBarDataSet();
    // Finds the row by its stored command, so the name has to be given in upper case, whatever the
    // XML had.
    return set->GetAsString(Field::owncommand, set->FindString(Field::command, command));
}

TEST_F(DrawerTest, AliasesMergeFromTheUserFile)
{
    // Written before the rows exist: loading the drawer data merges the aliases that the file
    // already holds.
    WriteSysDataFile("Userdata/OwnCommand.ini", "[OwnCommand]\nVQ_GJ_WEIGHT=gw\nREGEN=\n");
    CDialog_Drawer_Property& drawer = Drawer();
    ASSERT_EQ(drawer.LoadXML(kAliasDrawer), 1);
    EXPECT_EQ(AliasOf(drawer, L"VQ_GJ_WEIGHT"), L"GW") << "aliases are stored upper-cased";
    EXPECT_EQ(AliasOf(drawer, L"REGEN"), L"") << "an empty value is no alias";

    // The command may be given in lower case here, since setting an alias finds the stored REGEN
    // anyway. The alias is turned to upper case too, so rg is kept as RG.
    EXPECT_EQ(drawer.SetOwnCommand(L"regen", L"rg"), 1);
    EXPECT_EQ(drawer.SetOwnCommand(L"vq_searchgj", L"fs"), 1);
    // The new file names only one of the three commands. Merging overwrites that alias, FS
    // becoming ZZ, and must not clear the two that the file leaves out.
    WriteSysDataFile("Userdata/OwnCommand.ini", "[OwnCommand]\nVQ_SEARCHGJ=zz\n");
    EXPECT_EQ(drawer.FreshOwnCommand(), 1);
    EXPECT_EQ(AliasOf(drawer, L"REGEN"), L"RG") << "a command without an entry keeps its alias";
    EXPECT_EQ(AliasOf(drawer, L"VQ_SEARCHGJ"), L"ZZ");
    EXPECT_EQ(AliasOf(drawer, L"VQ_GJ_WEIGHT"), L"GW");
    EXPECT_EQ(drawer.SetOwnCommand(L"NOSUCH", L"x"), 0);
}

// The bytes of the alias file and the alias that REGEN must have after they were merged.
struct AliasFileCase
{
    const char* name;
    std::string bytes;
    const wchar_t* regenAlias;
};

class AliasFileTest : public DrawerTest, public ::testing::WithParamInterface<AliasFileCase>
{
};

// The alias file is read by the profile rules, whatever else it holds.
TEST_P(AliasFileTest, MergesWhatTheProfileRulesRead)
{
    CDialog_Drawer_Property& drawer = Drawer();
    ASSERT_EQ(drawer.LoadXML(kAliasDrawer), 1);
    // An alias is there before the file is read, so a file that yields none shows up as RG, and
    // one that yields an alias as that alias.
    ASSERT_EQ(drawer.SetOwnCommand(L"REGEN", L"RG"), 1);
    WriteSysDataFile("Userdata/OwnCommand.ini", GetParam().bytes);
    const int before = ShownCount();
    EXPECT_EQ(drawer.FreshOwnCommand(), 1);
    // Lines that do not fit the format must not lead to a message; only the difference counts,
    // because messages may have been shown before.
    EXPECT_EQ(ShownCount(), before);
    EXPECT_EQ(AliasOf(drawer, L"REGEN"), GetParam().regenAlias);
    // One folder and three items, as loaded: whatever the file holds, merging never adds a row.
    EXPECT_EQ(drawer.GetDrawBarDataSet()->GetRowCount(), 4);
}

// UTF-16 is recognised by its byte order mark. A comment in GBK, which is not valid UTF-8, must
// not spoil the entry after it, and neither must a line that is no entry spoil the one before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AliasFileTest,
    ::testing::Values(
        AliasFileCase{"Utf16Le", "\xFF\xFE" + mvplatform::WideToUtf16Le(L"[OwnCommand]\r\nREGEN=rx\r\n"),
                      L"RX"},
        AliasFileCase{"Gbk", "[OwnCommand]\r\n; \xD6\xD8\xC9\xFA\xB3\xC9\r\nREGEN=rx\r\n", L"RX"},
        AliasFileCase{"StrayLine", "[OwnCommand]\nREGEN=X\n<xml>\n", L"X"},
        AliasFileCase{"NulInTheValueReadsEmpty", std::string("[OwnCommand]\nREGEN=\0\x01\x02", 17), L"RG"}),
    [](const ::testing::TestParamInfo<AliasFileCase>& info) { return std::string(info.param.name); });

TEST_F(DrawerTest, AnAliasFileThatCannotBeOpenedKeepsTheAliasesWithAMessage)
{
    CDialog_Drawer_Property& drawer = Drawer();
    ASSERT_EQ(drawer.LoadXML(kAliasDrawer), 1);
    ASSERT_EQ(drawer.SetOwnCommand(L"REGEN", L"RG"), 1);
    WriteSysDataFile("Userdata/OwnCommand.ini", "[OwnCommand]\nREGEN=X\n");
    // Another program is writing it.
    HANDLE writer = CreateFileW(CDialog_Drawer_Property::GetOwnCommandIniPath(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    const int before = ShownCount();
    // Failing to open is told apart from an empty file: the result is 0, there is one message, and
    // the alias RG is kept rather than X taken or RG cleared.
    EXPECT_EQ(drawer.FreshOwnCommand(), 0);
    CloseHandle(writer);
    EXPECT_EQ(ShownCount(), before + 1);
    EXPECT_EQ(AliasOf(drawer, L"REGEN"), L"RG");
}

// The command to look up, the result, and the four values expected in the output arguments
// afterwards.
struct LookupCase
{
    const char* name;
    const wchar_t* command;
    int result;
    int comType;
    const wchar_t* disabled;
    const wchar_t* check;
    int mode;
};

class CommandLookupTest : public DrawerTest, public ::testing::WithParamInterface<LookupCase>
{
};

TEST_P(CommandLookupTest, FindsByCommandThenByAlias)
{
    const LookupCase& c = GetParam();
    CDialog_Drawer_Property& drawer = Drawer();
    ASSERT_EQ(drawer.LoadXML(kAliasDrawer), 1);
    ASSERT_EQ(drawer.SetOwnCommand(L"VQ_GJ_WEIGHT", L"GW"), 1);
    // An alias that is another row's command: the command wins.
    ASSERT_EQ(drawer.SetOwnCommand(L"VQ_SEARCHGJ", L"REGEN"), 1);
    // The outputs start with marks that no row holds. When a lookup fails they must still be
    // there, so a caller's own defaults survive a command that is not found.
    int comType = -7;
    CString disabled = L"untouched";
    CString check = L"untouched";
    int mode = -7;
    EXPECT_EQ(drawer.GetCommandControlInfo(c.command, comType, disabled, check, mode), c.result);
    EXPECT_EQ(comType, c.comType);
    EXPECT_EQ(disabled, c.disabled);
    EXPECT_EQ(check, c.check);
    EXPECT_EQ(mode, c.mode);
}

// GW has no command of its own and is found as the alias of VQ_GJ_WEIGHT. REGEN is both a command
// and the alias of VQ_SEARCHGJ; the values are those of the command's row, type 0 and mode 1, not
// type 201. Unlike the setting of an alias, the lookup does not change case, so regen is unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLookupTest,
    ::testing::Values(LookupCase{"ByCommand", L"VQ_GJ_WEIGHT", 1, 101, L"102", L"1", 0},
                      LookupCase{"ByAliasOnly", L"GW", 1, 101, L"102", L"1", 0},
                      LookupCase{"CommandBeforeAlias", L"REGEN", 1, 0, L"", L"", 1},
                      LookupCase{"Unknown", L"NOSUCH", 0, -7, L"untouched", L"untouched", -7},
                      LookupCase{"Empty", L"", 0, -7, L"untouched", L"untouched", -7},
                      LookupCase{"LowerCaseIsNotStored", L"regen", 0, -7, L"untouched", L"untouched", -7}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// ---- clicks ---------------------------------------------------------------------------------------------

const char* const kClickDrawer =
    "<UI><Bar ComType=\"9\"><F ID=\"900\" Name=\"f\">"
    "<I ID=\"901\" Name=\"regen\" Command=\"regen\"/>"
    "<I ID=\"902\" Name=\"menu\" Command=\"\">"
    "<E ID=\"90200\" Name=\"first\" Command=\"REGEN\"/><E ID=\"90200\" Name=\"second\" "
    "Command=\"VQ_SEARCHGJ\"/></I>"
    "<I ID=\"903\" Name=\"empty holder\" Command=\"\"/>"
    "<I ID=\"904\" Name=\"two commands\" Command=\"REGEN&#10;QUIT\"/>"
    "</F></Bar></UI>";

class DrawerClickTest : public DrawerTest
{
protected:
    // The document comes first because commands are sent to it. Loading the rows also sets the
    // menu mode to 1, the state from which the click tests start. The command line is then run
    // once, so that a test finds the queue empty.
    void SetUp() override
    {
        DrawerTest::SetUp();
        ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
        ASSERT_EQ(Drawer().LoadXML(kClickDrawer), 1);
        RunCommandLine();
    }
};

// What a left click on one item must do. A case has either a message or a text on the command
// line, never both.
struct ClickCase
{
    const char* name;
    int itemId;
    bool commandRunning;
    const wchar_t* message; // null: none
    const wchar_t* sent;    // null: nothing reaches the command line
};

class DrawerClickCaseTest : public DrawerClickTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(DrawerClickCaseTest, SendsTheCommandOrRefuses)
{
    const ClickCase& c = GetParam();
    // Stands for a command of the program's own that is still running, which is what makes a click
    // refuse.
    CProjectVar::Instance()->SetIsVQCommand(c.commandRunning ? 1 : 0);
    EXPECT_EQ(Drawer().MenuItemClick(0, c.itemId), c.sent ? 1 : 0);
    // A click that found its row shuts the pop-up menus until an own command ends.
    EXPECT_EQ(Drawer().GetPopupMenuMode(), c.itemId == 999 || c.itemId == 903 ? 1 : 0);
    if (c.message) {
        EXPECT_TRUE(Shown(c.message)) << c.name;
    } else {
        EXPECT_EQ(ShownCount(), 0);
    }
    // Asked before the command line runs, since running it uses up the queue. This way a refused
    // click is known to have queued nothing, not only to have printed nothing.
    EXPECT_EQ(mvarx::HasQueuedInput(), c.sent != nullptr);
    // Cleared before the queue is run, and so that the mark does not stay behind in the shared
    // project state.
    CProjectVar::Instance()->SetIsVQCommand(0);
    const CString transcript = RunCommandLine();
    if (c.sent) {
        EXPECT_NE(transcript.Find(c.sent), -1) << transcript.ToUtf8();
    }
}

// Item 902 has no command of its own, so a left click takes the first of its two entries, REGEN.
// Item 903 has neither command nor entry and gets a message of its own. The command of 904 holds a
// line break, which would make two commands of it; it is refused whole, so not even its REGEN
// runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawerClickCaseTest,
    ::testing::Values(
        ClickCase{"ItemCommand", 901, false, nullptr, L"Regenerating model."},
        ClickCase{"MenuHolderSendsItsFirstEntry", 902, false, nullptr, L"Regenerating model."},
        ClickCase{"UnknownItem", 999, false, L"记录查找失败!", nullptr},
        ClickCase{"HolderWithoutEntries", 903, false, L"记录Menu查找失败!", nullptr},
        ClickCase{"RefusedWhileACommandRuns", 901, true, L"当前命令没有结束，请结束后再执行!", nullptr},
        ClickCase{"MoreThanOneCommandIsNotSent", 904, false, L"命令\"REGEN\nQUIT\"无效，未执行!", nullptr}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(DrawerClickTest, RightClickBuildsTheMenuOfTheHolder)
{
    CDialog_Drawer_Property& drawer = Drawer();
    EXPECT_EQ(drawer.MenuItemRBClick(0, 901), 0) << "an item with a command has no menu";
    EXPECT_EQ(drawer.GetPopMenuCommands().GetSize(), 0);
    // The holder's two entries are kept in the order of the data, and a menu id is the first id
    // plus the position in this list.
    EXPECT_EQ(drawer.MenuItemRBClick(0, 902), 1);
    ASSERT_EQ(drawer.GetPopMenuCommands().GetSize(), 2);
    EXPECT_EQ(drawer.GetPopMenuCommands()[1], L"VQ_SEARCHGJ");

    // Two entries take the ids first + 0 and first + 1, so first + 2 is the nearest one past the
    // end. It must give a message and send nothing.
    drawer.OnPopupMenuClick(ID_DRAWER_POPUP_FIRST + 2);
    EXPECT_TRUE(Shown(L"动态菜单ID越界"));
    EXPECT_FALSE(mvarx::HasQueuedInput());

    drawer.OnPopupMenuClick(ID_DRAWER_POPUP_FIRST);
    EXPECT_EQ(drawer.GetPopupMenuMode(), 0);
    EXPECT_NE(RunCommandLine().Find(L"Regenerating model."), -1);

    // After a click the menu stays shut until an own command ends.
    EXPECT_EQ(drawer.CreatePopMenu(0, 902), 1);
    EXPECT_EQ(drawer.GetPopMenuCommands().GetSize(), 2) << "the last menu's entries stay";
}

TEST_F(DrawerClickTest, EntryThatNeedsAComponentIsRefusedWithoutOne)
{
    CDialog_Drawer_Property& drawer = Drawer();
    ASSERT_EQ(
        drawer.LoadXML(CString::FromUtf8("<UI><Bar ComType=\"9\"><F ID=\"900\"><I ID=\"901\" Command=\"\">"
                                         "<E ID=\"90100\" Name=\"w\" Command=\"VQ_GJ_Weight\" "
                                         "ComType=\"101\" CheckGJ=\"1\"/></I></F></Bar></UI>")),
        1);
    // The list of entries has to be built first, since the click below only names a position in
    // it.
    ASSERT_EQ(drawer.CreatePopMenu(0, 901), 1);
    drawer.OnPopupMenuClick(ID_DRAWER_POPUP_FIRST);
    // The entry asks for a current component through CheckGJ, and the project has none. The check
    // belongs to the entry's own row and is made before anything is queued.
    EXPECT_TRUE(Shown(L"请先添加构件!"));
    EXPECT_FALSE(mvarx::HasQueuedInput());
}

struct FolderCase
{
    const char* name;
    int type;
    int folder;
};

class DrawerFolderTest : public DrawerTest, public ::testing::WithParamInterface<FolderCase>
{
};

// The expected folder is a position in the bar. Eleven folders for the types 0 to 10 are built in
// order, so position and type number agree and the result can be read directly.
TEST_P(DrawerFolderTest, SelectsTheFolderOfAComponentType)
{
    std::string types = "0";
    std::string folders = "<F ID=\"0\" Name=\"0\"><I ID=\"1\"/></F>";
    for (int type = 1; type <= 10; ++type) {
        types += "|" + std::to_string(type);
        folders += "<F ID=\"" + std::to_string(type * 100) + "\" Name=\"" + std::to_string(type) + "\"><I ID=\"" +
                   std::to_string(type * 100 + 1) + "\"/></F>";
    }
    WriteSysDataFile("界面数据/DrawBar.xml", DrawerXml(types, folders));
    CDialog_Drawer_Property& drawer = Drawer();
    ASSERT_EQ(drawer.GetOutBar().GetFolderCount(), 11);
    // The drawer starts at folder 2, and no case expects 2, so each case shows that the call
    // really moved the selection.
    ASSERT_EQ(drawer.GetSelFolder(), 2);
    EXPECT_EQ(drawer.SetDrawerSelFolder(GetParam().type), 1);
    EXPECT_EQ(drawer.GetSelFolder(), GetParam().folder);
}

// The class is the type divided by 100, but its folder follows a mapping and is not the class
// number: 101 opens folder 3 and 250 folder 1. Type 711 is singled out and opens 7, while 712 of
// the same class opens 6. Numbers outside the known classes, such as 1000, 0 and -5, fall back to
// folder 0 and still answer 1.
INSTANTIATE_TEST_SUITE_P(Cases, DrawerFolderTest,
                         ::testing::Values(FolderCase{"Type711HasAFolderOfItsOwn", 711, 7},
                                           FolderCase{"OtherTypeOfClass7", 712, 6},
                                           FolderCase{"Class1", 101, 3}, FolderCase{"Class2", 250, 1},
                                           FolderCase{"Class9", 950, 10},
                                           FolderCase{"ClassBeyondTheLast", 1000, 0},
                                           FolderCase{"BelowTheFirstClass", 0, 0},
                                           FolderCase{"Negative", -5, 0}),
                         mvtest::CaseName{});

} // namespace

namespace {

// What can be seen of one folder. The equality lets whole bars be compared at once, and a failure
// then shows which folder differs.
struct FolderView
{
    std::string name;
    int data;
    int items;
    bool operator==(const FolderView&) const = default;
};

// The folder data is an unsigned value of pointer size; the cast turns the strip's mark back into
// -1.
std::vector<FolderView> FoldersOf(CGfxOutBarCtrl& bar)
{
    std::vector<FolderView> folders;
    for (int i = 0; i < bar.GetFolderCount(); ++i)
        folders.push_back(
            {bar.GetFolderText(i).ToUtf8(), static_cast<int>(bar.GetFolderData(i)), bar.GetItemCount(i)});
    return folders;
}

// The registered callback captures nothing, so it has to note the folder in a variable of the
// file. A test clears it before use.
std::vector<int> g_folderChanges;

TEST_F(DrawerTest, SampleDrawerFillsTheFolderBarInTheListedOrder)
{
    CDialog_Drawer_Property& drawer = Drawer();
    // The order is that of the type list 90, -2, 91, 92. The strip's folder has the data -1 and no
    // items, because it shows a window in place of a list.
    const std::vector<FolderView> expected{
        {"构件工具", 90, 6}, {"结构建模", -1, 0}, {"显示控制", 91, 6}, {"楼层与图形", 92, 3}};
    EXPECT_EQ(FoldersOf(drawer.GetOutBar()), expected);
    EXPECT_EQ(drawer.GetSelFolder(), 2);
    EXPECT_EQ(drawer.GetOutBar().GetItemText(0, 4), L"计算结果");
    // Item 4 is the menu holder, and its entries lie between its row and the next item's. Item 5
    // must nevertheless be 9006.
    EXPECT_EQ(drawer.GetOutBar().GetItemData(0, 5), 9006u)
        << "the menu holder's entries do not end the folder";

    // The same data once more: folders and items must come out as before and not twice.
    EXPECT_EQ(drawer.ReFreshBarUI(CVQUI_Context::Instance()->GetMorvaneXML()), 1);
    EXPECT_EQ(FoldersOf(drawer.GetOutBar()), expected) << "a rebuild replaces the items";
}

TEST_F(DrawerTest, ClicksInTheFolderBarReachTheCommandLine)
{
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    CDialog_Drawer_Property& drawer = Drawer();
    RunCommandLine();
    g_folderChanges.clear();
    CUIControl_Function::RegistFolderChangeCallBack([](CGfxOutBarCtrl&, int folder) {
        g_folderChanges.push_back(folder);
        return 1;
    });
    CGfxOutBarCtrl& bar = drawer.GetOutBar();
    bar.SetSelFolder(0);
    // Exactly one notification for one change of folder.
    EXPECT_EQ(g_folderChanges, std::vector<int>{0});
    // Removed before the clicks that follow, so the callback does not stay registered for other
    // tests.
    CUIControl_Function::UnRegistFolderChangeCallBack();

    // Chooses the second entry, 查看全部结果, so the command looked for is VQTRACERESULT and not the
    // first in the list.
    Ui().ExpectMenu(2);
    // A right click is where the pointer is: the menu's hook keeps the menu while the pointer stays on
    // the item.
    CRect item = bar.GetItemRect(4);
    bar.ClientToScreen(&item);
    mvplatform::SetCursorPosition(item.CenterPoint());
    bar.ClickItem(4, true);
    // The right click's notification and the menu are worked off here; only then is the list of
    // commands filled.
    PumpMessages();
    ASSERT_EQ(drawer.GetPopMenuCommands().GetSize(), 2);
    EXPECT_EQ(drawer.GetPopMenuCommands()[0], L"VQTRACECOMPONENTRESULT");
    EXPECT_EQ(Ui().Seen().back(), L"menu: [查看构件结果] [查看全部结果]");
    EXPECT_NE(RunCommandLine().Find(L"VQTRACERESULT"), -1) << "the chosen entry runs";

    // A left click on an item that has a command sends it directly, without a menu.
    bar.ClickItem(2);
    EXPECT_NE(RunCommandLine().Find(L"VQCOMID"), -1);

    // A notification whose record the folder bar is not sending is not read.
    CGfxOutBarCtrl::NotifyRecord forged;
    // The sender, folder and item all name things that exist, so only the record itself can tell
    // the drawer that the bar is not sending it. It must be dropped quietly: the answer is 0,
    // nothing is queued and no message box is shown.
    forged.sender = &bar;
    forged.folder = 0;
    forged.index = 0;
    EXPECT_EQ(drawer.SendMessage(WM_USER + 1, 1, reinterpret_cast<LPARAM>(&forged)), 0);
    EXPECT_FALSE(mvarx::HasQueuedInput());
    for (const CString& seen : Ui().Seen())
        EXPECT_EQ(seen.Find(L"messagebox"), -1) << seen.ToUtf8();
}

} // namespace

namespace {

TEST_F(DrawerTest, DockBarReportsWhetherItWasMade)
{
    // Without the host's frame there is nothing to dock on, so creation has to report 0. The
    // destroy call then clears up after the failed try before the frame comes back.
    mvarx::DestroyAcadFrame();
    EXPECT_EQ(CreateDrawerDockBar(), 0) << "no frame to dock on";
    DestroyDrawerDockBar();
    mvarx::CreateAcadFrame();
    EXPECT_EQ(CreateDrawerDockBar(), 1);
    // A second call finds the bar already there and answers 1 as well, so callers need not ask
    // first.
    EXPECT_EQ(CreateDrawerDockBar(), 1) << "made once";
    EXPECT_TRUE(::IsWindow(GetDrawerDockBar()->GetDrawerDialog().GetSafeHwnd()));
}

} // namespace

namespace {

// A folder window of another module: it holds the components of one type and notes what the drawer asks.
class OutsideFolderWindow : public CWnd
{
public:
    // The type is the only one this window will say it holds.
    explicit OutsideFolderWindow(int type) : m_type(type) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The drawer asks with 0x942 whether the window holds a type: wParam is the type, and
        // lParam tells whether this window's folder is the open one. Answering 1 claims the type.
        if (message == 0x942) {
            selectedWhenAsked.push_back(static_cast<int>(lParam));
            return static_cast<int>(wParam) == m_type ? 1 : 0;
        }
        // The drawer's refresh is only counted and then handed on to the base class like other
        // messages.
        if (message == 0x8D2)
            ++refreshes;
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<int> selectedWhenAsked;
    int refreshes = 0;

private:
    int m_type;
};

// What the other module adds when the drawer asks, and what it answers.
std::vector<int> g_outsideTypes;
// An answer of 0 says that the initialiser did not succeed, although the folders it added are
// still in the bar.
int g_outsideAnswer = 1;
// The windows are owned here, while the bar works with plain pointers to them, so they must live
// as long as their folders do.
std::vector<std::unique_ptr<OutsideFolderWindow>> g_outsideWindows;

// Appends one folder for each wanted type at the end of the bar; moving it to its listed place is
// the drawer's work. The type is stored as the folder's data, which is how the drawer matches it
// with the list.
int AddOutsideFolders(CGfxOutBarCtrl& bar, const CDWordArray&)
{
    for (int type : g_outsideTypes) {
        auto window = std::make_unique<OutsideFolderWindow>(type);
        // Created as a child without the visible style, so if the window is seen later, it was the
        // bar that showed it.
        window->CreateEx(0, nullptr, L"", WS_CHILD, 0, 0, 10, 10, bar.GetSafeHwnd(), nullptr);
        bar.AddFolderBar(window.get(), FormatString(L"外部%d", type), static_cast<DWORD_PTR>(type));
        g_outsideWindows.push_back(std::move(window));
    }
    return g_outsideAnswer;
}

// Names alone are enough where only the order of the folders is tested.
std::vector<std::string> FolderNames(const CGfxOutBarCtrl& bar)
{
    std::vector<std::string> names;
    for (int i = 0; i < bar.GetFolderCount(); ++i)
        names.push_back(bar.GetFolderText(i).ToUtf8());
    return names;
}

class OutsideFolderTest : public DrawerTest
{
protected:
    void SetUp() override
    {
        // The variables are reset here because they keep the values of the test that ran before.
        DrawerTest::SetUp();
        g_outsideTypes.clear();
        g_outsideAnswer = 1;
    }
    void TearDown() override
    {
        // The callback goes first so that it cannot be called while the drawer is taken down. The
        // windows go last, after the base class is done with the bar that points at them.
        CUIControl_Function::UnRegistInitExternDrawBarCallBack();
        DrawerTest::TearDown();
        g_outsideWindows.clear();
    }
    // A drawer of folders "a" (type 1) and "b" (type 2) and the strip, listed in that order.
    CDialog_Drawer_Property& DrawerListing(const std::string& comTypes)
    {
        // Written before Drawer() is first called, which reads it. The order of the folders in the
        // bar comes from the type list, not from the order of the F elements.
        WriteSysDataFile("界面数据/DrawBar.xml",
                         DrawerXml(comTypes, "<F ID=\"100\" Name=\"a\"><I ID=\"101\"/></F>"
                                             "<F ID=\"200\" Name=\"b\"><I ID=\"201\"/></F>"));
        return Drawer();
    }
};

struct OrderCase
{
    const char* name;
    const char* comTypes;
    std::vector<int> outsideTypes;
    int answer;
    std::vector<std::string> folders;
};

class OutsideFolderOrderTest : public OutsideFolderTest, public ::testing::WithParamInterface<OrderCase>
{
};

// The module registers after the drawer is up, as a module loaded later does.
TEST_P(OutsideFolderOrderTest, FoldersFollowTheFolderTypeList)
{
    const OrderCase& c = GetParam();
    CDialog_Drawer_Property& drawer = DrawerListing(c.comTypes);
    // Both variables have to be set before registering, because with the drawer already up,
    // registering calls the initialiser at once.
    g_outsideTypes = c.outsideTypes;
    g_outsideAnswer = c.answer;
    EXPECT_EQ(CUIControl_Function::RegistInitExternDrawBarCallBack(&AddOutsideFolders), 1);
    EXPECT_EQ(FolderNames(drawer.GetOutBar()), c.folders);
}

// In "1|-2|7|2" the outside folder starts at the end and moves to index 2, its place in the list.
// A type that is listed twice places two windows, one at each place, and a type that is not listed
// stays last. If the initialiser answers 0, nothing is moved, and the folder stays where it was
// appended even though the list names it first.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutsideFolderOrderTest,
    ::testing::Values(
        OrderCase{"OutsideFolderTakesItsListedPlace", "1|-2|7|2", {7}, 1, {"a", "结构建模", "外部7", "b"}},
        OrderCase{"StripListedFirst", "-2|2|1", {}, 1, {"结构建模", "b", "a"}},
        OrderCase{"UnlistedFolderStaysLast", "1|-2|2", {8}, 1, {"a", "结构建模", "b", "外部8"}},
        OrderCase{"TypeListedTwiceTakesOneFolder", "7|1|7|-2|2", {7, 7}, 1,
                  {"外部7", "a", "外部7", "结构建模", "b"}},
        OrderCase{"InitialiserSaysNoAndNothingMoves", "7|1|-2|2", {7}, 0, {"a", "结构建模", "b", "外部7"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(OutsideFolderTest, InitialiserRegisteredBeforeTheDrawerAddsItsFoldersAtStart)
{
    // Set before registering, although no drawer exists yet: the initialiser runs later, when the
    // drawer is built.
    g_outsideTypes = {7};
    CUIControl_Function::RegistInitExternDrawBarCallBack(&AddOutsideFolders);
    CDialog_Drawer_Property& drawer = DrawerListing("1|7|-2|2");
    EXPECT_EQ(FolderNames(drawer.GetOutBar()), (std::vector<std::string>{"a", "外部7", "结构建模", "b"}));
    // The start opens index 2, which is b while the bar holds only a, the strip and b. The outside
    // folder then goes in at index 1 and pushes b to 3; the selection has to follow the folder and
    // not the number.
    EXPECT_EQ(drawer.GetOutBar().GetFolderText(drawer.GetSelFolder()).ToUtf8(), "b")
        << "the folder opened at start stays open where it moved";

    CUIControl_Function::UnRegistInitExternDrawBarCallBack();
    // Without an initialiser the call answers 0 and leaves the folders that are already there, so
    // the count is still 4.
    EXPECT_EQ(drawer.InitExternDrawBar(), 0) << "no initialiser";
    EXPECT_EQ(drawer.InitExternTabBar(), 1);
    EXPECT_EQ(drawer.GetOutBar().GetFolderCount(), 4);
}

TEST_F(OutsideFolderTest, FreeingRemovesTheModulesFoldersAndHidesTheirWindows)
{
    CDWordArray types;
    types.Add(7);
    // Besides the type 7 the list names -1, the data of the strip's folder, and -2, the strip's
    // mark in the type list. Neither may remove the strip.
    types.Add(static_cast<DWORD>(-1));
    types.Add(static_cast<DWORD>(-2));
    EXPECT_EQ(CUIControl_Function::DoFreeExternDrawBar(types), 0) << "no drawer yet";

    CDialog_Drawer_Property& drawer = DrawerListing("1|-2|7|2|8");
    g_outsideTypes = {7, 8};
    CUIControl_Function::RegistInitExternDrawBarCallBack(&AddOutsideFolders);
    CGfxOutBarCtrl& bar = drawer.GetOutBar();
    // Opens the folder 外部7, which the type list has put at index 2, so that the folder removed
    // below is the open one.
    bar.SetSelFolder(2);
    ASSERT_TRUE(g_outsideWindows[0]->GetStyle() & WS_VISIBLE);
    // Each outside window is told of the refresh once.
    drawer.ReFreshDrawBar_ExternUI();
    EXPECT_EQ(g_outsideWindows[0]->refreshes, 1);

    EXPECT_EQ(drawer.DoFreeExternDrawBar(types), 1);
    EXPECT_EQ(FolderNames(bar), (std::vector<std::string>{"a", "结构建模", "b", "外部8"}))
        << "the strip is the drawer's own, whatever number is named";
    // The folder is gone, but the window still exists, since the module owns it. It must be
    // hidden, or it would stay on top of the bar.
    EXPECT_FALSE(g_outsideWindows[0]->GetStyle() & WS_VISIBLE);
    // After the removal b has moved to index 2, the place of the removed folder, and that is the
    // one to open.
    EXPECT_EQ(bar.GetFolderText(bar.GetSelFolder()), L"b") << "the folder after the removed one opens";
}

TEST_F(OutsideFolderTest, RunMode7OpensTheFolderWhoseWindowHoldsTheType)
{
    CDialog_Drawer_Property& drawer = DrawerListing("1|-2|7|2|8");
    g_outsideTypes = {7, 8};
    CUIControl_Function::RegistInitExternDrawBarCallBack(&AddOutsideFolders);
    CGfxOutBarCtrl& bar = drawer.GetOutBar();
    bar.SetSelFolder(2);
    // Asking the outside windows which of them holds a type is what the reset does in run mode 7.
    CProjectVar::SetRunMode(7);
    EXPECT_EQ(drawer.ReSetGJInfo(8, L"", L"0", 0), 0);
    EXPECT_EQ(bar.GetFolderText(bar.GetSelFolder()), L"外部8");
    // The windows are asked in folder order. The first is open, so it is asked with 1 and
    // declines; the second is asked with 0 and claims type 8, and its folder opens.
    EXPECT_EQ(g_outsideWindows[0]->selectedWhenAsked, std::vector<int>{1});
    EXPECT_EQ(g_outsideWindows[1]->selectedWhenAsked, std::vector<int>{0});

    // The result is 0 again, so it does not tell whether a folder was found. Only the selection
    // shows it, and that stays where it was.
    EXPECT_EQ(drawer.ReSetGJInfo(5, L"", L"0", 0), 0);
    EXPECT_EQ(bar.GetFolderText(bar.GetSelFolder()), L"外部8") << "no window holds the type";
}

TEST_F(DrawerTest, WithoutThePropertyBarTheComponentListSelectsNothing)
{
    // The component list belongs to the property bar. Without it the call must answer 0 rather
    // than fail.
    EXPECT_EQ(Drawer().TarnSelUI_Component(kFrameColumn, kKZ1, 1), 0);
}

// The bars as start-up makes them in the tabbed drawer of run mode 7, over the sample template's first floor:
// the facade reaches the component list through the drawer.
class FacadeSelectionTest : public PropertyBarTest
{
protected:
    // The order matters. The tabbed mode is written and the old configuration released before the
    // bars are made, since they choose their windows from it, and the run mode is set by then as
    // well. The check at the end makes sure that the family page exists before a test uses it.
    void SetUp() override
    {
        PropertyBarTest::SetUp();
        ASSERT_TRUE(::WritePrivateProfileStringW(L"DrawBarMode", L"Runmode", L"ZODUVEV",
                                                 VqMfc::Fun::GetSysDataPath() + L"\\sysdata\\VqConfig.ini"));
        VqConfig::Release();
        CProjectVar::SetRunMode(7);
        // The frame shows, as in the host: a page is seen only with every window around it.
        acedGetAcadFrame()->ShowWindow(SW_SHOW);
        InitDockBars();
        ASSERT_NE(Pages().GetFamilyLibPage(), nullptr);
    }
    // The bars go before the base class takes down the project they are working on.
    void TearDown() override
    {
        DestroyDockBars();
        PropertyBarTest::TearDown();
    }
    static CDialog_RZKTDrawerProperty& Pages()
    {
        return GetStoredDrawerBar()->GetDrawerDialog().GetRZKTDrawerProperty();
    }
    // Both conditions are needed: the page is selected in the tabs, and the page set itself counts
    // it as visible. The second is what limits the component list to a family.
    static void ShowFamilyPage()
    {
        ASSERT_GE(Pages().GetTabCtrl().SelectByData(RZKT_FAMILYLIB_PAGE_DATA), 0);
        ASSERT_EQ(Pages().IsFamilyLibVisible(), 1);
    }
    static int Current() { return CSLComponentManager::Instance()->GetCurComID(); }
    // Counts the components tied to one family record in the table, which is how the tests see
    // whether the list stored a link.
    static int LinkCount(int recordId)
    {
        return Count(L"SELECT count(*) FROM FamilyLibComid WHERE FamilyLibId = ?", {recordId});
    }
};

TEST_F(FacadeSelectionTest, TheFacadeSelectsTheTypeAndComponentInTheComponentList)
{
    // KZ2 is the second component of the type, so getting it shows that the id was used and not
    // just the first row taken.
    EXPECT_EQ(CUIControl_Function::TarnSelUI_Component(kFrameColumn, kKZ2, 1), 1);
    EXPECT_EQ(List().GetComTypeText(), L"101");
    EXPECT_EQ(List().GetCurComID(), kKZ2);
    EXPECT_EQ(Current(), kKZ2);
    EXPECT_EQ(CUIControl_Function::TarnSelUI_Component(kFrameColumn, -1, 1), 1);
    EXPECT_EQ(Current(), kKZ1) << "no component named: the first of the type";
    // The search page's number is passed in place of a type. The answer is 0, and neither the list
    // nor the current component changes.
    EXPECT_EQ(CUIControl_Function::TarnSelUI_Component(RZKT_SEARCH_PAGE_DATA, kKZ2, 1), 0)
        << "a page's value names no type";
    EXPECT_EQ(Current(), kKZ1);
    EXPECT_EQ(List().GetComTypeText(), L"101");
}

TEST_F(FacadeSelectionTest, WhileTheFamilyPageShowsTheListKeepsToTheFamilysComponents)
{
    // Only KZ2 is tied to family 4, so KZ1, of the same type, must disappear from the list while
    // the family page shows.
    ASSERT_TRUE(CAccessFamilyLibComid::InsertNewRecord(4, kKZ2));
    ShowFamilyPage();
    CUIControl_Function::TarnSelDb(4);
    EXPECT_EQ(List().GetFamilyRecordId(), 4);
    // No component is named, so the first one is chosen; but it is the first of the filtered list,
    // KZ2, and not KZ1 as without the family.
    CUIControl_Function::TarnSelUI_Component(kFrameColumn, -1, 1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"KZ2"});
    EXPECT_EQ(Current(), kKZ2);

    // What the list adds or copies meanwhile stands for the family too.
    List().OnButtonAdd();
    const int added = Current();
    // New components get higher ids, which tells the added and the copied one apart from those of
    // the sample.
    ASSERT_GT(added, kKZ2);
    List().OnButtonCopy();
    const int copied = Current();
    ASSERT_GT(copied, added);
    // KZ2 from the start, the added one and the copy. The link is kept twice, in the table and as
    // an attribute of the component, and both are checked.
    EXPECT_EQ(LinkCount(4), 3);
    for (int id : {added, copied})
        EXPECT_EQ(CComponentsContainer::GetComAttribute(id, L"FamilyLibId", L""), L"4") << id;
    EXPECT_EQ(ListedNames().size(), 3u);

    // Leaving the family page lifts the filter: KZ1, KZ2 and the two new components make four.
    ASSERT_GE(Pages().GetTabCtrl().SelectByIndex(1), 0);
    CUIControl_Function::TarnSelUI_Component(kFrameColumn, kKZ1, 1);
    EXPECT_EQ(ListedNames().size(), 4u) << "another page shows every component of the type";
    EXPECT_EQ(Current(), kKZ1);
}

TEST_F(FacadeSelectionTest, OutsideRunMode7TheFamilyDoesNotFilterTheList)
{
    ASSERT_TRUE(CAccessFamilyLibComid::InsertNewRecord(4, kKZ2));
    ShowFamilyPage();
    // The family page still shows, so the run mode alone decides here that the list stays
    // unfiltered.
    CProjectVar::SetRunMode(0);
    CUIControl_Function::TarnSelDb(4);
    CUIControl_Function::TarnSelUI_Component(kFrameColumn, -1, 1);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"KZ1", "KZ2"}));
    List().OnButtonAdd();
    // Only the link inserted at the start: a component added outside run mode 7 is not tied to the
    // family.
    EXPECT_EQ(LinkCount(4), 1);
}

TEST_F(FacadeSelectionTest, AFamilysClickShowsItsComponentInTheList)
{
    ShowFamilyPage();
    CDialog_FamilyLibDrawBar& page = *Pages().GetFamilyLibPage();
    CTreeListItem* sensor = page.GetTree().GetTreeNodeByData(3);
    ASSERT_NE(sensor, nullptr);
    // The notification that the tree sends for a click, filled in by hand from the real node so
    // that its data and command line fit together.
    TREEITEM_NMINFO info;
    info.hdr.hwndFrom = page.GetTree().GetSafeHwnd();
    info.hdr.code = TREELIST_NM_LCLICK;
    info.nData = 3;
    info.strCmdLine = sensor->GetCmdLine();
    info.pItem = sensor;
    ASSERT_EQ(page.SendMessage(WM_NOTIFY, IDC_RZKT_DRAWBAR_TREE, reinterpret_cast<LPARAM>(&info)), 0);
    // The click leads to a component of the family's type and makes it current. The list has to
    // show that one and no other.
    const int made = Current();
    EXPECT_EQ(List().GetComTypeText(), L"9213");
    EXPECT_EQ(List().GetCurComID(), made);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"传感器"});
}

// The data of the page the page set shows, and the data of the item that page's tree has chosen.
std::pair<int, int> ShownPageAndItem(CDialog_RZKTDrawerProperty& pages)
{
    CTabPageCtrl& tabs = pages.GetTabCtrl();
    const CTablePageHeader* header = tabs.GetHeader(tabs.GetCurSelect());
    // A page that is no tree page gives a null pointer here, and its chosen item is then reported
    // as 0.
    auto* page = dynamic_cast<CDrawerTreePage*>(tabs.GetPage(tabs.GetCurSelect()));
    const CTreeListItem* item = page ? page->GetTree().GetSelectItem() : nullptr;
    return {header ? header->GetData() : 0, item ? item->GetData() : 0};
}

TEST_F(FacadeSelectionTest, SelectingAComponentShowsThePageOfItsClassWithItsTypeAndTheListWithIt)
{
    // Starts on a page that is not the one expected, so the change of page can be seen.
    ASSERT_GE(Pages().GetTabCtrl().SelectByData(RZKT_SEARCH_PAGE_DATA), 0);
    EXPECT_EQ(CUIControl_Function::SelUI_Component(kFrameColumn, kKZ2, 1), 1);
    // The page of a class carries the class as its data: 101 / 100 * 100 = 100. In that page's
    // tree the item 101 is chosen.
    EXPECT_EQ(ShownPageAndItem(Pages()), std::make_pair(kFrameColumn / 100 * 100, kFrameColumn));
    EXPECT_EQ(List().GetComTypeText(), L"101");
    EXPECT_EQ(List().GetCurComID(), kKZ2);
    EXPECT_EQ(Current(), kKZ2);

    EXPECT_EQ(CUIControl_Function::SelUI_Component(-5, kKZ1, 1), 0) << "a type with no mapping";
    // Type 0 counts as done and answers 1 without touching the selection, although KZ1 is named; a
    // negative type is refused with 0.
    EXPECT_EQ(CUIControl_Function::SelUI_Component(0, kKZ1, 0), 1);
    EXPECT_EQ(Current(), kKZ2) << "no type: the list keeps its component";
    EXPECT_EQ(List().GetComTypeText(), L"101");
}

TEST_F(FacadeSelectionTest, SelectingAFamilysComponentShowsTheFamilyInItsPage)
{
    const int sensor = CRegGJ_GJInfo::RegGJ_GJInfo(L"", 9213, WHOLE_BUILDING_FLOOR_ID);
    ASSERT_GT(sensor, 0);
    // The family is stored in both places, as the component's attribute and as a record of the
    // link table, just as the list does it for components it adds.
    CComponentsContainer::SetComAttribute(sensor, L"FamilyLibId", L"3");
    ASSERT_TRUE(CAccessFamilyLibComid::InsertNewRecord(3, sensor));
    EXPECT_EQ(CUIControl_Function::SelUI_Component(9213, sensor, 1), 1);
    // By its class the component would go to the page 9213 / 100 * 100 = 9200. The family it
    // belongs to comes first, so the family page is shown with the family's record 3 chosen.
    EXPECT_EQ(ShownPageAndItem(Pages()), std::make_pair(RZKT_FAMILYLIB_PAGE_DATA, 3));
    EXPECT_EQ(List().GetFamilyRecordId(), 3);
    EXPECT_EQ(List().GetComTypeText(), L"9213");
    EXPECT_EQ(Current(), sensor);
}

// Outside run mode 7 the drawer shows a component in its strip.
TEST_F(PropertyBarTest, SelectingAComponentOpensTheStripAtItsType)
{
    CDialog_Drawer_Property& drawer = Drawer();
    CGfxOutBarCtrl& bar = drawer.GetOutBar();
    // Opens an ordinary folder first. The assertion checks that it is not the strip's, whose data
    // is -1, so the change below proves something.
    bar.SetSelFolder(0);
    ASSERT_NE(bar.GetFolderData(0), static_cast<DWORD_PTR>(-1));
    CDialog_DrawBar_ComType& strip = drawer.GetDrawBarComType();

    EXPECT_EQ(drawer.SelUI_Component(kFrameColumn, kKZ2, 1), 1);
    EXPECT_EQ(bar.GetFolderText(bar.GetSelFolder()), L"结构建模");
    // The strip's two combos follow the type, the class 100 in one and the type 101 in the other,
    // and its rows are loaded to match.
    EXPECT_EQ(strip.GetClassCombo().GetValue(), L"100");
    EXPECT_EQ(strip.GetTypeCombo().GetValue(), L"101");
    EXPECT_EQ(strip.GetComType(), kFrameColumn);
    EXPECT_FALSE(strip.GetItems().empty());
    EXPECT_EQ(List().GetComTypeText(), L"101");
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurComID(), kKZ2);

    // Type 0 leaves the choice to the strip: whatever its type combo shows is used for the strip
    // and passed on to the component list.
    EXPECT_EQ(drawer.SelUI_Component(0, -1, 1), 1);
    EXPECT_EQ(strip.GetComType(), _wtoi(strip.GetTypeCombo().GetValue())) << "no type: the combo's own";
    EXPECT_EQ(List().GetComTypeText(), strip.GetTypeCombo().GetValue());
}

} // namespace

namespace {

// The type to reset to, the check text handed on with it, and whether a new component is expected
// in the end.
struct RegisterCase
{
    const char* name;
    int type;
    const wchar_t* check;
    bool registers;
};

class RunMode7Registration : public PropertyBarTest, public ::testing::WithParamInterface<RegisterCase>
{
};

// In run mode 7 the drawer's reset of a type gives the property bar a component of that type: a new one,
// on the current floor, when the check asks for it and the current component is of another type.
TEST_P(RunMode7Registration, RegistersAComponentOfTheTypeOnlyWhenTheCurrentOneIsOfAnother)
{
    const RegisterCase& c = GetParam();
    CDialog_Drawer_Property& drawer = Drawer();
    // The starting state is set up before the run mode changes: KZ1 is current and the list shows
    // its type. With type 101 the current component therefore fits already.
    CSLComponentManager::Instance()->SetCurComID(kKZ1);
    List().SelComType(kFrameColumn, kKZ1);
    CProjectVar::SetRunMode(7);
    const wchar_t* countOfType = L"SELECT COUNT(*) FROM Components WHERE floorid = ? AND comtype = ?";
    const int before = Count(countOfType, {kFirstFloor, c.type});
    // The highest id before the call. A new component gets a higher one, so comparing ids tells a
    // new component from one that was there.
    const int lastIdBefore = Count(L"SELECT MAX(id) FROM Components WHERE id > ?", {0});

    EXPECT_EQ(drawer.ReSetGJInfo(c.type, L"", c.check, 0), 0);

    // Counted on the first floor alone, so a component registered on another floor would fail the
    // check.
    EXPECT_EQ(Count(countOfType, {kFirstFloor, c.type}), before + (c.registers ? 1 : 0));
    // The list shows the type with its current component chosen: the new one, else one it already had.
    const int current = CSLComponentManager::Instance()->GetCurComID();
    // Holds also for type 201 without the check: no component is made then, and one that the
    // sample already has becomes current.
    EXPECT_EQ(Count(L"SELECT comtype FROM Components WHERE id = ?", {current}), c.type);
    EXPECT_EQ(current > lastIdBefore, c.registers) << current;
    // When the type does not change, the reset must not move the choice to another component of
    // the same type.
    if (c.type == kFrameColumn) {
        EXPECT_EQ(current, kKZ1);
    }
    // The row is looked up before it is compared, so that a component missing from the list cannot
    // pass as an equal pair of "not found" values.
    ASSERT_GE(List().FindRow(current), 0);
    EXPECT_EQ(List().GetGrid().GetFocusRow(), List().FindRow(current));
    if (c.registers) {
        EXPECT_NE(StoredName(current), "") << "a new component is named as the list names new ones";
    }
}

// The first case differs from the other two in one condition each: without the check nothing is
// made, and neither is it when the current component already has the type, even with the check
// set.
INSTANTIATE_TEST_SUITE_P(Cases, RunMode7Registration,
                         ::testing::Values(RegisterCase{"AnotherTypeChecked", 201, L"1", true},
                                           RegisterCase{"AnotherTypeUnchecked", 201, L"0", false},
                                           RegisterCase{"TheCurrentType", kFrameColumn, L"1", false}),
                         [](const ::testing::TestParamInfo<RegisterCase>& info) { return std::string(info.param.name); });

} // namespace
