#pragma once
// Profile (INI) files with the Windows profile-API rules: sections and keys without regard to case,
// the first of duplicates wins, white space around names and values trimmed (around the section and
// key a caller passes, spaces only), one pair of surrounding quotes stripped from a value, a
// present-but-empty key differs from an absent one. Writes change the file in place (every other line
// is kept) and replace it atomically. New files are UTF-8; a file starting with a UTF-16LE byte-order
// mark stays UTF-16LE; a file that is not UTF-8 but reads as GBK (the ANSI text of Chinese Windows) stays
// GBK. A name without a folder means the Windows folder (GetWindowsDirectory).

#include "base/WinTypes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// key NULL: the section's key names; section NULL: the section names; each ending in a null, the
// list in another. Returns the characters copied without the final null (size - 1, or size - 2 for a
// list, when the buffer is too small). The default (NULL is "") is used only when the key is absent.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName);
// The leading decimal number of the value; the default when the key is absent or empty.
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName);
// "key=value" lines of the section, each ending in a null, the list in another.
DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR fileName);
DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName);
// value NULL deletes the key; key NULL deletes the section (its header and keys; comments stay). A new
// key goes after the last key of its section.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName);
// Replaces the section's lines with "key=value" strings (null-separated, ending in another null);
// NULL deletes the section.
BOOL WritePrivateProfileSectionW(LPCWSTR section, LPCWSTR keysAndValues, LPCWSTR fileName);

inline constexpr auto& GetPrivateProfileString = GetPrivateProfileStringW;
inline constexpr auto& GetPrivateProfileInt = GetPrivateProfileIntW;
inline constexpr auto& GetPrivateProfileSection = GetPrivateProfileSectionW;
inline constexpr auto& GetPrivateProfileSectionNames = GetPrivateProfileSectionNamesW;
inline constexpr auto& WritePrivateProfileString = WritePrivateProfileStringW;
inline constexpr auto& WritePrivateProfileSection = WritePrivateProfileSectionW;

namespace mvplatform {

// A profile file read once, for a reader of many of its values: each value as GetPrivateProfileString
// finds it (sections and keys without regard to case, the first of duplicates, the keys of the first
// section of a name only, quotes stripped).
class ProfileSnapshot
{
public:
    // False (no value read) when the file exists but cannot be read; a missing file reads as empty.
    bool Read(LPCWSTR fileName);
    bool Exists() const { return m_exists; }
    // Every header in file order, a name that appears twice twice, as GetPrivateProfileSectionNames has it.
    const std::vector<std::wstring>& SectionNames() const { return m_names; }
    // False when the section or the key is absent, or the key's line has no '='. The names are taken as
    // the profile functions take a caller's: without the spaces around them.
    bool GetValue(std::wstring_view section, std::wstring_view key, std::wstring& value) const;

private:
    struct NoCaseLess
    {
        using is_transparent = void;
        bool operator()(std::wstring_view a, std::wstring_view b) const;
    };
    // A name answers under each spelling the profile functions match it by: with and without its tabs.
    using Keys = std::map<std::wstring, std::optional<std::wstring>, NoCaseLess>;

    bool m_exists = false;
    std::vector<std::wstring> m_names;
    // The keys under each header, in file order; a section name leads to the first header of that name.
    std::vector<Keys> m_headers;
    std::map<std::wstring, size_t, NoCaseLess> m_sections;
};

// While one lives, the profile writes to its file are gathered in memory, where every read of that file
// sees them, and reach the disk in one atomic replace when it commits: a list rewritten key by key is
// written once, and whole. A batch that ends without committing (an early return, an exception) writes
// nothing: the file stays as it was before the batch. A batch inside another of the same file leaves the
// writing to the outer one, and one that is abandoned abandons both. A file that cannot be read is not
// batched: its writes fail one by one, as without a batch. UI thread only.
class ProfileWriteBatch
{
public:
    explicit ProfileWriteBatch(LPCWSTR fileName);
    ~ProfileWriteBatch();
    ProfileWriteBatch(const ProfileWriteBatch&) = delete;
    ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;

    // Writes the gathered changes (the outer batch of the file only); false (last error set) when the
    // file could not be written, or an inner batch was abandoned, and then the file is as it was.
    bool Commit();

private:
    bool End(bool commit);

    std::string m_path;
    bool m_committed = false;
};

} // namespace mvplatform
