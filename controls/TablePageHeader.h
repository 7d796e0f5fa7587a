#pragma once
// One image header of the tab control; it owns its image and its page window.

#include "mfc/Afx.h"
#include "win32/GdiPlus.h"

class CTablePageHeader
{
public:
    CTablePageHeader() = default;
    ~CTablePageHeader();
    // A copy owns its own image and no page: copies never share what they own.
    CTablePageHeader(const CTablePageHeader& other);
    CTablePageHeader& operator=(const CTablePageHeader& other);

    // Replaces the image when the file exists.
    void SetImage(const CString& strPath);
    // Shows or hides the page; nothing without a page window.
    void SetSelect(int bSelect);
    int GetSelect() const { return m_bSelect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    CRect GetRect() const { return m_rect; }
    void SetHover(int bHover) { m_bHover = bHover; }
    int GetHover() const { return m_bHover; }
    void SetToolTipText(const CString& strText) { m_strToolTip = strText; }
    CString GetToolTipText() const { return m_strToolTip; }
    void SetData(int nData) { m_nData = nData; }
    int GetData() const { return m_nData; }
    void SetPage(CWnd* pPage) { m_pPage = pPage; }
    CWnd* GetPage() const { return m_pPage; }
    Gdiplus::Image* GetImage() const { return m_pImage; }
    void SetClrNormal(COLORREF clr) { m_clrNormal = clr; }
    COLORREF GetClrNormal() const { return m_clrNormal; }
    void SetClrHover(COLORREF clr) { m_clrHover = clr; }
    COLORREF GetClrHover() const { return m_clrHover; }
    void SetClrSelect(COLORREF clr) { m_clrSelect = clr; }
    COLORREF GetClrSelect() const { return m_clrSelect; }
    void SetClrFrameHover(COLORREF clr) { m_clrFrameHover = clr; }
    COLORREF GetClrFrameHover() const { return m_clrFrameHover; }
    void SetClrFrameSelect(COLORREF clr) { m_clrFrameSelect = clr; }
    COLORREF GetClrFrameSelect() const { return m_clrFrameSelect; }
    void DrawItem(CDC* pDC, const CRect& rect) const;

private:
    void CopyFrom(const CTablePageHeader& other);

    Gdiplus::Image* m_pImage = nullptr;
    COLORREF m_clrNormal = 0xFFFFFF;
    COLORREF m_clrHover = 0xFF0000;
    COLORREF m_clrSelect = 0x00FF00;
    COLORREF m_clrFrameHover = 0xCB997F;
    COLORREF m_clrFrameSelect = 0xDEC8BB;
    CRect m_rect;
    int m_bHover = 0;
    int m_bSelect = 0;
    CString m_strToolTip;
    int m_nData = 0;
    CWnd* m_pPage = nullptr;
};
