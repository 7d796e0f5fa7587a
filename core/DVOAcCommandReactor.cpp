#include "core/DVOAcCommandReactor.h"

#include "core/Startup.h"

DVOAcCommandReactor::DVOAcCommandReactor(bool autoAttach) : m_bAutoAttach(autoAttach)
{
    if (!m_bAutoAttach)
        return;
    if (AcEditor* editor = acedEditor)
        editor->addReactor(this);
    else
        m_bAutoAttach = false;
}

DVOAcCommandReactor::~DVOAcCommandReactor()
{
    if (!m_bAutoAttach)
        return;
    if (AcEditor* editor = acedEditor)
        editor->removeReactor(this);
}

void DVOAcCommandReactor::quitWillStart()
{
    DestroyDockBars();
}
