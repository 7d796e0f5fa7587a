#pragma once
// Files and folders with Windows semantics over the POSIX file system:
// - both separators are accepted; "X:\..." maps to the folder "drive_x" under the home folder;
// - each path component is looked up without regard to case when the exact name does not exist,
//   and a new file keeps the case it was given;
// - share modes hold across processes: a file held open without FILE_SHARE_DELETE cannot be deleted
//   or moved, one held without FILE_SHARE_WRITE cannot be opened for writing, by any process.

#include "base/String.h"
#include "win32/OsTypes.h"

#include <string>

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define GENERIC_EXECUTE 0x20000000u
#define GENERIC_ALL 0x10000000u
#define DELETE 0x00010000u
#define FILE_READ_DATA 0x0001u
#define FILE_WRITE_DATA 0x0002u
#define FILE_APPEND_DATA 0x0004u
#define FILE_READ_ATTRIBUTES 0x0080u
#define FILE_WRITE_ATTRIBUTES 0x0100u

#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define FILE_SHARE_DELETE 0x00000004u

#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u

#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_SYSTEM 0x00000004u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

#define FILE_FLAG_WRITE_THROUGH 0x80000000u
#define FILE_FLAG_OVERLAPPED 0x40000000u
#define FILE_FLAG_NO_BUFFERING 0x20000000u
#define FILE_FLAG_RANDOM_ACCESS 0x10000000u
#define FILE_FLAG_SEQUENTIAL_SCAN 0x08000000u
#define FILE_FLAG_DELETE_ON_CLOSE 0x04000000u
#define FILE_FLAG_BACKUP_SEMANTICS 0x02000000u

#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u
#define INVALID_FILE_SIZE 0xFFFFFFFFu
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu

#define MOVEFILE_REPLACE_EXISTING 0x00000001u
#define MOVEFILE_COPY_ALLOWED 0x00000002u
#define MOVEFILE_WRITE_THROUGH 0x00000008u

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPSECURITY_ATTRIBUTES attributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
               LPOVERLAPPED overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD moveMethod);
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER newPointer, DWORD moveMethod);
DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh);
BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size);
BOOL SetEndOfFile(HANDLE file);
BOOL FlushFileBuffers(HANDLE file);
BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite);
BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess,
                 const FILETIME* lastWrite);

BOOL DeleteFileW(LPCWSTR fileName);
BOOL MoveFileW(LPCWSTR existing, LPCWSTR target);
BOOL MoveFileExW(LPCWSTR existing, LPCWSTR target, DWORD flags);
BOOL CopyFileW(LPCWSTR existing, LPCWSTR target, BOOL failIfExists);
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES attributes);
BOOL RemoveDirectoryW(LPCWSTR path);

struct WIN32_FILE_ATTRIBUTE_DATA
{
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
};
enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard, GetFileExMaxInfoLevel };
// ARCHIVE for a plain file, DIRECTORY for a folder, READONLY when the owner may not write,
// HIDDEN for a name starting with '.' or one marked hidden by SetFileAttributes.
DWORD GetFileAttributesW(LPCWSTR fileName);
BOOL GetFileAttributesExW(LPCWSTR fileName, GET_FILEEX_INFO_LEVELS level, LPVOID information);
BOOL SetFileAttributesW(LPCWSTR fileName, DWORD attributes);

struct WIN32_FIND_DATAW
{
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
    DWORD dwReserved0 = 0;
    DWORD dwReserved1 = 0;
    WCHAR cFileName[MAX_PATH] = {};
    WCHAR cAlternateFileName[14] = {};
};
using WIN32_FIND_DATA = WIN32_FIND_DATAW;
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;
using LPWIN32_FIND_DATA = WIN32_FIND_DATAW*;
// Windows wildcards ('*', '?', "*.*" for every name, a trailing ".*" also matching no extension);
// "." and ".." are listed as on Windows. Entries come in name order, without regard to case.
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data);
BOOL FindClose(HANDLE find);

