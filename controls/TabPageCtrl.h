/*
 * Declares a static control that owns its tab headers and, through them, the page windows. Callers
 * set the header size and colours, add pages and then select one by index or by data value. The
 * layout, drawing and mouse handlers share the header array, the first visible index and the two
 * scroll headers, which are null until EnablePageControl is called.
 */
#pragma once
// The image tab control: a column of image headers down the left edge, each owning a page shown to the
// right of the column; two optional scroll headers page the column.

#include "controls/TablePageHeader.h"
#include "controls/VqMemDC.h"
#include "core/VqArray.h"

class CTabPageCtrl : public CStatic
{
public:
    // Tells what kind of header HitTest returned; with HitNothing the returned pointer is null.
    enum eHitTest {
        HitNothing = 0,
        HitHeader = 1,
        HitUpper = 2,
        HitLower = 3,
    };

    CTabPageCtrl();
    ~CTabPageCtrl() override;
    // The control deletes its headers through raw pointers, so a copy would delete them a second
    // time.
    CTabPageCtrl(const CTabPageCtrl&) = delete;
    CTabPageCtrl& operator=(const CTabPageCtrl&) = delete;

    // Set it before adding pages: AddPage works out a header's rectangle from it, and headers
    // already added keep theirs.
    void SetHeaderSize(int nSize) { m_nHeaderSize = nSize; }
    int GetHeaderSize() const { return m_nHeaderSize; }
    void SetBkColor(COLORREF clr) { m_clrBack = clr; }
    COLORREF GetBkColor() const { return m_clrBack; }
    void SetFrameColor(COLORREF clr) { m_clrFrame = clr; }
    COLORREF GetFrameColor() const { return m_clrFrame; }
    int GetCurSelect() const { return m_nCurSelect; }
    int GetFirstVisible() const { return m_nFirstVisible; }
    int GetHeaderCount() const { return m_arrHeaders.length(); }

    // The new header's index; -1 for a null page or a missing image (the page stays its owner's).
    int AddPage(const CString& strImagePath, int nData, CWnd* pPage);
    CTablePageHeader* GetHeader(int nIndex) const;
    CWnd* GetPage(int nIndex) const;
    int SelectByIndex(int nIndex);
    int SelectByData(int nData);
    void EnablePageControl(const CString& strUpperImagePath, const CString& strLowerImagePath);
    void EnableToolTip(int bEnable);
    HWND GetToolTipWnd() const { return m_hToolTip; }
    CTablePageHeader* GetUpperHeader() const { return m_pUpper; }
    CTablePageHeader* GetLowerHeader() const { return m_pLower; }

    CTablePageHeader* HitTest(const CPoint& point, eHitTest& eHit) const;
    CRect GetHeaderRect(CRect rect) const;
    CRect GetPageRect(CRect rect) const;

protected:
    void ResetHeadersRect();
    void DrawItems();
    void PreSubclassWindow() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;

private:
    CRect ClientRect() const;
    void ClearHover();
    void DrawInto(CDC* pDC);

    // Owned; the index here is the tab index used by the public methods.
    VqArray<CTablePageHeader*> m_arrHeaders;
    CTablePageHeader* m_pUpper = nullptr;
    CTablePageHeader* m_pLower = nullptr;
    int m_nHeaderSize = 50;
    int m_nFirstVisible = 0;
    // Also 0 before anything has been selected, so 0 does not prove that the first tab is showing.
    int m_nCurSelect = 0;
    int m_bButtonDown = 0;
    // Nonzero while a mouse-leave request is pending, so that OnMouseMove does not ask again on
    // every move.
    int m_bTrackingLeave = 0;
    COLORREF m_clrBack = 0xFFFFFF;
    COLORREF m_clrFrame = 0xAAAAAA;
    HWND m_hToolTip = nullptr;
    // Only compared with the header under the pointer, so the tip text is set when that header
    // changes.
    CTablePageHeader* m_pLastToolTip = nullptr;
};
