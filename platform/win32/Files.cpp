/*
 * Carries out the Win32 file calls on a POSIX file system. A call that takes a name turns it into
 * a POSIX path, looks at what is there, asks a ShareGate whether another open forbids the access,
 * and then makes the system call, with errno translated into the thread's last error. Open files
 * and searches are KernelObjects reached through handles. Copies and whole-file writes are built
 * under a temporary name beside the target and renamed over it, so a reader sees the old file or
 * the new one, not a half. SHFileOperationW is put together from the same copy, remove and move
 * steps.
 */
#include "win32/Files.h"

#include "win32/Error.h"
#include "win32/OsFileShare.h"
#include "win32/OsHandles.h"
#include "win32/OsPaths.h"
#include "win32/StagingFolder.h"
#include "win32/Text.h"
#include "win32/Time.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <sys/random.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace mvplatform {

namespace {

constexpr const char* kAttributesXattr = "user.morvane.attributes";
// Only these two marks are kept in the extended attribute. Read-only lives in the mode bits, and
// directory or archive follows from the file type.
constexpr DWORD kStoredAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Reduces an access mask to the three share bits a ShareGate compares. GENERIC_EXECUTE counts as
// reading. A mask with none of the tested bits gives 0, and CreateFileW then stays out of sharing
// altogether.
unsigned AccessBits(DWORD desiredAccess)
{
    unsigned bits = 0;
    if (desiredAccess & (GENERIC_READ | GENERIC_ALL | GENERIC_EXECUTE | FILE_READ_DATA))
        bits |= kShareRead;
    if (desiredAccess & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA))
        bits |= kShareWrite;
    if (desiredAccess & (DELETE | GENERIC_ALL))
        bits |= kShareDelete;
    return bits;
}

bool StatPath(const std::string& path, struct stat& st)
{
    return ::stat(path.c_str(), &st) == 0;
}

// Looks at the owner's write bit alone, whoever is asking: mode 0464 counts as read-only although
// the group may write.
bool IsReadOnly(const struct stat& st)
{
    return (st.st_mode & S_IWUSR) == 0;
}

// ERROR_FILE_NOT_FOUND when only the last component is missing, else ERROR_PATH_NOT_FOUND.
DWORD MissingError(const std::string& path)
{
    struct stat st
    {
    };
    return StatPath(ParentOf(path), st) && S_ISDIR(st.st_mode) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

// Returns false so that a caller can set the error and leave in one statement; it serves functions
// returning BOOL as well.
bool Fail(DWORD error)
{
    SetLastError(error);
    return false;
}

// Whether another open denies the access wanted; sets the sharing violation.
bool InUseFor(const std::string& path, unsigned access)
{
    // A file that cannot be opened for the probe counts as free; the operation that follows meets
    // the real error itself.
    const int fd = OpenForShareProbe(path);
    if (fd < 0)
        return false;
    // Passing kShareAll means this side denies nothing, so a conflict can only come from what
    // another open denies.
    const bool conflict = ShareGate(fd).Conflicts(access, kShareAll);
    ::close(fd);
    if (conflict)
        SetLastError(ERROR_SHARING_VIOLATION);
    return conflict;
}

// A write may take just part of the data, so pointer and size move on by what was accepted.
// Failure leaves errno for the caller to read; the overload for a string sets the last error
// itself.
bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A rename changes the folder, so the folder itself has to be flushed for the new name to outlast
// a crash. It is done as far as possible: a folder that cannot be opened does not fail the write,
// whose file is already in place.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

DWORD StoredAttributes(const std::string& path)
{
    char value[16] = {};
    // One byte is held back, so the zero-filled buffer still ends the text for strtoul.
    const ssize_t n = ::getxattr(path.c_str(), kAttributesXattr, value, sizeof(value) - 1);
    if (n <= 0)
        return 0;
    // The value is decimal text, as CreateFileW and SetFileAttributesW write it: "6" is hidden (2)
    // plus system (4). The mask drops any other bit found there.
    return static_cast<DWORD>(std::strtoul(value, nullptr, 10)) & kStoredAttributes;
}

DWORD AttributesOf(const std::string& path, const struct stat& st)
{
    DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (IsReadOnly(st))
        attributes |= FILE_ATTRIBUTE_READONLY;
    const std::string base = BaseNameOf(path);
    // By Unix custom a leading dot hides a file, so ".profile" is hidden with nothing stored, and
    // SetFileAttributesW cannot clear that. "." and ".." are exempt.
    if (base.size() > 1 && base[0] == '.' && base != "..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes | StoredAttributes(path);
}

void SplitSize(std::uint64_t size, DWORD& high, DWORD& low)
{
    // 5 GB, 0x140000000 bytes, gives high 1 and low 0x40000000.
    high = static_cast<DWORD>(size >> 32);
    low = static_cast<DWORD>(size & 0xFFFFFFFFu);
}

void FillTimes(const struct stat& st, FILETIME& creation, FILETIME& access, FILETIME& write)
{
    // st_ctim is the last change of the inode, which a chmod moves forward. A file written in May
    // and chmod-ed in June would show June, so the May write time is taken below.
    creation = FileTimeFromUnix(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
    access = FileTimeFromUnix(st.st_atim.tv_sec, st.st_atim.tv_nsec);
    write = FileTimeFromUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    // The creation time is not kept here; the older of change and write times stands in.
    if (CompareFileTime(&write, &creation) < 0)
        creation = write;
}

// Copies one regular file beside the target and renames it into place, keeping mode and write time.
bool CopyRegularFile(const std::string& source, const std::string& target)
{
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return Fail(ErrorFromErrno(errno));
    struct stat st
    {
    };
    ::fstat(in, &st);
    // The copy is built in the target's own folder because a rename works only within one file
    // system.
    const std::string temp = TempPathBeside(target);
    // O_EXCL refuses a name already in use, and mode 0600 keeps other users out of the unfinished
    // copy until the source's mode is set at the end.
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        // Saved before close, which may change errno. With O_CREAT, ENOENT cannot mean the file
        // itself, so it is the folder that is missing.
        const int error = errno;
        ::close(in);
        return Fail(error == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(error));
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = Fail(ERROR_READ_FAULT);
            break;
        }
        if (n == 0)
            break;
        if (!WriteAll(out, buffer, static_cast<size_t>(n))) {
            ok = Fail(ErrorFromErrno(errno));
            break;
        }
    }
    ::close(in);
    // The data is flushed before the rename; the other way round, a crash could leave the target's
    // name on contents that never reached the disk.
    if (ok && ::fsync(out) != 0)
        ok = Fail(ErrorFromErrno(errno));
    // Set after the last write, since a write would move the write time again.
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out, times);
    ::fchmod(out, st.st_mode & 07777);
    ::close(out);
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0)
        ok = Fail(ErrorFromErrno(errno));
    // Whatever step failed, the target still has its old contents, and just the temporary file has
    // to go.
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

// Works depth first, because rmdir takes only an empty folder. It looks with lstat, so a symbolic
// link to a folder is unlinked and the folder behind it stays. The first failure ends the walk
// with the last error set; what was removed before it is gone.
bool RemoveTree(const std::string& path)
{
    struct stat st
    {
    };
    if (::lstat(path.c_str(), &st) != 0)
        return Fail(ErrorFromErrno(errno));
    if (!S_ISDIR(st.st_mode)) {
        if (S_ISREG(st.st_mode) && InUseFor(path, kShareDelete))
            return false;
        return ::unlink(path.c_str()) == 0 || Fail(ErrorFromErrno(errno));
    }
    for (const std::string& name : ListFolder(path)) {
        if (!RemoveTree(path + "/" + name))
            return false;
    }
    return ::rmdir(path.c_str()) == 0 || Fail(ErrorFromErrno(errno));
}

