#pragma once
// Profile (INI) files with the Windows profile-API rules: sections and keys without regard to case,
// the first of duplicates wins, white space around names and values trimmed (around the section and
// key a caller passes, spaces only), one pair of surrounding quotes stripped from a value, a
// present-but-empty key differs from an absent one. Writes change the file in place (every other line
// is kept) and replace it atomically. New files are UTF-8; a file starting with a UTF-16LE byte-order
// mark stays UTF-16LE; a file that is not UTF-8 but reads as GBK (the ANSI text of Chinese Windows) stays
// GBK. A name without a folder means the Windows folder (GetWindowsDirectory).

#include "base/WinTypes.h"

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
