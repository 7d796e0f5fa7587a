#pragma once
// The maker's multi-state check tree (CVqMutiTreeCtrl) and its component-type form (CGJType_TreeCtrl):
// items with a text, a data word and a check state, drawn as indented rows with an expand button and a
// check box. Clicking a row's box or text toggles its check: the item and all its descendants take the
// new state, and each ancestor becomes checked (1) when all its children are, unchecked (0) when none
// is, else partly checked (2). The parent then gets WM_NOTIFY with the code kCheckClick, the item
// following the header (NMTREECHECK).

#include "mfc/Afx.h"

#include <memory>
#include <vector>

struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

#ifndef TVE_COLLAPSE
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#endif

struct NMTREECHECK
{
    NMHDR hdr;
    HTREEITEM item;
};

class CVqMutiTreeCtrl : public CWnd
{
public:
    static constexpr int kCheckClick = -163;
    static constexpr int kRowHeight = 18;
    static constexpr int kIndent = 16;

    CVqMutiTreeCtrl() = default;
    ~CVqMutiTreeCtrl() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Shows the check boxes; every state is then 0, 1 or 2.
    void SetMutiTreeState() { m_checkBoxes = true; }

    // Inserts an item as the last child of parent (null: a top-level item), unchecked and collapsed.
    HTREEITEM InsertItem(const CString& text, HTREEITEM parent = nullptr);
    BOOL DeleteAllItems();
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    CString GetItemText(HTREEITEM item) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    BOOL Expand(HTREEITEM item, UINT code);
    bool IsExpanded(HTREEITEM item) const;
    int GetCount() const;

    // 0 unchecked, 1 checked, 2 partly checked.
    int TreeCtrl_GetCheckState(HTREEITEM item) const;
    // Sets the item, its descendants and its ancestors as a click would, without notifying; a null item
    // sets every item.
    void TreeCtrl_SetCheckState(HTREEITEM item, int state);
    // Gives every item that has children the state its children make (after items were checked while
    // the tree was being built).
    void RefreshParentStates();

    // The row of a shown item in client coordinates; empty when it is scrolled away or collapsed.
    CRect GetItemRect(HTREEITEM item) const;
    HTREEITEM HitTest(CPoint point, bool* onButton = nullptr) const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    struct Item
    {
        CString text;
        DWORD_PTR data = 0;
        int check = 0;
        bool expanded = false;
        Item* parent = nullptr;
        std::vector<std::unique_ptr<Item>> children;
    };
    struct Row
    {
        Item* item;
        int level;
    };

    static HTREEITEM Handle(const Item* item) { return reinterpret_cast<HTREEITEM>(const_cast<Item*>(item)); }
    static Item* FromHandle(HTREEITEM item) { return reinterpret_cast<Item*>(item); }
    const std::vector<std::unique_ptr<Item>>& Siblings(const Item* item) const;
    std::vector<Row> VisibleRows() const;
    static void SetDown(Item* item, int state);
    static void UpdateUp(Item* item);
    static int StateOfChildren(const Item& item);

    std::vector<std::unique_ptr<Item>> m_roots;
    bool m_checkBoxes = false;
    int m_firstRow = 0;
};

class CGJType_TreeCtrl : public CVqMutiTreeCtrl
{
};