// StatPath follows links, so a linked file or folder is copied as its contents, not as a link. A
// target folder that already exists is kept and filled, which merges the two trees, files of the
// same name being replaced. A failure leaves what was copied so far.
bool CopyTree(const std::string& source, const std::string& target)
{
    struct stat st
    {
    };
    if (!StatPath(source, st))
        return Fail(ErrorFromErrno(errno));
    if (!S_ISDIR(st.st_mode))
        return CopyRegularFile(source, target);
    if (::mkdir(target.c_str(), st.st_mode & 07777) != 0 && errno != EEXIST)
        return Fail(ErrorFromErrno(errno));
    for (const std::string& name : ListFolder(source)) {
        if (!CopyTree(source + "/" + name, target + "/" + name))
            return false;
    }
    return true;
}

bool PosixMove(const std::string& source, const std::string& target, bool copyAllowed)
{
    if (::rename(source.c_str(), target.c_str()) == 0)
        return true;
    // The callers have found the source beforehand, so ENOENT here points to the target's folder.
    if (errno != EXDEV)
        return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
    if (!copyAllowed)
        return Fail(ERROR_NOT_SAME_DEVICE);
    // Reached only for EXDEV, when source and target lie on different file systems. The source is
    // removed only once the whole copy has succeeded, so a failed copy leaves it untouched.
    return CopyTree(source, target) && RemoveTree(source);
}

// An open file behind a handle. It owns the descriptor and closes it when the last shared pointer
// goes, so a call still at work on another thread keeps the descriptor open while the handle is
// being closed.
class FileObject : public KernelObject
{
public:
    FileObject(int fd, std::string path, bool deleteOnClose)
        : m_fd(fd), m_path(std::move(path)), m_deleteOnClose(deleteOnClose)
    {
    }
    ~FileObject() override
    {
        if (m_deleteOnClose)
            ::unlink(m_path.c_str());
        ::close(m_fd);
    }
    int Fd() const { return m_fd; }

private:
    int m_fd;
    // Used by the destructor alone, to remove a file opened with FILE_FLAG_DELETE_ON_CLOSE.
    std::string m_path;
    bool m_deleteOnClose;
};

// Holds the matches of one search, all gathered by FindFirstFileW, so later changes in the folder
// do not show. next is the index FindNextFileW hands out next; it is set to 1 once entry 0 has
// gone to the caller.
class FindObject : public KernelObject
{
public:
    std::vector<WIN32_FIND_DATAW> entries;
    size_t next = 0;
};

// Gives null with ERROR_INVALID_HANDLE when the handle is not an open file, a search handle for
// instance. Keep the returned pointer for as long as Fd() is used.
std::shared_ptr<FileObject> FileOf(HANDLE handle)
{
    auto file = FindHandleAs<FileObject>(handle);
    if (!file)
        SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

bool FillFindData(const std::string& folder, const std::string& name, WIN32_FIND_DATAW& data)
{
    const std::string path = folder == "/" ? "/" + name : folder + "/" + name;
    struct stat st
    {
    };
    // stat fails on a link whose target is gone; lstat then describes the link itself, so its name
    // still shows in a listing. When both fail the entry is left out, as when it vanished after
    // the folder was read.
    if (!StatPath(path, st) && ::lstat(path.c_str(), &st) != 0)
        return false;
    data = WIN32_FIND_DATAW();
    data.dwFileAttributes = AttributesOf(path, st);
    FillTimes(st, data.ftCreationTime, data.ftLastAccessTime, data.ftLastWriteTime);
    if (!S_ISDIR(st.st_mode))
        SplitSize(static_cast<std::uint64_t>(st.st_size), data.nFileSizeHigh, data.nFileSizeLow);
    const std::wstring wide = Utf8ToWide(name);
    // A name that is too long is cut, leaving room for the terminator.
    wcsncpy_s(data.cFileName, MAX_PATH, wide.c_str(), MAX_PATH - 1);
    return true;
}

// Matches with '*' and '?' on case-folded text.
bool Glob(std::wstring_view name, std::wstring_view pattern)
{
    // At a '*' its place and the place in the name are noted; a later mismatch goes back there and
    // lets the '*' take one more character. Keeping just the latest '*' is enough. "abcbd" against
    // "a*bd": 'b' matches, 'd' fails on 'c', and after two more tries the '*' has taken "bc" and
    // the rest fits.
    size_t n = 0, p = 0, starP = std::wstring_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::wstring_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars, each standing for
    // nothing.
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

// Copies a result string into a caller's buffer: the length without the terminator when it fits,
// else the size needed with it.
DWORD CopyOut(const std::wstring& text, LPWSTR buffer, DWORD size)
{
    // size counts the terminator. A text of 5 characters with size 5 returns 6 and leaves the
    // buffer alone; with size 6 it is copied and 5 comes back. A result below size therefore means
    // success.
    if (!buffer || size <= text.size())
        return static_cast<DWORD>(text.size() + 1);
    std::wmemcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

bool IsSeparator(wchar_t ch)
{
    return ch == L'\\' || ch == L'/';
}

// Follows the style the path already has: '/' only when it holds a '/' and no backslash. "/tmp/a"
// gives '/', while "name" or a mixed path gives a backslash.
wchar_t SeparatorFor(std::wstring_view path)
{
    return path.find(L'\\') == std::wstring_view::npos && path.find(L'/') != std::wstring_view::npos ? L'/'
                                                                                                     : L'\\';
}

// The names lie end to end, each with its terminator, and an empty name closes the list, so the
// caller's text must end in two terminators. A null list gives no names.
std::vector<CString> SplitNameList(LPCWSTR list)
{
    std::vector<CString> names;
    for (const wchar_t* p = list; p && *p; p += std::wcslen(p) + 1)
        names.emplace_back(p);
    return names;
}

// The files a name of SHFileOperation's list stands for: itself, or the matches of its wildcard.
std::vector<std::string> ExpandName(const CString& name)
{
    std::vector<std::string> paths;
    // A plain name counts when lstat finds it, a broken link included. An empty result is left for
    // SHFileOperationW to judge: it is an error for a plain name but not for a wildcard.
    if (name.FindOneOf(L"*?") < 0) {
        const std::string path = ToPosixPath(name);
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) == 0)
            paths.push_back(path);
        return paths;
    }
    // Wildcards count in the last component only. In "C:\data\*.txt" the cut is 7, the folder
    // "C:\data" and the pattern "*.txt". A cut of 0 means the root, -1 the current folder.
    const int cut = std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
    std::string folder = ".";
    if (cut == 0)
        folder = "/";
    else if (cut > 0)
        folder = ToPosixPath(name.Left(cut));
    const CString pattern = name.Mid(cut + 1);
    for (const std::string& entry : ListFolder(folder)) {
        if (MatchesWildcard(CString::FromUtf8(entry), pattern))
            paths.push_back(folder + "/" + entry);
    }
    return paths;
}

} // namespace

// Rewrites the text first and then settles the case of names against the disk, so the result can
// differ from the spelling given. MoveFileExW uses the first step alone where that spelling is the
// point.
std::string ToPosixPath(const CString& path)
{
    return ResolveCase(LexicalPosixPath(path));
}

namespace {

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 is reported as a full disk rather than tried again, because the
        // loop would get no further.
        if (n <= 0)
            return Fail(ErrorFromErrno(n < 0 ? errno : ENOSPC));
        done += static_cast<size_t>(n);
    }
    return true;
}

// Logs take a line at a time, so their descriptors stay open between lines. A log that was removed
// since is opened again by its name.
class AppendDescriptors
{
public:
    bool Append(const CString& path, const std::string& bytes)
    {
        // The lock covers lookup, opening and writing, so lines from different threads do not mix
        // and a descriptor is not closed while another thread writes to it.
        std::lock_guard lock(m_mutex);
        // The key is the path as the caller spelled it: two spellings of one file hold two
        // descriptors, both appending.
        const std::wstring_view key = path.str();
        auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                  [key](const Entry& entry) { return entry.path == key; });
        if (found != m_entries.end()) {
            struct stat info;
            // The link count falls to 0 when the file's last name is removed; writing on would
            // fill a file that cannot be opened by name any more. A renamed log keeps its link and
            // goes on receiving lines.
            if (::fstat(found->fd, &info) == 0 && info.st_nlink > 0)
                return WriteAll(found->fd, bytes);
            ::close(found->fd);
            m_entries.erase(found);
        }
        const int fd = Open(path);
        if (fd < 0)
            return false;
        // When the list is full, the descriptor opened longest ago makes way, however recently it
        // was used, since new entries go to the back.
        if (m_entries.size() == kKept) {
            ::close(m_entries.front().fd);
            m_entries.erase(m_entries.begin());
        }
        m_entries.push_back({std::wstring(key), fd});
        return WriteAll(fd, bytes);
    }

