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

private:
    CManageModellessDialogInterface() = default;

    std::vector<HWND> m_dialogs;
};
