#include "mfc/GdiImageList.h"

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList ? TRUE : FALSE;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask)
{
    if (!bitmap)
        return -1;
    return ImageList_Add(m_hImageList, *bitmap, mask ? static_cast<HBITMAP>(*mask) : nullptr);
}

int CImageList::Add(CBitmap* bitmap, COLORREF maskColor)
{
    if (!bitmap)
        return -1;
    return ImageList_AddMasked(m_hImageList, *bitmap, maskColor);
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style)
{
    return dc ? ImageList_Draw(m_hImageList, image, dc->GetSafeHdc(), point.x, point.y, style) : FALSE;
}