private:
    static int Open(const CString& path)
    {
        // The name as given is nearly always the file's own: only a miss pays for the case-blind lookup.
        const std::string given = LexicalPosixPath(path);
        // O_APPEND puts each write at the current end, so lines from other writers of the file are
        // not overwritten. O_CREAT is left out here: creating at once would make a second file
        // beside one that differs only in case.
        int fd = ::open(given.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            fd = ::open(ResolveCase(given).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
        return fd;
    }

    struct Entry
    {
        std::wstring path;
        int fd;
    };
    static constexpr size_t kKept = 8;
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace

// Creates a missing file but not a missing folder, and returns false with the last error set when
// the line could not be written.
bool AppendToFileEnd(const CString& path, const std::string& bytes)
{
    // Never destroyed: logs are written up to the last static destructor; the process closes the files.
    static AppendDescriptors* const descriptors = new AppendDescriptors;
    return descriptors->Append(path, bytes);
}

bool IsFileInUse(const CString& path)
{
    const int fd = OpenForShareProbe(ToPosixPath(path));
    if (fd < 0)
        return false;
    // Asks for every kind of access while sharing nothing, the strictest request there is, so even
    // a plain reader that took part in sharing counts. A file that cannot be opened is reported as
    // not in use.
    const bool inUse = ShareGate(fd).Conflicts(kShareAll, 0);
    ::close(fd);
    return inUse;
}

bool MatchesWildcard(const CString& name, const CString& pattern)
{
    const std::wstring_view n = name.str();
    std::wstring_view p = pattern.str();
    // In DOS "*.*" means every name, so it must take "README" too, which Glob would refuse for
    // want of a dot.
    if (p == L"*.*" || p == L"*")
        return true;
    // DOS rules: a trailing ".*" may also match a name without an extension, a trailing "." only
    // matches a name without one.
    if (p.size() >= 2 && p.substr(p.size() - 2) == L".*" && Glob(n, p.substr(0, p.size() - 2)))
        return true;
    // "README." loses its dot and is compared as "README". "*." goes to the branch below, where
    // the name may hold no dot at all: "readme" matches and "a.txt" does not.
    if (p.size() >= 2 && p.back() == L'.' && p[p.size() - 2] != L'.' && p[p.size() - 2] != L'*')
        p.remove_suffix(1);
    else if (p.size() >= 2 && p.back() == L'.' && p[p.size() - 2] == L'*')
        return n.find(L'.') == std::wstring_view::npos && Glob(n, p.substr(0, p.size() - 1));
    return Glob(n, p);
}

namespace {

constexpr std::string_view kTempPrefix = ".~mv-";
constexpr std::string_view kTempSuffix = ".tmp";

std::string TempNameBeside()
{
    // The atomic counter keeps names made by different threads of this process apart, even when no
    // random bytes could be had and that part is 0.
    static std::atomic<unsigned> counter{0};
    // The random part keeps a name clear of one that a killed process with the same id left behind.
    std::uint32_t random = 0;
    if (::getrandom(&random, sizeof(random), 0) != static_cast<ssize_t>(sizeof(random)))
        random = 0;
    // Three numbers of up to 8 hex digits, two dashes and the terminator make 27 characters at
    // most.
    char unique[40];
    std::snprintf(unique, sizeof(unique), "%x-%x-%08x", static_cast<unsigned>(::getpid()), counter++, random);
    return std::string(kTempPrefix) + unique + std::string(kTempSuffix);
}

} // namespace

std::string TempPathBeside(const std::string& posixTarget)
{
    std::string target = posixTarget;
    // Trailing slashes go first, so "/a/b/" gives a name in "/a" and not one inside the target.
    while (target.size() > 1 && target.back() == '/')
        target.pop_back();
    const std::string folder = ParentOf(target);
    // For the root the folder is left out, otherwise the path would start with two slashes.
    return (folder == "/" ? "" : folder) + "/" + TempNameBeside();
}

// Works on the text alone and keeps the caller's separators: "C:\a\b" gives "C:\a\" plus the
// temporary name. For a bare "b" slash ends at -1, Left(0) is empty and the result is a name in
// the current folder.
CString TempPathBeside(const CString& target)
{
    int end = target.GetLength();
    while (end > 1 && (target[end - 1] == L'\\' || target[end - 1] == L'/'))
        --end;
    int slash = end - 1;
    while (slash >= 0 && target[slash] != L'\\' && target[slash] != L'/')
        --slash;
    return target.Left(slash + 1) + CString::FromUtf8(TempNameBeside());
}

bool IsTempNameBeside(const std::string& name)
{
    // The strict comparison asks for something between the two ends, so ".~mv-.tmp" with its 9
    // characters is not taken for a temporary name.
    return name.size() > kTempPrefix.size() + kTempSuffix.size() && name.starts_with(kTempPrefix) &&
           name.ends_with(kTempSuffix);
}

bool WriteFileAtomically(const std::string& posixPath, const std::string& bytes)
{
    struct stat st
    {
    };
    const bool exists = StatPath(posixPath, st);
    if (exists && S_ISDIR(st.st_mode))
        return Fail(ERROR_ACCESS_DENIED);
    // rename needs rights on the folder, not on the file it replaces, so a read-only or denied
    // target has to be turned away here; the system would replace it without complaint.
    if (exists && IsReadOnly(st))
        return Fail(ERROR_ACCESS_DENIED);
    if (exists && InUseFor(posixPath, kShareWrite | kShareDelete))
        return false;
    const std::string temp = TempPathBeside(posixPath);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
    // The temporary file is a new inode and would lose the old file's mode. fchmod is not subject
    // to the umask, so the mode is carried over exactly.
    if (exists)
        ::fchmod(fd, st.st_mode & 07777);
    // A file in a staging folder's tree is flushed with the whole tree.
    const bool staged = IsStaged(posixPath);
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && (staged || ::fsync(fd) == 0);
    if (ok && staged)
        StartWriteBack(fd);
    const int error = errno;
    ::close(fd);
    if (ok && ::rename(temp.c_str(), posixPath.c_str()) != 0)
        ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail(ErrorFromErrno(error ? error : errno));
    }
    if (!staged)
        SyncFolder(ParentOf(posixPath));
    return true;
}

bool ReadWholeFile(const std::string& posixPath, std::string& bytes)
{
    const int fd = ::open(posixPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(errno == ENOENT ? MissingError(posixPath) : ErrorFromErrno(errno));
    struct stat st
    {
    };
    // Opening a folder for reading succeeds on POSIX; the first read would fail, so it is turned
    // away here.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Fail(ERROR_ACCESS_DENIED);
    }
    {
        const ShareGate gate(fd);
        // Fails only when another open denies reading. Nothing is taken, so this read does not
        // hold others off.
        if (gate.Conflicts(kShareRead, kShareAll)) {
            ::close(fd);
            return Fail(ERROR_SHARING_VIOLATION);
        }
    }
    // bytes keeps its old contents until the open, the folder test and the sharing test have
    // passed. Reading goes on to the end of the file instead of relying on st_size, which may be
    // outdated when the file grows.
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return Fail(ERROR_READ_FAULT);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

} // namespace mvplatform

using namespace mvplatform;

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPSECURITY_ATTRIBUTES,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // The five dispositions are the consecutive values 1 to 5, so a range test is enough.
    if (creationDisposition < CREATE_NEW || creationDisposition > TRUNCATE_EXISTING) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string path = ToPosixPath(fileName);
    const unsigned access = AccessBits(desiredAccess);
    const bool wantWrite = (access & kShareWrite) != 0;
    struct stat st
    {
    };
    const bool exists = StatPath(path, st);
    if (exists && S_ISDIR(st.st_mode) && !(flagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    if (exists && creationDisposition == CREATE_NEW) {
        SetLastError(ERROR_FILE_EXISTS);
        return INVALID_HANDLE_VALUE;
    }
    if (!exists && (creationDisposition == OPEN_EXISTING || creationDisposition == TRUNCATE_EXISTING)) {
        SetLastError(MissingError(path));
        return INVALID_HANDLE_VALUE;
    }
    // Truncating changes the file even when just reading was asked for, so it needs a writable
    // descriptor and is refused on a read-only file.
    const bool truncate = creationDisposition == CREATE_ALWAYS || creationDisposition == TRUNCATE_EXISTING;
    if (exists && !S_ISDIR(st.st_mode) && IsReadOnly(st) && (wantWrite || truncate)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    int flags = O_CLOEXEC;
    if (exists && S_ISDIR(st.st_mode))
        flags |= O_RDONLY | O_DIRECTORY;
    else
        flags |= (wantWrite || truncate) ? O_RDWR : O_RDONLY;
    if (!exists)
        flags |= O_CREAT | O_EXCL;
    // Counts only when the file is created. A new read-only file can still be written through this
    // very descriptor, since the mode is checked at later opens.
    const mode_t mode = (flagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    int fd = ::open(path.c_str(), flags, mode);
    // A file the user may write but not read refuses O_RDWR, so a caller that did not ask to read
    // gets a write-only descriptor. A ReadFile on it then fails with EBADF and reports
    // ERROR_ACCESS_DENIED.
    if (fd < 0 && errno == EACCES && (flags & O_RDWR) && !(access & kShareRead))
        fd = ::open(path.c_str(), (flags & ~O_RDWR) | O_WRONLY, mode);
    if (fd < 0) {
        const int error = errno;
        SetLastError(error == ENOENT ? ERROR_PATH_NOT_FOUND
                                     : (error == EEXIST ? ERROR_FILE_EXISTS : ErrorFromErrno(error)));
        return INVALID_HANDLE_VALUE;
    }
    // An open for attributes only takes part in no sharing, as on Windows.
    if (access != 0) {
        const ShareGate gate(fd);
        if (gate.Conflicts(access, shareMode & kShareAll)) {
            ::close(fd);
            SetLastError(ERROR_SHARING_VIOLATION);
            return INVALID_HANDLE_VALUE;
        }
        // Takes its place among the opens only after the conflict test has passed; later opens are
        // then measured against this access and share mode.
        gate.Take(access, shareMode & kShareAll);
    }
    // Truncation waits for the sharing test. With O_TRUNC among the open flags, an open that is
    // refused would already have emptied the file.
    if (exists && truncate && ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        SetLastError(ErrorFromErrno(error));
        return INVALID_HANDLE_VALUE;
    }
    // Only a new file gets the marks. The result is not looked at, so on a file system without
    // extended attributes the open still succeeds, just without them.
    if (!exists && (flagsAndAttributes & kStoredAttributes)) {
        const std::string value = std::to_string(flagsAndAttributes & kStoredAttributes);
        ::fsetxattr(fd, kAttributesXattr, value.data(), value.size(), 0);
    }
    HANDLE handle = AddHandle(
        std::make_shared<FileObject>(fd, path, (flagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0));
    const bool reportsExisting =
        exists && (creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS);
    // The last error carries news on success too: ERROR_ALREADY_EXISTS tells the caller that
    // CREATE_ALWAYS or OPEN_ALWAYS found a file there.
    SetLastError(reportsExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED)
{
    if (bytesRead)
        *bytesRead = 0;
    const auto object = FileOf(file);
    if (!object)
        return FALSE;
    DWORD total = 0;
    auto* out = static_cast<char*>(buffer);
    // Short reads are joined until the count is met or the file ends. The end is no error: the
    // call succeeds with fewer bytes, or with 0.
    while (total < bytesToRead) {
        const ssize_t n = ::read(object->Fd(), out + total, bytesToRead - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The FileObject holds its descriptor open, so EBADF here means that it was not opened
            // for reading.
            SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED : ErrorFromErrno(errno));
            return FALSE;
        }
        if (n == 0)
            break;
        total += static_cast<DWORD>(n);
    }
    if (bytesRead)
        *bytesRead = total;
    return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten, LPOVERLAPPED)
{
    if (bytesWritten)
        *bytesWritten = 0;
    const auto object = FileOf(file);
    if (!object)
        return FALSE;
    DWORD total = 0;
    const auto* in = static_cast<const char*>(buffer);
    while (total < bytesToWrite) {
        const ssize_t n = ::write(object->Fd(), in + total, bytesToWrite - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED : ErrorFromErrno(errno));
            // The part that got through is reported even on failure: if the disk fills after 4096
            // of 10000 bytes, the call gives FALSE with 4096.
            if (bytesWritten)
                *bytesWritten = total;
            return FALSE;
        }
        total += static_cast<DWORD>(n);
    }
    if (bytesWritten)
        *bytesWritten = total;
    return TRUE;
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER newPointer, DWORD moveMethod)
{
    const auto object = FileOf(file);
    if (!object)
        return FALSE;
    if (moveMethod > FILE_END) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int whence =
        moveMethod == FILE_BEGIN ? SEEK_SET : (moveMethod == FILE_CURRENT ? SEEK_CUR : SEEK_END);
    // The position is worked out before moving so that a negative one can be refused. Finding the
    // end moves the pointer, hence current is kept to put it back. In a 100-byte file at position
    // 40, FILE_END with -150 gives -50: the pointer returns to 40 and the call fails.
    const off_t current = ::lseek(object->Fd(), 0, SEEK_CUR);
    const off_t base =
        whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? current : ::lseek(object->Fd(), 0, SEEK_END));
    if (base + distance.QuadPart < 0) {
        ::lseek(object->Fd(), current, SEEK_SET);
        SetLastError(131); // ERROR_NEGATIVE_SEEK
        return FALSE;
    }
    // A position beyond the end is allowed; the file grows only when something is written there.
    const off_t result = ::lseek(object->Fd(), base + distance.QuadPart, SEEK_SET);
    if (result < 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    if (newPointer)
        newPointer->QuadPart = result;
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD moveMethod)
{
    LARGE_INTEGER move;
    // With a high part, both halves form one 64-bit number and the low half is unsigned; without
    // one, the distance is a signed 32-bit number. Moving back by 10 takes -10 alone, or a high
    // part of -1 with a low part of 0xFFFFFFF6.
    move.QuadPart =
        distanceHigh
            ? static_cast<LONGLONG>((static_cast<std::uint64_t>(static_cast<DWORD>(*distanceHigh)) << 32) |
                                    static_cast<DWORD>(distance))
            : static_cast<LONGLONG>(distance);
    LARGE_INTEGER result;
    if (!SetFilePointerEx(file, move, &result, moveMethod))
        return INVALID_SET_FILE_POINTER;
    if (distanceHigh)
        *distanceHigh = static_cast<LONG>(result.QuadPart >> 32);
    // The low half of a valid position can equal INVALID_SET_FILE_POINTER, as for 0x1FFFFFFFF. A
    // cleared last error lets the caller tell that from a failure.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(result.QuadPart & 0xFFFFFFFF);
}

BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size)
{
    const auto object = FileOf(file);
    if (!object)
        return FALSE;
    struct stat st
    {
    };
    if (::fstat(object->Fd(), &st) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    size->QuadPart = st.st_size;
    return TRUE;
}

DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size))
        return INVALID_FILE_SIZE;
    if (fileSizeHigh)
        *fileSizeHigh = static_cast<DWORD>(static_cast<std::uint64_t>(size.QuadPart) >> 32);
    // Cleared for the same reason as in SetFilePointer: a file of 4294967295 bytes returns the
    // value of INVALID_FILE_SIZE.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(size.QuadPart & 0xFFFFFFFF);
}

BOOL SetEndOfFile(HANDLE file)
{
    const auto object = FileOf(file);
    if (!object)
        return FALSE;
    // The end is set at the current pointer, so the caller moves the pointer first. A position
    // past the old end extends the file with zeros.
    const off_t here = ::lseek(object->Fd(), 0, SEEK_CUR);
    if (here < 0 || ::ftruncate(object->Fd(), here) != 0) {
        // ftruncate answers EINVAL or EBADF when the descriptor is not open for writing, which
        // Win32 calls access denied.
        SetLastError(errno == EINVAL || errno == EBADF ? ERROR_ACCESS_DENIED : ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE file)
{
    const auto object = FileOf(file);
    if (!object)
        return FALSE;
    if (::fsync(object->Fd()) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite)
{
    const auto object = FileOf(file);
    if (!object)
        return FALSE;
    struct stat st
    {
    };
    if (::fstat(object->Fd(), &st) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    // All three are filled even if the caller wants one, because the creation time is derived from
    // the write time.
    FILETIME c, a, w;
    FillTimes(st, c, a, w);
    if (creation)
        *creation = c;
    if (lastAccess)
        *lastAccess = a;
    if (lastWrite)
        *lastWrite = w;
    return TRUE;
}

BOOL SetFileTime(HANDLE file, const FILETIME*, const FILETIME* lastAccess, const FILETIME* lastWrite)
{
    const auto object = FileOf(file);
    if (!object)
        return FALSE;
    const auto toTimespec = [](const FILETIME* time) {
        timespec spec{};
        if (!time) {
            // A null time leaves that value as it was. The creation time is ignored, as POSIX has
            // no call to set it.
            spec.tv_nsec = UTIME_OMIT;
            return spec;
        }
        // FILETIME counts 100 ns ticks from 1601, and the constant is the count at the start of
        // 1970. 116444736015000000 leaves 15000000 ticks: 1 second and 500000000 ns.
        const auto ticks =
            static_cast<std::int64_t>((static_cast<std::uint64_t>(time->dwHighDateTime) << 32) |
                                      time->dwLowDateTime) -
            116444736000000000LL;
        spec.tv_sec = static_cast<time_t>(ticks / 10000000LL);
        spec.tv_nsec = static_cast<long>((ticks % 10000000LL) * 100);
        return spec;
    };
    const timespec times[2] = {toTimespec(lastAccess), toTimespec(lastWrite)};
    if (::futimens(object->Fd(), times) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteFileW(LPCWSTR fileName)
{
    if (!fileName || !*fileName)
        return Fail(ERROR_PATH_NOT_FOUND);
    const std::string path = ToPosixPath(fileName);
    struct stat st
    {
    };
    // lstat, so that a link is deleted itself, even when its target is gone.
    if (::lstat(path.c_str(), &st) != 0)
        return Fail(MissingError(path));
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && IsReadOnly(st)))
        return Fail(ERROR_ACCESS_DENIED);
    // Only a regular file is probed; for a link or a pipe the descriptor stays -1, and the gate
    // built on it must then find no conflict.
    const int fd = S_ISREG(st.st_mode) ? OpenForShareProbe(path) : -1;
    bool ok = true;
    {
        // The gate lives through the unlink, so the test and the removal happen under it, and the
        // descriptor is closed after the gate is gone.
        const ShareGate gate(fd);
        if (gate.Conflicts(kShareDelete, kShareAll))
            ok = Fail(ERROR_SHARING_VIOLATION);
        else if (::unlink(path.c_str()) != 0)
            ok = Fail(ErrorFromErrno(errno));
    }
    if (fd >= 0)
        ::close(fd);
    return ok;
}

BOOL MoveFileExW(LPCWSTR existing, LPCWSTR target, DWORD flags)
{
    if (!existing || !*existing || !target || !*target)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::string source = ToPosixPath(existing);
    struct stat sourceStat
    {
    };
    if (::lstat(source.c_str(), &sourceStat) != 0)
        return Fail(MissingError(source));
    std::string destination = ToPosixPath(target);
    struct stat targetStat
    {
    };
    bool targetExists = ::lstat(destination.c_str(), &targetStat) == 0;
    // Equal inode and device mean that the target's name led back to the source, as when "Readme"
    // is renamed to "README": ToPosixPath has answered with the spelling on the disk. The last
    // component is therefore taken again from the text as given.
    if (targetExists && targetStat.st_ino == sourceStat.st_ino && targetStat.st_dev == sourceStat.st_dev) {
        // The same file under another case: rename it to the case given.
        destination = ParentOf(destination) + "/" + BaseNameOf(LexicalPosixPath(target));
        // Cleared so that a change of case needs no MOVEFILE_REPLACE_EXISTING and the file is not
        // probed a second time as its own target.
        targetExists = false;
    }
    if (targetExists) {
        if (!(flags & MOVEFILE_REPLACE_EXISTING))
            return Fail(ERROR_ALREADY_EXISTS);
        if (S_ISDIR(targetStat.st_mode) || S_ISDIR(sourceStat.st_mode) || IsReadOnly(targetStat))
            return Fail(ERROR_ACCESS_DENIED);
    }
    const int sourceFd = S_ISREG(sourceStat.st_mode) ? OpenForShareProbe(source) : -1;
    const int targetFd = targetExists && S_ISREG(targetStat.st_mode) ? OpenForShareProbe(destination) : -1;
    bool ok = true;
    {
        const ShareGate sourceGate(sourceFd);
        const ShareGate targetGate(targetFd);
        // Delete access is asked on both sides, since the source loses its name and an existing
        // target is replaced.
        if (sourceGate.Conflicts(kShareDelete, kShareAll) || targetGate.Conflicts(kShareDelete, kShareAll))
            ok = Fail(ERROR_SHARING_VIOLATION);
        else
            ok = PosixMove(source, destination, (flags & MOVEFILE_COPY_ALLOWED) != 0);
    }
    if (sourceFd >= 0)
        ::close(sourceFd);
    if (targetFd >= 0)
        ::close(targetFd);
    return ok;
}

BOOL MoveFileW(LPCWSTR existing, LPCWSTR target)
{
    // Without MOVEFILE_REPLACE_EXISTING an existing target makes the move fail; a move to another
    // file system is allowed.
    return MoveFileExW(existing, target, MOVEFILE_COPY_ALLOWED);
}

BOOL CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL failIfExists)
{
    if (!existing || !*existing || !target || !*target)
        return Fail(ERROR_PATH_NOT_FOUND);
    const std::string source = ToPosixPath(existing);
    struct stat sourceStat
    {
    };
    if (!StatPath(source, sourceStat))
        return Fail(MissingError(source));
    if (S_ISDIR(sourceStat.st_mode))
        return Fail(ERROR_ACCESS_DENIED);
    const std::string destination = ToPosixPath(target);
    struct stat targetStat
    {
    };
    const bool targetExists = StatPath(destination, targetStat);
    if (targetExists) {
        if (failIfExists)
            return Fail(ERROR_FILE_EXISTS);
        // Compared by inode and device, so a file is recognised under a second name as well.
        if (targetStat.st_ino == sourceStat.st_ino && targetStat.st_dev == sourceStat.st_dev)
            return Fail(ERROR_SHARING_VIOLATION);
        if (S_ISDIR(targetStat.st_mode) || IsReadOnly(targetStat))
            return Fail(ERROR_ACCESS_DENIED);
        if (InUseFor(destination, kShareWrite | kShareDelete))
            return FALSE;
    }
    // The source only has to be readable: a writer that shares reading does not stop the copy.
    if (InUseFor(source, kShareRead))
        return FALSE;
    return CopyRegularFile(source, destination);
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES)
{
    if (!path || !*path)
        return Fail(ERROR_PATH_NOT_FOUND);
    const std::string posix = ToPosixPath(path);
    // Makes one level only, so a missing parent is ERROR_PATH_NOT_FOUND. SHCreateDirectoryExW
    // makes the whole chain.
    if (::mkdir(posix.c_str(), 0777) != 0)
        return Fail(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
    return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR path)
{
    if (!path || !*path)
        return Fail(ERROR_PATH_NOT_FOUND);
    const std::string posix = ToPosixPath(path);
    struct stat st
    {
    };
    if (::lstat(posix.c_str(), &st) != 0)
        return Fail(MissingError(posix));
    // A link to a folder ends here too, because lstat does not look behind it.
    if (!S_ISDIR(st.st_mode))
        return Fail(ERROR_DIRECTORY);
    // POSIX allows either EEXIST or ENOTEMPTY for a folder with entries; ErrorFromErrno covers the
    // second.
    if (::rmdir(posix.c_str()) != 0)
        return Fail(errno == EEXIST ? ERROR_DIR_NOT_EMPTY : ErrorFromErrno(errno));
    return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR fileName)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    const std::string path = ToPosixPath(fileName);
    struct stat st
    {
    };
    // stat follows links, so one whose target is gone counts as missing. PathFileExistsW and
    // PathIsDirectoryW inherit that.
    if (!StatPath(path, st)) {
        SetLastError(MissingError(path));
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(path, st);
}

BOOL GetFileAttributesExW(LPCWSTR fileName, GET_FILEEX_INFO_LEVELS level, LPVOID information)
{
    if (level != GetFileExInfoStandard || !information)
        return Fail(ERROR_INVALID_PARAMETER);
    if (!fileName || !*fileName)
        return Fail(ERROR_PATH_NOT_FOUND);
    const std::string path = ToPosixPath(fileName);
    struct stat st
    {
    };
    if (!StatPath(path, st))
        return Fail(MissingError(path));
    auto* data = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(information);
    *data = WIN32_FILE_ATTRIBUTE_DATA();
    data->dwFileAttributes = AttributesOf(path, st);
    FillTimes(st, data->ftCreationTime, data->ftLastAccessTime, data->ftLastWriteTime);
    if (!S_ISDIR(st.st_mode))
        SplitSize(static_cast<std::uint64_t>(st.st_size), data->nFileSizeHigh, data->nFileSizeLow);
    return TRUE;
}

BOOL SetFileAttributesW(LPCWSTR fileName, DWORD attributes)
{
    if (!fileName || !*fileName)
        return Fail(ERROR_PATH_NOT_FOUND);
    const std::string path = ToPosixPath(fileName);
    struct stat st
    {
    };
    if (!StatPath(path, st))
        return Fail(MissingError(path));
    mode_t mode = st.st_mode & 07777;
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    } else if (!(mode & S_IWUSR)) {
        // The umask can only be read by setting another, hence the pair of calls. Mode 0444 under
        // umask 022: 0444 >> 1 is 0222, less 022 leaves 0200, and the file ends up as 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // Write back for whoever may read, within the user's umask.
        mode |= static_cast<mode_t>(((mode & 0444) >> 1) & ~mask) | S_IWUSR;
    }
    // chmod is left out when the mode stays the same, so changing just the marks does not call for
    // the ownership that chmod demands.
    if (mode != (st.st_mode & 07777) && ::chmod(path.c_str(), mode) != 0)
        return Fail(ErrorFromErrno(errno));
    // Hidden and system marks live in an extended attribute where the file system keeps one.
    const DWORD stored = attributes & kStoredAttributes;
    // With neither mark wanted, the attribute is removed instead of being stored as 0. The results
    // are not looked at, so a file system that refuses it does not fail the call.
    if (stored) {
        const std::string value = std::to_string(stored);
        ::setxattr(path.c_str(), kAttributesXattr, value.data(), value.size(), 0);
    } else {
        ::removexattr(path.c_str(), kAttributesXattr);
    }
    return TRUE;
}

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data)
{
    if (!pattern || !*pattern || !data) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const CString text(pattern);
    const int cut = std::max(text.ReverseFind(L'\\'), text.ReverseFind(L'/'));
    const CString namePattern = text.Mid(cut + 1);
    std::string folder;
    if (cut < 0)
        folder = ".";
    else if (cut == 0)
        folder = "/";
    else
        folder = ToPosixPath(text.Left(cut + 1));
    struct stat st
    {
    };
    if (!StatPath(folder, st) || !S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // A pattern that ends in a separator names a folder but nothing to look for in it.
    if (namePattern.IsEmpty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto find = std::make_shared<FindObject>();
    std::vector<std::string> names = ListFolder(folder);
    // Ordered without regard to case, with the bytes deciding between names such as "a" and "A",
    // so that the listing comes out the same each time.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = CompareNoCase(Utf8ToWide(a), Utf8ToWide(b));
        return order != 0 ? order < 0 : a < b;
    });
    // Windows lists "." and ".." ahead of the rest, but not in a root folder, so they go in after
    // the sort. They still pass through the pattern, and "*.txt" does not show them.
    if (folder != "/")
        names.insert(names.begin(), {".", ".."});
    for (const std::string& name : names) {
        WIN32_FIND_DATAW entry;
        if (MatchesWildcard(CString::FromUtf8(name), namePattern) && FillFindData(folder, name, entry))
            find->entries.push_back(entry);
    }
    if (find->entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = find->entries[0];
    find->next = 1;
    SetLastError(ERROR_SUCCESS);
    return AddHandle(find);
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data)
{
    const auto object = FindHandleAs<FindObject>(find);
    if (!object || !data)
        return Fail(ERROR_INVALID_HANDLE);
    if (object->next >= object->entries.size())
        return Fail(ERROR_NO_MORE_FILES);
    *data = object->entries[object->next++];
    return TRUE;
}

BOOL FindClose(HANDLE find)
{
    // The type is checked first, so that a file handle passed by mistake is not removed from the
    // table.
    if (!FindHandleAs<FindObject>(find))
        return Fail(ERROR_INVALID_HANDLE);
    RemoveHandle(find);
    return TRUE;
}

DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer)
{
    std::string folder = "/tmp";
    // TMPDIR counts only when it is absolute and names an existing folder; otherwise /tmp stays.
    // The result ends in a slash, as callers append a file name directly.
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp == '/') {
        struct stat st
        {
        };
        if (StatPath(tmp, st) && S_ISDIR(st.st_mode))
            folder = tmp;
    }
    if (folder.back() != '/')
        folder += '/';
    return CopyOut(Utf8ToWide(folder), buffer, bufferLength);
}

UINT GetTempFileNameW(LPCWSTR path, LPCWSTR prefix, UINT unique, LPWSTR tempFileName)
{
    if (!path || !tempFileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string folder = ToPosixPath(path);
    struct stat st
    {
    };
    if (!StatPath(folder, st) || !S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    // The name is built in the caller's own spelling and translated just for the open, so the
    // result keeps the path style that was passed in.
    std::wstring base = path;
    if (!base.empty() && !IsSeparator(base.back()))
        base += SeparatorFor(base);
    // At most three characters of the prefix are used, and a null prefix adds nothing.
    base += std::wstring(prefix ? prefix : L"").substr(0, 3);
    const auto nameFor = [&](UINT number) {
        wchar_t hex[16];
        std::swprintf(hex, 16, L"%X.tmp", number & 0xFFFF);
        return base + hex;
    };
    // A number given by the caller merely forms the name: no file is made or looked for. For
    // 0x12345 the name carries "2345", while the whole number is returned.
    if (unique != 0) {
        wcscpy_s(tempFileName, MAX_PATH, nameFor(unique).c_str());
        return unique;
    }
    // Process id and clock pick the starting point, so that processes calling together are
    // unlikely to walk through the same names.
    UINT number = static_cast<UINT>((::getpid() * 7919u + static_cast<UINT>(GetTickCount())) & 0xFFFF);
    for (int tries = 0; tries < 0x10000; ++tries, number = (number + 1) & 0xFFFF) {
        // 0 is passed over because a return value of 0 means failure.
        if (number == 0)
            continue;
        const std::wstring name = nameFor(number);
        // O_EXCL makes creating the file the claim on its name. The empty file is left in place on
        // success, so the next caller finds the name taken and moves on.
        const int fd =
            ::open(ToPosixPath(name.c_str()).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            SetLastError(ErrorFromErrno(errno));
            return 0;
        }
        ::close(fd);
        wcscpy_s(tempFileName, MAX_PATH, name.c_str());
        return number;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

DWORD GetFullPathNameW(LPCWSTR fileName, DWORD bufferLength, LPWSTR buffer, LPWSTR* filePart)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    CString absolute(fileName);
    // A relative name gets the current folder put in front. "C:x", with a drive but no separator,
    // does not count as relative and goes on as it is.
    if (!IsAbsoluteWindowsPath(absolute) && !(absolute.GetLength() >= 2 && absolute[1] == L':')) {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof(cwd))) {
            SetLastError(ErrorFromErrno(errno));
            return 0;
        }
        absolute = CString::FromUtf8(cwd) + L"/" + absolute;
    }
    const std::wstring full = Utf8ToWide(LexicalPosixPath(absolute));
    const DWORD result = CopyOut(full, buffer, bufferLength);
    // CopyOut returns less than the size only when it has copied the text, so filePart is not set
    // on a buffer that was not filled. A path ending in a slash has no file part and gives null.
    if (filePart && buffer && result < bufferLength) {
        const size_t slash = full.find_last_of(L'/');
        *filePart = slash + 1 < full.size() ? buffer + slash + 1 : nullptr;
    }
    return result;
}

DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer)
{
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof(cwd))) {
        SetLastError(ErrorFromErrno(errno));
        return 0;
    }
    return CopyOut(Utf8ToWide(cwd), buffer, bufferLength);
}

