#include "controls/VqMemDC.h"

BOOL CVqMemDC::CreateCompatibleDC(CDC* pDC, int nWidth, int nHeight)
{
    DestroyCompatibleDC();
    if (nWidth <= 0 || nHeight <= 0 || !m_dc.CreateCompatibleDC(pDC))
        return FALSE;
    if (!m_bitmap.CreateCompatibleBitmap(pDC, nWidth, nHeight)) {
        m_dc.DeleteDC();
        return FALSE;
    }
    m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
    m_font.CreatePointFont(m_nFontSize, m_strFontName);
    m_pOldFont = m_dc.SelectObject(&m_font);
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_bInit = TRUE;
    return TRUE;
}

void CVqMemDC::DestroyCompatibleDC()
{
    if (!m_bInit)
        return;
    m_dc.SelectObject(m_pOldFont);
    m_dc.SelectObject(m_pOldBitmap);
    m_dc.DeleteDC();
    m_bitmap.DeleteObject();
    m_font.DeleteObject();
    m_pOldBitmap = nullptr;
    m_pOldFont = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
    m_bInit = FALSE;
}

BOOL CVqMemDC::BitBltTo(CDC* pDC, int x, int y, int nWidth, int nHeight, int xSrc, int ySrc, DWORD dwRop)
{
    if (!m_bInit || !pDC || !pDC->GetSafeHdc())
        return FALSE;
    return pDC->BitBlt(x, y, nWidth, nHeight, &m_dc, xSrc, ySrc, dwRop);
}

BOOL CVqMemDC::BitBltTo(CVqMemDC& memDC, int x, int y, int nWidth, int nHeight, int xSrc, int ySrc,
                        DWORD dwRop)
{
    if (!memDC.HasInit())
        return FALSE;
    return BitBltTo(memDC.GetDC(), x, y, nWidth, nHeight, xSrc, ySrc, dwRop);
}

void CVqMemDC::FillBkGround(COLORREF clr)
{
    if (m_bInit)
        m_dc.FillSolidRect(0, 0, m_nWidth, m_nHeight, clr);
}
