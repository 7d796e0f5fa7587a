/*
 * Counts the display refreshes asked of one process-wide instance and redraws the drawing each
 * time.
 */
#include "maker/cad/CmdLogic.h"

#include "arx/Aced.h"

CCmdLogic* CCmdLogic::Instance()
{
    static CCmdLogic instance;
    return &instance;
}

void CCmdLogic::DoCommand_ShowGJ()
{
    ++m_showGJCount;
    acedUpdateDisplay();
}
