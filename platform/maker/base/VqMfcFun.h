#pragma once
// The maker's path, INI, file and text helpers.
//
// Folders: the system-data folder is the one the host was given (mvplatform::GetSysDataFolder); the
// system databases lie under it at "\sysdata\*.vqdb", skins at "\Skin\". The application folder is its
// parent, so that everything the module writes stays inside what the host was given. Folders are returned
// without a trailing separator.

#include "mfc/Arrays.h"
#include "base/String.h"
#include "base/WinTypes.h"

namespace VqMfc::Fun {

CString GetSysDataPath();
// The folder under which "\sysdata\SysData.vqdb" lies for a module; every module of the product shares
// the one system-data folder.
CString GetSysDataPath(HINSTANCE module);
// The folder under which "\Skin\" lies.
CString GetSoft_SysDataPath();
CString GetAppPath();
CString GetAppPath_v2();

// Profile reads and writes. A key that is present but empty is found (1, empty text); a missing key, a
// missing section or an unreadable file gives 0 and an empty text.
BOOL ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file);
// Creates the file, section or key as needed and keeps every other line; 0 when it cannot be written.
BOOL WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file);

// Non-zero when an ordinary file (not a folder) exists at the path.
BOOL CheckFile(const CString& path);
// Non-zero when a folder exists at the path.
BOOL CheckFolder(const CString& path);
// Creates the folder and any missing parents; non-zero when the folder exists afterwards.
BOOL CreateFolder(const CString& path);

// Splits at every occurrence of the separator; empty parts are dropped, as CString::Tokenize does.
// The parts replace the array's contents; returns their number.
int SplitCString(const CString& text, const CString& separator, CStringArray& parts);
// The last component of a path ("\" or "/" separated); the whole text when it has no separator.
CString SplitFileName(const CString& path);
// The path up to its last separator (no trailing separator); empty when it has none.
CString SplitFileDir(const CString& path);

// Copies one file. With failIfExists 0 an existing target is replaced. The copy is written beside the
// target and renamed into place, so a failed copy leaves the old target whole.
BOOL CopySimFile(const CString& source, const CString& target, BOOL failIfExists);
// Copies what a pattern ("folder\*.*", "folder\*.dwg") matches into the target folder, sub-folders
// included, creating the target. Refuses (0) a target inside the source folder.
BOOL CopyFolder(const CString& sourcePattern, const CString& target, BOOL failIfExists);
// As CopyFolder, but a file the target already has is kept as it is rather than replaced.
BOOL CopyFolderKeepingExisting(const CString& sourcePattern, const CString& target);
// Appends the full paths of the files matching the pattern ("folder\*.dwg"); returns how many matched.
int ScanFolder_HasExtendName(const CString& pattern, CStringArray& files);
// Appends UTF-8 text to a file, creating it.
BOOL AppendCString2File(const CString& path, const CString& text);
// The whole text of a file: UTF-16LE after its byte-order mark, UTF-8 (with or without a mark), or else
// the Chinese ANSI code page; empty when the file cannot be read or decoded.
CString File2CStringMore(const CString& path);

// A newly allocated copy of the text; free it with VQ_FreeW.
wchar_t* VQ_T2W(const CString& text);
void VQ_FreeW(wchar_t* text);
// A newly allocated UTF-8 copy of the text; free it with VQ_FreeA.
char* VQ_T2A(const CString& text);
void VQ_FreeA(char* text);

} // namespace VqMfc::Fun

namespace VqKernel::Fun {

// The kernel base classes' paths and INI access: the same as the base-class library's.
inline CString GetSysDataPath()
{
    return VqMfc::Fun::GetSysDataPath();
}
inline BOOL ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file)
{
    return VqMfc::Fun::ReadIniFileInfo(section, key, value, file);
}
inline BOOL WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file)
{
    return VqMfc::Fun::WriteIniFileInfo(section, key, value, file);
}

// A newly allocated wide copy of UTF-8 text (empty for null); free it with VQ_FreeT.
TCHAR* VQ_A2T(const char* text);
void VQ_FreeT(TCHAR* text);

} // namespace VqKernel::Fun