BOOL SetCurrentDirectoryW(LPCWSTR path)
{
    if (!path || !*path)
        return Fail(ERROR_PATH_NOT_FOUND);
    // The current folder belongs to the whole process, so this changes what relative names mean
    // for its other threads too.
    if (::chdir(ToPosixPath(path).c_str()) != 0)
        return Fail(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ErrorFromErrno(errno));
    return TRUE;
}

namespace {

UINT CopyFolderName(const wchar_t* windowsPath, LPWSTR buffer, UINT size)
{
    const std::string folder = ToPosixPath(windowsPath);
    // Makes each level so that the caller is given a folder that exists. For "/a/b/c" the search
    // finds 2, 4 and then npos, creating "/a", "/a/b" and the whole path; it starts at 1 to pass
    // over the leading slash. mkdir on a level already there fails and is ignored.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos)
            break;
    }
    return static_cast<UINT>(CopyOut(Utf8ToWide(folder), buffer, size));
}

} // namespace

UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size)
{
    return CopyFolderName(L"C:\\windows", buffer, size);
}

UINT GetSystemDirectoryW(LPWSTR buffer, UINT size)
{
    return CopyFolderName(L"C:\\windows\\system32", buffer, size);
}

BOOL GetDiskFreeSpaceExW(LPCWSTR directory, PULARGE_INTEGER freeToCaller, PULARGE_INTEGER totalBytes,
                         PULARGE_INTEGER totalFreeBytes)
{
    const std::string path = directory && *directory ? ToPosixPath(directory) : ".";
    struct statvfs vfs
    {
    };
    if (::statvfs(path.c_str(), &vfs) != 0)
        return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
    // f_bavail leaves out the blocks reserved for root, which f_bfree includes, so the caller's
    // share can be the smaller number. f_frsize is the unit of the block counts: 1000000 blocks of
    // 4096 are 4096000000 bytes. The cast makes the product 64 bits wide.
    if (freeToCaller)
        freeToCaller->QuadPart = static_cast<ULONGLONG>(vfs.f_bavail) * vfs.f_frsize;
    if (totalBytes)
        totalBytes->QuadPart = static_cast<ULONGLONG>(vfs.f_blocks) * vfs.f_frsize;
    if (totalFreeBytes)
        totalFreeBytes->QuadPart = static_cast<ULONGLONG>(vfs.f_bfree) * vfs.f_frsize;
    return TRUE;
}

