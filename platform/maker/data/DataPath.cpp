#include "maker/data/DataPath.h"

#include "win32/Files.h"

#include <fcntl.h>
#include <unistd.h>

namespace MakerData
{

std::string ToPosixPath(const CString& path)
{
    return mvplatform::ToPosixPath(path);
}

bool FlushFile(const std::string& posixPath)
{
    const int fd = ::open(posixPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace MakerData
