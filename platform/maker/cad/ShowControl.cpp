/*
 * Turns component types into their layer names and freezes or thaws those layers through VqLayer.
 * No shown state is stored here: every query reads the layers' frozen flags again. For other
 * floors, the drawing is fetched by floor id, changed, and saved and freed if it was read from its
 * file.
 */
#include "maker/cad/ShowControl.h"

#include "maker/cad/VqLayer.h"
#include "maker/context/SLComponentManager.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/LogicDwg_Control.h"
#include "maker/project/ProjectLayerInfoOpr.h"

#include "arx/AcDbDatabase.h"

#include <map>

namespace {

// The layers of all the types are changed together, in one walk of the drawing's layer table.
int FreezeTypes(const CUIntArray& types, int flag, AcDbDatabase* db)
{
    CStringArray all;
    for (int i = 0; i < types.GetSize(); ++i) {
        CStringArray layers;
        if (CProjectLayerInfoOpr::GetComTypeLayers(static_cast<int>(types[i]), layers))
            all.Append(layers);
    }
    // The flag is turned round: showing (1) means freeze 0, hiding (0) means freeze 1.
    return VqLayer::FreezeLayers(all, flag ? 0 : 1, db);
}

int ComTypesByState(CUIntArray& types, bool shown)
{
    types.RemoveAll();
    CUIntArray all;
    if (!CProjectLayerInfoOpr::GetLayerComTypes(all))
        return 0;
    for (int i = 0; i < all.GetSize(); ++i)
        if (CShowControl::IsComTypeShown(static_cast<int>(all[i])) == shown)
            types.Add(all[i]);
    return static_cast<int>(types.GetSize());
}

} // namespace

int CShowControl::Show2D(const CUIntArray& types, int flag)
{
    return FreezeTypes(types, flag, nullptr);
}

int CShowControl::Show2D(const CUIntArray& types, const CUIntArray& floors, int flag)
{
    const int current = CSLComponentManager::Instance()->GetCurFloorID();
    std::map<int, CUIntArray> byFloor;
    for (int i = 0; i < types.GetSize(); ++i) {
        // With current floor 1, types {3, 5, 8} and floors {2} put type 3 on floor 2 and types 5
        // and 8 on floor 1. Grouping by floor lets each drawing be fetched and saved at most once.
        const int floor = i < floors.GetSize() ? static_cast<int>(floors[i]) : current;
        byFloor[floor].Add(types[i]);
    }
    int changed = 0;
    bool written = true;
    for (auto& [floor, floorTypes] : byFloor) {
        if (floor == current) {
            changed += FreezeTypes(floorTypes, flag, nullptr);
            continue;
        }
        const CString path = CFloorDwg_Control::GetDWGFilePath_FloorID(floor);
        int readFromFile = 0;
        AcDbDatabase* db = path.IsEmpty() ? nullptr : CFloorDwg_Control::GetDWGFileDataBase(path, readFromFile);
        // A floor without a path or database is skipped; it adds nothing to the count and does not
        // cause the -1.
        if (!db)
            continue;
        const int floorChanged = FreezeTypes(floorTypes, flag, db);
        changed += floorChanged;
        // Only a database read from its file for this call is saved and freed; one that was
        // already open keeps the change in memory and stays open.
        if (readFromFile) {
            // Nothing is written when no layer was matched. A failed save does not stop the loop:
            // the remaining floors are still handled, and -1 then replaces the count.
            if (floorChanged > 0 && db->saveAs(path.GetString()) != Acad::eOk)
                written = false;
            CLogicDwg_Control::FreeDbDataBase(db);
        }
    }
    return written ? changed : -1;
}

int CShowControl::LoadShowControl(AcDbDatabase* db, const CUIntArray& types, CUIntArray& flags)
{
    flags.RemoveAll();
    for (int i = 0; i < types.GetSize(); ++i)
        flags.Add(IsComTypeShown(static_cast<int>(types[i]), db) ? 1u : 0u);
    return static_cast<int>(flags.GetSize());
}

int CShowControl::GetComtypeHide(CUIntArray& types)
{
    return ComTypesByState(types, false);
}

int CShowControl::GetComtypeShowed(CUIntArray& types)
{
    return ComTypesByState(types, true);
}

bool CShowControl::IsComTypeShown(int type, AcDbDatabase* db)
{
    CStringArray layers;
    CProjectLayerInfoOpr::GetComTypeLayers(type, layers);
    // The comparison with 1 matters: IsLayerFrozen gives -1 for a layer the drawing lacks, and a
    // plain truth test would take that for frozen.
    for (int i = 0; i < layers.GetSize(); ++i)
        if (VqLayer::IsLayerFrozen(layers[i], db) == 1)
            return false;
    return true;
}
