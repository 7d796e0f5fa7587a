/*
 * Builds a name for a new component from a type prefix and the first free number on its placement
 * floor. The prefix comes from the system database, the names already in use from the project
 * database.
 */
#include "maker/project/ComsService.h"

#include "maker/data/ConnectManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/GJ_UIControl.h"
#include "maker/project/ProjectDb.h"

#include <set>

CString CComsService::GetNewComponentName(int floorId, int comType)
{
    CConnectBase* db = MakerProject::ProjectConnection();
    const int floor = CGJ_UIControl::PlacementFloor(floorId);
    if (!db || floor < 0)
        return CString();
    CString base;
    // Slot 2 holds the system database.
    if (CConnectBase* sys = CConnectManager::Instance()->GetConnectCtrl(2))
        base = sys->QueryString(L"SELECT defaultname FROM ComType WHERE comtype = ?", {comType});
    if (base.IsEmpty())
        base.Format(L"GJ%d-", comType);
    NDataModelDataSet names;
    db->Query(names, L"SELECT comname FROM Components WHERE floorid = ? AND comtype = ?", {floor, comType});
    std::set<CString> taken;
    for (int row = 1; row <= names.GetRowCount(); ++row)
        taken.insert(names.GetAsString(L"comname", row));
    // With the prefix GJ5- and the names GJ5-1 and GJ5-3 taken, the result is GJ5-2. The set is
    // finite, so a free number is found.
    for (int n = 1;; ++n) {
        CString name;
        name.Format(L"%s%d", base.GetString(), n);
        if (!taken.count(name))
            return name;
    }
}
