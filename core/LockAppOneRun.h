#pragma once
// The instance marker: a named mutex that tells the product's launcher (and a second host process of
// the same user) that the module runs. The name is "######" followed by the update program's name.

#include "win32/Windows.h"

class CLockAppOneRun
{
public:
    CLockAppOneRun();
    virtual ~CLockAppOneRun();
    CLockAppOneRun(const CLockAppOneRun&) = delete;
    CLockAppOneRun& operator=(const CLockAppOneRun&) = delete;

    static CString GetMarkerName();
    HANDLE GetMutexHandle() const { return m_hMutex; }

private:
    HANDLE m_hMutex = nullptr;
};
