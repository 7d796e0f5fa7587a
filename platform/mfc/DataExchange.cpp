// The DDX and DDV routines.

#include "mfc/DataExchange.h"
#include "mfc/AfxWin.h"
#include "mfc/Exception.h"
#include "mfc/Wnd.h"

#include <cerrno>
#include <climits>
#include <cwchar>

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
{
}

HWND CDataExchange::PrepareCtrl(int id)
{
    const HWND control = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), id);
    if (!control)
        Fail();
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    const HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

namespace {

CString TextOf(HWND control)
{
    const int length = ::GetWindowTextLength(control);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    ::GetWindowText(control, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return CString(text);
}

void Refuse(CDataExchange* dx, const wchar_t* message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    dx->Fail();
}

bool ParseLong(const CString& text, long long& value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    value = std::wcstoll(trimmed.GetString(), &end, 10);
    return end && *end == L'\0' && errno != ERANGE;
}

bool ParseDouble(const CString& text, double& value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    value = std::wcstod(trimmed.GetString(), &end);
    return end && *end == L'\0' && errno != ERANGE;
}

template <typename Number>
void IntegerText(CDataExchange* dx, int id, Number& value, long long low, long long high)
{
    const HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        long long parsed = 0;
        if (!ParseLong(TextOf(control), parsed) || parsed < low || parsed > high)
            Refuse(dx, L"请输入一个整数。");
        value = static_cast<Number>(parsed);
    } else {
        CString text;
        text.Format(L"%lld", static_cast<long long>(value));
        ::SetWindowText(control, text);
    }
}

template <typename Number> void RealText(CDataExchange* dx, int id, Number& value)
{
    const HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) {
        double parsed = 0;
        if (!ParseDouble(TextOf(control), parsed))
            Refuse(dx, L"请输入一个数字。");
        value = static_cast<Number>(parsed);
    } else {
        CString text;
        text.Format(L"%.*g", sizeof(Number) == sizeof(float) ? 7 : 15, static_cast<double>(value));
        ::SetWindowText(control, text);
    }
}

CString ItemText(HWND control, int index, bool combo)
{
    const auto length = static_cast<int>(
        ::SendMessage(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
    if (length < 0)
        return CString();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    ::SendMessage(control, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index),
                  reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return CString(text);
}

} // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.GetSafeHwnd())
        return;
    const HWND hWnd = dx->PrepareCtrl(id);
    if (!control.SubclassWindow(hWnd))
        dx->Fail();
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    const HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = TextOf(control);
    else
        ::SetWindowText(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    IntegerText(dx, id, value, INT_MIN, INT_MAX);
}
void DDX_Text(CDataExchange* dx, int id, UINT& value)
{
    IntegerText(dx, id, value, 0, UINT_MAX);
}
void DDX_Text(CDataExchange* dx, int id, long& value)
{
    IntegerText(dx, id, value, LONG_MIN, LONG_MAX);
}
void DDX_Text(CDataExchange* dx, int id, double& value)
{
    RealText(dx, id, value);
}
void DDX_Text(CDataExchange* dx, int id, float& value)
{
    RealText(dx, id, value);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    const HWND first = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND button = first; button; button = ::GetWindow(button, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(::GetWindowLongPtr(button, GWL_STYLE));
        if (button != first && (style & WS_GROUP))
            break;
        const UINT type = style & BS_TYPEMASK;
        if (type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON)
            continue;
        if (dx->m_bSaveAndValidate) {
            if (::SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            ::SendMessage(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

namespace {

void ComboString(CDataExchange* dx, int id, CString& value, bool exact)
{
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        const auto style = static_cast<DWORD>(::GetWindowLongPtr(control, GWL_STYLE));
        const int selected = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
        if ((style & 0x3u) == CBS_DROPDOWNLIST)
            value = selected >= 0 ? ItemText(control, selected, true) : CString();
        else
            value = TextOf(control);
        return;
    }
    const LRESULT found = ::SendMessage(control, exact ? CB_FINDSTRINGEXACT : CB_FINDSTRING,
                                        static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    if (found >= 0)
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    else
        ::SetWindowText(control, value);
}

} // namespace

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    ComboString(dx, id, value, false);
}
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value)
{
    ComboString(dx, id, value, true);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(control, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value)
{
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        const int selected = static_cast<int>(::SendMessage(control, LB_GETCURSEL, 0, 0));
        value = selected >= 0 ? ItemText(control, selected, false) : CString();
    } else {
        ::SendMessage(control, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(value.GetString()));
    }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count)
{
    if (dx->m_bSaveAndValidate) {
        if (value.GetLength() > count) {
            CString message;
            message.Format(L"输入的内容不能超过 %d 个字符。", count);
            Refuse(dx, message);
        }
    } else if (dx->m_hWndLastControl && dx->m_bEditLastControl) {
        ::SendMessage(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
    }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum)
{
    if (dx->m_bSaveAndValidate && (value < minimum || value > maximum)) {
        CString message;
        message.Format(L"请输入一个介于 %d 和 %d 之间的整数。", minimum, maximum);
        Refuse(dx, message);
    }
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum)
{
    if (dx->m_bSaveAndValidate && (value < minimum || value > maximum)) {
        CString message;
        message.Format(L"请输入一个介于 %g 和 %g 之间的数字。", minimum, maximum);
        Refuse(dx, message);
    }
}
