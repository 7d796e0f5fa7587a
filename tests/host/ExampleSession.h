#pragma once
// Runs one of examples/ in acadhost as a user's session: a fresh copy of the sample system data, a
// fresh home and projects folder, the script and its answers with @WORK@ and @SYSDATA@ filled in, the
// pictures of --snapshot under "snapshots".

#include "base/WinTypes.h"

#include <filesystem>
#include <string>

namespace mvtest {

class TempFolder;

std::string ReadText(const std::filesystem::path& path);

class ExampleSession
{
public:
    // Runs examples/<name>.scr with examples/<name>.answers in the folder; the exit status. The system
    // data is the folder's SysData, the transcript its stdout.txt. Later runs in the folder go on with
    // the system data and home the earlier ones left, as a user's next session does.
    static int Run(const std::string& name, const TempFolder& folder);
    // The folder's SysData, copied from the sample on first use.
    static std::filesystem::path SysData(const TempFolder& folder);
};

// The colour of a pixel of a snapshot, as RGB; CLR_INVALID when the picture cannot be read.
COLORREF PixelOf(const std::filesystem::path& png, int x, int y);
// How many pixels of the picture have the colour; -1 when it cannot be read.
int CountPixels(const std::filesystem::path& png, COLORREF colour);

} // namespace mvtest
