#include "win32/Text.h"

#include "base/Unicode.h"
#include "win32/Error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <fcntl.h>
#include <unistd.h>


namespace {

bool IsUtf8CodePage(UINT codePage)
{
    return codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_THREAD_ACP || codePage == CP_UTF8;
}

// Copies a converted text into the caller's buffer by the Win32 rules: size 0 asks for the size.
template <class Ch> int CopyConverted(const std::basic_string<Ch>& text, Ch* target, int targetLength)
{
    const int needed = static_cast<int>(text.size());
    if (targetLength == 0)
        return needed;
    if (needed > targetLength) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(text.begin(), text.end(), target);
    return needed;
}

} // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength, LPWSTR target,
                        int targetLength)
{
    if (!source || sourceLength == 0 || sourceLength < -1 || targetLength < 0 ||
        (targetLength > 0 && !target) || !IsUtf8CodePage(codePage)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // -1: the terminator is converted too and counted.
    const size_t length = sourceLength == -1 ? std::strlen(source) + 1 : static_cast<size_t>(sourceLength);
    const std::string_view text(source, length);
    std::wstring wide;
    if (flags & MB_ERR_INVALID_CHARS) {
        if (!mvplatform::DecodeUtf8Strict(text, wide)) {
            SetLastError(ERROR_NO_UNICODE_TRANSLATION);
            return 0;
        }
    } else {
        wide = mvplatform::Utf8ToWide(text);
    }
    return CopyConverted(wide, target, targetLength);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength, LPSTR target,
                        int targetLength, LPCSTR defaultChar, BOOL* usedDefaultChar)
{
    if (!source || sourceLength == 0 || sourceLength < -1 || targetLength < 0 ||
        (targetLength > 0 && !target) || !IsUtf8CodePage(codePage)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const size_t length = sourceLength == -1 ? std::wcslen(source) + 1 : static_cast<size_t>(sourceLength);
    const std::wstring_view text(source, length);
    if (flags & WC_ERR_INVALID_CHARS) {
        for (const wchar_t ch : text) {
            const auto cp = static_cast<char32_t>(ch);
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                SetLastError(ERROR_NO_UNICODE_TRANSLATION);
                return 0;
            }
        }
    }
    if (usedDefaultChar)
        *usedDefaultChar = FALSE;
    return CopyConverted(mvplatform::WideToUtf8(text), target, targetLength);
}

int lstrlenW(LPCWSTR text)
{
    return text ? static_cast<int>(std::wcslen(text)) : 0;
}

LPWSTR lstrcpyW(LPWSTR target, LPCWSTR source)
{
    return std::wcscpy(target, source ? source : L"");
}

LPWSTR lstrcpynW(LPWSTR target, LPCWSTR source, int targetLength)
{
    if (!target || targetLength <= 0)
        return target;
    int i = 0;
    for (; source && i < targetLength - 1 && source[i]; ++i)
        target[i] = source[i];
    target[i] = L'\0';
    return target;
}

LPWSTR lstrcatW(LPWSTR target, LPCWSTR source)
{
    return std::wcscat(target, source ? source : L"");
}

int lstrcmpW(LPCWSTR a, LPCWSTR b)
{
    const int result = std::wcscmp(a ? a : L"", b ? b : L"");
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int lstrcmpiW(LPCWSTR a, LPCWSTR b)
{
    return mvplatform::CompareNoCase(a ? a : L"", b ? b : L"");
}

namespace {

// The Microsoft runtime's conversions: white space, sign, digits; out-of-range values saturate.
long long ParseInteger(const wchar_t* text, long long minimum, long long maximum)
{
    if (!text)
        return 0;
    while (std::iswspace(static_cast<wint_t>(*text)))
        ++text;
    bool negative = false;
    if (*text == L'+' || *text == L'-')
        negative = *text++ == L'-';
    long long value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        const int digit = *text - L'0';
        if (!negative && value > (maximum - digit) / 10)
            return maximum;
        if (negative && -value < (minimum + digit) / 10)
            return minimum;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

wchar_t* FormatInteger(long long value, wchar_t* buffer, int radix)
{
    if (!buffer)
        return buffer;
    if (radix < 2 || radix > 36) {
        buffer[0] = L'\0';
        return buffer;
    }
    // As the runtime does: a negative number has a sign only in base 10, else its two's complement.
    unsigned long long magnitude = 0;
    const bool negative = radix == 10 && value < 0;
    if (negative)
        magnitude = static_cast<unsigned long long>(-(value + 1)) + 1;
    else
        magnitude = radix == 10 ? static_cast<unsigned long long>(value)
                                : static_cast<unsigned long long>(static_cast<std::uint32_t>(value));
    wchar_t digits[72];
    int n = 0;
    do {
        const int digit = static_cast<int>(magnitude % radix);
        digits[n++] = static_cast<wchar_t>(digit < 10 ? L'0' + digit : L'a' + digit - 10);
        magnitude /= radix;
    } while (magnitude);
    int k = 0;
    if (negative)
        buffer[k++] = L'-';
    while (n)
        buffer[k++] = digits[--n];
    buffer[k] = L'\0';
    return buffer;
}

} // namespace

int _wtoi(const wchar_t* text)
{
    return static_cast<int>(ParseInteger(text, INT32_MIN, INT32_MAX));
}

long _wtol(const wchar_t* text)
{
    return static_cast<long>(ParseInteger(text, INT32_MIN, INT32_MAX));
}

long long _wtoi64(const wchar_t* text)
{
    return ParseInteger(text, INT64_MIN, INT64_MAX);
}

double _wtof(const wchar_t* text)
{
    if (!text)
        return 0.0;
    const std::string narrow = mvplatform::WideToUtf8(text);
    return std::strtod(narrow.c_str(), nullptr);
}

int _wcsicmp(const wchar_t* a, const wchar_t* b)
{
    return mvplatform::CompareNoCase(a ? a : L"", b ? b : L"");
}

int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count)
{
    const std::wstring_view x(a ? a : L"");
    const std::wstring_view y(b ? b : L"");
    return mvplatform::CompareNoCase(x.substr(0, count), y.substr(0, count));
}

wchar_t* _wcslwr(wchar_t* text)
{
    for (wchar_t* p = text; p && *p; ++p)
        *p = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*p)));
    return text;
}

