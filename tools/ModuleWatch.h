#pragma once
// A companion program ends with the module's process, as the real programs end when CAD closes: a
// timer of the companion's window asks after that process twice a second and destroys the window
// once it has gone (so its message loop ends).

#include "win32/Windows.h"

inline HANDLE& WatchedModuleProcess()
{
    static HANDLE process = nullptr;
    return process;
}

inline void WatchModuleProcess(HWND own, DWORD processId)
{
    WatchedModuleProcess() = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId);
    SetTimer(own, 0x4D57, 500, [](HWND window, UINT, UINT_PTR, DWORD) {
        DWORD code = STILL_ACTIVE;
        const HANDLE process = WatchedModuleProcess();
        if (process == nullptr || (GetExitCodeProcess(process, &code) && code != STILL_ACTIVE))
            DestroyWindow(window);
    });
}
