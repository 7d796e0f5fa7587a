/*
 * Reads the layout text when the page opens and answers searches from what it kept. Loading fills
 * two parallel lists, one of element handles with default heights and one of names, without
 * building a tree item. A search empties the tree and builds items just for the names that match.
 * The handles point into the page's own document, so document and lists have to be refilled
 * together.
 */
#include "panels/Dialog_RZKTSearchDrawBar.h"

#include "panels/Dialog_RZKTDrawerProperty.h"

#include "maker/Maker.h"

#include <string_view>

namespace {

bool IsElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element;
}

bool IsSpecialPage(std::string_view name)
{
    return name == "config" || name == "UserDrawBar" || name == "SearchDrawBar" || name == "FamilyLibDrawBar";
}

bool HasChildElements(const pugi::xml_node& node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (IsElement(child))
            return true;
    }
    return false;
}

} // namespace

BOOL CDialog_RZKTSearchDrawBar::OnInitDialog()
{
    CDrawerTreePage::OnInitDialog();
    LoadSearchItems();
    return TRUE;
}

void CDialog_RZKTSearchDrawBar::LoadSearchItems()
{
    // The handles refer to nodes of m_layout, so they are dropped before the document is reset.
    m_searchLeaves.clear();
    m_searchNames.clear();
    m_layout.reset();
    const pugi::xml_node top = CDialog_RZKTDrawerProperty::LoadLayoutText(m_layout);
    auto collect = [this](const pugi::xml_node& node, int nDefaultHeight) {
        m_searchLeaves.push_back(SearchLeaf{node, nDefaultHeight});
        m_searchNames.push_back(CString::FromUtf8(node.attribute("Name").value()));
    };
    for (pugi::xml_node page = top.first_child(); page; page = page.next_sibling()) {
        if (!IsElement(page) || IsSpecialPage(page.name()))
            continue;
        for (pugi::xml_node group = page.first_child(); group; group = group.next_sibling()) {
            if (!IsElement(group))
                continue;
            // A page's child without child elements is itself an item, with default height 40;
            // items inside a group get 30. An element in a group that has child elements of its
            // own is passed over, and nothing below it is visited.
            if (!HasChildElements(group)) {
                collect(group, 40);
                continue;
            }
            for (pugi::xml_node item = group.first_child(); item; item = item.next_sibling()) {
                if (IsElement(item) && !HasChildElements(item))
                    collect(item, 30);
            }
        }
    }
}

void CDialog_RZKTSearchDrawBar::SearchItems(const CString& strText)
{
    if (strText.IsEmpty())
        return;
    m_tree.ReleaseItems();
    const CString folder = ImageFolder();
    for (size_t i = 0; i < m_searchNames.size(); ++i) {
        // Find gives a position, 0 for a match at the start, so only a negative result is a miss.
        if (m_searchNames[i].Find(strText) < 0)
            continue;
        CTreeListItem* pItem = MV_NEW(CTreeListItem);
        m_tree.FillItem(pItem, m_searchLeaves[i].node, m_searchLeaves[i].nDefaultHeight, folder);
        pItem->SetParent(m_tree.Root());
    }
    if (m_tree.GetSafeHwnd())
        m_tree.Invalidate(FALSE);
}

LRESULT CDialog_RZKTSearchDrawBar::OnClickItem(TREEITEM_NMINFO& info)
{
    return RunItemCommand(info.nData, info.strCmdLine);
}