wchar_t* _wcsupr(wchar_t* text)
{
    for (wchar_t* p = text; p && *p; ++p)
        *p = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(*p)));
    return text;
}

wchar_t* _itow(int value, wchar_t* buffer, int radix)
{
    return FormatInteger(value, buffer, radix);
}

wchar_t* _ltow(long value, wchar_t* buffer, int radix)
{
    return FormatInteger(static_cast<std::int32_t>(value), buffer, radix);
}

namespace {

constexpr int kEinval = 22;
constexpr int kErange = 34;

} // namespace

int wcscpy_s(wchar_t* target, size_t targetCount, const wchar_t* source)
{
    return wcsncpy_s(target, targetCount, source, static_cast<size_t>(-1));
}

int wcsncpy_s(wchar_t* target, size_t targetCount, const wchar_t* source, size_t count)
{
    if (!target || targetCount == 0)
        return kEinval;
    if (!source) {
        target[0] = L'\0';
        return kEinval;
    }
    size_t i = 0;
    for (; i < count && source[i]; ++i) {
        if (i + 1 >= targetCount) {
            target[0] = L'\0';
            return kErange;
        }
        target[i] = source[i];
    }
    target[i] = L'\0';
    return 0;
}

int wcscat_s(wchar_t* target, size_t targetCount, const wchar_t* source)
{
    if (!target || targetCount == 0)
        return kEinval;
    size_t length = 0;
    while (length < targetCount && target[length])
        ++length;
    if (length == targetCount) {
        target[0] = L'\0';
        return kEinval;
    }
    const int result = wcscpy_s(target + length, targetCount - length, source);
    if (result != 0)
        target[0] = L'\0';
    return result;
}

int _tcscmp(const wchar_t* a, const wchar_t* b)
{
    return std::wcscmp(a, b);
}

int _tcsncmp(const wchar_t* a, const wchar_t* b, size_t count)
{
    return std::wcsncmp(a, b, count);
}

size_t _tcslen(const wchar_t* text)
{
    return std::wcslen(text);
}

wchar_t* _tcscpy(wchar_t* target, const wchar_t* source)
{
    return std::wcscpy(target, source);
}

wchar_t* _tcsncpy(wchar_t* target, const wchar_t* source, size_t count)
{
    return std::wcsncpy(target, source, count);
}

wchar_t* _tcscat(wchar_t* target, const wchar_t* source)
{
    return std::wcscat(target, source);
}

const wchar_t* _tcschr(const wchar_t* text, wchar_t ch)
{
    return std::wcschr(text, ch);
}

const wchar_t* _tcsrchr(const wchar_t* text, wchar_t ch)
{
    return std::wcsrchr(text, ch);
}

const wchar_t* _tcsstr(const wchar_t* text, const wchar_t* sub)
{
    return std::wcsstr(text, sub);
}

HRESULT CoCreateGuid(GUID* guid)
{
    if (!guid)
        return E_INVALIDARG;
    BYTE bytes[16];
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return E_FAIL;
    size_t got = 0;
    while (got < sizeof(bytes)) {
        const ssize_t n = ::read(fd, bytes + got, sizeof(bytes) - got);
        if (n <= 0 && errno != EINTR)
            break;
        if (n > 0)
            got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got != sizeof(bytes))
        return E_FAIL;
    std::memcpy(&guid->Data1, bytes, 4);
    std::memcpy(&guid->Data2, bytes + 4, 2);
    std::memcpy(&guid->Data3, bytes + 6, 2);
    std::memcpy(guid->Data4, bytes + 8, 8);
    // A version-4 GUID: random, with the version and variant bits set where the text shows them.
    guid->Data3 = static_cast<WORD>((guid->Data3 & 0x0FFF) | 0x4000);
    guid->Data4[0] = static_cast<BYTE>((guid->Data4[0] & 0x3F) | 0x80);
    return S_OK;
}

int StringFromGUID2(const GUID& guid, LPOLESTR text, int size)
{
    wchar_t buffer[40];
    std::swprintf(buffer, 40, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2,
                  guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4],
                  guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    const int needed = static_cast<int>(std::wcslen(buffer)) + 1;
    if (!text || size < needed)
        return 0;
    std::wmemcpy(text, buffer, static_cast<size_t>(needed));
    return needed;
}

HRESULT StringFromCLSID(const CLSID& clsid, LPOLESTR* text)
{
    if (!text)
        return E_INVALIDARG;
    *text = static_cast<LPOLESTR>(CoTaskMemAlloc(39 * sizeof(wchar_t)));
    if (!*text)
        return E_FAIL;
    StringFromGUID2(clsid, *text, 39);
    return S_OK;
}

LPVOID CoTaskMemAlloc(SIZE_T size)
{
    return std::malloc(size ? size : 1);
}

void CoTaskMemFree(LPVOID memory)
{
    std::free(memory);
}
