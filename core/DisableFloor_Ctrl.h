#pragma once
// CDisableFloor_Ctrl: while one lives, the drawer's floor switch does not change floors (an editing
// dialog of another module holds the floor it edits). Guards nest: the switch comes back with the last
// one, to the state it had before the first.

class CDisableFloor_Ctrl
{
public:
    CDisableFloor_Ctrl();
    virtual ~CDisableFloor_Ctrl();
    CDisableFloor_Ctrl(const CDisableFloor_Ctrl&) = delete;
    CDisableFloor_Ctrl& operator=(const CDisableFloor_Ctrl&) = delete;

    // How many guards live now.
    static int GetDepth();
};
