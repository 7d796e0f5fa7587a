#include "maker/ui/SplitterControl.h"

#include <algorithm>

BOOL CSplitterControl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, L"", style, rect, parent, id);
}

void CSplitterControl::SetRange(int minTop, int maxTop)
{
    m_minTop = minTop;
    m_maxTop = std::max(minTop, maxTop);
}

int CSplitterControl::TopFor(int y) const
{
    return std::clamp(m_startTop + (y - m_grabY), m_minTop, m_maxTop);
}

void CSplitterControl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&client, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

void CSplitterControl::OnLButtonDown(UINT flags, CPoint point)
{
    CRect bar;
    GetWindowRect(&bar);
    GetParent()->ScreenToClient(&bar);
    m_startTop = bar.top;
    m_grabY = point.y;
    m_dragging = true;
    SetCapture();
}

void CSplitterControl::OnLButtonUp(UINT flags, CPoint point)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    ReleaseCapture();
    const int top = TopFor(point.y);
    if (top == m_startTop)
        return;
    CSplitterNotify notify;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = kMoved;
    notify.delta = top - m_startTop;
    GetParent()->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

BOOL CSplitterControl::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
    return TRUE;
}
