/*
 * Resolves the module's folders, tests and splits paths, copies files and folder trees, and
 * converts text between files, CString and raw buffers. A folder copy runs in two stages:
 * CopyTreeInto walks the source and hands its files to a CopyBatch, which writes them to temporary
 * files beside their targets; CopyTree then calls Commit to flush and rename them, or Discard to
 * remove them. The copy code passes reasons for failure through SetLastError, so cleanup has to
 * keep that value. Text buffers handed out by the VQ_ functions must go back to the matching free
 * function.
 */
#include "maker/base/VqMfcFun.h"

#include "maker/base/MakerFiles.h"
#include "maker/base/VQMemoryManager.h"
#include "base/Charset.h"
#include "base/Unicode.h"
#include "win32/StagingFolder.h"
#include "win32/Windows.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

CString WithoutTrailingSeparators(CString path)
{
    // A bare root keeps its separator.
    while (path.GetLength() > 1 && (path.Right(1) == L"\\" || path.Right(1) == L"/"))
        path = path.Left(path.GetLength() - 1);
    return path;
}

bool HasWildcard(const CString& name)
{
    return name.FindOneOf(L"*?") >= 0;
}

// Whether the absolute POSIX form of inner is outer or lies below it.
bool IsSameOrInside(const CString& inner, const CString& outer)
{
    wchar_t innerFull[4096] = {};
    wchar_t outerFull[4096] = {};
    if (!GetFullPathNameW(CString(mvplatform::ToPosixPath(inner).c_str()), 4096, innerFull, nullptr) ||
        !GetFullPathNameW(CString(mvplatform::ToPosixPath(outer).c_str()), 4096, outerFull, nullptr))
        return false;
    const CString a = WithoutTrailingSeparators(innerFull);
    const CString b = WithoutTrailingSeparators(outerFull);
    // The separator test keeps siblings with a common prefix apart: "/data/ab" starts with
    // "/data/a", but its character at index 7 is 'b', so it does not count as inside.
    return a == b ||
           (a.GetLength() > b.GetLength() && a.Left(b.GetLength()) == b && a[b.GetLength()] == L'/');
}

} // namespace

