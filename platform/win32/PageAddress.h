#pragma once
// The addresses a page names (stylesheets, pictures), resolved against the page's own address as a
// browser does.

#include <string>

namespace mvplatform {

// An address relative to a base (a POSIX path or a web address) resolved: "." and ".." steps taken but
// never above the root, a path from the root kept on the base's server, a web address kept as it is.
std::string ResolvePageAddress(const std::string& address, const std::string& baseAddress);

} // namespace mvplatform
