#pragma once
// CTextList: the start page's owner-drawn list of recent projects under a header row. The row under the
// pointer and the clicked row are marked; a double click hands the row's project to the parent.

#include "core/VqArray.h"

#include "mfc/Afx.h"

// Sent to the parent for a double-clicked row: wParam is the row, lParam the list's window. The
// receiver reads the row's path from the list, in full and in its own characters, so no copy of it
// travels (or is lost) with the message.
constexpr UINT WM_TEXTLIST_OPEN = WM_USER + 2333;

class CTextList : public CStatic
{
public:
    struct ItemData
    {
        CString strText;
        CString strPath;
        int nHeight = 32;
        COLORREF clrNormal = 0xFFFFFF;
        COLORREF clrHover = 0xFFFFFF;
        COLORREF clrSelected = 0xFFFFFF;
        int bHover = 0;
        int bSelected = 0;
    };

    CTextList();
    ~CTextList() override;

    // Each entry is a display name, one ";" and the main-file path.
    void SetItems(const CStringArray& entries);

    // The rows, the header not counted.
    int GetItemCount() const { return m_Items.length(); }
    const ItemData* GetItem(int index) const { return m_Items[index]; }
    const ItemData* GetHeader() const { return m_pHeader; }
    // The row under a point of the list's client area, or -1.
    int HitTest(CPoint point) const;

    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

private:
    void FreeItems();
    void Paint(CDC* dc);
    void RepaintNow();
    // Marks the row under the point in the hover or selected flag of every row.
    void MarkRow(CPoint point, int ItemData::*flag);

    ItemData* m_pHeader = nullptr;
    VqArray<ItemData*> m_Items;
    int m_nFontSize = 85;
    CString m_strFontName = L"微软雅黑";
};
