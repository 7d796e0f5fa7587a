#pragma once
// The maker's modeless dialogs: they register their windows here so they can be hidden together while
// one of the module's own commands runs.

#include "base/WinTypes.h"

#include <vector>

class CManageModellessDialogInterface
{
public:
    static CManageModellessDialogInterface* Instance();
    static void Release();

    void AddModelLessDialog(HWND dialog);
    void RemoveModelLessDialog(HWND dialog);
    // Hides every registered dialog that is still a window; returns how many were hidden.
    int HideModelLessDialog();
    int GetModelLessDialogCount() const { return static_cast<int>(m_dialogs.size()); }
    // Whether one of the maker's modeless dialogs is drawing in the drawing (picking points for its
    // entities); the dialog says so when it starts and when it ends.
    bool IsInDialogDraw() const { return m_inDialogDraw; }
    void SetInDialogDraw(bool drawing) { m_inDialogDraw = drawing; }

private:
    CManageModellessDialogInterface() = default;

    std::vector<HWND> m_dialogs;
    bool m_inDialogDraw = false;
};
