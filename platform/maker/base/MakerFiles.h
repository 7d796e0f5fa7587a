#pragma once
// File helpers shared by the maker's libraries (not part of their published interface).

#include "base/String.h"

#include <string>

namespace maker {

// Appends UTF-8 text to the file, creating it and its folder; false when it cannot be written.
bool AppendUtf8(const CString& path, const std::string& text);
// The same, making the file's own folder when it is missing but never the folders above it.
bool AppendUtf8MakingOnlyItsFolder(const CString& path, const std::string& text);
// "yyyy-mm-dd hh:mm:ss" (with ".mmm" when withMilliseconds) of the local time now.
CString NowText(bool withMilliseconds);
// The folder part of a path (up to its last separator).
CString FolderOf(const CString& path);

} // namespace maker
