#pragma once
// CSL_UnitProject: the unit-project import. Chosen components (and whole types) of chosen floors of
// another project are copied into the open project's floors of the same names, with new ids and
// remapped references, and their drawing entities are merged into those floors' drawings. The
// database rows and the drawings change together or not at all, as far as files allow.

#include "base/String.h"
#include "mfc/Arrays.h"

#include <map>
#include <memory>
#include <vector>

class AcDbDatabase;
class AcDbEntity;
class AcDbIdMapping;
class AcDbObjectId;

class CSL_UnitProject
{
public:
    // One selected component of the other project.
    struct CUnitProject_ComInfo
    {
        int nComID = 0;
        int nComType = 0;
        // The id in the open project; -1 until the component is copied.
        int nNewComID = -1;
    };

    // One floor of the other project and what was chosen on it.
    struct CUnitProject_FloorInfo
    {
        int nUnitFloorID = 0;
        int nMainFloorID = 0;
        // 1 when a chosen component has type 1001: the floor's axis layers travel with its drawing.
        int nHas1001 = 0;
        std::map<int, CUnitProject_ComInfo*> mapComInfo;
        std::map<int, int> mapComType;
    };

    static constexpr int kAxisComType = 1001;
    static constexpr int kRefComType = 701;

    CSL_UnitProject();
    virtual ~CSL_UnitProject();
    CSL_UnitProject(const CSL_UnitProject&) = delete;
    CSL_UnitProject& operator=(const CSL_UnitProject&) = delete;

    // 2 when the file choice was cancelled; 1 when the import ran to its end or the selection was
    // cancelled; 0 when the file was refused or a step failed (the open project then as it was).
    int ImportUnitProject();

    void AddSelectedComponent(const CString& entry);
    void AddSelectedType(const CString& entry);
    // 1 done, 0 failed (the reason in GetLastError).
    int ImportComponents();
    int ImportComponent(CUnitProject_ComInfo& com);

    const std::vector<CUnitProject_FloorInfo*>& GetFloorInfos() const { return m_floorInfos; }
    const CString& GetLastError() const { return m_strError; }
    void SetSameName(int sameName) { m_nSameName = sameName; }
    void SetClearTarget(int clearTarget) { m_nClearTarget = clearTarget; }

    // Matches every record to the open project's floor of its name; 0 with the message shown when a
    // floor is missing.
    int MatchFloors();
    // The copy of the records into the open project, database and drawings, as one step: 1 done; 0
    // with the project's database as it was and the message shown.
    int ImportSelection();

private:
    void ClearFloorInfos();
    CUnitProject_FloorInfo* FindOrAddFloorInfo(int unitFloorId);
    CUnitProject_FloorInfo* FindFloorInfo(int unitFloorId) const;
    int RemapReferences(const CUnitProject_FloorInfo& floor);

    CString m_strFilter;
    CString m_strExt;
    CString m_strSoftText;
    int m_nSameName = 0;
    int m_nClearTarget = 1;
    std::vector<CUnitProject_FloorInfo*> m_floorInfos;
    CString m_strError;
};
