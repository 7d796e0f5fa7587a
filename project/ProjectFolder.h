#pragma once
// Rules for the folders a project lives in. Paths are compared as the file system sees them: either
// separator, without regard to case, without trailing separators, with "." and ".." resolved.

#include "base/String.h"

namespace ProjectFolder {

// The form a path takes once it enters the project code, whatever spelling the caller used (a file
// dialog, a launcher's INI value, an exported call): backslashes only, no repeated separator except a
// leading pair (a network path); letter case and everything else as given.
CString ToBackslashForm(const CString& path);

// Backslashes only, no repeated or trailing separator, "." and ".." components resolved, lower case.
CString Normalize(const CString& path);
bool IsSame(const CString& a, const CString& b);
// True when path lies strictly below folder.
bool IsInside(const CString& path, const CString& folder);
bool IsSameOrInside(const CString& path, const CString& folder);
// Removes the extension of the last path component only ("D:\my.proj\new.ext" -> "D:\my.proj\new").
CString StripLastExtension(const CString& path);
// The folder beside target in which a copy of a project is built before it takes the target's place: a
// short name, whatever the target's length, that no user picks. attempt numbers the alternatives for
// when a folder of that name is not the copy's own.
CString CopyStagingFolder(const CString& target, unsigned attempt);
// The file inside a staging folder that names the target it is building.
inline constexpr const wchar_t* kCopyStagingMarker = L".~mvcopy.ini";
// Removes the folder with everything in it; a missing folder is nothing to do.
void RemoveFolderTree(const CString& folder);
// A bare file name: no folder part, no drive, no control character, not "." or "..". Every file name
// read from a project (a floor's drawing) must be one, so that the project cannot name a file elsewhere.
bool IsPlainFileName(const CString& name);

} // namespace ProjectFolder
