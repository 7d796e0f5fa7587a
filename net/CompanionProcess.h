#pragma once
// Starting a companion program (the cloud tool, the report application) as the module does.

#include "base/String.h"
#include "base/WinTypes.h"

// Runs the command line with this process's start-up information and the show state 10; the process
// handle (the caller's to keep and close) and its id, or null after the message "启动进程失败!".
HANDLE StartCompanionProcess(CString commandLine, DWORD& processId);
