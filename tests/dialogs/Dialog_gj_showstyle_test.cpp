// The 3D style dialog as a user works it: the styles read from the project's texture file, what OK
// writes there and into its texture folder, what a reset does before OK, and the input it refuses (with
// its message, the previous styles kept and nothing overwritten).

#include "dialogs/Dialog_gj_showstyle.h"

#include "platform/maker/MakerFolders.h"
#include "support/CaseName.h"

#include "core/GlobalConst.h"
#include "maker/data/ConnectManager.h"
#include "win32/GdiPlus.h"
#include "win32/Profile.h"
#include "win32/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using mvtest::MakerFolders;
namespace fs = std::filesystem;

// Rows are counted with the header as 0, then groups and types in document order: 柱 is 1 with
// types 2 and 3, 墙 is 4 with types 5 to 8. Inserting or moving an element shifts the constants
// below. A type may list several numbers: "601|602" with "1|3" is one row that stands for four
// sections.
const char* const kRowsXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<GridFace><GJStyleInfo>
  <CylinderComtype><Item ComType="103" SolidComType="2"/></CylinderComtype>
  <AllGjComType>
    <Group ComTypeName="柱" BaseComType="100" ComType="-1" SolidComType="0">
      <Type ComTypeName="框架柱" BaseComType="100" ComType="101" SolidComType="1"/>
      <Type ComTypeName="圆柱" BaseComType="100" ComType="103" SolidComType="2"/>
    </Group>
    <Group ComTypeName="墙" BaseComType="400" ComType="-4" SolidComType="0">
      <Type ComTypeName="砌体墙" BaseComType="400" ComType="402" SolidComType="1"/>
      <Type ComTypeName="楼地面" BaseComType="600" ComType="601|602" SolidComType="1|3"/>
      <Type ComTypeName="桩承台" BaseComType="500" ComType="502" SolidComType="1"/>
      <Type ComTypeName="次梁" BaseComType="200" ComType="202" SolidComType="1"/>
    </Group>
  </AllGjComType>
</GJStyleInfo></GridFace>
)";

// Data-set rows of the layout above.
constexpr int kFrameColumn = 2;
// The one row listed under CylinderComtype, so it has a single scale in place of two stretches.
constexpr int kRoundColumn = 3;
constexpr int kMasonryWall = 5;
// Stands for the four sections 601|1, 601|3, 602|1 and 602|3, of which the system file holds only
// the first.
constexpr int kFloor = 6;
// The system file has no section 502|1, so this row shows the default style.
constexpr int kPileCap = 7;
// Its colour is stored as one packed number, not as three parts.
constexpr int kBeam = 8;
// Row heights: groups 20, types 40, under the 20-pixel header.
constexpr int kRowCentre[] = {0, 30, 60, 100, 130, 160, 200, 240, 280};
// Column centres: 结构类型, 材质类型, 横向拉伸, 纵向拉伸, 效果预览.
constexpr int kColumnCentre[] = {75, 182, 247, 312, 420};

// A section is named by a ComType and a SolidComType from the layout. Type 1 is a bitmap and type
// 2 a colour. The packed 12632256 is C0C0C0 in hexadecimal, which is 192,192,192.
const char* const kSystemIni = "[101|1]\ntype=2\ncolor=200,200,200\n"
                               "[103|2]\ntype=1\nname=concrete.png\nwidth=8\nheight=8\nscale=2\n"
                               "[402|1]\ntype=1\nname=brick.png\nwidth=8\nheight=8\nustretch=1.5\nvstretch=1.5\n"
                               "[601|1]\ntype=1\nname=brick.png\nustretch=1\nvstretch=1\n"
                               "[202|1]\ntype=2\ncolor=12632256\n";

// Builds the scripted mouse action on the middle of a cell: "dblclick", column 4 and row 2 give
// "dblclick 420,60". The indexes are not checked, so the column must be 0 to 4 and the row 1 to 8.
CString Point(const wchar_t* action, int column, int row)
{
    CString text;
    text.Format(L"%s %d,%d", action, kColumnCentre[column], kRowCentre[row]);
    return text;
}

