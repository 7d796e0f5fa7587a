#include "core/DVODocManagerReactor.h"

DVODocManagerReactor::DVODocManagerReactor(bool autoAttach) : m_bAutoAttach(autoAttach)
{
    if (!m_bAutoAttach)
        return;
    if (AcApDocManager* manager = acDocManager)
        manager->addReactor(this);
    else
        m_bAutoAttach = false;
}

DVODocManagerReactor::~DVODocManagerReactor()
{
    if (!m_bAutoAttach)
        return;
    if (AcApDocManager* manager = acDocManager)
        manager->removeReactor(this);
}
