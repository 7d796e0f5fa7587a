#include "panels/PYSZ_ToolBar.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/ui/UIFunction.h"

#include <cwchar>

namespace {

bool IsRealNumber(const CString& text)
{
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    std::wcstod(begin, &end);
    return end != begin && *end == 0;
}

} // namespace

BOOL CVQ_PYSZ_Edit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        return TRUE;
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
    if (!m_pFont) {
        m_pFont = MV_NEW(CFont);
        m_pFont->CreatePointFont(90, L"宋体");
    }
    CRect rect;
    GetItemRect(0, &rect);
    rect.left = 0;
    m_StaticFirst.Create(L"", WS_CHILD | WS_VISIBLE | SS_RIGHT, rect, this, IDC_PYSZ_STATIC);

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

    if (GetCount() < 5) {
        std::vector<UINT> ids;
        for (int i = 0; i < GetCount(); ++i)
            ids.push_back(GetItemID(i));
        ids.push_back(IDC_PYSZ_Y);
        SetButtons(ids.data(), static_cast<int>(ids.size()));
    }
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
}

void CPYSZ_ToolBar::OnEditChanged(CVQ_PYSZ_Edit& edit)
{
    CString strText;
    edit.GetWindowText(strText);
    if (strText.IsEmpty())
        return;
    if (!IsRealNumber(strText))
        UIFunction::VQMessageBox(L"输入不合法，请输入实数", L"", 0, nullptr);
}

BOOL CPYSZ_ToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == EN_CHANGE) {
        if (LOWORD(wParam) == IDC_PYSZ_X) {
            OnEditChanged(m_EditX);
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_PYSZ_Y) {
            OnEditChanged(m_EditY);
            return TRUE;
        }
    }
    return COwnerToolBar::OnCommand(wParam, lParam);
}

BOOL CPYSZ_ToolBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
        m_EditY.SetFocus();
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
        return TRUE;
    if (pMsg->message == WM_KILLFOCUS)
        return TRUE;
    return COwnerToolBar::PreTranslateMessage(pMsg);
}