// "<TMPDIR or /tmp>/", with the trailing separator.
DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer);
// Creates "<path>/<prefix(3)><hex>.tmp" when unique is 0; returns the number used.
UINT GetTempFileNameW(LPCWSTR path, LPCWSTR prefix, UINT unique, LPWSTR tempFileName);
// An absolute POSIX-form path ('/' separators, "." and ".." resolved).
DWORD GetFullPathNameW(LPCWSTR fileName, DWORD bufferLength, LPWSTR buffer, LPWSTR* filePart);
DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer);
BOOL SetCurrentDirectoryW(LPCWSTR path);
// "<home>/drive_c/windows" and its "system32"; both exist after the call.
UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size);
UINT GetSystemDirectoryW(LPWSTR buffer, UINT size);
BOOL GetDiskFreeSpaceExW(LPCWSTR directory, PULARGE_INTEGER freeToCaller, PULARGE_INTEGER totalBytes,
                         PULARGE_INTEGER totalFreeBytes);

// shlwapi
BOOL PathFileExistsW(LPCWSTR path);
BOOL PathIsDirectoryW(LPCWSTR path);
// TRUE for a folder without entries; FALSE for one with entries, a file, or nothing at that path.
BOOL PathIsDirectoryEmptyW(LPCWSTR path);
BOOL PathRemoveFileSpecW(LPWSTR path);
LPWSTR PathFindFileNameW(LPCWSTR path);
LPWSTR PathFindExtensionW(LPCWSTR path);
void PathRemoveExtensionW(LPWSTR path);
BOOL PathRenameExtensionW(LPWSTR path, LPCWSTR extension);
LPWSTR PathAddBackslashW(LPWSTR path);
BOOL PathAppendW(LPWSTR path, LPCWSTR more);
LPWSTR PathCombineW(LPWSTR target, LPCWSTR directory, LPCWSTR file);
void PathStripPathW(LPWSTR path);

// shell: every missing level is made. ERROR_SUCCESS, ERROR_ALREADY_EXISTS, ERROR_BAD_PATHNAME
// (a relative path), ERROR_PATH_NOT_FOUND or ERROR_ACCESS_DENIED.
int SHCreateDirectoryExW(HWND window, LPCWSTR path, const SECURITY_ATTRIBUTES* attributes);

#define FO_MOVE 0x0001u
#define FO_COPY 0x0002u
#define FO_DELETE 0x0003u
#define FO_RENAME 0x0004u
#define FOF_MULTIDESTFILES 0x0001u
#define FOF_SILENT 0x0004u
#define FOF_RENAMEONCOLLISION 0x0008u
#define FOF_NOCONFIRMATION 0x0010u
#define FOF_ALLOWUNDO 0x0040u
#define FOF_FILESONLY 0x0080u
#define FOF_SIMPLEPROGRESS 0x0100u
#define FOF_NOCONFIRMMKDIR 0x0200u
#define FOF_NOERRORUI 0x0400u
using FILEOP_FLAGS = WORD;
struct SHFILEOPSTRUCTW
{
    HWND hwnd = nullptr;
    UINT wFunc = 0;
    LPCWSTR pFrom = nullptr; // one or more names, each ending in a null, the list ending in another
    LPCWSTR pTo = nullptr;
    FILEOP_FLAGS fFlags = 0;
    BOOL fAnyOperationsAborted = FALSE;
    LPVOID hNameMappings = nullptr;
    LPCWSTR lpszProgressTitle = nullptr;
};
using LPSHFILEOPSTRUCTW = SHFILEOPSTRUCTW*;
// Delete, copy, move or rename files and whole folders (names may carry wildcards). 0 when done.
int SHFileOperationW(LPSHFILEOPSTRUCTW operation);

