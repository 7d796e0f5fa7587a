#pragma once
// CProjectComponentsOpr: component questions the module asks of the open project.

#include "base/String.h"
#include "base/WinTypes.h"

#include <vector>

class NDataModelDataSet;

class CProjectComponentsOpr
{
public:
    // 0 when the table cannot be read.
    static int GetRowCount();
    static BOOL HasSameName(const CString& name, int comType, int floorId);
    static BOOL HasSameName_Floor_ComType(int floorId, int comType, const CString& name)
    {
        return HasSameName(name, comType, floorId);
    }
    // The ids of the components of a floor and type, in display order (showid, then id).
    static void GetComponent_ComIDArr(int floorId, int comType, std::vector<int>& ids);
    static BOOL GetComponentBz(int id, CString& bz);
    static int GetShowId(int id);
    // Stores the component's section mark; 1 done, 0 without such a component.
    static int SetComponentBz(int id, const CString& bz);
    // The component's row as a new data set the caller owns, or null.
    static NDataModelDataSet* GetComponent(int id);
    // The component's parameters (fields parmname, parmvalue, DataType) as a new data set, or null.
    static NDataModelDataSet* GetVectorParmDataSet(int id);
};
