#include "net/ReportRelationOpr.h"

#include "win32/Windows.h"

CReportRelationOpr* CReportRelationOpr::Instance()
{
    // Never destroyed: closing a project during the process's exit still finds it.
    static CReportRelationOpr* const instance = new CReportRelationOpr();
    return instance;
}

void CReportRelationOpr::SetProcessId(DWORD processId)
{
    CloseApp();
    m_processId = processId;
}

BOOL CReportRelationOpr::IsRun() const
{
    if (m_processId == kNoProcess)
        return FALSE;
    DWORD ids[1024];
    DWORD bytes = 0;
    if (!EnumProcesses(ids, sizeof(ids), &bytes))
        return FALSE;
    for (DWORD i = 0; i < bytes / sizeof(DWORD); ++i) {
        if (ids[i] == m_processId)
            return TRUE;
    }
    return FALSE;
}

void CReportRelationOpr::CloseApp()
{
    if (!IsRun())
        return;
    const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, m_processId);
    if (process) {
        TerminateProcess(process, 0);
        CloseHandle(process);
    }
    m_processId = kNoProcess;
}
