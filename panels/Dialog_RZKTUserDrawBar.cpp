/*
 * Keeps the user's items in the tree while the page lives and exchanges them with an XML file.
 * Opening the page reads the file; adding and removing change only the tree until it is saved, on
 * destruction or before the editor runs. The right-clicked item is remembered between the context
 * menu and the command it sends back, and is forgotten once its tree item is gone.
 */
#include "panels/Dialog_RZKTUserDrawBar.h"

#include "panels/Dialog_ConfigUserDrawBar.h"

#include "arx/Arx.h"
#include "maker/Maker.h"

CString CDialog_RZKTUserDrawBar::GetUserDrawBarFilePath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\界面数据\\UserDrawBarControl.xml";
}

int CDialog_RZKTUserDrawBar::LoadUserDrawBar(CTreeListCtrl& tree)
{
    return tree.ReadXML(GetUserDrawBarFilePath(), ImageFolder());
}

BOOL CDialog_RZKTUserDrawBar::OnInitDialog()
{
    CDrawerTreePage::OnInitDialog();
    LoadUserDrawBar(m_tree);
    return TRUE;
}

void CDialog_RZKTUserDrawBar::OnDestroy()
{
    // Everything collected since the last save reaches the file when the drawer closes.
    SaveUserDrawBar();
    CDrawerTreePage::OnDestroy();
}

void CDialog_RZKTUserDrawBar::SaveUserDrawBar()
{
    m_tree.Save2XML(GetUserDrawBarFilePath());
}

void CDialog_RZKTUserDrawBar::AddItem(const CTreeListItem* pItem)
{
    if (!pItem)
        return;
    VqArray<CTreeListItem*> arrAll(0, 8);
    m_tree.Root()->GetChilds(arrAll, 1);
    for (int i = 0; i < arrAll.length(); ++i) {
        // Both values must match: the same data with another command line counts as a different
        // item and is added.
        if (arrAll[i]->GetData() == pItem->GetData() && arrAll[i]->GetCmdLine() == pItem->GetCmdLine())
            return;
    }
    // The page takes a clone, so the item passed in stays with the tree it came from.
    CTreeListItem* pCopy = pItem->clone();
    m_tree.AdoptImages(pCopy, ImageFolder());
    pCopy->SetParent(m_tree.Root());
    if (m_tree.GetSafeHwnd())
        m_tree.Invalidate(FALSE);
}

LRESULT CDialog_RZKTUserDrawBar::OnClickItem(TREEITEM_NMINFO& info)
{
    return RunItemCommand(info.nData, info.strCmdLine);
}

LRESULT CDialog_RZKTUserDrawBar::OnRightClickItem(TREEITEM_NMINFO& info)
{
    m_pRightClickItem = info.pItem;
    TrackItemMenu({{ID_RZKT_REMOVE_FROM_USER_PAGE, L"从常用构件栏移除"}, {ID_RZKT_CUSTOMIZE_USER_PAGE, L"自定义常用构件栏"}});
    return 0;
}

BOOL CDialog_RZKTUserDrawBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A menu choice has 0 in the high word; notifications with another code go on to the base
    // class.
    if (HIWORD(wParam) == 0 && LOWORD(wParam) == ID_RZKT_REMOVE_FROM_USER_PAGE) {
        OnRemoveItem();
        return TRUE;
    }
    if (HIWORD(wParam) == 0 && LOWORD(wParam) == ID_RZKT_CUSTOMIZE_USER_PAGE) {
        OnCustomize();
        return TRUE;
    }
    return CDrawerTreePage::OnCommand(wParam, lParam);
}

void CDialog_RZKTUserDrawBar::OnRemoveItem()
{
    if (!m_pRightClickItem)
        return;
    m_tree.DeleteItem(m_pRightClickItem);
    // Cleared so that a second remove command finds nothing instead of a deleted item.
    m_pRightClickItem = nullptr;
}

void CDialog_RZKTUserDrawBar::OnCustomize()
{
    // On OK the tree is rebuilt from the file, so items added since the last save would be lost
    // without this save.
    SaveUserDrawBar();
    acDocManager->pushResourceHandle(AfxGetResourceHandle());
    CDialog_ConfigUserDrawBar editor(this);
    if (editor.DoModal() == IDOK) {
        // The remembered item lived in the tree that is read again.
        m_pRightClickItem = nullptr;
        m_tree.ReleaseItems();
        LoadUserDrawBar(m_tree);
    }
    acDocManager->popResourceHandle();
}
