/*
 * Keeps a list of window handles without owning the windows; the single manager is made on first
 * use.
 */
#include "maker/context/ManageModellessDialogInterface.h"

#include "maker/base/VQMemoryManager.h"
#include "win32/Windows.h"

#include <algorithm>

namespace {
CManageModellessDialogInterface* g_instance = nullptr;
}

CManageModellessDialogInterface* CManageModellessDialogInterface::Instance()
{
    if (!g_instance) {
        g_instance = new CManageModellessDialogInterface;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CManageModellessDialogInterface::Release()
{
    MvDelete(g_instance);
}

// Null and handles already listed are ignored, so a dialog may register repeatedly and still needs
// one removal.
void CManageModellessDialogInterface::AddModelLessDialog(HWND dialog)
{
    if (dialog && std::find(m_dialogs.begin(), m_dialogs.end(), dialog) == m_dialogs.end())
        m_dialogs.push_back(dialog);
}

void CManageModellessDialogInterface::RemoveModelLessDialog(HWND dialog)
{
    m_dialogs.erase(std::remove(m_dialogs.begin(), m_dialogs.end(), dialog), m_dialogs.end());
}

// Counts only windows this call hid. Of three registered dialogs, one destroyed and one already
// hidden, it returns 1 and keeps two listed. Nothing here shows them again.
int CManageModellessDialogInterface::HideModelLessDialog()
{
    // A dialog destroyed without unregistering is forgotten here.
    m_dialogs.erase(
        std::remove_if(m_dialogs.begin(), m_dialogs.end(), [](HWND dialog) { return !IsWindow(dialog); }),
        m_dialogs.end());
    int hidden = 0;
    for (HWND dialog : m_dialogs)
        if (IsWindowVisible(dialog)) {
            ShowWindow(dialog, SW_HIDE);
            ++hidden;
        }
    return hidden;
}
