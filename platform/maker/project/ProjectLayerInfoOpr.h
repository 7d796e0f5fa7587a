#pragma once
// The project's layer table as the layer questions of the module ask it.

#include "base/String.h"
#include "mfc/Arrays.h"

class CProjectLayerInfoOpr
{
public:
    // 1 when the layer is one of the open project's own (names compared without regard to case),
    // 0 otherwise and when no project is open.
    static int CheckLayer(const CString& layerName);
    // Whether the project keeps a display mask for the component type on the floor: 1 with the mask
    // written (every feature, 255, for a type the project has a layer for), 0 without a project or for a
    // type without a component layer.
    static int GetGJShowInfo(int comType, int& mask, int floorId);
    // The component layers of the type, in table order; FALSE without a project.
    static BOOL GetComTypeLayers(int comType, CStringArray& layers);
    // Every component type that has a layer, in number order; FALSE without a project.
    static BOOL GetLayerComTypes(CUIntArray& types);
};
