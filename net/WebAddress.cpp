#include "net/WebAddress.h"

#include <cwctype>

bool IsWebAddress(const CString& address)
{
    CString lower = address;
    lower.MakeLower();
    const int hostStart = lower.Find(L"http://") == 0 ? 7 : lower.Find(L"https://") == 0 ? 8 : -1;
    if (hostStart < 0 || hostStart >= lower.GetLength())
        return false;
    const wchar_t first = lower[hostStart];
    if (!std::iswalnum(first) && first != L'[')
        return false;
    for (int i = 0; i < lower.GetLength(); ++i) {
        const wchar_t ch = lower[i];
        if (std::iswspace(ch) || std::iswcntrl(ch) || ch == L'"' || ch == L'\\')
            return false;
    }
    return true;
}