BOOL PathFileExistsW(LPCWSTR path)
{
    if (!path || !*path)
        return FALSE;
    // GetFileAttributesW sets the last error on a miss; putting the old one back keeps this
    // question from disturbing an error the caller has yet to read.
    const DWORD saved = GetLastError();
    const bool exists = GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
    SetLastError(saved);
    return exists ? TRUE : FALSE;
}

BOOL PathIsDirectoryW(LPCWSTR path)
{
    if (!path || !*path)
        return FALSE;
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? TRUE : FALSE;
}

BOOL PathIsDirectoryEmptyW(LPCWSTR path)
{
    if (!PathIsDirectoryW(path))
        return FALSE;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((CString(path) + L"\\*").GetString(), &found);
    // An empty root folder has no "." entry and so yields no match at all, which here means empty.
    if (find == INVALID_HANDLE_VALUE)
        return TRUE;
    BOOL empty = TRUE;
    do {
        if (std::wcscmp(found.cFileName, L".") != 0 && std::wcscmp(found.cFileName, L"..") != 0)
            empty = FALSE;
    } while (empty && FindNextFileW(find, &found));
    FindClose(find);
    return empty;
}

LPWSTR PathFindFileNameW(LPCWSTR path)
{
    if (!path)
        return nullptr;
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p) {
        // A separator or colon begins a new name only if something other than a separator follows:
        // "C:\a\b\" gives "b\", and "C:\" is returned whole. The result points into the caller's
        // text.
        if ((IsSeparator(*p) || *p == L':') && p[1] && !IsSeparator(p[1]))
            name = p + 1;
    }
    return const_cast<LPWSTR>(name);
}

