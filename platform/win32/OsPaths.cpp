#include "win32/OsPaths.h"

#include "win32/Platform.h"
#include "win32/Text.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>
#include <dirent.h>
#include <sys/inotify.h>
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

std::wstring Folded(const std::string& name)
{
    std::wstring folded = Utf8ToWide(name);
    for (wchar_t& ch : folded)
        ch = FoldCase(ch);
    return folded;
}

// A case-blind lookup that misses lists the folder once. The listing is kept, with a watch on the folder,
// and brought in step with every entry added, removed or renamed there, by this process or any other, so
// later misses in the folder cost no listing.
class FolderListings
{
public:
    static FolderListings& Get()
    {
        // Never destroyed: paths are looked up up to the last static destructor.
        static FolderListings* const listings = new FolderListings;
        return *listings;
    }
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    // The name in the folder that equals part without regard to case (the first in name order of those
    // that do); empty when there is none.
    std::string Match(const std::string& folder, const std::string& part)
    {
        struct stat st
        {
        };
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return {};
        std::lock_guard<std::mutex> lock(m_mutex);
        LeaveParentsWatches();
        TakeEvents();
        auto it = m_listings.find(folder);
        if (it != m_listings.end() && (it->second.device != st.st_dev || it->second.inode != st.st_ino)) {
            Forget(it);
            it = m_listings.end();
        }
        if (it == m_listings.end())
            it = Watch(folder, st);
        if (it == m_listings.end())
            return MatchUnlisted(folder, part);
        const auto found = it->second.names.find(Folded(part));
        return found == it->second.names.end() ? std::string() : *found->second.begin();
    }

private:
    static constexpr size_t kMaxFolders = 256;
    static constexpr uint32_t kEvents =
        IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

    struct Listing
    {
        int watch = -1;
        dev_t device = 0;
        ino_t inode = 0;
        // Names by their case-folded form; names that differ only in case share one key.
        std::unordered_map<std::wstring, std::set<std::string>> names;
    };
    using Listings = std::unordered_map<std::string, Listing>;

    FolderListings() : m_inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_process(::getpid()) {}

    // A process forked from this one shares its watch queue: reading it would take the events the
    // parent's listings are kept in step by, and removing a watch would remove the parent's. So the child
    // starts listings and a queue of its own, leaving the parent's as they are.
    void LeaveParentsWatches()
    {
        if (m_process == ::getpid())
            return;
        m_process = ::getpid();
        if (m_inotify >= 0)
            ::close(m_inotify);
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        m_listings.clear();
        m_folderOfWatch.clear();
    }

    Listings::iterator Watch(const std::string& folder, const struct stat& st)
    {
        if (m_inotify < 0)
            return m_listings.end();
        if (m_listings.size() >= kMaxFolders) {
            while (!m_listings.empty())
                Forget(m_listings.begin());
        }
        const int watch = ::inotify_add_watch(m_inotify, folder.c_str(), kEvents);
        // A folder reached under two names has one watch: it is listed only under the first.
        if (watch < 0 || m_folderOfWatch.count(watch) > 0)
            return m_listings.end();
        // The folder is read after the watch is set, so no change between the two is missed.
        Listing listing;
        listing.watch = watch;
        listing.device = st.st_dev;
        listing.inode = st.st_ino;
        for (const std::string& name : ListFolder(folder))
            listing.names[Folded(name)].insert(name);
        m_folderOfWatch.emplace(watch, folder);
        return m_listings.emplace(folder, std::move(listing)).first;
    }

    void Forget(Listings::iterator it)
    {
        ::inotify_rm_watch(m_inotify, it->second.watch);
        m_folderOfWatch.erase(it->second.watch);
        m_listings.erase(it);
    }

    // Applies the changes the watches reported since the last lookup.
    void TakeEvents()
    {
        if (m_inotify < 0)
            return;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_inotify, buffer, sizeof(buffer));
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                Apply(*event);
            }
        }
    }

    void Apply(const inotify_event& event)
    {
        if (event.mask & IN_Q_OVERFLOW) {
            while (!m_listings.empty())
                Forget(m_listings.begin());
            return;
        }
        const auto owner = m_folderOfWatch.find(event.wd);
        if (owner == m_folderOfWatch.end())
            return;
        const auto it = m_listings.find(owner->second);
        if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
            Forget(it);
            return;
        }
        if (event.len == 0)
            return;
        const std::string name = event.name;
        auto& names = it->second.names;
        if (event.mask & (IN_CREATE | IN_MOVED_TO)) {
            names[Folded(name)].insert(name);
        } else if (event.mask & (IN_DELETE | IN_MOVED_FROM)) {
            const auto key = names.find(Folded(name));
            if (key != names.end() && key->second.erase(name) > 0 && key->second.empty())
                names.erase(key);
        }
    }

    static std::string MatchUnlisted(const std::string& folder, const std::string& part)
    {
        const std::wstring wanted = Utf8ToWide(part);
        for (const std::string& name : ListFolder(folder)) {
            if (EqualsNoCase(Utf8ToWide(name), wanted))
                return name;
        }
        return {};
    }

    std::mutex m_mutex;
    int m_inotify;
    pid_t m_process;
    Listings m_listings;
    std::unordered_map<int, std::string> m_folderOfWatch;
};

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
            std::string folder = current.empty() ? "/" : current;
            if (folder.rfind("./", 0) == 0)
                folder = folder.substr(2);
            const std::string match = FolderListings::Get().Match(folder, part);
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
