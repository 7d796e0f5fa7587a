#pragma once
// The drawer dialog hosted by the drawer dock bar: the floor switch, the folders of drawer items and the
// component-type strip live in it.

#include "mfc/Afx.h"

class CDialog_Drawer_Property : public CDialog
{
public:
    CDialog_Drawer_Property();

    // 1 from construction on; 0 while an editing dialog keeps floors from being switched.
    int GetIsCanChangeFloor() const { return m_nCanChangeFloor; }
    void SetIsCanChangeFloor(int canChange) { m_nCanChangeFloor = canChange; }

private:
    int m_nCanChangeFloor = 1;
};
