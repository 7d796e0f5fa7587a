#pragma once
// The UTF-8 and UTF-16LE codecs and the case folding that every layer compares names with.

#include <string>
#include <string_view>

namespace mvplatform {

// Invalid UTF-8 sequences become U+FFFD, one per byte, so a broken file still reads.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
// False at the first invalid sequence, as MB_ERR_INVALID_CHARS asks.
bool DecodeUtf8Strict(std::string_view text, std::wstring& out);
// True when every sequence is valid UTF-8: such text converts to wide text and back unchanged.
bool IsValidUtf8(std::string_view text);
// UTF-16LE bytes (no byte-order mark) as other programs' wide files hold them.
std::wstring Utf16LeToWide(std::string_view bytes);
std::string WideToUtf16Le(std::wstring_view wide);

// Case folding as the file system, the registry and profile files compare names.
wchar_t FoldCase(wchar_t ch);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
int CompareNoCase(std::wstring_view a, std::wstring_view b);

} // namespace mvplatform
