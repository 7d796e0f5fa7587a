#include "maker/ui/ProgressDlg_Control.h"

#include "maker/soft/SoftShowTextInfoOpr.h"
#include "win32/Windows.h"

namespace {
CProgressDlg_Control* g_innermost = nullptr;
}

CProgressDlg_Control::CProgressDlg_Control() : m_outer(g_innermost)
{
    g_innermost = this;
    Show();
}

CProgressDlg_Control::CProgressDlg_Control(const CProgressInfo& info) : m_info(info), m_outer(g_innermost)
{
    g_innermost = this;
    Show();
}

CProgressDlg_Control::~CProgressDlg_Control()
{
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow(m_hWnd);
    // Scopes end in reverse order; one that outlives an inner one still unlinks itself correctly.
    if (g_innermost == this) {
        g_innermost = m_outer;
    } else {
        for (CProgressDlg_Control* scope = g_innermost; scope; scope = scope->m_outer)
            if (scope->m_outer == this) {
                scope->m_outer = m_outer;
                break;
            }
    }
}

void CProgressDlg_Control::Show()
{
    m_hWnd = CreateWindowEx(0, L"Static", m_info.m_text, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 360, 80,
                            CSoftShowTextInfoOpr::GetAcadHwnd(), nullptr, nullptr, nullptr);
}

void CProgressDlg_Control::SetProgressInfo(const CProgressInfo& info)
{
    m_info = info;
    if (m_hWnd && IsWindow(m_hWnd))
        SetWindowText(m_hWnd, info.m_text);
}

CString CProgressDlg_Control::GetCurrentText()
{
    return g_innermost ? g_innermost->m_info.m_text : CString();
}