// Gives each test a system texture folder, a connected project without a texture file, and a
// scripted driver. Tests work the dialog through Run and then look at three places: the rows
// copied from the dialog, the messages seen, and the files in the project folder.
class Style3DTest : public ::testing::Test
{
protected:
    Style3DTest()
    {
        MakerFolders::WriteText(m_folders.SysDataPath() / "界面数据" / "GJStyleInfo.xml", kRowsXml);
        MakerFolders::WriteText(SystemFolder() / "Textrue.ini", kSystemIni);
        WritePicture(SystemFolder() / "brick.png", 8, 8, Gdiplus::Color(180, 60, 40));
        WritePicture(SystemFolder() / "concrete.png", 8, 8, Gdiplus::Color(150, 150, 150));
        fs::create_directories(m_folders.Root() / "project");
        const CString database = MakerFolders::Win(m_folders.Root() / "project" / "demo.vqdb");
        EXPECT_TRUE(CConnectManager::CreateDataBase(database, "CREATE TABLE Floor (id INTEGER);"));
        // The project folder is the one that holds the connected database, so this connection
        // decides where the dialog writes its texture file.
        EXPECT_TRUE(CConnectManager::Instance()->ConnectDataBase(0, database));
    }
    // The connection is a singleton that would otherwise outlive the test. It is released here,
    // before the members are destroyed and the folders with them.
    ~Style3DTest() override { CConnectManager::Release(); }

    fs::path SystemFolder() const { return m_folders.SysDataPath() / "Textrue"; }
    fs::path ProjectFolder() const { return m_folders.Root() / "project" / "Textrue"; }
    fs::path ProjectIni() const { return ProjectFolder() / "Textrue.ini"; }
    fs::path Outside() const { return m_folders.Root() / "pictures"; }

    // A failed ASSERT only leaves this helper, which is why it has to return void; the calling
    // test goes on.
    static void WritePicture(const fs::path& path, int width, int height, const Gdiplus::Color& colour)
    {
        fs::create_directories(path.parent_path());
        Gdiplus::Bitmap picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.SetPixel(x, y, colour);
        ASSERT_EQ(Gdiplus::Ok, picture.SavePng(MakerFolders::Win(path).GetString()));
    }
    // Reads from the project's file. The default "(none)" tells a missing key from an empty one,
    // which several tests rely on to show that a key was not written.
    CString Stored(const wchar_t* section, const wchar_t* key) const
    {
        wchar_t value[256] = {};
        GetPrivateProfileStringW(section, key, L"(none)", value, 256, MakerFolders::Win(ProjectIni()));
        return value;
    }
    // Keeps the message boxes and drops the other dialogs the driver recorded. The prefix
    // "messagebox: " is 12 characters long and is cut off. The driver lives as long as the
    // fixture, so messages of earlier runs in a test are included.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> shown;
        for (const CString& seen : m_driver.Seen())
            if (seen.Left(12) == L"messagebox: ")
                shown.push_back(seen.Mid(12).ToUtf8());
        return shown;
    }
    // Lists whatever lies beside the texture file, not just pictures, so an empty result also
    // means that no temporary file stayed behind. A missing folder gives an empty list. Sorting is
    // needed because directory order is unspecified.
    std::vector<std::string> ProjectPictures() const
    {
        std::vector<std::string> names;
        if (fs::exists(ProjectFolder()))
            for (const auto& entry : fs::directory_iterator(ProjectFolder()))
                if (entry.path().filename() != "Textrue.ini")
                    names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Runs the dialog once with these control values and button, and then the answers of the dialogs
    // they open; the rows as the dialog showed them once its controls were worked.
    int Run(int press, std::vector<std::pair<int, CString>> controls, const std::function<void()>& opened = {})
    {
        // The style dialog is queued first and the dialogs it opens after it, the order in which
        // they appear. That is why the nested answers come as a callback and are not queued by the
        // test beforehand.
        m_driver.ExpectDialog(IDD_DIALOG_GJ_SHOWSTYLE, press, std::move(controls));
        if (opened)
            opened();
        CDialog_gj_showstyle dialog;
        // The observer is also called for nested dialogs, so the template is checked first. The
        // rows are copied because the data set goes away with the dialog at the end of Run.
        m_driver.SetDialogObserver([&](mvplatform::UiDialog& shown) {
            if (shown.TemplateId() == IDD_DIALOG_GJ_SHOWSTYLE && dialog.GetDataSet())
                m_rows = *dialog.GetDataSet();
        });
        const int result = static_cast<int>(dialog.DoModal());
        // The text after the check is built only when the check fails, so front() is not reached
        // on an empty list.
        EXPECT_TRUE(m_driver.Unexpected().empty()) << m_driver.Unexpected().front().ToUtf8();
        return result;
    }
    // Reads the copy taken by the last Run, which shows the rows even when the dialog was
    // cancelled.
    CString Row(const CString& field, int row) const { return m_rows.GetAsString(field, row); }
    // Picks the file for the bitmap row's preview.
    static std::pair<int, CString> PickOn(int row) { return {IDC_GRID_GJ_SHOWSTYLE, Point(L"dblclick", 4, row)}; }

    MakerFolders m_folders;
    // The driver is declared before the scope that installs it, so it is built first and destroyed
    // last.
    mvplatform::ScriptedUiDriver m_driver;
    mvplatform::ScopedUiDriver m_scoped{m_driver};
    CChangeShowStyleDataSetInfo m_rows;
};

