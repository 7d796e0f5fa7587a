// examples/drawer_modes.scr in each drawer mode of [DrawBarMode] Runmode: which parts of the drawer the
// pointer finds shown, and what the drawer's picture shows in their places.

#include "host/ExampleSession.h"
#include "support/TempFolder.h"

#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mvtest::PixelOf;

struct ModeCase
{
    const char* name;
    const wchar_t* runmode;
    // Which of the drawer's windows the mode shows.
    bool subLevelCombo;
    bool stageCombo;
    bool folderBar;
    bool tabbedPages;
};

class DrawerModesExample : public ::testing::TestWithParam<ModeCase>
{
};

TEST_P(DrawerModesExample, TheModeShowsItsOwnPartsOfTheDrawerAndHidesTheOthers)
{
    const ModeCase& c = GetParam();
    mvtest::TempFolder folder;
    const std::filesystem::path work = folder.Path();
    const std::filesystem::path config = mvtest::ExampleSession::SysData(folder) / "sysdata" / "VqConfig.ini";
    ASSERT_TRUE(WritePrivateProfileStringW(L"DrawBarMode", L"Runmode", c.runmode,
                                           CString::FromUtf8(config.string())));
    ASSERT_EQ(mvtest::ExampleSession::Run("drawer_modes", folder), 0) << mvtest::ReadText(work / "stdout.txt");
    const std::string transcript = mvtest::ReadText(work / "stdout.txt");
    EXPECT_EQ(transcript.find("[unexpected]"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("Unknown command \"2,2\""), std::string::npos) << "a point run as a command";

    // The pointer finds a window only where the mode shows it.
    const struct
    {
        const char* window;
        bool shown;
    } parts[] = {{"control:317", true},          {"control:318", c.subLevelCombo}, {"control:319", c.stageCombo},
                 {"control:501", c.folderBar},   {"control:332", c.tabbedPages},   {"dialog:321", c.tabbedPages}};
    for (const auto& part : parts) {
        const bool hidden =
            transcript.find("No shown window is \"" + std::string(part.window) + "\".") != std::string::npos;
        EXPECT_EQ(hidden, !part.shown) << part.window << "\n" << transcript;
    }

    // In the bar's picture the dialog starts below the bar's caption (15): the floor combo at its top + 10,
    // the second combo (sub-levels or stages) at + 40, the folder bar from + 80, the tabbed pages from + 100.
    const std::filesystem::path picture = work / "snapshots" / "drawer" / "中文工具栏.png";
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF edit = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(PixelOf(picture, 60, 15 + 10 + 12), edit) << "the floor combo shows in every mode";
    EXPECT_EQ(PixelOf(picture, 60, 15 + 40 + 11), c.subLevelCombo || c.stageCombo ? edit : face);
    // Below its captions the open folder of the folder bar has the bar's own ground, a shadow colour that
    // elsewhere only edges a frame or an arrow.
    const int ground = mvtest::CountPixels(picture, GetSysColor(COLOR_BTNSHADOW));
    if (c.folderBar)
        EXPECT_GT(ground, 100 * 400);
    else
        EXPECT_LT(ground, 100 * 40);
    // Elsewhere the dialog's face is all that shows below the floor combo, or the tabbed pages cover it.
    for (int y : {300, 600})
        EXPECT_EQ(PixelOf(picture, 60, y) == face, !c.folderBar && !c.tabbedPages) << y;
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawerModesExample,
                         ::testing::Values(ModeCase{"Normal", L"", true, false, true, false},
                                           ModeCase{"FloorComboOnly_RUV", L"RUV", false, false, false, false},
                                           ModeCase{"TabbedPages_ZODUVEV", L"ZODUVEV", false, true, false, true}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

} // namespace