LPWSTR PathFindExtensionW(LPCWSTR path)
{
    if (!path)
        return nullptr;
    const wchar_t* dot = nullptr;
    const wchar_t* p = path;
    for (; *p; ++p) {
        // Forgets a dot seen earlier, so "a.b\c" has no extension. Without one the result is the
        // terminator, not null, which lets PathRemoveExtensionW and PathRenameExtensionW write at
        // it directly.
        if (IsSeparator(*p) || *p == L' ')
            dot = nullptr;
        else if (*p == L'.')
            dot = p;
    }
    return const_cast<LPWSTR>(dot ? dot : p);
}

BOOL PathRemoveFileSpecW(LPWSTR path)
{
    if (!path || !*path)
        return FALSE;
    const size_t length = std::wcslen(path);
    // root is the length that must not be cut away, 3 for "C:\a". "C:\a\b" is cut at 4 to "C:\a";
    // "C:\a" has no separator after its root and becomes "C:\"; "C:\" itself is left alone and
    // gives FALSE.
    size_t root = 0;
    if (length >= 2 && path[1] == L':')
        root = 2;
    if (length > root && IsSeparator(path[root]))
        ++root;
    size_t cut = std::wstring::npos;
    for (size_t i = root; i < length; ++i) {
        if (IsSeparator(path[i]))
            cut = i;
    }
    if (cut == std::wstring::npos) {
        if (length == root)
            return FALSE;
        path[root] = L'\0';
        return TRUE;
    }
    path[cut] = L'\0';
    return TRUE;
}

