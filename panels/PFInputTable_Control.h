#pragma once
// The flat-method input bar "平法输入工具栏" (control-bar id 1235). The input panel it shows comes from
// another of the maker's modules.

#include "mfc/Afx.h"

class CPFInputTable_Control : public CControlBar
{
public:
    static constexpr UINT kBarId = 1235;

    CPFInputTable_Control() = default;

    BOOL CreateBar(CWnd* frame);
    // Shows the bar with the panel placed inside it and keeps the panel; 1.
    int ShowPFInputTable(CWnd* panel);
    CWnd* GetPanel() const { return m_pPanel; }

    void OnSize(UINT type, int cx, int cy) override;

private:
    CWnd* m_pPanel = nullptr;
};

int CreatePFInputTableBar();
// Created on first call.
CPFInputTable_Control* GetPFInputTableBar();
void DestroyPFInputTableBar();
