#include "core/DVOInputContextReactor.h"

#include "arx/AcApDocManager.h"

DVOInputContextReactor::DVOInputContextReactor(bool autoAttach, AcApDocument* document)
{
    if (!autoAttach || document == nullptr)
        return;
    m_pDocument = document;
    m_pDocument->inputPointManager()->addInputContextReactor(this);
}

DVOInputContextReactor::~DVOInputContextReactor()
{
    if (m_pDocument)
        m_pDocument->inputPointManager()->removeInputContextReactor(this);
}

void DVOInputContextReactor::beginQuiescentState()
{
    m_nQuiescent = 1;
}

void DVOInputContextReactor::endQuiescentState()
{
    m_nQuiescent = 0;
}
