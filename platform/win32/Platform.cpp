#include "win32/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <sys/stat.h>

namespace mvplatform {

namespace {

struct Folders
{
    std::mutex mutex;
    CString home;
    bool homeMade = false;
    CString sysData;
    CString module;
};

Folders& State()
{
    static Folders folders;
    return folders;
}

// mkdir -p; the folder is private to the user, as the home folder holds the registry and mutex names.
void MakeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty())
            ::mkdir(part.c_str(), 0700);
        if (slash == std::string::npos)
            break;
    }
}

CString StripTrailingSeparators(CString folder)
{
    while (folder.GetLength() > 1 && (folder.Right(1) == L"/" || folder.Right(1) == L"\\"))
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

CString DefaultHome()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return CString::FromUtf8(std::string(state) + "/morvane");
    const char* home = std::getenv("HOME");
    return CString::FromUtf8(std::string(home && *home ? home : "/tmp") + "/.local/state/morvane");
}

} // namespace

void SetHomeFolder(const CString& folder)
{
    // Kept in POSIX form: the home folder is also reached by code that does not map Windows paths.
    CString posix(folder);
    posix.Replace(L'\\', L'/');
    std::lock_guard lock(State().mutex);
    State().home = StripTrailingSeparators(posix);
    State().homeMade = false;
}

CString GetHomeFolder()
{
    std::lock_guard lock(State().mutex);
    if (State().home.IsEmpty())
        State().home = DefaultHome();
    // Made once: the log writers ask at every line, and a home removed later is made again by
    // GetHomeSubfolder, which looks.
    if (!State().homeMade) {
        MakeFolders(State().home.ToUtf8());
        State().homeMade = true;
    }
    return State().home;
}

CString GetHomeSubfolder(const wchar_t* name)
{
    const CString folder = GetHomeFolder() + L"/" + name;
    // Asked for at every log line: a folder that is there costs one look, not a mkdir per component.
    const std::string path = folder.ToUtf8();
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        MakeFolders(path);
    return folder;
}

void SetSysDataFolder(const CString& folder)
{
    std::lock_guard lock(State().mutex);
    State().sysData = StripTrailingSeparators(folder);
}

CString GetSysDataFolder()
{
    std::lock_guard lock(State().mutex);
    return State().sysData;
}

void SetModulePath(const CString& path)
{
    std::lock_guard lock(State().mutex);
    State().module = path;
}

CString GetModulePath()
{
    std::lock_guard lock(State().mutex);
    return State().module;
}

} // namespace mvplatform
