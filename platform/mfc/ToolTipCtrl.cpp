/*
 * Keeps one text per tool window, keyed by handle, and works out from relayed mouse messages which
 * tool's tip counts as shown.
 */
#include "mfc/ToolTipCtrl.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    const HWND owner = parent ? parent->GetSafeHwnd() : nullptr;
    const HWND tip = CreateWindowEx(WS_EX_TOPMOST, L"tooltips_class32", L"", WS_POPUP | style, 0, 0, 0, 0,
                                    owner, nullptr, nullptr, nullptr);
    return tip && Attach(tip);
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCTSTR text)
{
    if (!m_hWnd || !tool || !tool->GetSafeHwnd())
        return FALSE;
    // Adding a tool a second time replaces its text. A null text is stored as empty, which
    // RelayEvent treats as having no tip.
    m_tools[tool->GetSafeHwnd()] = text ? text : L"";
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* tool)
{
    if (!tool)
        return;
    const auto found = m_tools.find(tool->GetSafeHwnd());
    if (found != m_tools.end())
        found->second = text ? text : L"";
}

void CToolTipCtrl::GetText(CString& text, CWnd* tool) const
{
    const auto found = tool ? m_tools.find(tool->GetSafeHwnd()) : m_tools.end();
    text = found != m_tools.end() ? found->second : CString();
}

void CToolTipCtrl::RelayEvent(MSG* msg)
{
    if (!msg || msg->message < WM_MOUSEFIRST || msg->message > WM_MOUSELAST)
        return;
    const auto found = m_tools.find(msg->hwnd);
    // A mouse message over a window that is no tool, or a tool with empty text, clears the shown
    // tool.
    m_shown = found != m_tools.end() && !found->second.IsEmpty() ? msg->hwnd : nullptr;
}

void CToolTipCtrl::Pop()
{
    m_shown = nullptr;
}
