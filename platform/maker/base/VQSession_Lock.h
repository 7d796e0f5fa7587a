#pragma once
// A scoped hold of a critical section: entered on construction, left on destruction. A null section
// is not held.

#include "win32/Sync.h"

namespace vqcommon {

class CVQSession_Lock
{
public:
    explicit CVQSession_Lock(CRITICAL_SECTION* section) : m_section(section)
    {
        if (m_section)
            EnterCriticalSection(m_section);
    }
    ~CVQSession_Lock()
    {
        if (m_section)
            LeaveCriticalSection(m_section);
    }
    CVQSession_Lock(const CVQSession_Lock&) = delete;
    CVQSession_Lock& operator=(const CVQSession_Lock&) = delete;

private:
    CRITICAL_SECTION* m_section;
};

} // namespace vqcommon
