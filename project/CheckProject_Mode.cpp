/*
 * Creates the shared object on first use, records it with the memory manager, and deletes it again
 * in Release.
 */
#include "project/CheckProject_Mode.h"

#include "maker/base/VQMemoryManager.h"

CCheckProject_Mode* CCheckProject_Mode::s_pInstance = nullptr;

CCheckProject_Mode* CCheckProject_Mode::Instance()
{
    if (!s_pInstance) {
        s_pInstance = new CCheckProject_Mode();
        CVQMemoryManager::AddMemoryInfo(s_pInstance, __FILE__, __LINE__);
    }
    return s_pInstance;
}

void CCheckProject_Mode::Release()
{
    MvDelete(s_pInstance);
}
