/*
 * Declares the wrapper for a list view control: columns are set up first, rows are inserted next,
 * and further cells are filled by item and sub-item index. Text, image, state and a pointer-sized
 * data value travel either as separate arguments or packed in an LVITEM, whose mask says which
 * fields count. On top of its CWnd base the class holds two image list pointers.
 */
#pragma once
// CListCtrl: a list view ("SysListView32") of rows with sub-items and small pictures.

#include "mfc/Wnd.h"
#include "win32/CommCtrl.h"

class CImageList;

class CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);

    int InsertItem(int item, LPCTSTR text);
    int InsertItem(int item, LPCTSTR text, int image);
    int InsertItem(const LVITEM* item);
    BOOL SetItem(const LVITEM* item);
    BOOL SetItem(int item, int subItem, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask,
                 LPARAM data);
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    CString GetItemText(int item, int subItem) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    int GetItemCount() const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetNextItem(int item, int flags) const;
    UINT GetSelectedCount() const;
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    BOOL EnsureVisible(int item, BOOL partialOk);
    int GetTopIndex() const;

    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int SubItemHitTest(LPLVHITTESTINFO info);

    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
    CImageList* SetImageList(CImageList* images, int kind);
    BOOL SetBkColor(COLORREF colour);
    BOOL SetTextColor(COLORREF colour);
    BOOL SetTextBkColor(COLORREF colour);

private:
    // The class declares no destructor, so these plain pointers do not delete the image lists when
    // the control object goes away.
    CImageList* m_pSmallImages = nullptr;
    CImageList* m_pNormalImages = nullptr;
};
