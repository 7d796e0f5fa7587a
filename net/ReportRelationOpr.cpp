#include "net/ReportRelationOpr.h"

#include "win32/Windows.h"

CReportRelationOpr* CReportRelationOpr::Instance()
{
    // Never destroyed: closing a project during the process's exit still finds it.
    static CReportRelationOpr* const instance = new CReportRelationOpr();
    return instance;
}

CReportRelationOpr::~CReportRelationOpr()
{
    if (m_hProcess)
        CloseHandle(m_hProcess);
}

void CReportRelationOpr::SetProcess(HANDLE process, DWORD processId)
{
    CloseApp();
    m_hProcess = process;
    m_processId = processId;
}

BOOL CReportRelationOpr::IsRun() const
{
    return m_hProcess && WaitForSingleObject(m_hProcess, 0) == WAIT_TIMEOUT;
}

void CReportRelationOpr::CloseApp()
{
    if (IsRun()) {
        TerminateProcess(m_hProcess, 0);
        WaitForSingleObject(m_hProcess, 5000);
    }
    if (m_hProcess)
        CloseHandle(m_hProcess);
    m_hProcess = nullptr;
    m_processId = kNoProcess;
}
