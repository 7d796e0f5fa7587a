#pragma once
// Path helpers shared by the file, profile, process and module stand-ins.

#include "base/String.h"

#include <string>
#include <vector>

namespace mvplatform {

// The POSIX form of a Windows-style path without touching the disk: '/' separators, "X:" mapped to
// the drive folder under the home folder, "." and ".." resolved, repeated and trailing separators gone.
std::string LexicalPosixPath(const CString& path);
// Each component of a POSIX path matched without regard to case where the exact name is missing.
std::string ResolveCase(const std::string& posixPath);
std::string ParentOf(const std::string& posixPath);
std::string BaseNameOf(const std::string& posixPath);
// The names in a folder (without "." and ".."); empty when it cannot be read.
std::vector<std::string> ListFolder(const std::string& posixPath);
bool IsAbsoluteWindowsPath(const CString& path);

} // namespace mvplatform
