/*
 * Forwards path conversion and file flushing to the platform's file layer, adding no rules here.
 */
#include "maker/data/DataPath.h"

#include "win32/Files.h"
#include "win32/StagingFolder.h"

namespace MakerData
{

std::string ToPosixPath(const CString& path)
{
    return mvplatform::ToPosixPath(path);
}

bool FlushFile(const std::string& posixPath)
{
    return mvplatform::FlushPath(posixPath);
}

} // namespace MakerData
