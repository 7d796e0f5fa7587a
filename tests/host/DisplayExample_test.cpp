// examples/display.scr as a user's session in acadhost: the boxes of the display tree hide a type and a
// layer in the drawing, the mode chosen from the pop-up is kept and applied again after a floor switch,
// and the boxes bring everything back; a picked slab is hidden and picked again brought back, while a
// layer switched off before stays off; the drawing area's pixels say what was drawn at each moment.

#include "host/ExampleSession.h"
#include "support/TempFolder.h"

#include "base/String.h"
#include "win32/Profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The layer colours of the sample floor drawing: the axis grid red, columns yellow, beams green, slabs
// cyan and shear walls blue (both drawn as polylines); the note's layer is white.
constexpr COLORREF kGrid = RGB(255, 0, 0);
constexpr COLORREF kColumn = RGB(255, 255, 0);
constexpr COLORREF kBeam = RGB(0, 255, 0);
constexpr COLORREF kSlab = RGB(0, 255, 255);
constexpr COLORREF kWall = RGB(0, 0, 255);
constexpr COLORREF kNote = RGB(255, 255, 255);
constexpr COLORREF kEverything[] = {kGrid, kColumn, kBeam, kSlab, kWall, kNote};

class DisplayExample : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new mvtest::TempFolder;
        s_status = mvtest::ExampleSession::Run("display", *s_folder);
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    static std::filesystem::path Picture(const char* moment, const char* name)
    {
        return s_folder->Path() / "snapshots" / moment / name;
    }
    static int Count(const char* moment, COLORREF colour)
    {
        return mvtest::CountPixels(Picture(moment, "drawing.png"), colour);
    }

    static mvtest::TempFolder* s_folder;
    static int s_status;
};

mvtest::TempFolder* DisplayExample::s_folder = nullptr;
int DisplayExample::s_status = -1;

TEST_F(DisplayExample, RunsToTheEndWithoutUnexpectedQuestions)
{
    const std::string transcript = mvtest::ReadText(s_folder->Path() / "stdout.txt");
    ASSERT_EQ(s_status, 0) << transcript;
    EXPECT_EQ(transcript.find("[unexpected]"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("[msgbox]"), std::string::npos) << transcript;
}

TEST_F(DisplayExample, EverythingDrawnIsShownAtFirst)
{
    for (COLORREF colour : kEverything)
        EXPECT_GT(Count("before", colour), 0) << std::hex << colour;
}

TEST_F(DisplayExample, TheBeamTypeAndTheNoteLayerAreGoneOnceTheirBoxesAreCleared)
{
    EXPECT_EQ(Count("hidden", kBeam), 0);
    EXPECT_EQ(Count("hidden", kNote), 0);
    for (COLORREF colour : {kGrid, kColumn, kSlab, kWall})
        EXPECT_GT(Count("hidden", colour), 0) << std::hex << colour;
    // The frame shows the same drawing area.
    EXPECT_EQ(mvtest::CountPixels(Picture("hidden", "frame.png"), kBeam), 0);
    EXPECT_GT(mvtest::CountPixels(Picture("before", "frame.png"), kBeam), 0);
}

TEST_F(DisplayExample, TheRelatedModeWithNoCurrentComponentLeavesTheAxisGridAloneAlsoAfterAFloorSwitch)
{
    for (const char* moment : {"related", "back"}) {
        EXPECT_GT(Count(moment, kGrid), 0) << moment;
        for (COLORREF colour : {kColumn, kBeam, kSlab, kWall})
            EXPECT_EQ(Count(moment, colour), 0) << moment << " " << std::hex << colour;
    }
}

TEST_F(DisplayExample, TheBoxesBringEverythingBackAndTheChosenModeIsKept)
{
    for (COLORREF colour : kEverything)
        EXPECT_GT(Count("shown", colour), 0) << std::hex << colour;
    EXPECT_GT(mvtest::CountPixels(Picture("shown", "frame.png"), kBeam), 0);
    wchar_t mode[8] = {};
    const std::filesystem::path config = s_folder->Path() / "SysData" / "sysdata" / "VqConfig.ini";
    ::GetPrivateProfileStringW(L"SoftInfo", L"ShowGJMode", L"", mode, 8,
                               CString::FromUtf8(config.string()).GetString());
    EXPECT_STREQ(mode, L"1");
}

TEST_F(DisplayExample, APickedSlabIsHiddenAndPickedAgainComesBackWhileTheNotesLayerStaysOff)
{
    EXPECT_EQ(Count("picked", kSlab), 0);
    EXPECT_EQ(Count("picked", kNote), 0);
    for (COLORREF colour : {kGrid, kColumn, kBeam, kWall})
        EXPECT_GT(Count("picked", colour), 0) << std::hex << colour;

    EXPECT_EQ(Count("restored", kNote), 0) << "off before the pick, off after it";
    for (COLORREF colour : {kGrid, kColumn, kBeam, kSlab, kWall})
        EXPECT_GT(Count("restored", colour), 0) << std::hex << colour;
    EXPECT_GT(mvtest::CountPixels(Picture("restored", "frame.png"), kSlab), 0);
}

TEST_F(DisplayExample, TheProductToolbarsAreDrawnInTheFrameWithTheirBitmaps)
{
    // The ground of the "显示控制" set's bitmaps, in the toolbar docked at the top.
    const COLORREF ground =
        mvtest::PixelOf(s_folder->Path() / "SysData" / "menu" / "bmp" / "showctrl" / "xianshikongzhi.bmp", 2, 8);
    EXPECT_GT(mvtest::CountPixels(Picture("before", "frame.png"), ground), 100);
    EXPECT_EQ(Count("before", ground), 0) << "not in the drawing area";
}

} // namespace
