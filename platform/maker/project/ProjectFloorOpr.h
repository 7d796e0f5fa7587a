#pragma once
// CProjectFloorOpr: floor questions the module asks of the open project.

#include "base/String.h"
#include "base/WinTypes.h"

class NDataModelDataSet;

class CProjectFloorOpr
{
public:
    // A new data set of the floor rows in order (1-based rows); the caller owns and deletes it.
    static NDataModelDataSet* GetSortDataSet();
    // 0 when the table cannot be read.
    static int GetRowCount();
    static BOOL GetFloorDwgName(int floorId, CString& name);
    static CString GetFloorDwgName(int floorId);
    static CString GetFloorLCMC(int floorId);
    // Below the ground floor: the foundation and basements.
    static BOOL IsUnderBaseFloor(int floorId);
};
