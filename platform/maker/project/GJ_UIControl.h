#pragma once
// CGJ_UIControl: the component library's creation of components from the UI.

#include "base/String.h"

class CGJ_UIControl
{
public:
    // The floor value of components that belong to the whole building.
    static constexpr int kWholeBuildingFloor = -1000;

    // Creates a component of the type named so; the whole-building floor value places it on the current
    // floor, as the project keeps every component on a floor. With makeCurrent non-zero it becomes the
    // current component. It starts with its type's parameters (the system database's ComTypeParm) and the
    // section mark they give. The new id, or -1 (no project, no floor, an empty name).
    static int InsertGJ(int comType, int floorId, const CString& name, int makeCurrent);
    // The floor a component asked for on floorId goes to; -1 when there is none.
    static int PlacementFloor(int floorId);
};
