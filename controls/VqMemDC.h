#pragma once
// An off-screen drawing surface: a memory DC with its own bitmap and the controls' font.

#include "mfc/Afx.h"

class CVqMemDC
{
public:
    CVqMemDC() = default;
    ~CVqMemDC() { DestroyCompatibleDC(); }
    CVqMemDC(const CVqMemDC&) = delete;
    CVqMemDC& operator=(const CVqMemDC&) = delete;

    // Drops any previous content and makes a w x h surface compatible with the DC.
    BOOL CreateCompatibleDC(CDC* pDC, int nWidth, int nHeight);
    void DestroyCompatibleDC();
    BOOL HasInit() const { return m_bInit; }
    CDC* GetDC() { return m_bInit ? &m_dc : nullptr; }
    BOOL BitBltTo(CDC* pDC, int x, int y, int nWidth, int nHeight, int xSrc, int ySrc, DWORD dwRop = SRCCOPY);
    BOOL BitBltTo(CVqMemDC& memDC, int x, int y, int nWidth, int nHeight, int xSrc, int ySrc,
                  DWORD dwRop = SRCCOPY);
    void FillBkGround(COLORREF clr);
    int GetBmpWidth() const { return m_nWidth; }
    int GetBmpHeight() const { return m_nHeight; }

private:
    BOOL m_bInit = FALSE;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CFont m_font;
    CFont* m_pOldFont = nullptr;
    CString m_strFontName = L"微软雅黑";
    int m_nFontSize = 95;
};
