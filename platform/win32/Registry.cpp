/*
 * Implements the Windows registry calls over text files, one per root key, each parsed into a tree
 * of keys in memory. A call that reads a key locks the process-wide mutex, turns the handle into a
 * root and a path, re-reads that root's file if it changed on disk, and walks the tree to the key.
 * A change also holds the root's lock file from the re-read until the whole tree is written back.
 * OpenOrCreate, Modify and DeleteKey take the mutex themselves, while the smaller helpers that
 * touch the shared state expect it to be held; it is not recursive, so the two kinds must not be
 * mixed up.
 */
#include "win32/Registry.h"

#include "win32/Error.h"
#include "win32/Files.h"
#include "win32/Platform.h"
#include "win32/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The data is the raw bytes as a caller passed or will receive them. For the two string types that
// means wchar_t units including one terminating null, so its size is the byte count reported to
// callers.
struct Value
{
    std::wstring name; // empty: the key's default value
    DWORD type = REG_NONE;
    std::string data;
};

// Subkeys are held by pointer, so a Key keeps its address when a sibling is added. Values are held
// directly, so a Value pointer is good only until the list of values changes.
struct Key
{
    std::wstring name;
    std::vector<Value> values;
    std::vector<std::unique_ptr<Key>> subkeys; // in name order, without regard to case

    Key* Find(std::wstring_view child) const
    {
        for (const auto& subkey : subkeys) {
            if (mvplatform::EqualsNoCase(subkey->name, child))
                return subkey.get();
        }
        return nullptr;
    }
    // Does not look for an existing child of that name, so callers try Find first; otherwise the
    // tree would hold two keys that differ at most in case. Inserting at the lower bound keeps the
    // order that RegEnumKeyExW hands out by index.
    Key* Add(std::wstring child)
    {
        auto key = std::make_unique<Key>();
        key->name = std::move(child);
        const auto at =
            std::lower_bound(subkeys.begin(), subkeys.end(), key, [](const auto& a, const auto& b) {
                return mvplatform::CompareNoCase(a->name, b->name) < 0;
            });
        return subkeys.insert(at, std::move(key))->get();
    }
    Value* FindValue(std::wstring_view valueName)
    {
        for (Value& value : values) {
            if (mvplatform::EqualsNoCase(value.name, valueName))
                return &value;
        }
        return nullptr;
    }
};

constexpr int kRootCount = 3;
// The position is the root's number everywhere: handle 0x80000001 gives 1, which selects this
// name, the hive in memory and the file on disk. Reordering the names would attach existing files
// to other roots.
const wchar_t* const kRootNames[kRootCount] = {L"HKEY_CLASSES_ROOT", L"HKEY_CURRENT_USER",
                                               L"HKEY_LOCAL_MACHINE"};

