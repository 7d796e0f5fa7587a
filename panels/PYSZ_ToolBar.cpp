/*
 * Places X and Y number boxes on a toolbar and turns their text into the offset held by
 * CManagePtOffset. InitControls has to run first, as it makes the boxes and their font. After that
 * the boxes' notifications arrive in OnCommand: a change goes to OnEditChanged, which stores a
 * valid or empty value at once, and a loss of focus goes to OnEditCommitted, which only warns
 * about bad text. ClearPYSZInfo resets the boxes and the manager together.
 */
#include "panels/PYSZ_ToolBar.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/callback/ManagePtOffset.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

namespace {

// A decimal real as typed: sign, digits with at most one point, an optional exponent; nothing else.
bool ParseReal(const CString& text, double& value)
{
    const wchar_t* p = text.GetString();
    const wchar_t* begin = p;
    if (*p == L'+' || *p == L'-')
        ++p;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "-" fail.
    int digits = 0;
    for (; std::iswdigit(*p); ++p)
        ++digits;
    if (*p == L'.')
        for (++p; std::iswdigit(*p); ++p)
            ++digits;
    if (digits == 0)
        return false;
    if (*p == L'e' || *p == L'E') {
        ++p;
        if (*p == L'+' || *p == L'-')
            ++p;
        // An exponent needs a digit of its own: "1e" and "1e+" are refused, though wcstod alone
        // would read them as 1.
        if (!std::iswdigit(*p))
            return false;
        while (std::iswdigit(*p))
            ++p;
    }
    if (*p != 0)
        return false;
    value = std::wcstod(begin, nullptr);
    // Well-formed text can still overflow: "1e999" becomes infinity and is refused here.
    return std::isfinite(value);
}

} // namespace

BOOL CVQ_PYSZ_Edit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        SL_UIFunction::ActiveCADDocument();
        return TRUE;
    }
    if (pMsg->message == WM_KILLFOCUS)
        return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

CPYSZ_ToolBar::~CPYSZ_ToolBar()
{
    MvDelete(m_pFont);
}

void CPYSZ_ToolBar::InitControls()
{
    // The font is made once and shared by the boxes and their labels; CreatePointFont counts in
    // tenths of a point, so 90 is 9 points.
    if (!m_pFont) {
        m_pFont = MV_NEW(CFont);
        m_pFont->CreatePointFont(90, L"宋体");
    }
    // The Y box's place goes behind the resource's buttons before any item is laid out, since setting the
    // buttons anew resets every item.
    if (GetCount() < 5) {
        std::vector<UINT> ids;
        for (int i = 0; i < GetCount(); ++i)
            ids.push_back(GetItemID(i));
        // Added places take the Y box's id: four items gain a fifth carrying IDC_PYSZ_Y. The
        // SetButtonInfo calls below give items 1 to 4 their final ids.
        ids.resize(5, IDC_PYSZ_Y);
        SetButtons(ids.data(), static_cast<int>(ids.size()));
    }
    CRect rect;
    GetItemRect(0, &rect);
    rect.left = 0;
    m_StaticFirst.Create(L"", WS_CHILD | WS_VISIBLE | SS_RIGHT, rect, this, IDC_PYSZ_STATIC);

    // For a separator the last argument is its width in pixels, which reserves room for a control.
    // The item's rectangle has to be read after this call to include the new width.
    SetButtonInfo(1, IDC_PYSZ_STATIC, TBBS_SEPARATOR, 50);
    GetItemRect(1, &rect);
    rect.top += 4;
    rect.left = 0;
    m_StaticX.Create(L"偏移设置  X:", WS_CHILD | WS_VISIBLE, rect, this, IDC_PYSZ_STATIC);

    SetButtonInfo(2, IDC_PYSZ_X, TBBS_SEPARATOR, 70);
    GetItemRect(2, &rect);
    rect.top += 1;
    rect.bottom -= 3;
    m_EditX.Create(0x50810200, rect, this, IDC_PYSZ_X);

    SetButtonInfo(3, IDC_PYSZ_STATIC_Y, TBBS_SEPARATOR, 30);
    GetItemRect(3, &rect);
    rect.top += 4;
    m_StaticY.Create(L"Y:", WS_CHILD | WS_VISIBLE, rect, this, IDC_PYSZ_STATIC_Y);

    SetButtonInfo(4, IDC_PYSZ_Y, TBBS_SEPARATOR, 70);
    GetItemRect(4, &rect);
    rect.top += 1;
    rect.bottom -= 3;
    m_EditY.Create(0x50810200, rect, this, IDC_PYSZ_Y);

    for (CWnd* pWnd : {static_cast<CWnd*>(&m_StaticX), static_cast<CWnd*>(&m_StaticY),
                       static_cast<CWnd*>(&m_EditX), static_cast<CWnd*>(&m_EditY)})
        pWnd->SetFont(m_pFont);
}

void CPYSZ_ToolBar::ClearPYSZInfo()
{
    if (m_EditX.GetSafeHwnd())
        m_EditX.SetWindowText(L"");
    if (m_EditY.GetSafeHwnd())
        m_EditY.SetWindowText(L"");
    // Set explicitly so that the manager is reset even when the boxes have no windows yet.
    CManagePtOffset::Instance()->SetPtOffset(0.0, 0.0);
}

void CPYSZ_ToolBar::OnEditChanged(CVQ_PYSZ_Edit& edit, int nCoord)
{
    CString strText;
    edit.GetWindowText(strText);
    // Stays 0 for an empty box, which skips the parse and so stores 0 below.
    double value = 0.0;
    if (!strText.IsEmpty() && !ParseReal(strText, value))
        return;
    CManagePtOffset* pManager = CManagePtOffset::Instance();
    if (!strText.IsEmpty())
        pManager->SetDlgVisible(1);
    double x = 0.0, y = 0.0;
    // Both coordinates are read first so that the other box's value survives: with (3, 4) stored,
    // typing 7.5 in the Y box stores (3, 7.5).
    pManager->GetPtOffset(x, y);
    (nCoord == 0 ? x : y) = value;
    pManager->SetPtOffset(x, y);
}

void CPYSZ_ToolBar::OnEditCommitted(CVQ_PYSZ_Edit& edit)
{
    CString strText;
    edit.GetWindowText(strText);
    double value = 0.0;
    if (!strText.IsEmpty() && !ParseReal(strText, value))
        UIFunction::VQMessageBox(L"输入不合法，请输入实数", L"", 0, nullptr);
}

BOOL CPYSZ_ToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word holds the notification code and the low word the control id; other
    // combinations go on to the base class.
    const UINT code = HIWORD(wParam);
    const bool xBox = LOWORD(wParam) == IDC_PYSZ_X;
    if ((code == EN_CHANGE || code == EN_KILLFOCUS) && (xBox || LOWORD(wParam) == IDC_PYSZ_Y)) {
        CVQ_PYSZ_Edit& edit = xBox ? m_EditX : m_EditY;
        if (code == EN_CHANGE)
            OnEditChanged(edit, xBox ? 0 : 1);
        else
            OnEditCommitted(edit);
        return TRUE;
    }
    return COwnerToolBar::OnCommand(wParam, lParam);
}

BOOL CPYSZ_ToolBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
        m_EditY.SetFocus();
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        SL_UIFunction::ActiveCADDocument();
        return TRUE;
    }
    if (pMsg->message == WM_KILLFOCUS)
        return TRUE;
    return COwnerToolBar::PreTranslateMessage(pMsg);
}
