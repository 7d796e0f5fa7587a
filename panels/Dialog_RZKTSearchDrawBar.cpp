#include "panels/Dialog_RZKTSearchDrawBar.h"

#include "panels/Dialog_RZKTDrawerProperty.h"

#include "maker/Maker.h"

#include <pugixml.hpp>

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
    for (int i = 0; i < m_arrSearchItems.length(); ++i) {
        CTreeListItem* pItem = m_arrSearchItems[i];
        MvDelete(pItem);
    }
    m_arrSearchItems.setLogicalLength(0);
}

void CDialog_RZKTSearchDrawBar::LoadSearchItems()
{
    ReleaseSearchItems();
    pugi::xml_document doc;
    const pugi::xml_node top = CDialog_RZKTDrawerProperty::LoadLayoutText(doc);
    const CString folder = ImageFolder();
    auto collect = [&](const pugi::xml_node& node, int nDefaultHeight) {
        CTreeListItem* pItem = MV_NEW(CTreeListItem);
        m_tree.FillItem(pItem, node, nDefaultHeight, folder);
        m_arrSearchItems.append(pItem);
    };
    for (pugi::xml_node page = top.first_child(); page; page = page.next_sibling()) {
        if (!IsElement(page) || IsSpecialPage(page.name()))
            continue;
        for (pugi::xml_node group = page.first_child(); group; group = group.next_sibling()) {
            if (!IsElement(group))
                continue;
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
