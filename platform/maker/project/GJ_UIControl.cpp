/*
 * Creates a component in the open project together with the parameters its type starts with.
 * InsertGJ settles the floor through PlacementFloor, adds the component's row, copies the type's
 * parameters from the connection in slot 2 into ComParms and stores the mark computed from them.
 * These writes share one transaction, either begun here or already running for the caller.
 */
#include "maker/project/GJ_UIControl.h"

#include "maker/context/SLComponentManager.h"
#include "maker/context/VectorChangeWithBz.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "maker/project/ProjectDb.h"

namespace {

// The type's starting parameters (the system database's ComTypeParm) and the section mark they give.
bool AddStartingParameters(CConnectBase& project, int comType, int comId)
{
    CConnectBase* system = CConnectManager::Instance()->GetConnectCtrl(2);
    NDataModelDataSet parms;
    if (!system ||
        !system->Query(parms, L"SELECT parmname, parmvalue FROM ComTypeParm WHERE comtype = ? ORDER BY rowid", {comType}))
        return true;
    bool ok = true;
    for (int row = 1; ok && row <= parms.GetRowCount(); ++row)
        ok = project.Execute(L"INSERT INTO ComParms (comid, parmname, parmvalue, DataType) VALUES (?, ?, ?, ?)",
                             {comId, parms.GetAsString(L"parmname", row), parms.GetAsString(L"parmvalue", row),
                              NDataModelDataSet::kFieldText});
    // A type without starting parameters skips the loop, and its mark is then computed from the
    // empty set.
    return ok && project.Execute(L"UPDATE Components SET bz = ? WHERE id = ?",
                                 {CVectorChangeWithBz::ReSumBz(comType, parms), comId});
}

} // namespace

int CGJ_UIControl::PlacementFloor(int floorId)
{
    // With -1000 the current floor's id is returned; floor 3 stays 3.
    return floorId == kWholeBuildingFloor ? CSLComponentManager::Instance()->GetCurFloorID() : floorId;
}

int CGJ_UIControl::InsertGJ(int comType, int floorId, const CString& name, int makeCurrent)
{
    const int floor = PlacementFloor(floorId);
    CConnectBase* project = MakerProject::ProjectConnection();
    if (floor < 0 || !project)
        return -1;
    // The row and its starting parameters go in together, or neither does.
    const bool own = !project->InTransaction();
    // Inside a caller's transaction nothing is committed or rolled back here, so on -1 the caller
    // has to undo what was written.
    if (own && !project->BeginTransaction())
        return -1;
    int id = -1;
    bool ok = CAccessProject_ComponentsTable::InsertGJ(comType, floor, name, id) && AddStartingParameters(*project, comType, id);
    if (own) {
        if (ok)
            ok = project->CommitTransaction();
        else
            project->RollbackTransaction();
    }
    if (!ok)
        return -1;
    // Reached only after an own commit succeeded, so an id rolled back here never becomes current.
    if (makeCurrent)
        CSLComponentManager::Instance()->SetCurComID(id);
    return id;
}
