#include "base/String.h"

#include "base/Unicode.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace {

// The case of one character, with the plain letters done without the locale's tables.
wchar_t LowerOf(wchar_t ch)
{
    if (ch < 0x80)
        return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch + (L'a' - L'A')) : ch;
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
}

wchar_t UpperOf(wchar_t ch)
{
    if (ch < 0x80)
        return ch >= L'a' && ch <= L'z' ? static_cast<wchar_t>(ch - (L'a' - L'A')) : ch;
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
}

} // namespace

namespace {

// Rewrites a Windows wide format into the C library's: %s/%c are wide there, narrow here.
std::wstring TranslateFormat(const wchar_t* format)
{
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%')
            continue;
        ++p;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        while (*p && std::wcschr(L"-+ #0123456789.*", *p))
            out += *p++;
        bool hasLength = false;
        if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
            out += L"ll";
            p += 3;
            hasLength = true;
        }
        while (*p && std::wcschr(L"hlLqjzt", *p)) {
            out += *p++;
            hasLength = true;
        }
        if (!*p)
            break;
        switch (*p) {
        case L's':
        case L'c':
            if (!hasLength)
                out += L'l';
            out += *p;
            break;
        case L'S':
            out += L's';
            break;
        case L'C':
            out += L'c';
            break;
        default:
            out += *p;
        }
    }
    return out;
}

bool InSet(wchar_t ch, const wchar_t* chars) { return chars && std::wcschr(chars, ch) && ch != 0; }

bool IsSpace(wchar_t ch) { return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n' || ch == L'\v' || ch == L'\f'; }

} // namespace

CString::CString(const char* utf8) : m_text(FromUtf8(utf8 ? utf8 : "").m_text) {}

CString CString::FromUtf8(std::string_view utf8) { return CString(mvplatform::Utf8ToWide(utf8)); }

std::string CString::ToUtf8() const { return mvplatform::WideToUtf8(m_text); }

CString CString::FromUtf16(const std::u16string& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        out += static_cast<wchar_t>(c);
    }
    return CString(std::move(out));
}

std::u16string CString::ToUtf16() const
{
    std::u16string out;
    out.reserve(m_text.size());
    for (wchar_t ch : m_text) {
        auto c = static_cast<char32_t>(ch);
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const wchar_t* chars) const
{
    size_t n = 0;
    while (n < m_text.size() && InSet(m_text[n], chars))
        ++n;
    return CString(m_text.substr(0, n));
}

CString CString::SpanExcluding(const wchar_t* chars) const
{
    size_t n = 0;
    while (n < m_text.size() && !InSet(m_text[n], chars))
        ++n;
    return CString(m_text.substr(0, n));
}

CString CString::Tokenize(const wchar_t* tokens, int& start) const
{
    if (start < 0)
        return CString();
    size_t i = static_cast<size_t>(start);
    while (i < m_text.size() && InSet(m_text[i], tokens))
        ++i;
    if (i >= m_text.size()) {
        start = -1;
        return CString();
    }
    size_t end = i;
    while (end < m_text.size() && !InSet(m_text[end], tokens))
        ++end;
    start = static_cast<int>(end < m_text.size() ? end + 1 : end);
    return CString(m_text.substr(i, end - i));
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const
{
    const size_t at = m_text.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* chars) const
{
    const size_t at = chars ? m_text.find_first_of(chars) : std::wstring::npos;
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(wchar_t from, wchar_t to)
{
    int n = 0;
    for (wchar_t& ch : m_text) {
        if (ch == from) {
            ch = to;
            ++n;
        }
    }
    return n;
}

int CString::Replace(const wchar_t* from, const wchar_t* to)
{
    if (!from || !*from)
        return 0;
    const std::wstring f(from);
    const std::wstring t(to ? to : L"");
    int n = 0;
    std::wstring out;
    size_t pos = 0;
    for (size_t at; (at = m_text.find(f, pos)) != std::wstring::npos; pos = at + f.size()) {
        out.append(m_text, pos, at - pos);
        out += t;
        ++n;
    }
    if (n) {
        out.append(m_text, pos, std::wstring::npos);
        m_text = std::move(out);
    }
    return n;
}

int CString::Remove(wchar_t ch)
{
    const auto before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, wchar_t ch)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), text ? text : L"");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength())
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::MakeUpper()
{
    for (wchar_t& ch : m_text)
        ch = UpperOf(ch);
    return *this;
}

CString& CString::MakeLower()
{
    for (wchar_t& ch : m_text)
        ch = LowerOf(ch);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_text.size() && IsSpace(m_text[n]))
        ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch)
{
    const wchar_t set[2] = {ch, 0};
    return TrimLeft(set);
}

CString& CString::TrimLeft(const wchar_t* chars)
{
    size_t n = 0;
    while (n < m_text.size() && InSet(m_text[n], chars))
        ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_text.empty() && IsSpace(m_text.back()))
        m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(wchar_t ch)
{
    const wchar_t set[2] = {ch, 0};
    return TrimRight(set);
}

CString& CString::TrimRight(const wchar_t* chars)
{
    while (!m_text.empty() && InSet(m_text.back(), chars))
        m_text.pop_back();
    return *this;
}

void CString::FormatV(const wchar_t* format, va_list args)
{
    const std::wstring fmt = TranslateFormat(format ? format : L"");
    std::vector<wchar_t> buffer(256);
    for (;;) {
        va_list copy;
        va_copy(copy, args);
        const int n = std::vswprintf(buffer.data(), buffer.size(), fmt.c_str(), copy);
        va_end(copy);
        if (n >= 0 && static_cast<size_t>(n) < buffer.size()) {
            m_text.assign(buffer.data(), static_cast<size_t>(n));
            return;
        }
        if (buffer.size() > (1u << 24)) {
            m_text.clear();
            return;
        }
        buffer.resize(buffer.size() * 4);
    }
}

void CString::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const wchar_t* format, ...)
{
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    m_text += tail.m_text;
}

int CString::Compare(const wchar_t* other) const { return std::wcscmp(m_text.c_str(), other ? other : L""); }

// As Compare on both texts lower-cased, without making the copies: names are compared this way at every
// command.
int CString::CompareNoCase(const wchar_t* other) const
{
    const wchar_t* a = m_text.c_str();
    const wchar_t* b = other ? other : L"";
    for (;; ++a, ++b) {
        const wchar_t x = LowerOf(*a);
        const wchar_t y = LowerOf(*b);
        if (x != y)
            return static_cast<wint_t>(x) < static_cast<wint_t>(y) ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

wchar_t* CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<size_t>(std::max(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(std::wcslen(m_text.c_str()));
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

CString& CString::operator=(const wchar_t* text)
{
    m_text = text ? text : L"";
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    m_text += text ? text : L"";
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    m_text += ch;
    return *this;
}

CString FormatString(const wchar_t* format, ...)
{
    CString out;
    va_list args;
    va_start(args, format);
    out.FormatV(format, args);
    va_end(args);
    return out;
}
