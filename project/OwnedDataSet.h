#pragma once
// A data set handed out by a table read, deleted (and unregistered from the memory tracker) when the
// holder goes.

#include "maker/base/VQMemoryManager.h"
#include "maker/data/NDataModelDataSet.h"

class COwnedDataSet
{
public:
    explicit COwnedDataSet(NDataModelDataSet* set) : m_set(set) {}
    ~COwnedDataSet() { MvDelete(m_set); }
    COwnedDataSet(const COwnedDataSet&) = delete;
    COwnedDataSet& operator=(const COwnedDataSet&) = delete;
    NDataModelDataSet* operator->() const { return m_set; }
    NDataModelDataSet& operator*() const { return *m_set; }
    explicit operator bool() const { return m_set != nullptr; }

private:
    NDataModelDataSet* m_set;
};
