/*
 * Locks a document on construction and unlocks it on destruction only if the lock was granted, so
 * a refused lock is not released.
 */
#include "maker/cad/DocLock.h"

#include "arx/AcApDocManager.h"

namespace VqCls::cad {

CDocLock::CDocLock(AcApDocument* document)
    : m_document(document != nullptr ? document : acDocManager->curDocument())
{
    m_locked = m_document != nullptr && acDocManager->lockDocument(m_document) == Acad::eOk;
}

CDocLock::~CDocLock()
{
    if (m_locked)
        acDocManager->unlockDocument(m_document);
}

} // namespace VqCls::cad
