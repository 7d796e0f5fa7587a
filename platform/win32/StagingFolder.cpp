/*
 * Makes files and folders durable with fsync, but puts this off for paths in a staged tree. A
 * StagingFolder lists its path in one process-wide vector while it lives, and FlushPath returns
 * early for any path found there. Flush therefore walks the tree and calls Sync itself, since
 * FlushPath would skip everything in it.
 */
#include "win32/StagingFolder.h"

#include "win32/Error.h"
#include "win32/Files.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace mvplatform {

namespace {

std::vector<std::string>& StagedFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

// The '/' check after the prefix keeps siblings out: "/a/b" contains "/a/b/c" but not "/a/bc", nor
// itself.
bool Inside(const std::string& path, const std::string& folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

bool Sync(const std::string& path, bool folder)
{
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) {
        SetLastErrorFromErrno(errno);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    // Saved first because close() may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (!synced)
        SetLastErrorFromErrno(error);
    return synced;
}

// The files of the tree flushed first, then its folders, the deepest first and the root last.
bool SyncTree(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        SetLastErrorFromErrno(errno);
        return false;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        struct stat st
        {
        };
        // lstat does not follow symbolic links, so a link counts as neither folder nor regular
        // file and the walk cannot leave the tree through one.
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            folders.push_back(path);
        else if (S_ISREG(st.st_mode))
            files.push_back(path);
    }
    ::closedir(dir);
    for (const std::string& file : files) {
        if (!Sync(file, false))
            return false;
    }
    for (const std::string& sub : folders) {
        if (!SyncTree(sub))
            return false;
    }
    // With a.txt and sub/b.txt the order is a.txt, sub/b.txt, sub, then this folder.
    return Sync(folder, true);
}

} // namespace

StagingFolder::StagingFolder(const CString& folder) : m_folder(ToPosixPath(folder))
{
    // Inside expects no trailing slash: "/tmp/x/" is stored as "/tmp/x", while a lone "/" stays.
    while (m_folder.size() > 1 && m_folder.back() == '/')
        m_folder.pop_back();
    StagedFolders().push_back(m_folder);
}

StagingFolder::~StagingFolder()
{
    std::vector<std::string>& folders = StagedFolders();
    // Only one entry goes, so a second living object on the same path keeps its own.
    // next(it).base() is the forward iterator to the element that it points at.
    const auto it = std::find(folders.rbegin(), folders.rend(), m_folder);
    if (it != folders.rend())
        folders.erase(std::next(it).base());
}

bool StagingFolder::Flush() const
{
    return SyncTree(m_folder);
}

bool IsStaged(const std::string& posixPath)
{
    const std::vector<std::string>& folders = StagedFolders();
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
        return posixPath == folder || Inside(posixPath, folder);
    });
}

void StartWriteBack(int fd)
{
    // Only a head start: the flush still waits for every byte, so a failure here changes nothing.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool FlushPath(const std::string& posixPath)
{
    if (IsStaged(posixPath))
        return true;
    struct stat st
    {
    };
    if (::stat(posixPath.c_str(), &st) != 0) {
        SetLastErrorFromErrno(errno);
        return false;
    }
    return Sync(posixPath, S_ISDIR(st.st_mode));
}

} // namespace mvplatform
