#include "panels/Dialog_RZKTDrawBar.h"

#include "maker/Maker.h"

#include <pugixml.hpp>

void CDialog_RZKTDrawBar::LoadPageItems(const pugi::xml_node& page)
{
    if (!page)
        return;
    const CString folder = ImageFolder();
    for (pugi::xml_node child = page.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::string_view(child.name()) == "config") {
            m_tree.SetBkColor(CTreeListItem::ParseColorText(CString::FromUtf8(child.attribute("clrbk").value()),
                                                            RGB(240, 240, 240)));
            continue;
        }
        CTreeListItem* group = MV_NEW(CTreeListItem);
        m_tree.FillItem(group, child, 40, folder);
        group->SetParent(m_tree.Root());
        for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
            if (item.type() != pugi::node_element)
                continue;
            CTreeListItem* entry = MV_NEW(CTreeListItem);
            m_tree.FillItem(entry, item, 30, folder);
            entry->SetParent(group);
        }
    }
    if (m_tree.GetSafeHwnd())
        m_tree.Invalidate(FALSE);
}

LRESULT CDialog_RZKTDrawBar::OnClickItem(TREEITEM_NMINFO& info)
{
    // While one of the maker's dialogs draws in the drawing, a command would break into its picking.
    if (CManageModellessDialogInterface::Instance()->IsInDialogDraw())
        return 0;
    return RunItemCommand(info.nData, info.strCmdLine);
}

LRESULT CDialog_RZKTDrawBar::OnRightClickItem(TREEITEM_NMINFO& info)
{
    m_pRightClickItem = info.pItem;
    TrackItemMenu({{ID_RZKT_ADD_TO_USER_PAGE, L"添加到常用构件栏"}});
    return 0;
}

BOOL CDialog_RZKTDrawBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == ID_RZKT_ADD_TO_USER_PAGE && HIWORD(wParam) == 0) {
        OnAddToUserPage();
        return TRUE;
    }
    return CDrawerTreePage::OnCommand(wParam, lParam);
}

void CDialog_RZKTDrawBar::OnAddToUserPage()
{
    if (m_pRightClickItem && m_pOwnerPageSet && ::IsWindow(m_pOwnerPageSet->GetSafeHwnd()))
        m_pOwnerPageSet->SendMessage(WM_RZKT_ADD_USER_ITEM, 0, reinterpret_cast<LPARAM>(m_pRightClickItem));
}
