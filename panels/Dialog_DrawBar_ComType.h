#pragma once
// The component-type strip, the drawer folder "结构建模": the command items of the chosen component
// type, and the floor change that the drawer's floor combo drives (saving, closing and opening the
// floor drawings).

#include "mfc/Afx.h"

#include <vector>

class CDialog_Drawer_Property;

class CDialog_DrawBar_ComType : public CDialog
{
public:
    struct CDrawBarItem
    {
        CString name;
        CString command;
        int imageIndex = 0;
        int id = 0;
    };

    CDialog_DrawBar_ComType();

    void SetDrawerDialog(CDialog_Drawer_Property* drawer) { m_pDrawer = drawer; }

    // The items of a component type from the drawer data set: 1 loaded (also for a type below 1,
    // which changes nothing), 0 for types 315 and 316, without the drawer or without the type's row.
    int LoadComTypeItems(int comType);
    const std::vector<CDrawBarItem>& GetItems() const { return m_Items; }
    int GetComType() const { return m_nComType; }
    void ClearComponentToolInfo();

    // type 0: 1 and nothing changes. A class type (a multiple of 100) keeps the items; another type
    // loads its items. 0 with "请先添加构件!" when check is "1" and no component is current.
    int ReSetGJInfo(int comType, const CString& hiddenTypes, const CString& check, int disableCombos);
    // The first item whose command equals the text (without regard to case) becomes the selected one.
    void ReselCmd(const CString& command);
    // Clears the selection when the selected item has that command.
    void ClearSelectItem(const CString& command);
    int GetSelectedItem() const { return m_nSelectedItem; }
    void EnableControl(int enable) { m_bEnabled = enable != 0; }
    bool IsControlEnabled() const { return m_bEnabled; }

    // The floor change for a floor id text: 1 switched (or already current), 0 refused or failed with
    // the current floor and drawings as they were.
    int ChangeFloor(const CString& floorText);
    int ChangeFloorDrawing(int flag);
    int OpenFloorDrawing(int floorId, int flag);
    CString GetFloorText() const { return m_strFloor; }

    int GetIsCanChangeFloor() const { return m_nCanChangeFloor; }
    void SetIsCanChangeFloor(int canChange) { m_nCanChangeFloor = canChange; }

private:
    CDialog_Drawer_Property* m_pDrawer = nullptr;
    std::vector<CDrawBarItem> m_Items;
    int m_nComType = 0;
    int m_nSelectedItem = -1;
    bool m_bEnabled = true;
    CString m_strFloor;
    int m_nCanChangeFloor = 1;
};
