#pragma once
// The flat-method input bar "平法输入工具栏" (control-bar id 1235). The input panel it shows comes from
// another of the maker's modules.

#include "arx/AdUiDockControlBar.h"
#include "mfc/Afx.h"

class CDialog_PFInputTable;

class CPFInputTable_Control : public CAdUiDockControlBar
{
public:
    static constexpr UINT kBarId = 1235;

    CPFInputTable_Control() = default;

    BOOL CreateBar(CWnd* frame);
    // Shows the bar with the panel placed inside it and keeps the panel; 1.
    int ShowPFInputTable(CDialog_PFInputTable* panel);
    CDialog_PFInputTable* GetPanel() const { return m_pPanel; }

    void OnSize(UINT type, int cx, int cy) override;
    // The panel keeps the focus while the pointer is over the drawing: the user types into its table.
    bool CanFrameworkTakeFocus() override { return false; }
    void AddCustomMenuItems(CMenu& menu) override;

private:
    CDialog_PFInputTable* m_pPanel = nullptr;
};

int CreatePFInputTableBar();
// Created on first call.
CPFInputTable_Control* GetPFInputTableBar();
void DestroyPFInputTableBar();
