#pragma once
// The maker's outlook-style folder bar: folders of icon items, one folder open at a time, a folder
// either holding items or hosting a child window. It tells its notification window about clicks and
// folder changes with WM_USER+1 (wParam the code, lParam a NotifyRecord).

#include "mfc/Afx.h"

#include <vector>

class CImageList;

class CGfxOutBarCtrl : public CWnd
{
public:
    // Notification codes.
    static constexpr int kItemClicked = 1;
    static constexpr int kFolderChanged = 5;
    static constexpr int kItemRightClicked = 6;

    // What lParam points at: the sender, then the folder and item index as 32-bit words at offset 16.
    struct NotifyRecord
    {
        CWnd* sender = nullptr;
        UINT_PTR reserved = 0;
        int folder = -1;
        int index = -1;
    };

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetOwner(CWnd* notify) { m_pNotify = notify; }
    void SetSmallImageList(CImageList* images) { m_pSmallImages = images; }
    CImageList* GetSmallImageList() const { return m_pSmallImages; }

    // Returns the new folder's index.
    int AddFolder(const CString& name, DWORD_PTR data);
    int AddFolderBar(CWnd* child, const CString& name, DWORD_PTR data);
    BOOL RemoveFolder(int folder);
    int GetFolderCount() const { return static_cast<int>(m_folders.size()); }
    CString GetFolderText(int folder) const;
    DWORD_PTR GetFolderData(int folder) const;
    CWnd* GetFolderChild(int folder) const;
    // Folders in a new order by their old indexes; folders left out are dropped.
    void SetFolderOrder(const std::vector<int>& order);
    void SetSelFolder(int folder);
    int GetSelFolder() const { return m_selFolder; }

    // The index is clamped to the folder's item count; returns the item's index, -1 for a bad folder.
    int InsertItem(int folder, int index, const CString& text, int image, DWORD_PTR data);
    void RemoveAllItems(int folder);
    int GetItemCount(int folder) const;
    CString GetItemText(int folder, int index) const;
    int GetItemImage(int folder, int index) const;
    DWORD_PTR GetItemData(int folder, int index) const;

    // The user's click (or right click) on an item of the open folder: the notification window hears it.
    void ClickItem(int index, bool right = false);

    // What a point (client coordinates) is on: kHitNothing, kHitItem (index set to the item of the open
    // folder) or kHitFolder (index set to the folder whose caption it is).
    static constexpr int kHitNothing = 0;
    static constexpr int kHitItem = 1;
    static constexpr int kHitFolder = 4;
    int HitTestEx(const CPoint& point, int& index) const;
    // The item the pointer is over (-1 none): its icon has a raised frame.
    int GetHoverItem() const { return m_hoverItem; }
    // The item last clicked in the open folder (-1 none); with kSelHighlight it keeps a sunken frame.
    int GetSelItem() const { return m_selItem; }
    // The icon's square of an item of the open folder, in client coordinates.
    CRect GetIconRect(int index) const;

    // Style bit: the selected item keeps a sunken frame round its icon.
    static constexpr DWORD kSelHighlight = 0x200;
    DWORD GetFlag() const { return m_dwFlags; }
    void ModifyFlag(DWORD remove, DWORD add) { m_dwFlags = (m_dwFlags & ~remove) | add; }
    // Milliseconds of the selection animation; 0: the selection does not animate.
    int GetSelAnimTiming() const { return m_selAnimTiming; }
    // The font the items and the folder's children draw with.
    void GetLogFont(LOGFONT& font) const;

    // Metrics and colours that windows drawn inside a folder share.
    int xSmallIconLabelOffset = 4;
    int ySmallIconSpacing = 10;
    int xLeftMargin = 5;
    int yTopMargin = 5;
    COLORREF crBackGroundColor;
    COLORREF crBackGroundColor1;
    COLORREF crTextColor;
    COLORREF cr3dFace;
    COLORREF crDkShadowBorder;
    // The record of the notification being sent, null between notifications: a receiver reads lParam
    // only when it is this record.
    const NotifyRecord* GetSendingRecord() const { return m_pSending; }

    // The folders' captions stack at the top down to the open one and at the bottom after it; the open
    // folder's items fill the space between, one row each.
    static constexpr int kFolderHeight = 22;
    static constexpr int kItemHeight = 24;
    // In client coordinates; empty for a bad folder.
    CRect GetFolderRect(int folder) const;
    CRect GetItemRect(int index) const;

    CGfxOutBarCtrl();

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;

private:
    struct Item
    {
        CString text;
        int image = -1;
        DWORD_PTR data = 0;
    };
    struct Folder
    {
        CString name;
        DWORD_PTR data = 0;
        CWnd* child = nullptr;
        std::vector<Item> items;
    };

    const Folder* FolderAt(int folder) const;
    const Item* ItemAt(int folder, int index) const;
    void Notify(int code, int folder, int index);
    void Redraw();
    // The space between the top and bottom captions.
    CRect ItemArea() const;
    // The open folder's window fills the space between the captions; the others are hidden.
    void PlaceFolderChildren();
    void SetHoverItem(int index);

    std::vector<Folder> m_folders;
    int m_selFolder = -1;
    CWnd* m_pNotify = nullptr;
    CImageList* m_pSmallImages = nullptr;
    const NotifyRecord* m_pSending = nullptr;
    int m_hoverItem = -1;
    int m_pressedItem = -1;
    int m_selItem = -1;
    DWORD m_dwFlags = kSelHighlight;
    int m_selAnimTiming = 0;
};
