/*
 * Records in a single object whether the frame is shown; only Instance and ShowSteelMainFrame
 * create that object.
 */
#include "maker/context/ManageSteelMainFrame.h"

#include "maker/base/VQMemoryManager.h"

namespace {
CManageSteelMainFrame* g_instance = nullptr;
}

CManageSteelMainFrame* CManageSteelMainFrame::Instance()
{
    if (!g_instance) {
        g_instance = new CManageSteelMainFrame;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CManageSteelMainFrame::Release()
{
    MvDelete(g_instance);
}

// Lets a caller test for the object without creating it, which Instance would do.
bool CManageSteelMainFrame::HasInstance()
{
    return g_instance != nullptr;
}

void CManageSteelMainFrame::ShowSteelMainFrame()
{
    Instance()->m_shown = true;
}

void CManageSteelMainFrame::CloseSteelMainFrame()
{
    // Closing a frame that was never made creates nothing.
    if (g_instance)
        g_instance->m_shown = false;
}

// A frame never made and a frame closed both answer false.
bool CManageSteelMainFrame::IsSteelMainFrameShown()
{
    return g_instance && g_instance->m_shown;
}
