#pragma once
// The flat-method input panel of the maker's rebar module, which the module's input-table bar hosts:
// a child dialog that lays its table out in the rectangle the bar gives it.

#include "mfc/Afx.h"

class CDialog_PFInputTable : public CDialog
{
public:
    explicit CDialog_PFInputTable(UINT templateId) : CDialog(templateId) {}

    // Lays the panel out in the rectangle (client coordinates of its parent).
    virtual void SetDlgRect(const CRect& rect) { m_layoutRect = rect; }
    CRect GetLayoutRect() const { return m_layoutRect; }

private:
    CRect m_layoutRect{0, 0, 0, 0};
};