// Empty parts are dropped, so leading, trailing and doubled separators do not matter:
// "\Software\\App\" gives "Software" and "App", and an empty path gives no parts, which callers
// take as the key itself.
std::vector<std::wstring> SplitPath(std::wstring_view path)
{
    std::vector<std::wstring> parts;
    std::wstring part;
    for (const wchar_t ch : path) {
        if (ch == L'\\') {
            if (!part.empty())
                parts.push_back(std::move(part));
            // A moved-from string has an unspecified content, so it is cleared before the next
            // part is collected.
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    return parts;
}

// ---- the file form: "[path]" lines, then "name"=kind:data lines ----------------------------------

std::string Quote(std::wstring_view text)
{
    // Line breaks must be escaped because ParseInto cuts the file at each newline before it looks
    // at quotes. Escaping byte by byte is sound in UTF-8, where the bytes of a multi-byte
    // character are never ASCII. The text a"b becomes "a\"b".
    std::string out = "\"";
    for (const char ch : mvplatform::WideToUtf8(text)) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\r')
            out += "\\r";
        else if (ch == '\0')
            out += "\\0";
        else
            out += ch;
    }
    return out + "\"";
}

// Reads a quoted string at text[pos]; pos moves past it.
std::optional<std::wstring> Unquote(std::string_view text, size_t& pos)
{
    if (pos >= text.size() || text[pos] != '"')
        return std::nullopt;
    std::string out;
    for (++pos; pos < text.size(); ++pos) {
        char ch = text[pos];
        if (ch == '"') {
            ++pos;
            // The position is now just past the closing quote, where ParseInto expects the '='
            // that follows a value name.
            return mvplatform::Utf8ToWide(out);
        }
        if (ch == '\\' && pos + 1 < text.size()) {
            ch = text[++pos];
            // The letters n, r and 0 stand for control characters; any other escaped character
            // stands for itself, which covers the quote and the backslash.
            ch = ch == 'n' ? '\n' : (ch == 'r' ? '\r' : (ch == '0' ? '\0' : ch));
        }
        out += ch;
    }
    // The line ended before the closing quote, so the string is incomplete and the caller skips
    // the line.
    return std::nullopt;
}

// Bytes that do not fill a whole wchar_t at the end are dropped, and so are all trailing nulls,
// however many the caller supplied. Nulls inside the text stay. Copying with memcpy avoids reading
// the bytes through a misaligned pointer.
std::wstring TextOfStringData(const std::string& data)
{
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return text;
}

// The inverse of TextOfStringData: adds exactly one terminator. With a four-byte wchar_t, "ab"
// becomes 12 bytes.
std::string StringDataOf(const std::wstring& text)
{
    std::string data((text.size() + 1) * sizeof(wchar_t), '\0');
    std::memcpy(data.data(), text.c_str(), data.size());
    return data;
}

// Writes a key before its subkeys, each under its full path. A key without values still gets its
// header line, which is what lets an empty key survive a reload.
void WriteKey(const Key& key, const std::wstring& path, std::string& out)
{
    // An empty path marks the root itself, which has no header; its name is in the file name.
    if (!path.empty()) {
        out += "[" + mvplatform::WideToUtf8(path) + "]\n";
        for (const Value& value : key.values) {
            out += value.name.empty() ? std::string("@") : Quote(value.name);
            out += '=';
            // Both string types are written as readable text. The terminator is left out here and
            // put back by StringDataOf on reading.
            if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) {
                out += (value.type == REG_SZ ? "sz:" : "expand:") + Quote(TextOfStringData(value.data));
            } else if (value.type == REG_DWORD && value.data.size() == 4) {
                DWORD number = 0;
                std::memcpy(&number, value.data.data(), 4);
                char hex[16];
                std::snprintf(hex, sizeof(hex), "dword:%08x", number);
                out += hex;
            } else {
                // Any other type keeps its number in decimal and its bytes in hex: type 3 with the
                // bytes 1 and 255 gives "hex(3):01,ff". The four-character buffer just fits a
                // comma, two digits and the null.
                out += "hex(" + std::to_string(value.type) + "):";
                char byte[4];
                for (size_t i = 0; i < value.data.size(); ++i) {
                    std::snprintf(byte, sizeof(byte), i ? ",%02x" : "%02x",
                                  static_cast<unsigned char>(value.data[i]));
                    out += byte;
                }
            }
            out += '\n';
        }
        out += '\n';
    }
    // Children of the root start a path with their bare name, so no path begins with a backslash.
    for (const auto& subkey : key.subkeys)
        WriteKey(*subkey, path.empty() ? subkey->name : path + L"\\" + subkey->name, out);
}