inline constexpr auto& CreateFile = CreateFileW;
inline constexpr auto& DeleteFile = DeleteFileW;
inline constexpr auto& MoveFile = MoveFileW;
inline constexpr auto& MoveFileEx = MoveFileExW;
inline constexpr auto& CopyFile = CopyFileW;
inline constexpr auto& CreateDirectory = CreateDirectoryW;
inline constexpr auto& RemoveDirectory = RemoveDirectoryW;
inline constexpr auto& GetFileAttributes = GetFileAttributesW;
inline constexpr auto& GetFileAttributesEx = GetFileAttributesExW;
inline constexpr auto& SetFileAttributes = SetFileAttributesW;
inline constexpr auto& FindFirstFile = FindFirstFileW;
inline constexpr auto& FindNextFile = FindNextFileW;
inline constexpr auto& GetTempPath = GetTempPathW;
inline constexpr auto& GetTempFileName = GetTempFileNameW;
inline constexpr auto& GetFullPathName = GetFullPathNameW;
inline constexpr auto& GetCurrentDirectory = GetCurrentDirectoryW;
inline constexpr auto& SetCurrentDirectory = SetCurrentDirectoryW;
inline constexpr auto& GetWindowsDirectory = GetWindowsDirectoryW;
inline constexpr auto& GetSystemDirectory = GetSystemDirectoryW;
inline constexpr auto& GetDiskFreeSpaceEx = GetDiskFreeSpaceExW;
inline constexpr auto& PathFileExists = PathFileExistsW;
inline constexpr auto& PathIsDirectory = PathIsDirectoryW;
inline constexpr auto& PathIsDirectoryEmpty = PathIsDirectoryEmptyW;
inline constexpr auto& PathRemoveFileSpec = PathRemoveFileSpecW;
inline constexpr auto& PathFindFileName = PathFindFileNameW;
inline constexpr auto& PathFindExtension = PathFindExtensionW;
inline constexpr auto& PathRemoveExtension = PathRemoveExtensionW;
inline constexpr auto& PathRenameExtension = PathRenameExtensionW;
inline constexpr auto& PathAddBackslash = PathAddBackslashW;
inline constexpr auto& PathAppend = PathAppendW;
inline constexpr auto& PathCombine = PathCombineW;
inline constexpr auto& PathStripPath = PathStripPathW;
inline constexpr auto& SHCreateDirectoryEx = SHCreateDirectoryExW;
inline constexpr auto& SHFileOperation = SHFileOperationW;
using SHFILEOPSTRUCT = SHFILEOPSTRUCTW;

namespace mvplatform {

// The POSIX path (UTF-8) a Windows-style path names, each component matched without regard to
// case where the exact name is missing. Components that do not exist keep the given case.
std::string ToPosixPath(const CString& path);
// True when some process holds the file open so that an exclusive open would fail.
bool IsFileInUse(const CString& path);
// Windows wildcard matching of one file name, without regard to case.
bool MatchesWildcard(const CString& name, const CString& pattern);
// Writes the whole file beside the target, flushes it and renames it over the target, so a failure
// leaves the previous file whole. Keeps the previous file's permissions. Sets the last error on failure.
bool WriteFileAtomically(const std::string& posixPath, const std::string& bytes);
// Appends the bytes at the end of the file, creating the file; for logs, whose descriptors stay open
// between lines (a log removed since is made again). False with the last error set; a missing folder
// gives ERROR_PATH_NOT_FOUND and is not made.
bool AppendToFileEnd(const CString& path, const std::string& bytes);
// The whole file; false (last error set) when it cannot be read.
bool ReadWholeFile(const std::string& posixPath, std::string& bytes);
// A path in the target's folder for a file or folder that is built there and then moved over the
// target. Its name is short and unique (process, call and a random part) whatever the target's length,
// so a target whose name is near the file-name limit still has room beside it. Nothing is created.
std::string TempPathBeside(const std::string& posixTarget);
// The same for a path in either separator form; the result keeps the target's folder as it is given.
CString TempPathBeside(const CString& target);
// Whether a file name is one that TempPathBeside gives, as a leftover of a write that never finished.
bool IsTempNameBeside(const std::string& name);

} // namespace mvplatform
