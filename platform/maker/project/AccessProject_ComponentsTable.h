#pragma once
// CAccessProject_ComponentsTable: the component rows of the open project (slot 0).

#include "base/String.h"
#include "base/WinTypes.h"

class NDataModelDataSet;

class CAccessProject_ComponentsTable
{
public:
    static int GetRowCount();
    // Adds a component with the next free id; fills id. Fails on an empty name or unknown floor.
    static BOOL InsertGJ(int comType, int floorId, const CString& name, int& id);
    static BOOL FindComponent_ComName(const CString& name, int comType, int& id, int floorId);
    // New data sets (CProject_ComponentsTable) the caller owns: one component's row, or the components of
    // a floor and type ordered by showid.
    static NDataModelDataSet* GetDataSet_ComID(int id);
    static NDataModelDataSet* GetDataSet(int floorId, int comType);
    // Writes every row of the set back by id (inserting ids not yet stored), in one transaction: the
    // caller's when one is open (a failure then leaves the rollback to it), else its own.
    static BOOL SaveDataSet(const NDataModelDataSet* dataSet);
    // Makes the components of that floor and type exactly the rows of the set.
    static BOOL SaveDataSet(const NDataModelDataSet* dataSet, int floorId, int comType);
    // A copy of the component (its row and parameters) under a new id and name, on the same floor and
    // type as given; the new id, or -1 when the source is not that component or the copy fails.
    static int CopyRow(int id, int comType, int floorId, const CString& newName);
    static BOOL DeleteComponent(int id);
    static int GetMaxComId();
};
