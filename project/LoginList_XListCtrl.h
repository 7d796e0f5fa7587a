#pragma once
// CLoginList_XListCtrl: the welcome dialog's list of recent projects. Its tooltip shows the whole text of
// the cell under the pointer, for names wider than the list; its background is the menu colour.

#include "maker/ui/XListCtrl.h"

class CLoginList_XListCtrl : public CXListCtrl
{
public:
    BOOL PreTranslateMessage(MSG* msg) override;
    // The tooltip of the list, made with the list's window.
    CToolTipCtrl& GetToolTip() { return m_toolTip; }

protected:
    void PreSubclassWindow() override;
    void GetColors() override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    CToolTipCtrl m_toolTip;
    BOOL m_bToolTipOn = TRUE;
    int m_nLastRow = -1;
    int m_nLastColumn = -1;
};
