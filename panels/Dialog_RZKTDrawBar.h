#pragma once
// A group page of the tabbed drawer: groups and their command items from one page element of the layout
// text "DarwBarControl". A click runs the item's command; the context menu copies the item onto the
// user's page of common components.

#include "panels/DrawerTreePage.h"

namespace pugi {
class xml_node;
}

// The page set is told to add the item in lParam to the user page (WM_USER+3335).
inline constexpr UINT WM_RZKT_ADD_USER_ITEM = WM_USER + 3335;
inline constexpr UINT ID_RZKT_ADD_TO_USER_PAGE = 4359;

class CDialog_RZKTDrawBar : public CDrawerTreePage
{
public:
    // Fills the tree from the page element: "config" sets the background, every other child is a group
    // and its children the group's items.
    void LoadPageItems(const pugi::xml_node& page);
    void SetOwnerPageSet(CWnd* pageSet) { m_pOwnerPageSet = pageSet; }
    void SelectItemByData(int nData) { m_tree.SelectByData(nData); }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnAddToUserPage();

protected:
    LRESULT OnClickItem(TREEITEM_NMINFO& info) override;
    LRESULT OnRightClickItem(TREEITEM_NMINFO& info) override;

private:
    CWnd* m_pOwnerPageSet = nullptr;
    CTreeListItem* m_pRightClickItem = nullptr;
};
