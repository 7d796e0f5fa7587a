#pragma once
// CReportRelationOpr: the report application the module started, remembered so that it can be ended
// when the project closes.

#include "base/WinTypes.h"

class CReportRelationOpr
{
public:
    static constexpr DWORD kNoProcess = static_cast<DWORD>(-1000);

    static CReportRelationOpr* Instance();

    virtual ~CReportRelationOpr() = default;

    // Ends a process recorded before, then records this one.
    void SetProcessId(DWORD processId);
    DWORD GetProcessId() const { return m_processId; }
    // Whether the recorded process is among the running ones.
    BOOL IsRun() const;
    // Terminates the recorded process while it runs and forgets it.
    void CloseApp();

private:
    CReportRelationOpr() = default;

    DWORD m_processId = kNoProcess;
};
