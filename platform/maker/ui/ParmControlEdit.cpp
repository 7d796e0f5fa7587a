#include "maker/ui/ParmControlEdit.h"

#include <cwctype>

CString CParmControlEdit::GetValue() const
{
    CString text;
    GetWindowText(text);
    return text.Trim();
}

BOOL CParmControlEdit::GetIntValue(int& value) const
{
    return ParseWholeNumber(GetValue(), value);
}

BOOL CParmControlEdit::ParseWholeNumber(CString text, int& value)
{
    text.Trim();
    int i = 0;
    bool negative = false;
    if (i < text.GetLength() && (text[i] == L'-' || text[i] == L'+'))
        negative = text[i++] == L'-';
    if (i == text.GetLength())
        return FALSE;
    long long number = 0;
    for (; i < text.GetLength(); ++i) {
        if (!std::iswdigit(static_cast<wint_t>(text[i])))
            return FALSE;
        number = number * 10 + (text[i] - L'0');
        if (number > 2147483647LL + (negative ? 1 : 0))
            return FALSE;
    }
    value = static_cast<int>(negative ? -number : number);
    return TRUE;
}

BOOL CParmControlEdit::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const wchar_t typed = static_cast<wchar_t>(wParam);
    if (message == WM_CHAR && m_rule == L"($zhengshu$)" && typed >= L' ' && !std::iswdigit(static_cast<wint_t>(typed)) &&
        typed != L'-' && typed != L'+') {
        *result = 0;
        return TRUE;
    }
    return CEdit::OnWndMsg(message, wParam, lParam, result);
}
