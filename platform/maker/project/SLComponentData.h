#pragma once
// CSLComponentData: the component parameter sets changed since the last save, written to the project
// database by CSLComponentManager::SaveProject. Changes belong to the project database they were made
// on; a save on another project drops them.

#include "base/String.h"

#include <map>
#include <memory>

class NDataModelDataSet;

class CSLComponentData
{
public:
    static CSLComponentData* Instance();
    static void Release();

    // The component's parameters (parmname, parmvalue, DataType): the unsaved set when there is one,
    // else the stored rows. A new data set the caller owns; null without a project database.
    NDataModelDataSet* GetComParmDataSet(int comId) const;
    // Keeps a copy of the set until the next save.
    bool SetComParmDataSet(int comId, const NDataModelDataSet& parms);
    // Takes the values of the rows (parmname, parmvalue) into the component's set, adding names it lacks;
    // kept until the next save like SetComParmDataSet.
    bool MergeParmValues(int comId, const NDataModelDataSet& rows);
    // Forgets an unsaved set, when the stored rows were rewritten behind it or the component is gone.
    void DropComParmDataSet(int comId);
    int GetPendingCount() const { return static_cast<int>(m_pending.size()); }
    // 1 when every pending set was written (in one transaction), 0 otherwise (nothing written).
    int SaveProject();

private:
    CString m_projectFile;
    std::map<int, std::unique_ptr<NDataModelDataSet>> m_pending;
};
