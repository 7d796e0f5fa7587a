#pragma once
// The property dock bar "属性工具栏" (control-bar id 1234), hosting the component information panel.

#include "panels/Dialog_Cominfo_Property.h"

#include "mfc/Afx.h"

class CComponentBar_Control : public CControlBar
{
public:
    static constexpr UINT kBarId = 1234;

    CComponentBar_Control() = default;

    BOOL CreateBar(CWnd* frame);
    CDialog_Cominfo_Property& GetComInfoDialog() { return m_ComInfoDialog; }

    void OnSize(UINT type, int cx, int cy) override;

private:
    CDialog_Cominfo_Property m_ComInfoDialog;
};

// Creates the bar and its panel once; 1.
int CreateComponentBar();
CComponentBar_Control* GetComponentBar();
// First layout: the bar 186 pixels wide, the panel 176 wide at (2, 15), both the bar's client height.
void LayoutComponentBar();
void DestroyComponentBar();
