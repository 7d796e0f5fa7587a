#include "panels/Dialog_RZKTSearchDrawBar.h"

#include "panels/Dialog_RZKTDrawerProperty.h"

#include "maker/Maker.h"

#include <pugixml.hpp>

#include <string_view>
#include <utility>
#include <vector>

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

CDialog_RZKTSearchDrawBar::CDialog_RZKTSearchDrawBar() : m_arrSearchItems(0, 8) {}

CDialog_RZKTSearchDrawBar::~CDialog_RZKTSearchDrawBar()
{
    ReleaseSearchItems();
}

BOOL CDialog_RZKTSearchDrawBar::OnInitDialog()
{
    CDrawerTreePage::OnInitDialog();
    LoadSearchItems();
    return TRUE;
}

void CDialog_RZKTSearchDrawBar::ReleaseSearchItems()
{
    m_arrSearchItems.setLogicalLength(0);
    MvDeleteArray(m_pSearchItemBlock);
}

void CDialog_RZKTSearchDrawBar::LoadSearchItems()
{
    ReleaseSearchItems();
    pugi::xml_document doc;
    const pugi::xml_node top = CDialog_RZKTDrawerProperty::LoadLayoutText(doc);
    // The leaves with the height each takes when it names none.
    std::vector<std::pair<pugi::xml_node, int>> leaves;
    for (pugi::xml_node page = top.first_child(); page; page = page.next_sibling()) {
        if (!IsElement(page) || IsSpecialPage(page.name()))
            continue;
        for (pugi::xml_node group = page.first_child(); group; group = group.next_sibling()) {
            if (!IsElement(group))
                continue;
            if (!HasChildElements(group)) {
                leaves.emplace_back(group, 40);
                continue;
            }
            for (pugi::xml_node item = group.first_child(); item; item = item.next_sibling()) {
                if (IsElement(item) && !HasChildElements(item))
                    leaves.emplace_back(item, 30);
            }
        }
    }
    if (leaves.empty())
        return;
    // One block holds them all: the page keeps thousands, only ever shows copies and frees them together.
    m_pSearchItemBlock = MV_NEW_ARRAY(CTreeListItem, leaves.size());
    m_arrSearchItems.setLogicalLength(static_cast<int>(leaves.size()));
    const CString folder = ImageFolder();
    for (size_t i = 0; i < leaves.size(); ++i) {
        CTreeListItem* pItem = &m_pSearchItemBlock[i];
        m_tree.FillItem(pItem, leaves[i].first, leaves[i].second, folder);
        m_arrSearchItems[static_cast<int>(i)] = pItem;
    }
}

void CDialog_RZKTSearchDrawBar::SearchItems(const CString& strText)
{
    if (strText.IsEmpty())
        return;
    m_tree.ReleaseItems();
    CString strName;
    for (int i = 0; i < m_arrSearchItems.length(); ++i) {
        m_arrSearchItems[i]->GetText(strName);
        if (strName.Find(strText) >= 0)
            m_arrSearchItems[i]->clone()->SetParent(m_tree.Root());
    }
    if (m_tree.GetSafeHwnd())
        m_tree.Invalidate(FALSE);
}

LRESULT CDialog_RZKTSearchDrawBar::OnClickItem(TREEITEM_NMINFO& info)
{
    return RunItemCommand(info.nData, info.strCmdLine);
}