void PathRemoveExtensionW(LPWSTR path)
{
    if (path)
        *PathFindExtensionW(path) = L'\0';
}

BOOL PathRenameExtensionW(LPWSTR path, LPCWSTR extension)
{
    if (!path || !extension)
        return FALSE;
    wchar_t* dot = PathFindExtensionW(path);
    // The caller's buffer must hold MAX_PATH (260) characters. With the dot at 255, ".txt" makes
    // 259 and fits, while ".html" makes 260 and leaves no room for the terminator.
    if (static_cast<size_t>(dot - path) + std::wcslen(extension) >= MAX_PATH)
        return FALSE;
    std::wcscpy(dot, extension);
    return TRUE;
}

LPWSTR PathAddBackslashW(LPWSTR path)
{
    if (!path)
        return nullptr;
    const size_t length = std::wcslen(path);
    // Tested before looking at the last character, so a path of MAX_PATH - 1 characters is refused
    // even if it already ends in a separator. Otherwise the result points at the terminator, where
    // the caller can go on appending.
    if (length + 1 >= MAX_PATH)
        return nullptr;
    if (length > 0 && !IsSeparator(path[length - 1])) {
        path[length] = SeparatorFor(path);
        path[length + 1] = L'\0';
        return path + length + 1;
    }
    return path + length;
}

