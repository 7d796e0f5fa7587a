#pragma once
// The maker's tab control (CVQTabCtrl): a strip of page titles over the selected page's window. Pages
// are windows of the caller; the control shows the selected one below the strip and hides the others.

#include "mfc/Afx.h"

#include <vector>

class CVQTabCtrl : public CWnd
{
public:
    static constexpr int kStripHeight = 22;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Adds the page with its title and selects it when it is the first; the index.
    int AddPage(CWnd* page, const CString& title);
    // Forgets every page (their windows stay as they are).
    void ClearPages();
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CWnd* GetPage(int index) const;
    CString GetPageTitle(int index) const;
    int GetCurSel() const { return m_selected; }
    void SetCurSel(int index);
    // Places the selected page under the strip, filling the rest of the control, relative to the
    // page's parent.
    void SizePage();

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    struct Page
    {
        CWnd* window;
        CString title;
    };
    std::vector<Page> m_pages;
    int m_selected = -1;
};