TEST_F(Style3DTest, TheProjectGetsTheSystemFileAndItsStylesAreShown)
{
    EXPECT_EQ(IDCANCEL, Run(IDCANCEL, {}));
    // The dialog was cancelled, so the project's copy of the system file is made on opening and
    // not by OK.
    EXPECT_EQ(MakerFolders::ReadText(SystemFolder() / "Textrue.ini"), MakerFolders::ReadText(ProjectIni()));
    EXPECT_EQ(CString(L"颜色"), Row(g_strTextrueStyleName, kFrameColumn));
    EXPECT_EQ(CString(L"200,200,200"), Row(g_strTextrueValue, kFrameColumn));
    EXPECT_EQ(CString(L"-"), Row(g_strTextrueUStretch, kFrameColumn));
    // A cylinder's bitmap shows its scale and no horizontal stretch.
    EXPECT_EQ(CString(L"位图"), Row(g_strTextrueStyleName, kRoundColumn));
    EXPECT_EQ(CString(L"-"), Row(g_strTextrueUStretch, kRoundColumn));
    EXPECT_EQ(CString(L"2"), Row(g_strTextrueVStretch, kRoundColumn));
    // The grid shows the path with backslashes, while the expected path is written with forward
    // slashes.
    CString picture = Row(g_strTextrueValue, kRoundColumn);
    picture.Replace(L'\\', L'/');
    EXPECT_EQ((SystemFolder() / "concrete.png").string(), picture.ToUtf8());
    EXPECT_EQ(CString(L"1.5"), Row(g_strTextrueUStretch, kMasonryWall));
    // A type without any section is white.
    EXPECT_EQ(CString(L"颜色"), Row(g_strTextrueStyleName, kPileCap));
    EXPECT_EQ(CString(L"255,255,255"), Row(g_strTextrueValue, kPileCap));
    EXPECT_EQ(CString(L"双击修改"), Row(g_strTextrueTextrue, kPileCap));
    // Row 1 is the group 柱, which has no style of its own.
    EXPECT_EQ(CString(), Row(g_strTextrueStyleName, 1));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Style3DTest, ResetAllWritesNothingUntilOk)
{
    // The first run gives the project a colour that differs from the system's; without it a reset
    // could not be told from doing nothing.
    Run(IDOK, {{IDC_GRID_GJ_SHOWSTYLE, Point(L"dblclick", 4, kFrameColumn)}},
        [&] { m_driver.ExpectDialog(L"AcCmColorDialog", IDOK, {{1001, L"10,20,30"}}); });
    ASSERT_EQ(CString(L"10,20,30"), Stored(L"101|1", L"color"));
    const std::string mine = MakerFolders::ReadText(ProjectIni());

    // After the reset the row already shows the system colour, yet cancelling leaves the file byte
    // for byte as it was.
    EXPECT_EQ(IDCANCEL, Run(IDCANCEL, {{IDC_BUTTON_GJ_SHOWSTYLE_RESETALL, L"press"}}));
    EXPECT_EQ(CString(L"200,200,200"), Row(g_strTextrueValue, kFrameColumn));
    EXPECT_EQ(mine, MakerFolders::ReadText(ProjectIni()));

    EXPECT_EQ(IDOK, Run(IDOK, {{IDC_BUTTON_GJ_SHOWSTYLE_RESETALL, L"press"}}));
    EXPECT_EQ(CString(L"200,200,200"), Stored(L"101|1", L"color"));
    EXPECT_FALSE(fs::exists(ProjectFolder() / "Textrue.ini.new"));
}

