#include "maker/ui/StringCompositor.h"

#include "win32/Text.h"

#include <algorithm>
#include <cwctype>

CStringCompositor::CStringCompositor(const CStringArray& names)
{
    for (int i = 0; i < names.GetSize(); ++i)
        m_order.push_back(i);
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&names](int a, int b) { return Compare(names[a], names[b]) < 0; });
}

int CStringCompositor::Compare(const CString& a, const CString& b)
{
    int i = 0;
    int j = 0;
    while (i < a.GetLength() && j < b.GetLength()) {
        if (std::iswdigit(a[i]) && std::iswdigit(b[j])) {
            int ei = i;
            int ej = j;
            while (ei < a.GetLength() && a[ei] == L'0')
                ++ei;
            while (ej < b.GetLength() && b[ej] == L'0')
                ++ej;
            int ni = ei;
            int nj = ej;
            while (ni < a.GetLength() && std::iswdigit(a[ni]))
                ++ni;
            while (nj < b.GetLength() && std::iswdigit(b[nj]))
                ++nj;
            // More significant digits is the larger number; the same count compares digit by digit.
            if (ni - ei != nj - ej)
                return (ni - ei) - (nj - ej);
            for (int k = 0; k < ni - ei; ++k)
                if (a[ei + k] != b[ej + k])
                    return a[ei + k] - b[ej + k];
            i = ni;
            j = nj;
            continue;
        }
        const wint_t ca = std::towlower(a[i]);
        const wint_t cb = std::towlower(b[j]);
        if (ca != cb)
            return static_cast<int>(ca) - static_cast<int>(cb);
        ++i;
        ++j;
    }
    return (a.GetLength() - i) - (b.GetLength() - j);
}

std::vector<int> UIFunction::StringCompositorArray(const CStringArray& names, const CString& base)
{
    std::vector<int> numbers;
    for (int i = 0; i < names.GetSize(); ++i) {
        const CString& name = names[i];
        int value = 0;
        if (name.GetLength() > base.GetLength() && name.Left(base.GetLength()) == base) {
            const CString rest = name.Mid(base.GetLength());
            bool digits = rest.GetLength() <= 9;
            for (int k = 0; k < rest.GetLength() && digits; ++k)
                digits = std::iswdigit(rest[k]) != 0;
            if (digits)
                value = _wtoi(rest);
        }
        numbers.push_back(value);
    }
    return numbers;
}
