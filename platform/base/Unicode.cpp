#include "base/Unicode.h"

#include <cstdint>
#include <cstring>
#include <cwctype>

namespace mvplatform {

namespace {

// Writes the UTF-8 bytes of a code point at next; returns the position after them.
char* EncodeUtf8(char* next, char32_t cp)
{
    if (cp < 0x80) {
        *next++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *next++ = static_cast<char>(0xC0 | (cp >> 6));
        *next++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *next++ = static_cast<char>(0xE0 | (cp >> 12));
        *next++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *next++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *next++ = static_cast<char>(0xF0 | (cp >> 18));
        *next++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *next++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *next++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return next;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when it is not valid UTF-8.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

bool DecodeUtf8Strict(std::string_view text, std::wstring& out)
{
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(text, i, cp);
        if (length == 0)
            return false;
        out += static_cast<wchar_t>(cp);
        i += length;
    }
    return true;
}

bool IsValidUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        // Plain ASCII, most of a layout file, passes eight bytes at a time.
        std::uint64_t eight = 0;
        if (i + sizeof(eight) <= text.size()) {
            std::memcpy(&eight, text.data() + i, sizeof(eight));
            if ((eight & 0x8080808080808080ull) == 0) {
                i += sizeof(eight);
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        const size_t length = DecodeUtf8(text, i, cp);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The texts converted here run to the size of whole layout files: the result is sized once and written in
// place, and plain ASCII, most of such a file, is copied without decoding.
std::wstring Utf8ToWide(std::string_view utf8)
{
    std::wstring out(utf8.size(), L'\0');
    wchar_t* next = out.data();
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            *next++ = static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const size_t length = DecodeUtf8(utf8, i, cp);
        *next++ = length == 0 ? L'\xFFFD' : static_cast<wchar_t>(cp);
        i += length == 0 ? 1 : length;
    }
    out.resize(static_cast<size_t>(next - out.data()));
    return out;
}

std::string WideToUtf8(std::wstring_view wide)
{
    const auto codePoint = [](wchar_t ch) {
        const auto cp = static_cast<char32_t>(ch);
        return (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ? U'\xFFFD' : cp;
    };
    size_t length = 0;
    for (const wchar_t ch : wide) {
        const char32_t cp = codePoint(ch);
        length += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    }
    std::string out(length, '\0');
    char* next = out.data();
    for (const wchar_t ch : wide)
        next = EncodeUtf8(next, codePoint(ch));
    return out;
}

std::wstring Utf16LeToWide(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t high = unit(i);
        if (high >= 0xD800 && high <= 0xDBFF && i + 3 < bytes.size()) {
            const char16_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                out += static_cast<wchar_t>(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        out += (high >= 0xD800 && high <= 0xDFFF) ? L'\xFFFD' : static_cast<wchar_t>(high);
    }
    return out;
}

std::string WideToUtf16Le(std::wstring_view wide)
{
    std::string out;
    out.reserve(wide.size() * 2);
    const auto put = [&](char16_t unit) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    };
    for (const wchar_t ch : wide) {
        const auto cp = static_cast<char32_t>(ch);
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            put(cp > 0xFFFF ? u'\xFFFD' : static_cast<char16_t>(cp));
        }
    }
    return out;
}

wchar_t FoldCase(wchar_t ch)
{
    if (ch < 0x80)
        return (ch >= L'A' && ch <= L'Z') ? static_cast<wchar_t>(ch + 32) : ch;
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
}

int CompareNoCase(std::wstring_view a, std::wstring_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const wchar_t x = FoldCase(a[i]);
        const wchar_t y = FoldCase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

} // namespace mvplatform
