#include "core/DisableAutoSave_Ctrl.h"

#include "project/Project_Control.h"

namespace {

int g_depth = 0;
bool g_timerRanBefore = false;

} // namespace

CDisableAutoSave_Ctrl::CDisableAutoSave_Ctrl()
{
    CProject_Control* project = CProject_Control::Instance();
    if (g_depth++ == 0)
        g_timerRanBefore = project->GetAutoSaveTimerId() != 0;
    project->SuspendAutoSave();
}

CDisableAutoSave_Ctrl::~CDisableAutoSave_Ctrl()
{
    CProject_Control* project = CProject_Control::Instance();
    project->ResumeAutoSave();
    if (--g_depth == 0 && !g_timerRanBefore)
        project->StopAutoSaveTimer();
}
