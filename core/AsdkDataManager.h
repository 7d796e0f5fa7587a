#pragma once
// AsdkDataManager: one record of T per document of the host. It follows the document manager from
// the moment it is made: a document's record is made on first look-up and goes with the document.

#include "arx/AcApDocManager.h"

#include <map>

template <class T> class AsdkDataManager : public AcApDocManagerReactor
{
public:
    AsdkDataManager()
    {
        if (AcApDocManager* manager = acDocManager)
            manager->addReactor(this);
    }
    ~AsdkDataManager() override
    {
        if (AcApDocManager* manager = acDocManager)
            manager->removeReactor(this);
    }
    AsdkDataManager(const AsdkDataManager&) = delete;
    AsdkDataManager& operator=(const AsdkDataManager&) = delete;

    // The document's record, made empty when it has none.
    T& docData(AcApDocument* document) { return m_records[document]; }
    // The current document's record (the record of "no document" when none is current).
    T& docData() { return docData(acDocManager->curDocument()); }
    // The record without making one; null when the document has none.
    const T* find(const AcApDocument* document) const
    {
        const auto it = m_records.find(const_cast<AcApDocument*>(document));
        return it == m_records.end() ? nullptr : &it->second;
    }
    int recordCount() const { return static_cast<int>(m_records.size()); }

    void documentToBeDestroyed(AcApDocument* document) override { m_records.erase(document); }

private:
    std::map<AcApDocument*, T> m_records;
};