// OK replaces the file with its whole new text: what the dialog does not show (comments, other sections,
// other keys) is kept line for line, and nothing else is left beside the file.
TEST_F(Style3DTest, OkKeepsWhatTheDialogDoesNotShowAndLeavesNoOtherFile)
{
    const std::string mine = std::string("; textures of this project\n") + kSystemIni + "[other]\nkey=value\n";
    MakerFolders::WriteText(ProjectIni(), mine);
    Run(IDOK, {{IDC_GRID_GJ_SHOWSTYLE, Point(L"dblclick", 4, kFrameColumn)}},
        [&] { m_driver.ExpectDialog(L"AcCmColorDialog", IDOK, {{1001, L"10,20,30"}}); });
    const std::string written = MakerFolders::ReadText(ProjectIni());
    // Position 0 means the file starts with this text: the comment is still on top and the new
    // colour stands in the place of the old one.
    EXPECT_EQ(0u, written.find("; textures of this project\n[101|1]\ntype=2\ncolor=10,20,30\n")) << written;
    EXPECT_NE(std::string::npos, written.find("\n[other]\nkey=value\n")) << written;
    EXPECT_EQ(std::string::npos, written.find('\r')) << "the file's own line ends are kept";
    EXPECT_TRUE(ProjectPictures().empty());
}

TEST_F(Style3DTest, ResetRowTakesTheSystemStyleOnOkOnly)
{
    Run(IDOK, {{IDC_GRID_GJ_SHOWSTYLE, Point(L"dblclick", 4, kFrameColumn)}},
        [&] { m_driver.ExpectDialog(L"AcCmColorDialog", IDOK, {{1001, L"1"}}); });
    // Index 1 of the AutoCAD colour table is red, and it is stored as its three parts and not as
    // the index.
    ASSERT_EQ(CString(L"255,0,0"), Stored(L"101|1", L"color"));
    // The button works on the selected row, so the click on the row has to come before the press.
    Run(IDCANCEL, {{IDC_GRID_GJ_SHOWSTYLE, Point(L"click", 0, kFrameColumn)}, {IDC_BUTTON_GJ_SHOWSTYLE_RESETROW, L"press"}});
    EXPECT_EQ(CString(L"200,200,200"), Row(g_strTextrueValue, kFrameColumn));
    EXPECT_EQ(CString(L"255,0,0"), Stored(L"101|1", L"color"));
    Run(IDOK, {{IDC_GRID_GJ_SHOWSTYLE, Point(L"click", 0, kFrameColumn)}, {IDC_BUTTON_GJ_SHOWSTYLE_RESETROW, L"press"}});
    EXPECT_EQ(CString(L"200,200,200"), Stored(L"101|1", L"color"));
}