LPWSTR PathCombineW(LPWSTR target, LPCWSTR directory, LPCWSTR file)
{
    if (!target || (!directory && !file))
        return nullptr;
    std::wstring combined;
    const CString name(file ? file : L"");
    // A file name with a root or a drive of its own replaces the directory altogether.
    if (!name.IsEmpty() && (IsAbsoluteWindowsPath(name) || (name.GetLength() >= 2 && name[1] == L':'))) {
        combined = name.str();
    } else {
        combined = directory ? directory : L"";
        if (!combined.empty() && !name.IsEmpty() && !IsSeparator(combined.back()))
            combined += SeparatorFor(combined);
        std::wstring_view rest = name.str();
        while (!rest.empty() && IsSeparator(rest.front()) && !combined.empty())
            rest.remove_prefix(1);
        combined += rest;
    }
    // Canonical form: "." parts dropped, ".." takes back the part before it.
    const wchar_t separator = SeparatorFor(combined);
    std::vector<std::wstring> parts;
    std::wstring part;
    const bool rooted = !combined.empty() && IsSeparator(combined.front());
    // Runs one step past the end so that the last part is closed as if a separator followed it.
    for (size_t i = 0; i <= combined.size(); ++i) {
        if (i == combined.size() || IsSeparator(combined[i])) {
            if (part == L"..") {
                // A leading drive is not taken back and a ".." with nothing before it is dropped:
                // "C:\..\a" gives "C:\a", and "C:\a\..\b" gives "C:\b".
                if (!parts.empty() && !(parts.size() == 1 && parts[0].size() == 2 && parts[0][1] == L':'))
                    parts.pop_back();
            } else if (!part.empty() && part != L".") {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part += combined[i];
        }
    }
    std::wstring out = rooted ? std::wstring(1, separator) : std::wstring();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    // A drive left alone needs its separator, because "C:" means that drive's current folder while
    // "C:\" is its root.
    if (parts.size() == 1 && parts[0].size() == 2 && parts[0][1] == L':')
        out += separator;
    if (!combined.empty() && IsSeparator(combined.back()) && !out.empty() && !IsSeparator(out.back()))
        out += separator;
    // target must have room for MAX_PATH characters. A longer result empties it and gives null, so
    // nothing is cut short.
    if (out.size() >= MAX_PATH) {
        target[0] = L'\0';
        return nullptr;
    }
    std::wcscpy(target, out.c_str());
    return target;
}

BOOL PathAppendW(LPWSTR path, LPCWSTR more)
{
    if (!path || !more)
        return FALSE;
    // A leading separator of the part to add does not make it a root here.
    while (IsSeparator(*more))
        ++more;
    // Combined in a local buffer first, so that a failure leaves the caller's path as it was.
    wchar_t combined[MAX_PATH];
    if (!PathCombineW(combined, path, more))
        return FALSE;
    std::wcscpy(path, combined);
    return TRUE;
}

void PathStripPathW(LPWSTR path)
{
    if (!path)
        return;
    const wchar_t* name = PathFindFileNameW(path);
    // The two ranges overlap, which wmemmove allows; the extra character moves the terminator
    // along.
    if (name != path)
        std::wmemmove(path, name, std::wcslen(name) + 1);
}

int SHCreateDirectoryExW(HWND, LPCWSTR path, const SECURITY_ATTRIBUTES*)
{
    if (!path || !*path || !IsAbsoluteWindowsPath(path)) {
        SetLastError(ERROR_BAD_PATHNAME);
        return ERROR_BAD_PATHNAME;
    }
    const std::string posix = ToPosixPath(path);
    struct stat st
    {
    };
    if (StatPath(posix, st)) {
        const int result = S_ISDIR(st.st_mode) ? ERROR_ALREADY_EXISTS : ERROR_FILE_EXISTS;
        SetLastError(result);
        return result;
    }
    for (size_t slash = posix.find('/', 1);; slash = posix.find('/', slash + 1)) {
        const std::string level = posix.substr(0, slash);
        // EEXIST is accepted because the upper levels normally exist already. It also comes for a
        // file in the way, which the test after the loop sorts out.
        if (::mkdir(level.c_str(), 0777) != 0 && errno != EEXIST) {
            const int result =
                static_cast<int>(errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
            SetLastError(result);
            return result;
        }
        if (slash == std::string::npos)
            break;
    }
    if (!StatPath(posix, st) || !S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return ERROR_PATH_NOT_FOUND;
    }
    SetLastError(ERROR_SUCCESS);
    return ERROR_SUCCESS;
}

int SHFileOperationW(LPSHFILEOPSTRUCTW operation)
{
    if (!operation || !operation->pFrom)
        return ERROR_INVALID_PARAMETER;
    operation->fAnyOperationsAborted = FALSE;
    const std::vector<CString> sources = SplitNameList(operation->pFrom);
    const std::vector<CString> targets = SplitNameList(operation->pTo);
    if (sources.empty())
        return ERROR_INVALID_PARAMETER;
    const UINT function = operation->wFunc;
    if (function != FO_DELETE && targets.empty())
        return ERROR_INVALID_PARAMETER;
    const bool multipleTargets = (operation->fFlags & FOF_MULTIDESTFILES) != 0;
    std::vector<std::string> paths;
    std::vector<std::string> explicitTargets;
    // Every name is expanded before anything is touched, so a plain name that is missing ends the
    // operation with nothing done. A wildcard without matches adds no paths.
    for (size_t i = 0; i < sources.size(); ++i) {
        const std::vector<std::string> found = ExpandName(sources[i]);
        if (found.empty() && sources[i].FindOneOf(L"*?") < 0)
            return ERROR_FILE_NOT_FOUND;
        for (const std::string& path : found) {
            paths.push_back(path);
            // Runs in step with paths. An empty string means that the target is worked out from
            // the destination in the loop at the end.
            explicitTargets.push_back(multipleTargets && i < targets.size() ? ToPosixPath(targets[i]) : "");
        }
    }
    if (function == FO_DELETE) {
        for (const std::string& path : paths) {
            if (!RemoveTree(path))
                return static_cast<int>(GetLastError());
        }
        return 0;
    }
    if (function == FO_RENAME) {
        if (paths.size() != 1)
            return ERROR_INVALID_PARAMETER;
        const std::string target = ToPosixPath(targets[0]);
        struct stat st
        {
        };
        // A rename does not replace anything; without this test the system's rename would put the
        // source over an existing file.
        if (::lstat(target.c_str(), &st) == 0)
            return ERROR_ALREADY_EXISTS;
        return PosixMove(paths[0], target, false) ? 0 : static_cast<int>(GetLastError());
    }
    if (function != FO_COPY && function != FO_MOVE)
        return ERROR_INVALID_PARAMETER;
    const std::string destination = ToPosixPath(targets[0]);
    struct stat st
    {
    };
    bool intoFolder = StatPath(destination, st) && S_ISDIR(st.st_mode);
    // Several sources, or a wildcard even with a single match, need a folder to go into, and it is
    // made if missing. One plain source is different: "a" copied to a missing "b" becomes "b", but
    // to an existing folder "b" it becomes "b/a".
    if (!intoFolder && !multipleTargets && (paths.size() > 1 || sources[0].FindOneOf(L"*?") >= 0)) {
        if (::mkdir(destination.c_str(), 0777) != 0)
            return static_cast<int>(ErrorFromErrno(errno));
        intoFolder = true;
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        std::string target = !explicitTargets[i].empty() ? explicitTargets[i]
                             : intoFolder                ? destination + "/" + BaseNameOf(paths[i])
                                                         : destination;
        if (target == paths[i])
            return ERROR_SHARING_VIOLATION;
        bool ok = false;
        if (function == FO_COPY) {
            ok = CopyTree(paths[i], target);
        } else {
            // A move takes the source's name away and may replace the target, so delete access is
            // asked for on both.
            if (InUseFor(paths[i], kShareDelete) || InUseFor(target, kShareDelete))
                return ERROR_SHARING_VIOLATION;
            ok = PosixMove(paths[i], target, true);
        }
        // The first failure ends the run; items handled before it stay copied or moved.
        if (!ok)
            return static_cast<int>(GetLastError());
    }
    return 0;
}
