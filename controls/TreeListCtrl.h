#pragma once
// The owner-drawn, double-buffered tree list: rows of CTreeListItem with hover and selection, an
// expand/collapse sequence driven by a worker, wheel scrolling, its own scroll bar and an image cache.

#include "controls/TreeListItem.h"
#include "controls/TreeListScroll.h"

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
}

#define TREELIST_NM_LCLICK 0x1105
#define TREELIST_NM_RCLICK 0x1106
#define WM_TREELIST_EXPAND_PREPARE 0xD1E
#define WM_TREELIST_EXPAND_STEP 0xD1F
#define WM_TREELIST_EXPAND_END 0xD20

class CTreeListCtrl : public CStatic
{
public:
    CTreeListCtrl();
    ~CTreeListCtrl() override;

    CTreeListItem* Root() { return &m_rootItem; }
    void SetBkColor(COLORREF clr) { m_clrBack = clr; }
    COLORREF GetBkColor() const { return m_clrBack; }
    // The cached image of the file, made on first use and decoded when first drawn; null when the file did
    // not exist when it was first asked for.
    Gdiplus::Image* GetImagePtr(const CString& strPath);
    // The cached image of a file the caller has just found on disk, made without looking for it again.
    Gdiplus::Image* GetFoundImagePtr(const CString& strPath);
    void ClearImagePtr();
    void ReleaseItems();
    // Takes an item of this tree out of it and frees it with its descendants; the hover, the selection
    // and an expansion in progress forget it first.
    void DeleteItem(CTreeListItem* pItem);
    // Points every item of the subtree that shows a picture at this tree's own cached copy of it (the
    // item's image path under the folder), so a copy taken from another tree does not lean on that tree's
    // cache.
    void AdoptImages(CTreeListItem* pItem, const CString& strImageFolder);
    // The user drawer page file: UTF-16LE without a byte-order mark. A file this control could neither
    // read nor move aside is never written over.
    void Save2XML(const CString& strPath);
    // Adds the entries of a user drawer page file under the root; images are looked up under the folder.
    // 1 read, 0 no file or an empty one, -1 unreadable: the file is moved aside to "<name>.damaged" before
    // anything is written at its name, and the user is told which file and where it went.
    int ReadXML(const CString& strPath, const CString& strImageFolder);
    // Fills an item from an element of a drawer page text or the user page file: "Name", "ComType",
    // "Command", "CheckGj", "height" (below 1 or missing: the default), "Image" (under the image folder,
    // loaded through the image cache) and the seven colours, each with its drawer default.
    void FillItem(CTreeListItem* pItem, const pugi::xml_node& node, int nDefaultHeight,
                  const CString& strImageFolder);
    // The folder and a value that may or may not start with a separator, joined by exactly one.
    static CString JoinImagePath(const CString& strFolder, const CString& strValue);
    int GetItemMaxWidth() const;
    void MoveItemUp(CTreeListItem* pItem);
    void MoveItemDown(CTreeListItem* pItem);
    CTreeListItem* GetTreeNodeByData(int nData);
    void SelectByData(int nData);

    // What the paint shows: the visible items in pre-order and where they are.
    const VqArray<CTreeListItem*>& GetDrawItems() const { return m_arrDrawItems; }
    CTreeListItem* HitTest(const CPoint& point) const;
    CRect GetItemRect(const CTreeListItem* pItem) const;
    int GetOffset() const { return m_nOffset; }
    int IsBusy() const { return m_bBusy; }
    CTreeListItem* GetSelectItem() const { return m_pSelItem; }
    CTreeListItem* GetHoverItem() const { return m_pHoverItem; }
    CTreeListScroll& GetScroll() { return m_wndScroll; }
    int GetContentHeight() const;
    int GetViewHeight() const;
    // Rebuilds the visible items from the tree and where each one starts.
    void RebuildDrawItems();
    // Rebuilds them when the tree changed since, so a click before the next paint finds its row.
    void EnsureDrawItems();

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;

private:
    struct ExpandBlock
    {
        HWND hWnd;
        CTreeListItem* pItem;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    // The worker's function: its parameter is the ExpandBlock, which it frees.
    static DWORD DoUpdateUIFun_Expand2(LPVOID pParam);

    void Notify(UINT nCode, CTreeListItem* pItem);
    void StartExpand(CTreeListItem* pItem);
    void StopExpand();
    // Waits for the worker to return and lets its handle go.
    void JoinWorker();
    void OnExpandPrepare(CTreeListItem* pItem);
    void OnExpandEnd(CTreeListItem* pItem);
    void OnScrollPos(int nPos);
    void ClampOffset();
    void UpdateScrollPos(int nMinRange);
    int GetScrollWidth() const;
    static void AppendVisible(const CTreeListItem* pItem, VqArray<CTreeListItem*>& arrItems);
    // The first visible item whose row reaches y (content coordinates, rows bottom-inclusive); -1 past the
    // end.
    int FindDrawIndex(int y) const;

    int m_bBusy = 0;
    int m_nOffset = 0;
    CTreeListItem* m_pHoverItem = nullptr;
    CTreeListItem* m_pSelItem = nullptr;
    int m_bLButtonDown = 0;
    int m_bTracking = 0;
    int m_nHeightAbove = 0;
    int m_nHeightChange = 0;
    int m_nScrollWidth = 13;
    CTreeListScroll m_wndScroll;
    TREEITEM_NMINFO m_nmInfo;
    CTreeListItem m_rootItem;
    COLORREF m_clrBack = 0xFFFFFF;
    VqArray<CTreeListItem*> m_arrDrawItems;
    // m_vecRowTops[i] is where draw item i starts in the content, the last entry the content's height: a
    // paint or a hit-test finds its rows by halving instead of walking the list.
    std::vector<int> m_vecRowTops{0};
    unsigned m_nDrawRevision = 0;
    bool m_bDrawItemsBuilt = false;
    struct PathHash
    {
        size_t operator()(const CString& strPath) const { return std::hash<std::wstring>()(strPath.str()); }
    };
    std::unordered_map<CString, Gdiplus::Image*, PathHash> m_mapImages;
    // The picture FillItem found last, by its attribute and folder: the items of a page mostly share a few.
    struct LastImage
    {
        std::string strValue;
        CString strFolder;
        CString strText;
        Gdiplus::Image* pImage = nullptr;
    };
    LastImage m_lastImage;
    CVqMemDC m_memDC;
    // The expand/collapse in progress: its item, the worker and the flag that stops it early.
    CTreeListItem* m_pExpandItem = nullptr;
    HANDLE m_hWorker = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    // A page file that could not be read and stays at its name.
    CString m_strUnreadFile;
};
