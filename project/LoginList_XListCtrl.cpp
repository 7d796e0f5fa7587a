#include "project/LoginList_XListCtrl.h"

BOOL CLoginList_XListCtrl::PreTranslateMessage(MSG* msg)
{
    if (m_toolTip.GetSafeHwnd())
        m_toolTip.RelayEvent(msg);
    return CXListCtrl::PreTranslateMessage(msg);
}

void CLoginList_XListCtrl::PreSubclassWindow()
{
    CXListCtrl::PreSubclassWindow();
    if (m_toolTip.Create(this))
        m_toolTip.AddTool(this);
}

void CLoginList_XListCtrl::GetColors()
{
    CXListCtrl::GetColors();
    m_crWindow = ::GetSysColor(COLOR_MENU);
}

void CLoginList_XListCtrl::OnMouseMove(UINT flags, CPoint point)
{
    if (m_bToolTipOn && m_toolTip.GetSafeHwnd()) {
        LVHITTESTINFO hit;
        hit.pt = point;
        SubItemHitTest(&hit);
        if (hit.iItem != m_nLastRow || hit.iSubItem != m_nLastColumn) {
            m_nLastRow = hit.iItem;
            m_nLastColumn = hit.iSubItem;
            const bool overCell = hit.iItem >= 0 && hit.iSubItem >= 0;
            m_toolTip.UpdateTipText(overCell ? GetItemText(hit.iItem, hit.iSubItem).GetString() : L"", this);
            m_toolTip.Pop();
        }
    }
    CXListCtrl::OnMouseMove(flags, point);
}