TEST_F(Style3DTest, APickedTextureIsCopiedUnderItsOwnNameWithItsSize)
{
    // Width and height differ so that swapping them would show.
    WritePicture(Outside() / "slate.png", 12, 6, Gdiplus::Color(40, 40, 60));
    EXPECT_EQ(IDOK, Run(IDOK, {PickOn(kMasonryWall)},
                        [&] { m_driver.ExpectFileDialog(MakerFolders::Win(Outside() / "slate.png")); }));
    EXPECT_EQ(std::vector<std::string>{"slate.png"}, ProjectPictures());
    EXPECT_EQ(CString(L"slate.png"), Stored(L"402|1", L"name"));
    EXPECT_EQ(CString(L"12"), Stored(L"402|1", L"width"));
    EXPECT_EQ(CString(L"6"), Stored(L"402|1", L"height"));
    // The section had a stretch of 1.5 before, which a new picture must not reset.
    EXPECT_EQ(CString(L"1.5"), Stored(L"402|1", L"ustretch"));
}

// A project opened from the start page's recent list is named in lower case, however its folders are
// spelled on the disk; the picture copied into it is read all the same.
TEST_F(Style3DTest, APickedTextureKeepsItsSizeInAProjectNamedInAnotherCase)
{
    const fs::path project = m_folders.Root() / "Recent Project";
    fs::create_directories(project);
    CString database = MakerFolders::Win(project / "demo.vqdb");
    ASSERT_TRUE(CConnectManager::CreateDataBase(database, "CREATE TABLE Floor (id INTEGER);"));
    // MakeLower changes the string in place, so the connection gets the lower-case name while the
    // folder on disk keeps its capitals. The checks below therefore go through project and not
    // through database.
    ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(0, database.MakeLower()));
    WritePicture(Outside() / "slate.png", 12, 6, Gdiplus::Color(40, 40, 60));
    EXPECT_EQ(IDOK, Run(IDOK, {PickOn(kMasonryWall)},
                        [&] { m_driver.ExpectFileDialog(MakerFolders::Win(Outside() / "slate.png")); }));
    // Stored reads the fixture's own project, so the values of this second project are read
    // directly.
    const CString ini = MakerFolders::Win(project / "Textrue" / "Textrue.ini");
    wchar_t width[16] = {};
    wchar_t height[16] = {};
    GetPrivateProfileStringW(L"402|1", L"width", L"(none)", width, 16, ini);
    GetPrivateProfileStringW(L"402|1", L"height", L"(none)", height, 16, ini);
    EXPECT_EQ(std::wstring(L"12"), width);
    EXPECT_EQ(std::wstring(L"6"), height);
    EXPECT_TRUE(fs::exists(project / "Textrue" / "slate.png"));
}

TEST_F(Style3DTest, APickedTextureNeverOverwritesAnotherAndKeepsItsExtension)
{
    // The three pictures of the same name are 4, 5 and 6 pixels wide, so the stored width tells
    // which one a row received.
    WritePicture(ProjectFolder() / "marble.png", 4, 4, Gdiplus::Color(255, 255, 0));
    const std::string theirs = MakerFolders::ReadText(ProjectFolder() / "marble.png");
    WritePicture(Outside() / "a" / "marble.png", 5, 5, Gdiplus::Color(0, 0, 255));
    WritePicture(Outside() / "b" / "marble.png", 6, 6, Gdiplus::Color(0, 255, 0));
    // Two picks of the same name in one OK, both clashing with the project's own marble.png.
    EXPECT_EQ(IDOK, Run(IDOK, {PickOn(kRoundColumn), PickOn(kMasonryWall)}, [&] {
                  // The answers are used in the order of the picks: the first file goes to the
                  // round column, the second to the masonry wall.
                  m_driver.ExpectFileDialog(MakerFolders::Win(Outside() / "a" / "marble.png"));
                  m_driver.ExpectFileDialog(MakerFolders::Win(Outside() / "b" / "marble.png"));
              }));
    EXPECT_EQ(theirs, MakerFolders::ReadText(ProjectFolder() / "marble.png"));
    const std::vector<std::string> pictures = ProjectPictures();
    // The project's own picture and one copy for each pick.
    ASSERT_EQ(3u, pictures.size());
    // A name that is already taken is replaced by fourteen digits, with a counter such as _1 when
    // needed, and the old extension. Both copies are made in one OK, so the digits alone may be
    // equal and the names must still differ.
    const std::regex stamped("[0-9]{14}(_[0-9]+)?\\.png");
    const std::string round = Stored(L"103|2", L"name").ToUtf8();
    const std::string wall = Stored(L"402|1", L"name").ToUtf8();
    EXPECT_TRUE(std::regex_match(round, stamped)) << round;
    EXPECT_TRUE(std::regex_match(wall, stamped)) << wall;
    EXPECT_NE(round, wall);
    EXPECT_EQ(CString(L"5"), Stored(L"103|2", L"width"));
    EXPECT_EQ(CString(L"6"), Stored(L"402|1", L"width"));
    // The cylinder keeps one scale.
    EXPECT_EQ(CString(L"2"), Stored(L"103|2", L"scale"));
    EXPECT_EQ(CString(L"(none)"), Stored(L"103|2", L"ustretch"));
}

