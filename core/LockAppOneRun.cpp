#include "core/LockAppOneRun.h"

#include "maker/soft/SoftShowTextInfoOpr.h"

CString CLockAppOneRun::GetMarkerName()
{
    return L"######" + CSoftShowTextInfoOpr::GetUpdateSoftName();
}

// A marker that the launcher or another instance made is kept as found; otherwise this one makes it.
// The handle is not inheritable, so a child process (the crash sender, the cloud tool) does not keep the
// marker alive after the host has gone.
CLockAppOneRun::CLockAppOneRun()
{
    const CString name = GetMarkerName();
    m_hMutex = OpenMutex(MUTEX_ALL_ACCESS, FALSE, name);
    if (!m_hMutex)
        m_hMutex = CreateMutex(nullptr, FALSE, name);
}

// The marker is held while the module is loaded: closing the handle gives the name up once no other
// process holds it.
CLockAppOneRun::~CLockAppOneRun()
{
    if (!m_hMutex)
        return;
    ReleaseMutex(m_hMutex);
    CloseHandle(m_hMutex);
    m_hMutex = nullptr;
}
