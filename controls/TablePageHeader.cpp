/*
 * Holds one tab of the image tab control: its picture, colours, state and the page window it owns.
 * Selecting a header shows or hides its page, and DrawItem paints the header from the hover and
 * select flags. The image and the page are freed with the header, so a copy clones the image and
 * takes no page.
 */
#include "controls/TablePageHeader.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"

#include <iterator>

CTablePageHeader::~CTablePageHeader()
{
    MvDelete(m_pImage);
    if (m_pPage) {
        // The window is destroyed while the page object is still whole, so its own handlers can
        // still run.
        if (m_pPage->GetSafeHwnd())
            m_pPage->DestroyWindow();
        MvDelete(m_pPage);
    }
}

CTablePageHeader::CTablePageHeader(const CTablePageHeader& other)
{
    CopyFrom(other);
}

CTablePageHeader& CTablePageHeader::operator=(const CTablePageHeader& other)
{
    // Without this test, assigning a header to itself would delete the image it is about to clone.
    if (this != &other) {
        MvDelete(m_pImage);
        CopyFrom(other);
    }
    return *this;
}

void CTablePageHeader::CopyFrom(const CTablePageHeader& other)
{
    // Sharing the image or the page would free them twice; the copy gets its own image and no page.
    m_pImage = other.m_pImage ? other.m_pImage->Clone() : nullptr;
    // Clone does not go through MV_NEW, so the new image is registered with the memory manager by
    // hand.
    if (m_pImage)
        CVQMemoryManager::AddMemoryInfo(m_pImage, __FILE__, __LINE__);
    m_clrNormal = other.m_clrNormal;
    m_clrHover = other.m_clrHover;
    m_clrSelect = other.m_clrSelect;
    m_clrFrameHover = other.m_clrFrameHover;
    m_clrFrameSelect = other.m_clrFrameSelect;
    m_rect = other.m_rect;
    m_bHover = other.m_bHover;
    m_bSelect = other.m_bSelect;
    m_strToolTip = other.m_strToolTip;
    m_nData = other.m_nData;
    m_pPage = nullptr;
}

// A path that CheckFile turns down leaves the current image in place. A file that does not decode
// still gives an image object, which is why AddPage also tests the width.
void CTablePageHeader::SetImage(const CString& strPath)
{
    if (!VqMfc::Fun::CheckFile(strPath))
        return;
    MvDelete(m_pImage);
    m_pImage = MV_NEW(Gdiplus::Image, strPath.GetString());
}

void CTablePageHeader::SetSelect(int bSelect)
{
    // A header without a live page window, such as a scroll header, keeps its select flag
    // unchanged.
    if (!m_pPage || !::IsWindow(m_pPage->GetSafeHwnd()))
        return;
    m_pPage->ShowWindow(bSelect ? SW_SHOW : SW_HIDE);
    m_bSelect = bSelect;
}

void CTablePageHeader::DrawItem(CDC* pDC, const CRect& rect) const
{
    if (!pDC)
        return;
    // Hover wins over selection for the background, while selection wins over hover for the frame
    // below.
    COLORREF clrBack = m_clrNormal;
    if (m_bHover)
        clrBack = m_clrHover;
    else if (m_bSelect)
        clrBack = m_clrSelect;
    {
        // The inner block ends the GDI+ object before plain GDI draws on the same device context.
        Gdiplus::Graphics graphics(pDC->GetSafeHdc());
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        Gdiplus::SolidBrush brush(
            Gdiplus::Color(255, GetRValue(clrBack), GetGValue(clrBack), GetBValue(clrBack)));
        graphics.FillRectangle(&brush, rect.left, rect.top, rect.Width(), rect.Height());
        if (m_pImage)
            graphics.DrawImage(m_pImage, rect.left, rect.top, rect.Width(), rect.Height());
    }
    if (!m_bHover && !m_bSelect)
        return;
    CPen pen(PS_SOLID, 2, m_bSelect ? m_clrFrameSelect : m_clrFrameHover);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // The outline is open on the right, towards the page, and its left corners are cut. For a
    // rectangle from (0, 0) to (50, 37) it runs (49, 0), (3, 0), (2, 1), (2, 36), (3, 37), (49,
    // 37).
    const POINT points[] = {{rect.right - 1, rect.top},    {rect.left + 3, rect.top},
                            {rect.left + 2, rect.top + 1}, {rect.left + 2, rect.bottom - 1},
                            {rect.left + 3, rect.bottom},  {rect.right - 1, rect.bottom}};
    pDC->Polyline(points, static_cast<int>(std::size(points)));
    pDC->SelectObject(pOldPen);
}
