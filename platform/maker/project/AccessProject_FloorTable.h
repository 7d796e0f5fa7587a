#pragma once
// CAccessProject_FloorTable: the floor rows of the open project (slot 0).

#include "mfc/Arrays.h"
#include "base/String.h"
#include "base/WinTypes.h"

class NDataModelDataSet;

class CAccessProject_FloorTable
{
public:
    struct CFloorInfo
    {
        CString lcmc;
        int cs = 0;
        CString filename;
        double cg = 3000.0;
        double dbbg = 0.0;
        int px = 0;
        int bzcs = 1;
    };

    // A new data set (CProject_FloorTable) of every floor ordered by px then id; the caller owns and
    // deletes it. Null without a project database.
    static NDataModelDataSet* GetSortDataSet();
    // The same rows in table (id) order.
    static NDataModelDataSet* GetDataSet();
    static int GetRowCount();
    // The floor whose drawing has this file name (compared without regard to case, as file names are).
    static BOOL GetFloorIdByFloorDwg(int& floorId, const CString& dwgFileName);
    static BOOL GetFloorIdAry(CUIntArray& ids);
    // Fails for a floor without a drawing.
    static BOOL GetFloorDwgName(int floorId, CString& name);
    static BOOL GetFloorLCMC(int floorId, CString& name);
    static BOOL GetFloorInfo(int floorId, CFloorInfo& info);
    // Adds a floor; returns its id, or -1.
    static int InsertFloor(const CFloorInfo& info);
    static BOOL DeleteFloor(int floorId);
};
