#pragma once
// CReportRelationOpr: the report application the module started, remembered so that it can be ended
// when the project closes. It is tested and ended through the process handle kept from its start, so a
// later process that got the same id is never touched.

#include "base/WinTypes.h"

class CReportRelationOpr
{
public:
    static constexpr DWORD kNoProcess = static_cast<DWORD>(-1000);

    static CReportRelationOpr* Instance();

    virtual ~CReportRelationOpr();

    // Ends a process recorded before, then records this one and owns its handle.
    void SetProcess(HANDLE process, DWORD processId);
    DWORD GetProcessId() const { return m_processId; }
    // Whether the recorded process still runs.
    BOOL IsRun() const;
    // Terminates the recorded process while it runs, and forgets it.
    void CloseApp();

private:
    CReportRelationOpr() = default;

    HANDLE m_hProcess = nullptr;
    DWORD m_processId = kNoProcess;
};
