/*
 * Passes floor questions straight on to CAccessProject_FloorTable; the one rule added here is
 * which floor numbers count as below ground.
 */
#include "maker/project/ProjectFloorOpr.h"

#include "maker/project/AccessProject_FloorTable.h"

NDataModelDataSet* CProjectFloorOpr::GetSortDataSet()
{
    return CAccessProject_FloorTable::GetSortDataSet();
}

int CProjectFloorOpr::GetRowCount()
{
    return CAccessProject_FloorTable::GetRowCount();
}

BOOL CProjectFloorOpr::GetFloorDwgName(int floorId, CString& name)
{
    return CAccessProject_FloorTable::GetFloorDwgName(floorId, name);
}

CString CProjectFloorOpr::GetFloorDwgName(int floorId)
{
    CString name;
    CAccessProject_FloorTable::GetFloorDwgName(floorId, name);
    return name;
}

CString CProjectFloorOpr::GetFloorLCMC(int floorId)
{
    CString name;
    CAccessProject_FloorTable::GetFloorLCMC(floorId, name);
    return name;
}

BOOL CProjectFloorOpr::IsUnderBaseFloor(int floorId)
{
    CAccessProject_FloorTable::CFloorInfo info;
    // The foundation counts as below ground: cs 0 and cs -1 give TRUE, cs 1 gives FALSE, and so
    // does a floor whose info cannot be read.
    return CAccessProject_FloorTable::GetFloorInfo(floorId, info) && info.cs <= 0 ? TRUE : FALSE;
}
