#pragma once
// The component toolbar: floor, component class, component type and component lists by which the user
// switches the working floor and picks the current component. Its floor change is the drawer's floor
// switch (saving, closing and opening the floor drawings), offered in toolbar form.

#include "controls/OwnerToolBar.h"

#include "maker/ui/ParmControlComboBox.h"

class CComponent_ToolBar : public COwnerToolBar
{
public:
    enum {
        IDC_TB_COMBO_FLOOR = 34100,
        IDC_TB_COMBO_CLASS = 34101,
        IDC_TB_COMBO_TYPE = 34102,
        IDC_TB_COMBO_COMPONENT = 34103,
    };

    CComponent_ToolBar() = default;
    ~CComponent_ToolBar() override;

    // Lays the four lists over separators 4, 6, 8 and 10 and fills them; called once after creation.
    void InitControls();
    // Refills every list from the project, each keeping its value where it is still listed.
    void ReFreshLists();
    void ReFreshFloorList();
    void ReFreshClassList();
    void ReFreshTypeList();
    void ReFreshComponentList();

    // The floor change behind the floor list (its checks passed): 1 when the floor is current afterwards.
    int OnFloorChanged(int floorId);
    int GetIsCanChangeFloor() const { return m_nCanChangeFloor; }
    void SetIsCanChangeFloor(int canChange) { m_nCanChangeFloor = canChange; }

    CParmControlComboBox& GetFloorCombo() { return m_FloorCombo; }
    CParmControlComboBox& GetClassCombo() { return m_ClassCombo; }
    CParmControlComboBox& GetTypeCombo() { return m_TypeCombo; }
    CParmControlComboBox& GetComponentCombo() { return m_ComponentCombo; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnSelchangeFloor();
    void OnSelchangeClass();
    void OnSelchangeType();
    void OnSelchangeComponent();
    // The current floor back in the floor list.
    void ShowCurrentFloor();

    CParmControlComboBox m_FloorCombo;
    CParmControlComboBox m_ClassCombo;
    CParmControlComboBox m_TypeCombo;
    CParmControlComboBox m_ComponentCombo;
    int m_nCanChangeFloor = 1;
    CFont* m_pFont = nullptr;
};
