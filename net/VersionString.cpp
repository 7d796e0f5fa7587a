#include "net/VersionString.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cwctype>

namespace {

// The part's number as _wtoi reads it: leading blanks, an optional sign, decimal digits; 0 without digits.
int PartNumber(const CString& part)
{
    const wchar_t* text = part.GetString();
    while (std::iswspace(*text))
        ++text;
    const long long value = std::wcstoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

CVersionString::CVersionString(CString version) : m_version(std::move(version)) {}

void CVersionString::Split(CString text, CStringArray& parts, wchar_t separator)
{
    parts.RemoveAll();
    int start = 0;
    for (int found = text.Find(separator); found >= 0; found = text.Find(separator, start)) {
        parts.Add(text.Mid(start, found - start));
        start = found + 1;
    }
    if (start == 0 || start < text.GetLength())
        parts.Add(text.Mid(start));
}

int CVersionString::Compare(const CVersionString& other) const
{
    CStringArray mine;
    CStringArray theirs;
    Split(m_version, mine, L'.');
    Split(other.m_version, theirs, L'.');
    const int count = static_cast<int>(std::max(mine.GetSize(), theirs.GetSize()));
    for (int i = 0; i < count; ++i) {
        const int a = i < mine.GetSize() ? PartNumber(mine[i]) : 0;
        const int b = i < theirs.GetSize() ? PartNumber(theirs[i]) : 0;
        if (a != b)
            return a > b ? 1 : -1;
    }
    return 0;
}

bool CVersionString::IsPlainVersion(const CString& text)
{
    if (text.IsEmpty() || text[0] == L'.' || text[text.GetLength() - 1] == L'.' || text.Find(L"..") >= 0)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!(text[i] >= L'0' && text[i] <= L'9') && text[i] != L'.')
            return false;
    return true;
}
