#include "win32/OsPaths.h"

#include "win32/Platform.h"
#include "win32/Text.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvplatform {

namespace {

bool IsDriveLetter(wchar_t ch)
{
    return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z');
}

bool Exists(const std::string& path)
{
    struct stat st
    {
    };
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

bool IsAbsoluteWindowsPath(const CString& path)
{
    const std::wstring& text = path.str();
    if (!text.empty() && (text[0] == L'/' || text[0] == L'\\'))
        return true;
    return text.size() >= 3 && IsDriveLetter(text[0]) && text[1] == L':' &&
           (text[2] == L'/' || text[2] == L'\\');
}

std::string LexicalPosixPath(const CString& path)
{
    std::wstring text = path.str();
    std::replace(text.begin(), text.end(), L'\\', L'/');
    std::string prefix;
    if (text.size() >= 2 && IsDriveLetter(text[0]) && text[1] == L':') {
        // Drive letters name folders of the home folder, as a Windows prefix of Wine does.
        const wchar_t letter = FoldCase(text[0]);
        prefix = GetHomeFolder().ToUtf8() + "/drive_" + static_cast<char>(letter);
        ::mkdir(prefix.c_str(), 0700);
        text = L"/" + text.substr(2);
    }
    const std::string utf8 = WideToUtf8(text);
    const bool absolute = !prefix.empty() || (!utf8.empty() && utf8[0] == '/');
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= utf8.size()) {
        size_t end = utf8.find('/', start);
        if (end == std::string::npos)
            end = utf8.size();
        const std::string part = utf8.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    std::string out = prefix;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (absolute || i > 0)
            out += '/';
        out += parts[i];
    }
    if (out.empty())
        return absolute ? "/" : (utf8.empty() ? "" : ".");
    return out;
}

std::vector<std::string> ListFolder(const std::string& posixPath)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(posixPath.empty() ? "." : posixPath.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::string ResolveCase(const std::string& posixPath)
{
    if (posixPath.empty() || Exists(posixPath))
        return posixPath;
    const bool absolute = posixPath[0] == '/';
    std::string current = absolute ? "" : ".";
    std::string out;
    size_t start = absolute ? 1 : 0;
    bool resolving = true;
    while (start <= posixPath.size()) {
        size_t end = posixPath.find('/', start);
        if (end == std::string::npos)
            end = posixPath.size();
        std::string part = posixPath.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        if (resolving && part != ".." && !Exists(current + "/" + part)) {
            const std::wstring wanted = Utf8ToWide(part);
            std::string match;
            for (const std::string& name : ListFolder(current.empty() ? "/" : current)) {
                if (EqualsNoCase(Utf8ToWide(name), wanted)) {
                    match = name;
                    break;
                }
            }
            if (match.empty())
                resolving = false; // the rest does not exist: it keeps the case it was given
            else
                part = match;
        }
        current += "/" + part;
        out += (out.empty() && !absolute) ? part : "/" + part;
    }
    return out.empty() ? posixPath : out;
}

std::string ParentOf(const std::string& posixPath)
{
    const size_t slash = posixPath.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return posixPath.substr(0, slash);
}

std::string BaseNameOf(const std::string& posixPath)
{
    const size_t slash = posixPath.find_last_of('/');
    return slash == std::string::npos ? posixPath : posixPath.substr(slash + 1);
}

} // namespace mvplatform
