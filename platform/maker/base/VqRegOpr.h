#pragma once
// CVqRegOpr: the maker's rule checker. A rule is literal text with typed parts written as keywords:
// "($zhengshu$)" a whole number, "($shuzi$)" a number, "($zifu$)" any text. "($zhengshu$)*($zhengshu$)"
// takes "300*500". An unknown keyword makes the rule take nothing.

#include "base/String.h"

#include <vector>

// The parts of a value, one per keyword of its rule, in order.
class CVqRegDataContainer
{
public:
    void RemoveAll() { m_parts.clear(); }
    void Add(const CString& part) { m_parts.push_back(part); }
    int GetCount() const { return static_cast<int>(m_parts.size()); }
    const CString& GetAt(int index) const { return m_parts[static_cast<std::size_t>(index)]; }

private:
    std::vector<CString> m_parts;
};

namespace CVqRegOpr {

// Whether the whole value follows the rule.
BOOL CheckValue(const CString& rule, const CString& value);
// Finds the rule in the value and puts the parts its keywords take into the container (emptied first);
// FALSE, with an empty container, when the value holds no such text.
BOOL CheckValue(const CString& rule, const CString& value, CVqRegDataContainer& container);
// "1: part" per line ("\r\n" after each).
CString PrintContainer(const CVqRegDataContainer& container);

} // namespace CVqRegOpr
