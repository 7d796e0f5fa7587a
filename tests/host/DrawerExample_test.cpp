// examples/drawer.scr as a user's session in acadhost: the commands its clicks ran, and the pictures in
// which the strip item it clicked carries the highlight band.

#include "support/TempFolder.h"

#include "win32/GdiPlus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteExpanded(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& work)
{
    std::string text = ReadText(from);
    for (size_t at = text.find("@WORK@"); at != std::string::npos; at = text.find("@WORK@", at + work.size()))
        text.replace(at, 6, work);
    std::ofstream(to, std::ios::binary) << text;
}

// The colour of a pixel of a snapshot, as RGB.
COLORREF PixelOf(const std::filesystem::path& png, int x, int y)
{
    std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromFile(CString::FromUtf8(png.string())));
    if (!picture || picture->GetLastStatus() != Gdiplus::Ok)
        return CLR_INVALID;
    Gdiplus::Color colour;
    if (picture->GetPixel(x, y, &colour) != Gdiplus::Ok)
        return CLR_INVALID;
    return RGB(colour.GetR(), colour.GetG(), colour.GetB());
}

TEST(DrawerExample, TheClicksRunTheirCommandsAndTheChosenStripItemIsHighlighted)
{
    mvtest::TempFolder folder;
    const std::filesystem::path work = folder.Path();
    const std::filesystem::path sysdata = folder.CopySysData();
    std::filesystem::create_directories(work / "home");
    std::filesystem::create_directories(work / "projects");
    const std::filesystem::path examples = std::filesystem::path(MV_SOURCE_DIR) / "examples";
    WriteExpanded(examples / "drawer.scr", work / "drawer.scr", work.string());
    WriteExpanded(examples / "drawer.answers", work / "drawer.answers", work.string());
    const std::string command = "\"" + std::string(MV_BIN_DIR) + "/acadhost\" --sysdata \"" + sysdata.string() +
                                "\" --home \"" + (work / "home").string() + "\" --script \"" +
                                (work / "drawer.scr").string() + "\" --answers \"" +
                                (work / "drawer.answers").string() + "\" --snapshot \"" +
                                (work / "snapshots").string() + "\" > \"" + (work / "stdout.txt").string() +
                                "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(work / "stdout.txt");
    const std::string transcript = ReadText(work / "stdout.txt");

    // The strip's pop-up entry, then the strip item, then the floor chosen in the floor combo.
    size_t at = 0;
    for (const char* step : {"Command: VQTRACERESULT", "Command: VQTESTCHANGEFLOOR", "Snapshot name: chosen",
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
    // The drawer bar is docked at the frame's top-left corner.
    EXPECT_EQ(PixelOf(work / "snapshots/chosen/frame.png", 100, y), band);
    // Before the click no item is chosen; once its command is over the band is gone again.
    EXPECT_NE(PixelOf(work / "snapshots/before/中文工具栏.png", 100, y), band);
    EXPECT_NE(PixelOf(work / "snapshots/floor/中文工具栏.png", 100, y), band);
}

} // namespace
