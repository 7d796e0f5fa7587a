#pragma once
// The property dock bar "属性工具栏" (control-bar id 1234), hosting the component information panel.

#include "panels/Dialog_Cominfo_Property.h"

#include "arx/AdUiDockControlBar.h"
#include "mfc/Afx.h"

class CComponentBar_Control : public CAcUiDockControlBar
{
public:
    static constexpr UINT kBarId = 1234;

    CComponentBar_Control() = default;

    BOOL CreateBar(CWnd* frame);
    CDialog_Cominfo_Property& GetComInfoDialog() { return m_ComInfoDialog; }

    void OnSize(UINT type, int cx, int cy) override;
    // Not while a grid of the panel edits a cell: the typed text would go to the drawing.
    bool CanFrameworkTakeFocus() override;
    // The bar can be neither undocked by its menu nor hidden from it.
    void AddCustomMenuItems(CMenu& menu) override;

private:
    CDialog_Cominfo_Property m_ComInfoDialog;
};

// Creates the bar and its panel once; 1.
int CreateComponentBar();
CComponentBar_Control* GetComponentBar();
// First layout: the bar 186 pixels wide, the panel 176 wide at (2, 15), both the bar's client height.
void LayoutComponentBar();
void DestroyComponentBar();
// Selects the type and the component in the bar's component list when the bar exists; with notify 0 the
// list does not save the component it leaves. 1.
int ReFreshComponentBar(int comType, int comId, int notify);

// With notify 0, and while it lives, the bar's component list does not save the component it leaves.
class ComponentListSaveHold
{
public:
    explicit ComponentListSaveHold(int notify);
    ~ComponentListSaveHold();
    ComponentListSaveHold(const ComponentListSaveHold&) = delete;
    ComponentListSaveHold& operator=(const ComponentListSaveHold&) = delete;

private:
    CDialog_Component_Property* m_pList = nullptr;
    int m_nSave = 1;
};
