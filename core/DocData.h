#pragma once
// CDocData: what the module keeps per document of the host, and the questions the facade asks about
// the current document (is it idle, does a command wait there).

#include "core/AsdkDataManager.h"

class DVOInputContextReactor;

// Owns the document's input-context reactor. A record moves but is never copied, so the reactor has
// exactly one owner and is freed once.
class CDocData
{
public:
    CDocData() = default;
    ~CDocData();
    CDocData(const CDocData&) = delete;
    CDocData& operator=(const CDocData&) = delete;
    CDocData(CDocData&& other) noexcept;
    CDocData& operator=(CDocData&& other) noexcept;

    DVOInputContextReactor* GetInputContextReactor() const { return m_pInputContextReactor; }
    // Takes the reactor (made with MV_NEW); the one held before is freed, so it stops listening.
    void SetInputContextReactor(DVOInputContextReactor* reactor);

private:
    void Free();

    DVOInputContextReactor* m_pInputContextReactor = nullptr;
};

// The records of every document, made before start-up and gone at unload.
AsdkDataManager<CDocData>& GetDocDataManager();

// The current document's input-context reactor; null when no document is current or the document was
// open before the module was loaded.
DVOInputContextReactor* GetCurDocInputContextReactor();
// 1 when the current document has an input-context reactor and a command or input is in progress in
// it; 0 otherwise (a document without a reactor counts as having nothing pending).
int IsCurDocCommandWaiting();
// 1 when the current document is idle, the opposite of IsCurDocCommandWaiting.
int IsCurDocQuiescent();
