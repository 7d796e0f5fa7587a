#include "maker/data/DataPath.h"

#include "win32/Files.h"

#include <cstdio>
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

bool WriteFileAtomic(const std::string& posixPath, const std::string& bytes)
{
    const std::string beside = posixPath + ".part";
    const int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(beside.c_str(), posixPath.c_str()) != 0)
    {
        std::remove(beside.c_str());
        return false;
    }
    return true;
}

} // namespace MakerData
