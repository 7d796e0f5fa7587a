#pragma once
// Text in the legacy character sets other programs write (GBK, GB2312, GB18030, Big5...), converted
// through the C library's iconv. Conversions are strict: an invalid sequence fails, nothing is guessed.

#include <string>
#include <string_view>

namespace mvplatform {

enum class CharsetResult {
    Ok,
    UnknownCharset, // iconv has no converter of that name
    Invalid,        // a sequence the character set does not have
};

CharsetResult DecodeCharset(std::string_view bytes, const std::string& charset, std::wstring& out);
CharsetResult EncodeCharset(std::wstring_view text, const std::string& charset, std::string& out);

// The character set of Chinese Windows' ANSI text: GB18030, which reads every GBK and GB2312 text and
// writes every character.
inline const std::string kChineseAnsiCharset = "GB18030";

} // namespace mvplatform
