/*
 * Checks text against rules by turning each rule into a wide regular expression. Translate swaps
 * keywords for capturing patterns and escapes the literal text. The two-argument CheckValue then
 * matches the whole value, while the other one searches inside it and hands the captured parts to
 * the container, which PrintContainer lists.
 */
#include "maker/base/VqRegOpr.h"

#include <optional>
#include <regex>
#include <string>

namespace {

struct Keyword
{
    const wchar_t* name;
    const wchar_t* pattern;
};

// Each pattern must hold exactly one capturing group, because CheckValue stores one part per
// group; the decimal part is therefore in a (?:...) group.
constexpr Keyword kKeywords[] = {
    {L"($zhengshu$)", L"([+-]?[0-9]+)"},
    {L"($shuzi$)", L"([+-]?[0-9]+(?:\\.[0-9]+)?)"},
    {L"($zifu$)", L"(.+?)"},
};

// The rule as a regular expression; none when it names an unknown keyword.
std::optional<std::wregex> Translate(const CString& rule)
{
    const std::wstring text(rule.GetString());
    std::wstring pattern;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, L"($") == 0) {
            const std::size_t end = text.find(L"$)", i + 2);
            if (end == std::wstring::npos)
                return std::nullopt;
            const std::wstring name = text.substr(i, end + 2 - i);
            bool known = false;
            for (const Keyword& keyword : kKeywords)
                if (name == keyword.name) {
                    pattern += keyword.pattern;
                    known = true;
                }
            if (!known)
                return std::nullopt;
            i = end + 2;
            continue;
        }
        // Literal characters must lose their regex meaning: "($zhengshu$)*($zhengshu$)" becomes
        // "([+-]?[0-9]+)\*([+-]?[0-9]+)".
        if (std::wstring(L"\\^$.|?*+()[]{}").find(text[i]) != std::wstring::npos)
            pattern += L'\\';
        pattern += text[i++];
    }
    return std::wregex(pattern);
}

} // namespace

namespace CVqRegOpr {

BOOL CheckValue(const CString& rule, const CString& value)
{
    const std::optional<std::wregex> pattern = Translate(rule);
    return pattern && std::regex_match(std::wstring(value.GetString()), *pattern) ? TRUE : FALSE;
}

BOOL CheckValue(const CString& rule, const CString& value, CVqRegDataContainer& container)
{
    container.RemoveAll();
    const std::optional<std::wregex> pattern = Translate(rule);
    if (!pattern)
        return FALSE;
    // match keeps iterators into this string, so it must live until the parts have been read.
    const std::wstring text(value.GetString());
    std::wsmatch match;
    if (!std::regex_search(text, match, *pattern))
        return FALSE;
    // match[0] is the whole text found, so the parts start at 1: "300*500" gives "300" and "500".
    for (std::size_t i = 1; i < match.size(); ++i)
        container.Add(CString(match[i].str().c_str()));
    return TRUE;
}

CString PrintContainer(const CVqRegDataContainer& container)
{
    CString text;
    for (int i = 0; i < container.GetCount(); ++i) {
        CString line;
        line.Format(L"%d: %s\r\n", i + 1, container.GetAt(i).GetString());
        text += line;
    }
    return text;
}

} // namespace CVqRegOpr
