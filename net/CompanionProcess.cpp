/*
 * Starts a program from a command line and returns its process handle and id.
 */
#include "net/CompanionProcess.h"

#include "mfc/Afx.h"
#include "win32/Windows.h"

HANDLE StartCompanionProcess(CString commandLine, DWORD& processId)
{
    STARTUPINFOW startup{};
    GetStartupInfoW(&startup);
    startup.dwFlags |= STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWDEFAULT;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the buffer of the by-value copy,
    // not the caller's text.
    if (!CreateProcessW(nullptr, commandLine.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        AfxMessageBox(L"启动进程失败!");
        return nullptr;
    }
    // Only the process handle is handed out; the thread handle would otherwise leak.
    CloseHandle(started.hThread);
    processId = started.dwProcessId;
    return started.hProcess;
}
