#pragma once
// CProjectComponentsOpr: component questions the module asks of the open project.

#include "base/String.h"
#include "base/WinTypes.h"

class NDataModelDataSet;

class CProjectComponentsOpr
{
public:
    // 0 when the table cannot be read.
    static int GetRowCount();
    static BOOL HasSameName(const CString& name, int comType, int floorId);
    static BOOL GetComponentBz(int id, CString& bz);
    static int GetShowId(int id);
    // The component's row as a new data set the caller owns, or null.
    static NDataModelDataSet* GetComponent(int id);
    // The component's parameters (fields parmname, parmvalue, DataType) as a new data set, or null.
    static NDataModelDataSet* GetVectorParmDataSet(int id);
};
