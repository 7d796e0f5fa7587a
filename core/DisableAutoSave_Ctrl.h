#pragma once
// CDisableAutoSave_Ctrl: no automatic save starts while one lives. Guards nest, and the timer comes back
// with the last one only if it ran before the first (a closed project gets no timer).

class CDisableAutoSave_Ctrl
{
public:
    CDisableAutoSave_Ctrl();
    virtual ~CDisableAutoSave_Ctrl();
    CDisableAutoSave_Ctrl(const CDisableAutoSave_Ctrl&) = delete;
    CDisableAutoSave_Ctrl& operator=(const CDisableAutoSave_Ctrl&) = delete;
};
