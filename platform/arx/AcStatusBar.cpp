#include "arx/AcStatusBar.h"

#include <algorithm>

BOOL AcApStatusBar::Add(AcPane* pane)
{
    return Insert(GetPaneCount(), pane);
}

BOOL AcApStatusBar::Insert(int nIndex, AcPane* pane, BOOL bUpdate)
{
    if (pane == nullptr || nIndex < 0 || nIndex > GetPaneCount() || GetIndex(pane) >= 0)
        return FALSE;
    m_panes.insert(m_panes.begin() + nIndex, pane);
    if (bUpdate)
        Update();
    return TRUE;
}

BOOL AcApStatusBar::Remove(int nIndex, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetPaneCount())
        return FALSE;
    m_panes.erase(m_panes.begin() + nIndex);
    if (bUpdate)
        Update();
    return TRUE;
}

BOOL AcApStatusBar::Remove(AcPane* pane, BOOL bUpdate)
{
    return Remove(GetIndex(pane), bUpdate);
}

BOOL AcApStatusBar::RemoveAll()
{
    m_panes.clear();
    Update();
    return TRUE;
}

AcPane* AcApStatusBar::GetPane(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? m_panes[static_cast<size_t>(nIndex)] : nullptr;
}

int AcApStatusBar::GetIndex(const AcPane* pane) const
{
    const auto it = std::find(m_panes.begin(), m_panes.end(), pane);
    return it == m_panes.end() ? -1 : static_cast<int>(it - m_panes.begin());
}
