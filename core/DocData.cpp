/*
 * Keeps a record per document that owns its input-context reactor, and answers whether the current
 * document is busy by going from the host's current document to its record and on to that reactor.
 * A missing document, record or reactor reads as idle.
 */
#include "core/DocData.h"

#include "core/DVOInputContextReactor.h"

#include "maker/base/VQMemoryManager.h"

#include <utility>

AsdkDataManager<CDocData>& GetDocDataManager()
{
    // Built on the first call, so the reference below gets a finished manager whatever order the
    // module's statics are made in.
    static AsdkDataManager<CDocData> docVars;
    return docVars;
}

namespace {

// Made when the module is loaded, before start-up, so every document created later has its record.
[[maybe_unused]] AsdkDataManager<CDocData>& g_DocVars = GetDocDataManager();

} // namespace

CDocData::~CDocData()
{
    Free();
}

CDocData::CDocData(CDocData&& other) noexcept
    : m_pInputContextReactor(std::exchange(other.m_pInputContextReactor, nullptr))
{
}

CDocData& CDocData::operator=(CDocData&& other) noexcept
{
    if (this != &other) {
        Free();
        m_pInputContextReactor = std::exchange(other.m_pInputContextReactor, nullptr);
    }
    return *this;
}

void CDocData::SetInputContextReactor(DVOInputContextReactor* reactor)
{
    // Without this test, handing in the reactor already held would free the very object about to
    // be stored.
    if (reactor == m_pInputContextReactor)
        return;
    Free();
    m_pInputContextReactor = reactor;
}

void CDocData::Free()
{
    MvDelete(m_pInputContextReactor);
}

DVOInputContextReactor* GetCurDocInputContextReactor()
{
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr)
        return nullptr;
    const CDocData* record = GetDocDataManager().find(document);
    return record ? record->GetInputContextReactor() : nullptr;
}

int IsCurDocCommandWaiting()
{
    const DVOInputContextReactor* reactor = GetCurDocInputContextReactor();
    return reactor != nullptr && reactor->IsQuiescent() == 0 ? 1 : 0;
}

int IsCurDocQuiescent()
{
    return IsCurDocCommandWaiting() ? 0 : 1;
}