TEST_F(Style3DTest, AFileThatIsNoPictureIsRefusedAndTheTextureKept)
{
    MakerFolders::WriteText(Outside() / "fake.png", "not a picture");
    // The refusal concerns only the pick: the dialog stays usable, OK still succeeds, and the
    // section keeps brick.png.
    EXPECT_EQ(IDOK, Run(IDOK, {PickOn(kMasonryWall)}, [&] {
                  m_driver.ExpectFileDialog(MakerFolders::Win(Outside() / "fake.png"));
                  m_driver.ExpectMessageBox(IDOK);
              }));
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find("不是可以读取的图片"));
    EXPECT_EQ(CString(L"brick.png"), Stored(L"402|1", L"name"));
    EXPECT_TRUE(ProjectPictures().empty());
}

TEST_F(Style3DTest, AChangedStyleIsWrittenToEveryPairOfTheRow)
{
    // The order matters. The row starts as a bitmap, so its style is first opened in column 1 and
    // set to 颜色; only then does a double click on the preview open the colour dialog instead of
    // the file dialog.
    Run(IDOK,
        {{IDC_GRID_GJ_SHOWSTYLE, Point(L"dblclick", 1, kFloor)},
         {IDC_GRID_GJ_SHOWSTYLE, L"颜色"},
         {IDC_GRID_GJ_SHOWSTYLE, Point(L"dblclick", 4, kFloor)}},
        [&] { m_driver.ExpectDialog(L"AcCmColorDialog", IDOK, {{1001, L"10,20,30"}}); });
    // Before this run only 601|1 existed, and as a bitmap. The other three sections have to be
    // created by the same OK.
    for (const wchar_t* section : {L"601|1", L"601|3", L"602|1", L"602|3"}) {
        EXPECT_EQ(CString(L"2"), Stored(section, L"type")) << CString(section).ToUtf8();
        EXPECT_EQ(CString(L"10,20,30"), Stored(section, L"color")) << CString(section).ToUtf8();
    }
}

TEST_F(Style3DTest, APackedColourIsTheColourOfItsHexadecimalDigits)
{
    // The colour dialog starts at the row's colour; taken as it is, it is stored as red, green, blue.
    Run(IDOK, {{IDC_GRID_GJ_SHOWSTYLE, Point(L"dblclick", 4, kBeam)}},
        [&] { m_driver.ExpectDialog(L"AcCmColorDialog", IDOK); });
    EXPECT_EQ(CString(L"192,192,192"), Stored(L"202|1", L"color"));
}

struct StretchCase
{
    const char* name;
    const wchar_t* text;
    // False means that a message is shown and the old stretch of 1.5 is kept.
    bool taken;
};

class Style3DStretchTest : public Style3DTest, public ::testing::WithParamInterface<StretchCase>
{
};

