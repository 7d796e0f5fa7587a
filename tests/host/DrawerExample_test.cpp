// examples/drawer.scr as a user's session in acadhost: the commands its clicks ran, and the pictures in
// which the strip item it clicked carries the highlight band.

#include "host/ExampleSession.h"
#include "support/TempFolder.h"

#include "win32/WinUser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using mvtest::PixelOf;

TEST(DrawerExample, TheClicksRunTheirCommandsAndTheChosenStripItemIsHighlighted)
{
    mvtest::TempFolder folder;
    const std::filesystem::path work = folder.Path();
    ASSERT_EQ(mvtest::ExampleSession::Run("drawer", folder), 0) << mvtest::ReadText(work / "stdout.txt");
    const std::string transcript = mvtest::ReadText(work / "stdout.txt");

    // The strip's pop-up entry, then the strip item, then the floor chosen in the floor combo.
    size_t at = 0;
    for (const char* step : {"Snapshot name: menu", "Command: VQTRACERESULT", "Command: VQTESTCHANGEFLOOR", "Snapshot name: chosen",
                             "Command: STOPHOOPSENTSHOW", "Command: STOPHOOPSENTSHOW", "Snapshot name: floor"}) {
        at = transcript.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << transcript;
        at += std::strlen(step);
    }
    EXPECT_EQ(transcript.find("[unexpected]"), std::string::npos) << transcript;

    // The click was at (40, 158) of the strip; the strip stands below the drawer bar's caption (15), the
    // floor combos (80) and two folder captions (44): in the bar's picture at y = 139 + 158. The band
    // spans the strip's width.
    for (const char* picture : {"before", "chosen", "floor"})
        ASSERT_TRUE(std::filesystem::exists(work / "snapshots" / picture / "中文工具栏.png"))
            << picture << "\n"
            << transcript;
    const COLORREF band = RGB(0x5C, 0x91, 0xD9);
    const int y = 139 + 158;
    for (int x : {4, 100})
        EXPECT_EQ(PixelOf(work / "snapshots/chosen/中文工具栏.png", x, y), band) << x;
    // The open pop-up menu was pictured with the pointer on its second row, the one the click chose.
    const std::filesystem::path menu = work / "snapshots/menu/Popup Menu.png";
    const COLORREF hot = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(PixelOf(menu, 5, 1 + 22 + 11), hot);
    EXPECT_NE(PixelOf(menu, 5, 1 + 11), hot);
    // The drawer bar is docked at the frame's top-left corner.
    EXPECT_EQ(PixelOf(work / "snapshots/chosen/frame.png", 100, y), band);
    // Before the click no item is chosen; once its command is over the band is gone again.
    EXPECT_NE(PixelOf(work / "snapshots/before/中文工具栏.png", 100, y), band);
    EXPECT_NE(PixelOf(work / "snapshots/floor/中文工具栏.png", 100, y), band);
}

} // namespace
