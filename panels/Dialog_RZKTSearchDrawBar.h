#pragma once
// The search page of the tabbed drawer: every leaf item of every group page of the layout text, found by
// a part of its name; a found item runs like the group page's.

#include "panels/DrawerTreePage.h"

#include <pugixml.hpp>

#include <vector>

class CDialog_RZKTSearchDrawBar : public CDrawerTreePage
{
public:
    CDialog_RZKTSearchDrawBar() = default;
    CDialog_RZKTSearchDrawBar(const CDialog_RZKTSearchDrawBar&) = delete;
    CDialog_RZKTSearchDrawBar& operator=(const CDialog_RZKTSearchDrawBar&) = delete;

    BOOL OnInitDialog() override;
    // Collects the searchable items from the layout text "DarwBarControl", in document order.
    void LoadSearchItems();
    // Shows every searchable item whose name holds the text (case as typed), built as its group page
    // builds it; an empty text keeps the results shown.
    void SearchItems(const CString& strText);
    // The names of the searchable items, in document order.
    const std::vector<CString>& GetSearchNames() const { return m_searchNames; }

protected:
    LRESULT OnClickItem(TREEITEM_NMINFO& info) override;

private:
    struct SearchLeaf
    {
        pugi::xml_node node;
        // The height the item takes when it names none.
        int nDefaultHeight = 0;
    };

    // Only the names are read ahead; an item is built from its element when a search shows it.
    pugi::xml_document m_layout;
    std::vector<SearchLeaf> m_searchLeaves;
    std::vector<CString> m_searchNames;
};
