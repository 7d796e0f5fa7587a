#include "core/CADMainUI_Hook.h"

#include "project/Project_Control.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcadApp.h"
#include "arx/Aced.h"

namespace {

int g_nKeySwallowMode = 0;

bool IsKeyDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Closing the host's main window closes the open project first when a drawing of it is the working one,
// so the project is saved and marked as closed; the frame is then closed again with no project open.
void CloseProjectWithFrame(HWND frame)
{
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    AcDbDatabase* database = services ? services->workingDatabase() : nullptr;
    if (!database)
        return;
    const ACHAR* fileName = nullptr;
    if (database->getFilename(fileName) != Acad::eOk || !fileName)
        return;
    if (!CProject_Control::Instance()->CloseProjectByDwg(fileName))
        return;
    CProject_Control::Release();
    ::SendMessage(frame, WM_CLOSE, 0, 0);
}

} // namespace

CCADMainUI_Hook::CCADMainUI_Hook() : m_bRegistered(acedRegisterFilterWinMsg(&CCADMainUI_Hook::FilterMessage))
{
}

CCADMainUI_Hook::~CCADMainUI_Hook()
{
    if (m_bRegistered)
        acedRemoveFilterWinMsg(&CCADMainUI_Hook::FilterMessage);
}

void CCADMainUI_Hook::SetCADMainFrameActiveMode(int mode)
{
    g_nKeySwallowMode = mode;
}

int CCADMainUI_Hook::GetCADMainFrameActiveMode()
{
    return g_nKeySwallowMode;
}

BOOL CCADMainUI_Hook::FilterMessage(MSG* msg)
{
    if (!msg)
        return FALSE;
    if (msg->message == WM_CLOSE) {
        CMDIFrameWnd* frame = acedGetAcadFrame();
        if (frame && frame->GetSafeHwnd() && msg->hwnd == frame->GetSafeHwnd())
            CloseProjectWithFrame(msg->hwnd);
        return FALSE;
    }
    if ((msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) && g_nKeySwallowMode) {
        CWnd* view = acedGetAcadDwgView();
        if (view && ::IsWindow(view->GetSafeHwnd()) && IsKeyDown(VK_CONTROL) && IsKeyDown(VK_MENU))
            return TRUE;
    }
    return FALSE;
}
