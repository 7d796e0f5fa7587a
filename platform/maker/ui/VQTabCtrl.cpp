/*
 * Keeps a list of page windows it does not own and the index of the selected one, -1 while the
 * list is empty. Adding the first page or clicking the strip leads to SetCurSel, which shows one
 * page, hides the rest and has SizePage lay it below the strip. Resizing the control only repeats
 * the placement.
 */
#include "maker/ui/VQTabCtrl.h"

#include "mfc/GdiDC.h"
#include "win32/WinGdi.h"

#include <algorithm>

namespace {
// Painting and hit testing both rely on this width, so the tab drawn at a place is the one a click
// there selects.
constexpr int kTabWidth = 80;
}

BOOL CVQTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, nullptr, style, rect, parent, id);
}

int CVQTabCtrl::AddPage(CWnd* page, const CString& title)
{
    m_pages.push_back({page, title});
    // After ClearPages the selection is -1 again, so the next page added is selected like a first
    // one. Later pages are hidden on arrival.
    if (m_selected < 0)
        SetCurSel(0);
    else if (page && page->GetSafeHwnd())
        page->ShowWindow(SW_HIDE);
    return GetPageCount() - 1;
}

void CVQTabCtrl::ClearPages()
{
    m_pages.clear();
    m_selected = -1;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

CWnd* CVQTabCtrl::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)].window : nullptr;
}

CString CVQTabCtrl::GetPageTitle(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)].title : CString();
}

void CVQTabCtrl::SetCurSel(int index)
{
    // An index out of range changes nothing. This also covers clicks beyond the last tab: with
    // three pages, x = 250 gives 250 / 80 = 3, which is refused.
    if (index < 0 || index >= GetPageCount())
        return;
    m_selected = index;
    for (int i = 0; i < GetPageCount(); ++i)
        if (CWnd* page = GetPage(i); page && page->GetSafeHwnd())
            page->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
    SizePage();
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CVQTabCtrl::SizePage()
{
    CWnd* page = GetPage(m_selected);
    if (!page || !page->GetSafeHwnd() || !GetSafeHwnd())
        return;
    CRect area;
    // The rectangle comes in screen coordinates, while a child window is placed in its parent's
    // client coordinates, hence the conversion.
    GetWindowRect(&area);
    if (CWnd* parent = page->GetParent())
        parent->ScreenToClient(&area);
    area.top += kStripHeight;
    // The page lies over the control, above it among their siblings.
    ::SetWindowPos(page->GetSafeHwnd(), HWND_TOP, area.left + 1, area.top, std::max(0, static_cast<int>(area.Width()) - 2),
                   std::max(0, static_cast<int>(area.Height()) - 1), SWP_NOACTIVATE);
}

void CVQTabCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    SizePage();
}

void CVQTabCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    if (point.y < kStripHeight && point.x >= 0)
        SetCurSel(point.x / kTabWidth);
}

void CVQTabCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    const HDC hdc = dc.GetSafeHdc();
    const HGDIOBJ oldFont = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, ::GetSysColor(COLOR_BTNTEXT));
    // The frame begins on the strip's last pixel row. The tabs are drawn after it and cover its
    // top line where they stand.
    dc.Draw3dRect(0, kStripHeight - 1, client.Width(), client.Height() - kStripHeight + 1,
                  ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    for (int i = 0; i < GetPageCount(); ++i) {
        // The selected tab starts 2 pixels higher than the others and is filled white, which makes
        // it stand out.
        const CRect tab(i * kTabWidth, i == m_selected ? 0 : 2, (i + 1) * kTabWidth, kStripHeight);
        dc.FillSolidRect(&tab, i == m_selected ? RGB(255, 255, 255) : ::GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(&tab, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        RECT text{tab.left, tab.top, tab.right, tab.bottom};
        const CString title = GetPageTitle(i);
        ::DrawText(hdc, title.GetString(), title.GetLength(), &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    }
    ::SelectObject(hdc, oldFont);
}