TEST_P(Style3DStretchTest, OnlyAPositiveNumberIsTaken)
{
    // OK is pressed even after a refused text, so the file shows the value that the row went back
    // to.
    Run(IDOK, {{IDC_GRID_GJ_SHOWSTYLE, Point(L"dblclick", 2, kMasonryWall)}, {IDC_GRID_GJ_SHOWSTYLE, GetParam().text}},
        [&] {
            if (!GetParam().taken)
                m_driver.ExpectMessageBox(IDOK);
        });
    EXPECT_EQ(GetParam().taken ? CString(GetParam().text) : CString(L"1.5"), Stored(L"402|1", L"ustretch"));
    EXPECT_EQ(GetParam().taken ? std::vector<std::string>{} : std::vector<std::string>{"请输入正浮点数"}, Messages());
}

// The written form counts as well as the value: ".5" and "1e3" are positive numbers in C++ but are
// refused, because digits must come first and an exponent is not accepted. "0.0" has the right
// form and is refused for its value.
INSTANTIATE_TEST_SUITE_P(Stretches, Style3DStretchTest,
                         ::testing::Values(StretchCase{"decimal", L"2.5", true}, StretchCase{"whole", L"3", true},
                                           StretchCase{"below one", L"0.5", true},
                                           StretchCase{"no digit before the point", L".5", false},
                                           StretchCase{"zero", L"0", false}, StretchCase{"zero point zero", L"0.0", false},
                                           StretchCase{"negative", L"-1", false}, StretchCase{"letters", L"abc", false},
                                           StretchCase{"exponent", L"1e3", false}, StretchCase{"empty", L"", false}),
                         mvtest::CaseName{});

TEST_F(Style3DTest, ACylinderRefusesAHorizontalStretch)
{
    // The "3" typed after the double click must land nowhere: the cell still shows "-", no
    // ustretch is written and the scale stays 2. Unlike a bad number, this brings no message.
    Run(IDOK, {{IDC_GRID_GJ_SHOWSTYLE, Point(L"dblclick", 2, kRoundColumn)}, {IDC_GRID_GJ_SHOWSTYLE, L"3"}});
    EXPECT_EQ(CString(L"-"), Row(g_strTextrueUStretch, kRoundColumn));
    EXPECT_EQ(CString(L"(none)"), Stored(L"103|2", L"ustretch"));
    EXPECT_EQ(CString(L"2"), Stored(L"103|2", L"scale"));
    EXPECT_TRUE(Messages().empty());
}

struct BrokenFileCase
{
    const char* name;
    const char* text;
    // A part of the expected message that repeats the faulty value or names what is absent.
    const char* message;
};

class Style3DBrokenFileTest : public Style3DTest, public ::testing::WithParamInterface<BrokenFileCase>
{
};

// The file is checked before the dialog opens, so only a message box is queued and DoModal returns
// IDCANCEL by itself. The broken file must not be replaced by the system's copy, since it may hold
// the user's work.
TEST_P(Style3DBrokenFileTest, IsToldAndLeftAsItWas)
{
    MakerFolders::WriteText(ProjectIni(), GetParam().text);
    m_driver.ExpectMessageBox(IDOK);
    CDialog_gj_showstyle dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find(GetParam().message)) << Messages()[0];
    EXPECT_EQ(std::string(GetParam().text), MakerFolders::ReadText(ProjectIni()));
    EXPECT_EQ(0u, m_driver.Remaining());
}

// The last case names a.png, which the fixture never creates, and the message is still about the
// scale.
INSTANTIATE_TEST_SUITE_P(
    Files, Style3DBrokenFileTest,
    ::testing::Values(BrokenFileCase{"unknown type", "[101|1]\ntype=7\ncolor=1,2,3\n", "节“101|1”的 type 为“7”"},
                      BrokenFileCase{"colour that is no colour", "[101|1]\ntype=2\ncolor=red\n", "颜色“red”无法识别"},
                      BrokenFileCase{"bitmap without a name", "[402|1]\ntype=1\nustretch=1\n", "没有位图文件名"},
                      BrokenFileCase{"negative stretch", "[402|1]\ntype=1\nname=brick.png\nustretch=-2\n", "ustretch 为“-2”"},
                      BrokenFileCase{"scale that is no number", "[103|2]\ntype=1\nname=a.png\nscale=big\n", "scale 为“big”"}),
    mvtest::CaseName{});

