#pragma once
// The user's page of common components in the tabbed drawer: items copied from the group pages, kept in
// "界面数据\UserDrawBarControl.xml" of the system-data folder; its context menu removes an item or opens
// the editor that reorders and deletes them.

#include "panels/DrawerTreePage.h"

inline constexpr UINT ID_RZKT_REMOVE_FROM_USER_PAGE = 4360;
inline constexpr UINT ID_RZKT_CUSTOMIZE_USER_PAGE = 4361;

class CDialog_RZKTUserDrawBar : public CDrawerTreePage
{
public:
    static CString GetUserDrawBarFilePath();
    // Adds the entries of the user page file under the tree's root: 1 read, 0 no file or an empty one, -1
    // a file that cannot be read (the user is told and the file is kept aside).
    static int LoadUserDrawBar(CTreeListCtrl& tree);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    // Appends a copy of the item and its descendants, unless an item with the same data and command line
    // is already on the page. The file is written when the page goes or before the editor opens.
    void AddItem(const CTreeListItem* pItem);
    void OnRemoveItem();
    void OnCustomize();
    void SaveUserDrawBar();
    CTreeListItem* GetRightClickItem() const { return m_pRightClickItem; }

protected:
    LRESULT OnClickItem(TREEITEM_NMINFO& info) override;
    LRESULT OnRightClickItem(TREEITEM_NMINFO& info) override;

private:
    CTreeListItem* m_pRightClickItem = nullptr;
};