// Lines that cannot be read are skipped: what can be read of a damaged file stays usable.
void ParseInto(Key& root, std::string_view text)
{
    // Null until the first header, so value lines that come before one have no key to go to and
    // are skipped.
    Key* current = nullptr;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (line.front() == '[' && line.back() == ']') {
            // Each header is followed from the root and creates whatever levels are lacking, so
            // headers may come in any order, and a header that appears twice adds to the same key.
            current = &root;
            for (const std::wstring& part :
                 SplitPath(mvplatform::Utf8ToWide(line.substr(1, line.size() - 2)))) {
                Key* child = current->Find(part);
                current = child ? child : current->Add(part);
            }
            continue;
        }
        if (!current || current == &root)
            continue;
        Value value;
        size_t pos = 0;
        // A bare @ stands for the default value, whose name stays empty. A value really named "@"
        // is written in quotes, so the two cannot be confused.
        if (line.front() == '@') {
            pos = 1;
        } else {
            const auto name = Unquote(line, pos);
            if (!name)
                continue;
            value.name = *name;
        }
        if (pos >= line.size() || line[pos] != '=')
            continue;
        const std::string_view data = line.substr(pos + 1);
        if (data.rfind("sz:", 0) == 0 || data.rfind("expand:", 0) == 0) {
            value.type = data[0] == 's' ? REG_SZ : REG_EXPAND_SZ;
            // Starts just past the colon, at the opening quote, for both the short and the long
            // prefix.
            size_t at = data.find(':') + 1;
            const auto body = Unquote(data, at);
            if (!body)
                continue;
            value.data = StringDataOf(*body);
        } else if (data.rfind("dword:", 0) == 0) {
            value.type = REG_DWORD;
            const DWORD number =
                static_cast<DWORD>(std::strtoul(std::string(data.substr(6)).c_str(), nullptr, 16));
            value.data.assign(reinterpret_cast<const char*>(&number), 4);
        } else if (data.rfind("hex(", 0) == 0) {
            const size_t close = data.find("):");
            if (close == std::string_view::npos)
                continue;
            value.type =
                static_cast<DWORD>(std::strtoul(std::string(data.substr(4, close - 4)).c_str(), nullptr, 10));
            const std::string bytes(data.substr(close + 2));
            // Each byte takes two digits and a comma, hence the step of three: in "01,ff" the
            // digits start at 0 and 3. An empty list leaves the data empty.
            for (size_t i = 0; i < bytes.size(); i += 3)
                value.data += static_cast<char>(std::strtoul(bytes.substr(i, 2).c_str(), nullptr, 16));
        } else {
            continue;
        }
        // When a name appears twice under a key, ignoring case, the later line wins but keeps the
        // place of the first.
        if (Value* existing = current->FindValue(value.name))
            *existing = std::move(value);
        else
            current->values.push_back(std::move(value));
    }
}

// One root's tree as this process last read it; re-read when the file changed.
struct Hive
{
    Key root;
    bool loaded = false;
    struct stat seen
    {
    };
};

// What an open handle stands for. It holds a path and not a Key pointer because a re-read replaces
// the tree. It follows that a handle whose key was deleted reports that, yet works again once a
// key is created at the same path.
struct OpenKey
{
    int root = 0;
    std::vector<std::wstring> path;
    REGSAM access = 0;
};

struct Registry
{
    std::mutex mutex;
    Hive hives[kRootCount];
    std::map<ULONG_PTR, OpenKey> open;
    // Grows by 4 with each handle opened and is not wound back on close, so a closed handle's
    // number does not come to mean another key.
    ULONG_PTR next = 0x10000;
};

// The object is allocated once and not destroyed, so registry calls made from destructors of
// static objects at exit still find it.
Registry& State()
{
    static auto* registry = new Registry;
    return *registry;
}

std::string HivePath(int root)
{
    return mvplatform::GetHomeSubfolder(L"registry").ToUtf8() + "/" +
           mvplatform::WideToUtf8(kRootNames[root]) + ".reg";
}

// Size alone would miss an edit of equal length, such as one digit changed in a dword, so the
// file's identity and its modification time down to the nanosecond count too.
bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Brings the tree up to date with the file. Any Key pointer into this root obtained earlier must
// be dropped, since the keys may have been replaced.
void Refresh(int root)
{
    Hive& hive = State().hives[root];
    const std::string path = HivePath(root);
    struct stat st
    {
    };
    // No file means an empty root. The zeroed stat record matches no real file, so one that
    // appears later is read.
    if (::stat(path.c_str(), &st) != 0) {
        hive.root.subkeys.clear();
        hive.root.values.clear();
        hive.seen = {};
        hive.loaded = true;
        return;
    }
    if (hive.loaded && SameFile(st, hive.seen))
        return;
    std::string bytes;
    Key fresh;
    if (mvplatform::ReadWholeFile(path, bytes))
        ParseInto(fresh, bytes);
    hive.root = std::move(fresh);
    // Keeps the stat taken before the read. If the file changes between the two, the record is
    // older than the file and the next call reads it again.
    hive.seen = st;
    hive.loaded = true;
}