struct SectionNameCase
{
    const char* name;
    const char* section;
    // True when the section name counts as a style, so that its unknown type 7 stops the dialog
    // with a message.
    bool checked;
};

class Style3DSectionNameTest : public Style3DTest, public ::testing::WithParamInterface<SectionNameCase>
{
};

// Only a section named by two whole numbers around one "|" holds a style, so only such a section's
// unknown type makes the file unusable.
TEST_P(Style3DSectionNameTest, OnlyAPairOfNumbersNamesAStyle)
{
    // The section is added to a valid file, so nothing else in it can cause a refusal.
    const std::string text = std::string(kSystemIni) + "[" + GetParam().section + "]\ntype=7\n";
    MakerFolders::WriteText(ProjectIni(), text);
    if (GetParam().checked)
        m_driver.ExpectMessageBox(IDOK);
    else
        m_driver.ExpectDialog(IDD_DIALOG_GJ_SHOWSTYLE, IDCANCEL, {});
    CDialog_gj_showstyle dialog;
    // Both outcomes return IDCANCEL, one by refusal and one by the scripted button. The message
    // count and the empty queue below tell them apart.
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(GetParam().checked ? 1u : 0u, Messages().size());
    EXPECT_EQ(0u, m_driver.Remaining());
    EXPECT_EQ(text, MakerFolders::ReadText(ProjectIni()));
}

// Each number may have leading blanks and a sign, so " +7| -1" is a pair. A blank after the first
// number, any text after the second, or a sign without digits makes the name something else, and
// the section is then ignored.
INSTANTIATE_TEST_SUITE_P(Sections, Style3DSectionNameTest,
                         ::testing::Values(SectionNameCase{"plain pair", "7|1", true},
                                           SectionNameCase{"signs and leading blanks", " +7| -1", true},
                                           SectionNameCase{"blank before the bar", "7 |1", false},
                                           SectionNameCase{"letter after the pair", "7|1x", false},
                                           SectionNameCase{"one number", "7", false},
                                           SectionNameCase{"no second number", "7|", false},
                                           SectionNameCase{"sign without digits", "-|1", false},
                                           SectionNameCase{"three numbers", "7|1|2", false}),
                         mvtest::CaseName{});

TEST_F(Style3DTest, WithoutAnyTextureFileTheDialogSaysSoAndWritesNothing)
{
    // The project has no texture file yet, so with the system's removed there is none to copy from
    // or to read.
    fs::remove(SystemFolder() / "Textrue.ini");
    m_driver.ExpectMessageBox(IDOK);
    CDialog_gj_showstyle dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find("找不到材质文件"));
    EXPECT_FALSE(fs::exists(ProjectIni()));
}

TEST_F(Style3DTest, ABrokenSystemFileIsNotTakenByResetAll)
{
    // This run copies the good system file into the project before the system file is broken; in
    // the other order the project would have no valid styles to keep.
    Run(IDCANCEL, {});
    MakerFolders::WriteText(SystemFolder() / "Textrue.ini", "[101|1]\ntype=banana\n");
    // The reset is refused as a whole with one message, and OK then saves the styles the project
    // had.
    EXPECT_EQ(IDOK, Run(IDOK, {{IDC_BUTTON_GJ_SHOWSTYLE_RESETALL, L"press"}}, [&] { m_driver.ExpectMessageBox(IDOK); }));
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find("未重置"));
    EXPECT_EQ(CString(L"200,200,200"), Stored(L"101|1", L"color"));
    EXPECT_EQ(CString(L"brick.png"), Stored(L"402|1", L"name"));
}

} // namespace
