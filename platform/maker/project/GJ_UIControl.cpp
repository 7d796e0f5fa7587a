#include "maker/project/GJ_UIControl.h"

#include "maker/context/SLComponentManager.h"
#include "maker/project/AccessProject_ComponentsTable.h"

int CGJ_UIControl::PlacementFloor(int floorId)
{
    return floorId == kWholeBuildingFloor ? CSLComponentManager::Instance()->GetCurFloorID() : floorId;
}

int CGJ_UIControl::InsertGJ(int comType, int floorId, const CString& name, int makeCurrent)
{
    const int floor = PlacementFloor(floorId);
    int id = -1;
    if (floor < 0 || !CAccessProject_ComponentsTable::InsertGJ(comType, floor, name, id))
        return -1;
    if (makeCurrent)
        CSLComponentManager::Instance()->SetCurComID(id);
    return id;
}