// Holds the root's lock file while a change is read, made and written, so that two processes
// changing one root do not lose each other's changes.
class HiveLock
{
public:
    explicit HiveLock(int root)
    {
        // Close-on-exec keeps a program started meanwhile from inheriting the descriptor and, with
        // it, the lock.
        m_fd = ::open((HivePath(root) + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // flock waits for the other holder; a signal can interrupt that wait, so it is tried
        // again. Each HiveLock opens its own descriptor, so a second one for the same root in the
        // same thread would wait for the first forever.
        if (m_fd >= 0)
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~HiveLock()
    {
        // Closing the descriptor releases the lock. The lock file itself stays on disk for the
        // next change.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;

private:
    int m_fd = -1;
};

// Writes the root's whole tree, not just the changed key. The file's new stat is then recorded, so
// that the next Refresh does not parse again what this process has just written.
LSTATUS Save(int root)
{
    Hive& hive = State().hives[root];
    std::string out;
    WriteKey(hive.root, L"", out);
    const std::string path = HivePath(root);
    if (!mvplatform::WriteFileAtomically(path, out))
        return ERROR_CANTWRITE;
    ::stat(path.c_str(), &hive.seen);
    return ERROR_SUCCESS;
}

// The predefined roots need no entry in the table: 0x80000000 to 0x80000002 map to 0 to 2, with an
// empty path and full access. Any other value must be a handle that is still open.
std::optional<OpenKey> Resolve(HKEY key)
{
    const auto value = reinterpret_cast<ULONG_PTR>(key);
    if (value >= 0x80000000u && value < 0x80000000u + kRootCount)
        return OpenKey{static_cast<int>(value - 0x80000000u), {}, KEY_ALL_ACCESS};
    const auto found = State().open.find(value);
    if (found == State().open.end())
        return std::nullopt;
    return found->second;
}

// An empty path gives the root key. Null means that some level is absent, without telling which.
Key* Walk(int root, const std::vector<std::wstring>& path)
{
    Key* key = &State().hives[root].root;
    for (const std::wstring& part : path) {
        key = key->Find(part);
        if (!key)
            return nullptr;
    }
    return key;
}

HKEY AddOpenKey(OpenKey key)
{
    Registry& registry = State();
    const ULONG_PTR value = registry.next;
    registry.next += 4;
    registry.open.emplace(value, std::move(key));
    return reinterpret_cast<HKEY>(value);
}

// The key a handle refers to, after re-reading its root; sets status when there is none.
// The key an open handle stands for, read afresh; null with the status when the handle is not open,
// the key was deleted meanwhile, or the handle was opened without every access right in needed.
Key* Target(HKEY handle, REGSAM needed, LSTATUS& status)
{
    // The checks run in a fixed order: handle, then existence, then access, so a deleted key is
    // reported as deleted even to a handle that lacks the right. The returned pointer is good
    // until the root is next refreshed, so callers use it under the same hold of the mutex.
    const auto resolved = Resolve(handle);
    if (!resolved) {
        status = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    Refresh(resolved->root);
    Key* key = Walk(resolved->root, resolved->path);
    if (!key) {
        status = ERROR_KEY_DELETED;
        return nullptr;
    }
    if ((resolved->access & needed) != needed) {
        status = ERROR_ACCESS_DENIED;
        return nullptr;
    }
    status = ERROR_SUCCESS;
    return key;
}

LSTATUS CopyName(const std::wstring& name, LPWSTR buffer, LPDWORD length)
{
    if (!length)
        return ERROR_INVALID_PARAMETER;
    // The buffer needs room for the null as well: "Run" does not fit in 3 characters but fits in
    // 4. In either case the length comes back as 3, without the null, so a caller that retries
    // must add one.
    if (!buffer || *length <= name.size()) {
        *length = static_cast<DWORD>(name.size());
        return ERROR_MORE_DATA;
    }
    std::wmemcpy(buffer, name.c_str(), name.size() + 1);
    *length = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Sizes are in bytes. The type is reported even when the data does not fit. A null buffer with a
// size pointer asks for the size and succeeds; a buffer without a size is refused, since its
// capacity is unknown. A buffer that is too small is left untouched.
LSTATUS CopyData(const Value& value, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    if (type)
        *type = value.type;
    if (!dataSize)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const auto needed = static_cast<DWORD>(value.data.size());
    if (!data) {
        *dataSize = needed;
        return ERROR_SUCCESS;
    }
    if (*dataSize < needed) {
        *dataSize = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, value.data.data(), needed);
    *dataSize = needed;
    return ERROR_SUCCESS;
}

LSTATUS OpenOrCreate(HKEY parent, LPCWSTR subKey, REGSAM access, bool create, PHKEY result,
                     LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::lock_guard lock(State().mutex);
    const auto opened = Resolve(parent);
    if (!opened)
        return ERROR_INVALID_HANDLE;
    // The new handle starts from the parent's path but carries the access asked for now, not the
    // parent's.
    OpenKey child = *opened;
    child.access = access;
    const std::vector<std::wstring> parts = SplitPath(subKey ? subKey : L"");
    // A plain open changes nothing and goes without the lock file. Declared at this level, the
    // lock lasts until the function returns and so covers both the re-read and the Save below.
    std::optional<HiveLock> hiveLock;
    if (create)
        hiveLock.emplace(child.root);
    Refresh(child.root);
    Key* key = Walk(child.root, child.path);
    if (!key)
        return ERROR_KEY_DELETED;
    bool created = false;
    // Missing levels are created along the way and saved together in one write. With no parts at
    // all the loop does nothing and the result is a second handle to the same key.
    for (const std::wstring& part : parts) {
        Key* next = key->Find(part);
        if (!next) {
            if (!create)
                return ERROR_FILE_NOT_FOUND;
            next = key->Add(part);
            created = true;
        }
        // Takes the spelling stored in the tree, which may differ in case from the caller's.
        child.path.push_back(next->name);
        key = next;
    }
    if (created) {
        if (!(opened->access & KEY_CREATE_SUB_KEY)) {
            // The new keys are already in the tree in memory, so it is marked unread: the next
            // Refresh reloads the file and they vanish.
            State().hives[child.root].loaded = false;
            return ERROR_ACCESS_DENIED;
        }
        if (const LSTATUS saved = Save(child.root); saved != ERROR_SUCCESS)
            return saved;
    }
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = AddOpenKey(std::move(child));
    return ERROR_SUCCESS;
}

// Runs a change of the key under the root's lock and writes the root when the change says so.
template <class Change> LSTATUS Modify(HKEY handle, REGSAM needed, Change change)
{
    std::lock_guard lock(State().mutex);
    const auto resolved = Resolve(handle);
    if (!resolved)
        return ERROR_INVALID_HANDLE;
    if ((resolved->access & needed) != needed)
        return ERROR_ACCESS_DENIED;
    const HiveLock hiveLock(resolved->root);
    Refresh(resolved->root);
    Key* key = Walk(resolved->root, resolved->path);
    if (!key)
        return ERROR_KEY_DELETED;
    // The callback runs with the mutex and the lock file held, so it must work on the key it is
    // given and not call the registry functions.
    const LSTATUS status = change(*key);
    if (status != ERROR_SUCCESS) {
        // A failed change may have touched the tree, so it is reloaded from the file on the next
        // use and nothing is written.
        State().hives[resolved->root].loaded = false;
        return status;
    }
    return Save(resolved->root);
}

LSTATUS DeleteKey(HKEY handle, LPCWSTR subKey, bool recursive)
{
    const std::vector<std::wstring> parts = SplitPath(subKey ? subKey : L"");
    std::lock_guard lock(State().mutex);
    const auto resolved = Resolve(handle);
    if (!resolved)
        return ERROR_INVALID_HANDLE;
    // The handle's path and the subkey's are joined and the last part is taken as the key to
    // delete. A handle on "Software\App" with "Data" removes Data from App; with an empty subkey
    // it removes App itself.
    std::vector<std::wstring> path = resolved->path;
    path.insert(path.end(), parts.begin(), parts.end());
    if (path.empty())
        return ERROR_ACCESS_DENIED; // a root cannot be deleted
    const HiveLock hiveLock(resolved->root);
    Refresh(resolved->root);
    const std::wstring leaf = path.back();
    path.pop_back();
    Key* parent = Walk(resolved->root, path);
    Key* victim = parent ? parent->Find(leaf) : nullptr;
    if (!victim)
        return ERROR_FILE_NOT_FOUND;
    // Without the recursive flag a key that has subkeys is refused; its values do not stand in the
    // way and go with it.
    if (!recursive && !victim->subkeys.empty())
        return ERROR_ACCESS_DENIED;
    std::erase_if(parent->subkeys, [&](const auto& key) { return key.get() == victim; });
    return Save(resolved->root);
}

} // namespace

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    // The flags that choose the 32-bit or 64-bit view are removed, since there is one tree for
    // both.
    return OpenOrCreate(key, subKey, access & ~static_cast<REGSAM>(KEY_WOW64_32KEY | KEY_WOW64_64KEY), false,
                        result, nullptr);
}

LSTATUS RegOpenKeyW(HKEY key, LPCWSTR subKey, PHKEY result)
{
    return OpenOrCreate(key, subKey, KEY_ALL_ACCESS, false, result, nullptr);
}

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM access, LPSECURITY_ATTRIBUTES,
                        PHKEY result, LPDWORD disposition)
{
    // A null subkey is an error here, whereas RegCreateKeyW passes it on and gets another handle
    // to the key itself.
    if (!subKey)
        return ERROR_BADKEY;
    return OpenOrCreate(key, subKey, access & ~static_cast<REGSAM>(KEY_WOW64_32KEY | KEY_WOW64_64KEY), true,
                        result, disposition);
}

LSTATUS RegCreateKeyW(HKEY key, LPCWSTR subKey, PHKEY result)
{
    return OpenOrCreate(key, subKey, KEY_ALL_ACCESS, true, result, nullptr);
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    std::lock_guard lock(State().mutex);
    LSTATUS status = ERROR_SUCCESS;
    Key* target = Target(key, KEY_QUERY_VALUE, status);
    if (!target)
        return status;
    // A null name means the default value, stored under the empty name.
    const Value* value = target->FindValue(valueName ? valueName : L"");
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    return CopyData(*value, type, data, dataSize);
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    if (!data && dataSize != 0)
        return ERROR_NOACCESS;
    if (type == REG_DWORD && dataSize != 4)
        return ERROR_INVALID_PARAMETER;
    Value value;
    value.name = valueName ? valueName : L"";
    value.type = type;
    value.data.assign(reinterpret_cast<const char*>(data), dataSize);
    // Evens out what callers pass: text with no terminator, one or several is stored with one, so
    // readers can rely on finding it.
    if (type == REG_SZ || type == REG_EXPAND_SZ)
        value.data = StringDataOf(TextOfStringData(value.data)); // always kept with its terminator
    return Modify(key, KEY_SET_VALUE, [&](Key& target) {
        // Replacing in place keeps the value's position for RegEnumValueW but takes over the new
        // spelling of its name.
        if (Value* existing = target.FindValue(value.name))
            *existing = value;
        else
            target.values.push_back(value);
        return static_cast<LSTATUS>(ERROR_SUCCESS);
    });
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName)
{
    const std::wstring name = valueName ? valueName : L"";
    return Modify(key, KEY_SET_VALUE, [&](Key& target) {
        const auto before = target.values.size();
        std::erase_if(target.values,
                      [&](const Value& value) { return mvplatform::EqualsNoCase(value.name, name); });
        // An unchanged count means that no such value existed. Returning the error makes Modify
        // skip the write.
        return static_cast<LSTATUS>(target.values.size() == before ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS);
    });
}

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey)
{
    if (!subKey)
        return ERROR_INVALID_PARAMETER;
    return DeleteKey(key, subKey, false);
}

LSTATUS SHDeleteKeyW(HKEY key, LPCWSTR subKey)
{
    return DeleteKey(key, subKey, true);
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD, LPWSTR keyClass,
                      LPDWORD classLength, FILETIME* lastWriteTime)
{
    std::lock_guard lock(State().mutex);
    LSTATUS status = ERROR_SUCCESS;
    Key* target = Target(key, KEY_ENUMERATE_SUB_KEYS, status);
    if (!target)
        return status;
    // The index is a position in the current name order, so adding or deleting a subkey during an
    // enumeration shifts the ones after it.
    if (index >= target->subkeys.size())
        return ERROR_NO_MORE_ITEMS;
    // Keys have no class and no recorded write time here, so these outputs are set to empty and
    // zero, even when the name then does not fit.
    if (keyClass && classLength && *classLength > 0)
        keyClass[0] = L'\0';
    if (classLength)
        *classLength = 0;
    if (lastWriteTime)
        *lastWriteTime = FILETIME();
    return CopyName(target->subkeys[index]->name, name, nameLength);
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength, LPDWORD, LPDWORD type,
                      LPBYTE data, LPDWORD dataSize)
{
    std::lock_guard lock(State().mutex);
    LSTATUS status = ERROR_SUCCESS;
    Key* target = Target(key, KEY_QUERY_VALUE, status);
    if (!target)
        return status;
    if (index >= target->values.size())
        return ERROR_NO_MORE_ITEMS;
    const Value& value = target->values[index];
    // The name goes first: if it does not fit, the type and the data are not touched. If the data
    // does not fit, the name has already been copied and its length updated.
    if (const LSTATUS named = CopyName(value.name, valueName, valueNameLength); named != ERROR_SUCCESS)
        return named;
    return CopyData(value, type, data, dataSize);
}

LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classLength, LPDWORD, LPDWORD subKeys,
                         LPDWORD maxSubKeyLength, LPDWORD maxClassLength, LPDWORD values,
                         LPDWORD maxValueNameLength, LPDWORD maxValueLength, LPDWORD securityDescriptor,
                         FILETIME* lastWriteTime)
{
    std::lock_guard lock(State().mutex);
    LSTATUS status = ERROR_SUCCESS;
    // Asks for no right, so any open handle will do as long as its key exists.
    Key* target = Target(key, 0, status);
    if (!target)
        return status;
    if (keyClass && classLength && *classLength > 0)
        keyClass[0] = L'\0';
    if (classLength)
        *classLength = 0;
    // Name lengths are in characters without the null, data lengths in bytes. Names of 3 and 5
    // characters give 5, and a buffer for them needs 6.
    DWORD longestKey = 0, longestName = 0, longestData = 0;
    for (const auto& subkey : target->subkeys)
        longestKey = std::max(longestKey, static_cast<DWORD>(subkey->name.size()));
    for (const Value& value : target->values) {
        longestName = std::max(longestName, static_cast<DWORD>(value.name.size()));
        longestData = std::max(longestData, static_cast<DWORD>(value.data.size()));
    }
    if (subKeys)
        *subKeys = static_cast<DWORD>(target->subkeys.size());
    if (maxSubKeyLength)
        *maxSubKeyLength = longestKey;
    if (maxClassLength)
        *maxClassLength = 0;
    if (values)
        *values = static_cast<DWORD>(target->values.size());
    if (maxValueNameLength)
        *maxValueNameLength = longestName;
    if (maxValueLength)
        *maxValueLength = longestData;
    if (securityDescriptor)
        *securityDescriptor = 0;
    if (lastWriteTime)
        *lastWriteTime = FILETIME();
    return ERROR_SUCCESS;
}

LSTATUS RegFlushKey(HKEY key)
{
    std::lock_guard lock(State().mutex);
    // There is nothing left to write, because each change is saved before its call returns; just
    // the handle is checked.
    return Resolve(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegCloseKey(HKEY key)
{
    std::lock_guard lock(State().mutex);
    const auto value = reinterpret_cast<ULONG_PTR>(key);
    // Closing a predefined root does nothing and succeeds, so it stays usable.
    if (value >= 0x80000000u && value < 0x80000000u + kRootCount)
        return ERROR_SUCCESS;
    // Erasing reports how many entries went, so closing the same handle a second time gives the
    // invalid-handle error.
    return State().open.erase(value) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
