#pragma once
// CUIControl_Function: the exported static facade through which the product's other modules drive the
// module's user interface. Start-up installs several of its operations as callbacks into the maker's
// libraries.

#include "mfc/String.h"

class CWnd;

class CUIControl_Function
{
public:
    CUIControl_Function() = default;
    virtual ~CUIControl_Function() = default;

    // Clears the offset toolbar's fields when it exists.
    static void ClearPYSZInfo();
    // 1 while a command of the current document waits for input, else 0.
    static int HasCmdWaiting();
    // The exception guard's close-application hook: marks the project as abnormally ended, saves and
    // closes the host.
    static void Error_CloseCAD();
    // Appends the project's name and folder to the crash information file.
    static void CreateInfoFile_ProjectInfo(CString file);
    // The floor sub-level chooser; 1 with the chosen level, 0 (level unchanged) when cancelled.
    static int GetFloorLevel(int& level);
    static int SelUI_Component(int comType, int comId, int flag);
    static void ReSetUI_SelComponent(int comId, int comType);
    // The input-table bar.
    static CWnd* GetPFInputCtl();
    // The save-after-command hook: runs a pending automatic save, then flushes batched database writes.
    static int SaveProjectInCommand();
};
