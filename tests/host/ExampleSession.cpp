/*
 * Runs acadhost as a child process over a prepared folder and reads back what it left there. Run
 * creates the home and projects folders, takes the system data from SysData, writes the script and
 * answers with their marks replaced, then waits for the process and returns its status. Nothing is
 * held in memory between runs; what carries over lies in the folder. ReadText then gives the
 * transcript, and PixelOf and CountPixels read the snapshots through GDI+.
 */
#include "host/ExampleSession.h"

#include "support/TempFolder.h"

#include "win32/GdiPlus.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace mvtest {

namespace {

void Replace(std::string& text, const std::string& mark, const std::string& value)
{
    // The search goes on after the inserted value, so a value that itself contains the mark is not
    // expanded again. The mark must not be empty, or the loop would not end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

void WriteExpanded(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& work,
                   const std::string& sysdata)
{
    std::string text = ReadText(from);
    Replace(text, "@WORK@", work);
    Replace(text, "@SYSDATA@", sysdata);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // acadhost starts.
    std::ofstream(to, std::ios::binary) << text;
}

std::unique_ptr<Gdiplus::Bitmap> LoadPicture(const std::filesystem::path& png)
{
    std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromFile(CString::FromUtf8(png.string())));
    // FromFile can return an object for a file it could not load, so the status is tested as well
    // as the pointer.
    if (!picture || picture->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    return picture;
}

} // namespace

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int ExampleSession::Run(const std::string& name, const TempFolder& folder)
{
    const std::filesystem::path& work = folder.Path();
    std::filesystem::create_directories(work / "home");
    std::filesystem::create_directories(work / "projects");
    const std::filesystem::path sysdata = SysData(folder);
    const std::filesystem::path examples = std::filesystem::path(MV_SOURCE_DIR) / "examples";
    WriteExpanded(examples / (name + ".scr"), work / (name + ".scr"), work.string(), sysdata.string());
    WriteExpanded(examples / (name + ".answers"), work / (name + ".answers"), work.string(), sysdata.string());
    const std::string command = "\"" + std::string(MV_BIN_DIR) + "/acadhost\" --sysdata \"" + sysdata.string() +
                                "\" --home \"" + (work / "home").string() + "\" --script \"" +
                                (work / (name + ".scr")).string() + "\" --answers \"" +
                                (work / (name + ".answers")).string() + "\" --snapshot \"" +
                                (work / "snapshots").string() + "\" > \"" + (work / "stdout.txt").string() +
                                "\" 2>&1";
    return std::system(command.c_str());
}

std::filesystem::path ExampleSession::SysData(const TempFolder& folder)
{
    const std::filesystem::path sysdata = folder.Path() / "SysData";
    // An existing copy is reused, so a test can edit its VqConfig.ini first and Run then starts
    // acadhost on the edited data.
    return std::filesystem::exists(sysdata) ? sysdata : folder.CopySysData();
}

COLORREF PixelOf(const std::filesystem::path& png, int x, int y)
{
    const std::unique_ptr<Gdiplus::Bitmap> picture = LoadPicture(png);
    Gdiplus::Color colour;
    // A pixel outside the picture makes GetPixel fail and gives CLR_INVALID too, which no RGB
    // value equals.
    if (!picture || picture->GetPixel(x, y, &colour) != Gdiplus::Ok)
        return CLR_INVALID;
    return RGB(colour.GetR(), colour.GetG(), colour.GetB());
}

int CountPixels(const std::filesystem::path& png, COLORREF wanted)
{
    const std::unique_ptr<Gdiplus::Bitmap> picture = LoadPicture(png);
    if (!picture)
        return -1;
    int count = 0;
    for (UINT y = 0; y < picture->GetHeight(); ++y)
        for (UINT x = 0; x < picture->GetWidth(); ++x) {
            Gdiplus::Color colour;
            if (picture->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &colour) == Gdiplus::Ok &&
                RGB(colour.GetR(), colour.GetG(), colour.GetB()) == wanted)
                ++count;
        }
    return count;
}

} // namespace mvtest
