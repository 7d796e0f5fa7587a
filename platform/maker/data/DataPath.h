#pragma once
// Path and file helpers shared by the data services: the module's Windows-form paths to POSIX ones
// (as the platform's file layer maps them, case-insensitively), and the flush that makes a file written beside durable before it is renamed into place
// (one in a staging folder's tree waits for that folder's flush).

#include "base/String.h"

#include <string>

namespace MakerData
{

std::string ToPosixPath(const CString& path);
bool FlushFile(const std::string& posixPath);

} // namespace MakerData
