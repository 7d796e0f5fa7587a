#include "win32/PageAddress.h"

#include "win32/OsPaths.h"

#include <algorithm>

namespace mvplatform {

std::string ResolvePageAddress(const std::string& address, const std::string& baseAddress)
{
    if (address.find("://") != std::string::npos)
        return address;
    // The base splits into its root ("http://host:port" or nothing for a file) and its path.
    std::string root;
    std::string path = baseAddress;
    if (const size_t scheme = path.find("://"); scheme != std::string::npos) {
        const size_t slash = path.find('/', scheme + 3);
        root = path.substr(0, slash);
        path = slash == std::string::npos ? "/" : path.substr(slash);
    }
    path.erase(std::min(path.find_first_of("?#"), path.size()));
    if (address.empty())
        return root + path;
    path = address[0] == '/' ? address : path.substr(0, path.rfind('/') + 1) + address;
    // "." and ".." steps are taken, never above the root; a folder keeps its closing slash.
    std::string resolved = root + LexicalPosixPath(CString::FromUtf8(path));
    if (path.back() == '/' && resolved.back() != '/')
        resolved += "/";
    return resolved;
}

} // namespace mvplatform
