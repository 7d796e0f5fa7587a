#pragma once
// The search page of the tabbed drawer: every leaf item of every group page of the layout text, found by
// a part of its name; a found item runs like the group page's.

#include "panels/DrawerTreePage.h"

class CDialog_RZKTSearchDrawBar : public CDrawerTreePage
{
public:
    CDialog_RZKTSearchDrawBar();
    ~CDialog_RZKTSearchDrawBar() override;
    CDialog_RZKTSearchDrawBar(const CDialog_RZKTSearchDrawBar&) = delete;
    CDialog_RZKTSearchDrawBar& operator=(const CDialog_RZKTSearchDrawBar&) = delete;

    BOOL OnInitDialog() override;
    // Collects the searchable items from the layout text "DarwBarControl", in document order.
    void LoadSearchItems();
    // Shows a copy of every searchable item whose name holds the text (case as typed); an empty text
    // keeps the results shown.
    void SearchItems(const CString& strText);
    const VqArray<CTreeListItem*>& GetSearchItems() const { return m_arrSearchItems; }

protected:
    LRESULT OnClickItem(TREEITEM_NMINFO& info) override;

private:
    void ReleaseSearchItems();

    // The page owns these, in one block; they are not in the tree.
    VqArray<CTreeListItem*> m_arrSearchItems;
    CTreeListItem* m_pSearchItemBlock = nullptr;
};