namespace VqMfc::Fun {

CString GetSysDataPath()
{
    return WithoutTrailingSeparators(mvplatform::GetSysDataFolder());
}

CString GetSysDataPath(HINSTANCE)
{
    return GetSysDataPath();
}

CString GetSoft_SysDataPath()
{
    return GetSysDataPath();
}

CString GetAppPath()
{
    const CString parent = SplitFileDir(GetSysDataPath());
    return parent.IsEmpty() ? GetSysDataPath() : parent;
}

CString GetAppPath_v2()
{
    return GetAppPath();
}

BOOL CheckFile(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL CheckFolder(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL CreateFolder(const CString& path)
{
    if (CheckFolder(path))
        return TRUE;
    // The result is not used because the test below decides: a folder that someone else creates in
    // the meantime counts as success.
    SHCreateDirectoryExW(nullptr, path, nullptr);
    return CheckFolder(path);
}

int SplitCString(const CString& text, const CString& separator, CStringArray& parts)
{
    parts.RemoveAll();
    if (separator.IsEmpty()) {
        if (!text.IsEmpty())
            parts.Add(text);
        return parts.GetSize();
    }
    int start = 0;
    // With "a,,b" and ",", start goes 0, 2, 3, 5: "a" is added, the empty part at 2 is skipped,
    // and the tail "b" runs up to the length, after which start is past the end.
    while (start <= text.GetLength()) {
        int found = text.Find(separator, start);
        if (found < 0)
            found = text.GetLength();
        if (found > start)
            parts.Add(text.Mid(start, found - start));
        start = found + separator.GetLength();
    }
    return parts.GetSize();
}

CString SplitFileName(const CString& path)
{
    const CString trimmed = WithoutTrailingSeparators(path);
    const int slash = std::max(trimmed.ReverseFind(L'\\'), trimmed.ReverseFind(L'/'));
    return slash < 0 ? trimmed : trimmed.Mid(slash + 1);
}

CString SplitFileDir(const CString& path)
{
    const CString trimmed = WithoutTrailingSeparators(path);
    const int slash = std::max(trimmed.ReverseFind(L'\\'), trimmed.ReverseFind(L'/'));
    if (slash < 0)
        return CString();
    // A separator at index 0 is the root itself and is kept: "/data" gives "/", where Left(0)
    // would give the same empty text as a path with no folder.
    return slash == 0 ? trimmed.Left(1) : trimmed.Left(slash);
}

BOOL CopySimFile(const CString& source, const CString& target, BOOL failIfExists)
{
    if (!CheckFile(source)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    if (failIfExists && CheckFile(target)) {
        SetLastError(ERROR_FILE_EXISTS);
        return FALSE;
    }
    // A POSIX rename replaces a file even while it is open elsewhere, so the sharing rule has to
    // be applied here.
    if (mvplatform::IsFileInUse(target)) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    std::string bytes;
    if (!mvplatform::ReadWholeFile(mvplatform::ToPosixPath(source), bytes))
        return FALSE;
    return mvplatform::WriteFileAtomically(mvplatform::ToPosixPath(target), bytes) ? TRUE : FALSE;
}

namespace {

// What a folder copy does with a file the target already has.
enum class Existing { Replace, Fail, Keep };

// The files of one folder copy: each written beside its target without waiting for the disk, then all
// flushed together, and only then renamed into place, so every target is either as it was or complete.
class CopyBatch
{
public:
    // Removes the temporary files when the batch ends without a Commit; a successful Commit has
    // emptied m_files, so nothing is left to remove.
    ~CopyBatch() { Discard(); }

    bool Add(const CString& source, const CString& target, Existing existingTarget)
    {
        if (existingTarget != Existing::Replace && CheckFile(target)) {
            if (existingTarget == Existing::Keep)
                return true;
            SetLastError(ERROR_FILE_EXISTS);
            return false;
        }
        if (mvplatform::IsFileInUse(target)) {
            SetLastError(ERROR_SHARING_VIOLATION);
            return false;
        }
        const std::string to = mvplatform::ToPosixPath(target);
        struct stat existing
        {
        };
        const bool exists = ::stat(to.c_str(), &existing) == 0;
        // rename asks for write permission on the folder, not on the file it replaces, so a
        // read-only target has to be turned away here. A folder in the target's place is refused
        // as well.
        if (exists && (S_ISDIR(existing.st_mode) || !(existing.st_mode & S_IWUSR))) {
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        // The handle takes part in the sharing rules for the whole copy: no writer may deny reading.
        HANDLE in = CreateFileW(source, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
        if (in == INVALID_HANDLE_VALUE)
            return false;
        std::string temp = mvplatform::TempPathBeside(to);
        // O_EXCL makes open fail rather than write into a file that already has the temporary
        // name.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Saved at once, because CloseHandle may change errno.
            const int error = errno;
            CloseHandle(in);
            return Failed(error);
        }
        if (exists)
            ::fchmod(fd, existing.st_mode & 07777);
        // Recorded before the data is copied, so that a copy that fails halfway still has its
        // temporary file removed by Discard. temp is moved from here and must not be used below.
        m_files.push_back(File{std::move(temp), to});
        const int error = CopyData(mvplatform::ToPosixPath(source), fd);
        if (error == 0)
            mvplatform::StartWriteBack(fd);
        ::close(fd);
        CloseHandle(in);
        return error == 0 || Failed(error);
    }

    void AddFolder(const CString& folder, bool created)
    {
        const std::string path = mvplatform::ToPosixPath(WithoutTrailingSeparators(folder));
        // Renames and new entries are changes to a folder, so Commit flushes the folders as well
        // as the files.
        m_folders.push_back(path);
        // A new folder's entry lives in its parent.
        if (created)
            m_folders.push_back(ParentOf(path));
    }

    bool Commit()
    {
        // All files are flushed before the first rename, so a flush that fails leaves every target
        // untouched.
        for (const File& file : m_files) {
            if (!mvplatform::FlushPath(file.temp)) {
                Discard();
                return false;
            }
        }
        for (File& file : m_files) {
            if (::rename(file.temp.c_str(), file.target.c_str()) != 0) {
                // Files renamed before this one stay in place; Discard removes only the temporary
                // files still waiting. errno is saved first because unlink can change it.
                const int error = errno;
                Discard();
                return Failed(error);
            }
            file.temp.clear();
        }
        m_files.clear();
        std::sort(m_folders.begin(), m_folders.end());
        // unique drops only neighbouring duplicates, hence the sort. Two new sub-folders of one
        // target each add that target again, yet it is flushed once.
        m_folders.erase(std::unique(m_folders.begin(), m_folders.end()), m_folders.end());
        for (const std::string& folder : m_folders) {
            if (!mvplatform::FlushPath(folder))
                return false;
        }
        return true;
    }

    void Discard()
    {
        // Keeps the reason for the failure from being replaced during the cleanup.
        const DWORD error = GetLastError();
        for (const File& file : m_files) {
            if (!file.temp.empty())
                ::unlink(file.temp.c_str());
        }
        m_files.clear();
        SetLastError(error);
    }

private:
    struct File
    {
        std::string temp;
        std::string target;
    };

    static bool Failed(int error)
    {
        SetLastError(error == ENOSPC                     ? ERROR_DISK_FULL
                     : error == ENOENT                   ? ERROR_PATH_NOT_FOUND
                     : error == EACCES || error == EPERM ? ERROR_ACCESS_DENIED
                                                         : ERROR_WRITE_FAULT);
        return false;
    }

    // 0, or the errno of the failure.
    static int CopyData(const std::string& source, int out)
    {
        const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0)
            return errno;
        int error = 0;
        bool kernelCopy = true;
        for (;;) {
            ssize_t n = 0;
            if (kernelCopy) {
                // Null offsets make the call use and advance both files' own positions, so when it
                // gives up partway the buffered loop continues from the same byte. A result of 0
                // is the end of the file.
                n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
                // Some file systems cannot copy in the kernel; the rest is copied through a buffer.
                if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                    kernelCopy = false;
                    continue;
                }
            } else {
                char buffer[1 << 16];
                n = ::read(in, buffer, sizeof(buffer));
                if (n > 0 && !WriteAll(out, buffer, static_cast<std::size_t>(n)))
                    n = -1;
            }
            if (n < 0 && errno == EINTR)
                continue;
            // 0 means success to the caller, so EIO stands in if errno holds nothing.
            if (n < 0)
                error = errno ? errno : EIO;
            if (n <= 0)
                break;
        }
        ::close(in);
        return error;
    }

    static bool WriteAll(int fd, const char* data, std::size_t size)
    {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd, data + done, size - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    static std::string ParentOf(const std::string& path)
    {
        const std::size_t slash = path.find_last_of('/');
        if (slash == std::string::npos)
            return ".";
        return slash == 0 ? "/" : path.substr(0, slash);
    }

    std::vector<File> m_files;
    std::vector<std::string> m_folders;
};

bool CopyTreeInto(const CString& sourcePattern, const CString& target, Existing existingTarget, CopyBatch& batch)
{
    CString folder = SplitFileDir(sourcePattern);
    CString pattern = SplitFileName(sourcePattern);
    // "D:\in\*.dwg" splits into "D:\in" and "*.dwg"; a path without a wildcard is itself the
    // folder, and everything in it is copied.
    if (!HasWildcard(pattern)) {
        folder = WithoutTrailingSeparators(sourcePattern);
        pattern = L"*.*";
    }
    if (!CheckFolder(folder)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    // A target below the source would be met by the walk and copied into itself again and again.
    // The test has to come before CreateFolder, so that a refused copy leaves no new folder.
    if (IsSameOrInside(target, folder)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const bool existed = CheckFolder(target);
    if (!CreateFolder(target))
        return false;
    batch.AddFolder(target, !existed);

    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(folder + L"\\" + pattern, &found);
    // A pattern that matches nothing is a success, and the target folder has been made by then.
    if (find == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_NO_MORE_FILES;
    bool ok = true;
    do {
        const CString name = found.cFileName;
        // Following these two would send the recursion round in circles. continue goes to the loop
        // condition, which fetches the next entry.
        if (name == L"." || name == L"..")
            continue;
        const CString from = folder + L"\\" + name;
        const CString to = WithoutTrailingSeparators(target) + L"\\" + name;
        // The recursion passes "*.*", so the pattern filters this level only and a matching
        // sub-folder is copied whole.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = CopyTreeInto(from + L"\\*.*", to, existingTarget, batch);
        else
            ok = batch.Add(from, to, existingTarget);
    } while (ok && FindNextFileW(find, &found));
    FindClose(find);
    return ok;
}

bool CopyTree(const CString& sourcePattern, const CString& target, Existing existingTarget)
{
    CopyBatch batch;
    if (!CopyTreeInto(sourcePattern, target, existingTarget, batch)) {
        batch.Discard();
        return false;
    }
    return batch.Commit();
}

} // namespace

BOOL CopyFolder(const CString& sourcePattern, const CString& target, BOOL failIfExists)
{
    return CopyTree(sourcePattern, target, failIfExists ? Existing::Fail : Existing::Replace) ? TRUE : FALSE;
}

BOOL CopyFolderKeepingExisting(const CString& sourcePattern, const CString& target)
{
    return CopyTree(sourcePattern, target, Existing::Keep) ? TRUE : FALSE;
}

int ScanFolder_HasExtendName(const CString& pattern, CStringArray& files)
{
    const CString folder = SplitFileDir(pattern);
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(pattern, &found);
    if (find == INVALID_HANDLE_VALUE)
        return 0;
    // files is not emptied first, so this count, not the array size, tells how many this call
    // found.
    int count = 0;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        files.Add(folder.IsEmpty() ? CString(found.cFileName) : folder + L"\\" + found.cFileName);
        ++count;
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return count;
}

BOOL AppendCString2File(const CString& path, const CString& text)
{
    return maker::AppendUtf8(path, text.ToUtf8()) ? TRUE : FALSE;
}

CString File2CStringMore(const CString& path)
{
    std::string bytes;
    if (!mvplatform::ReadWholeFile(mvplatform::ToPosixPath(path), bytes))
        return CString();
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        return CString(mvplatform::Utf16LeToWide(std::string_view(bytes).substr(2)));
    const std::string_view text =
        bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? std::string_view(bytes).substr(3) : std::string_view(bytes);
    std::wstring wide;
    // The UTF-8 attempt must be strict and come first: bytes that are not valid UTF-8 make it fail
    // and send the text on to the Chinese ANSI code page, which could take UTF-8 bytes for other
    // characters.
    if (mvplatform::DecodeUtf8Strict(text, wide) ||
        mvplatform::DecodeCharset(text, mvplatform::kChineseAnsiCharset, wide) == mvplatform::CharsetResult::Ok)
        return CString(wide);
    return CString();
}

wchar_t* VQ_T2W(const CString& text)
{
    wchar_t* copy = MV_NEW_ARRAY(wchar_t, static_cast<std::size_t>(text.GetLength()) + 1);
    std::wmemcpy(copy, text.GetString(), static_cast<std::size_t>(text.GetLength()));
    return copy;
}

void VQ_FreeW(wchar_t* text)
{
    MvDeleteArray(text);
}

char* VQ_T2A(const CString& text)
{
    const std::string utf8 = text.ToUtf8();
    // Sized in UTF-8 bytes rather than characters: a common Chinese character takes three, so two
    // of them need 6 + 1.
    char* copy = MV_NEW_ARRAY(char, utf8.size() + 1);
    std::memcpy(copy, utf8.data(), utf8.size());
    return copy;
}

void VQ_FreeA(char* text)
{
    MvDeleteArray(text);
}

} // namespace VqMfc::Fun

namespace VqKernel::Fun {

TCHAR* VQ_A2T(const char* text)
{
    return VqMfc::Fun::VQ_T2W(CString::FromUtf8(text ? text : ""));
}

void VQ_FreeT(TCHAR* text)
{
    VqMfc::Fun::VQ_FreeW(text);
}

} // namespace VqKernel::Fun
