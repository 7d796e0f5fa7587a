#pragma once
// CSL_UnitProject: the unit-project import. Chosen components (and whole types) of chosen floors of
// another project are copied into the open project's floors of the same names, with new ids and
// remapped references, and their drawing entities are merged into those floors' drawings. The
// database rows and the drawings change together or not at all, as far as files allow.

#include "arx/AcDbObject.h"
#include "base/String.h"
#include "mfc/Arrays.h"

#include <map>
#include <vector>

class AcDbDatabase;
class AcDbIdMapping;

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
    // with the project's database as it was and the message shown, which names the floors whose
    // drawing files were written all the same.
    int ImportSelection();

    // Merges the floor's selected source entities into its target drawing, in memory: the target
    // drawing read from its file is kept until SaveMergedDrawings. 1 done (or nothing to merge), 0
    // failed with the target as it was (the reason in GetLastError).
    int ImportFloorDwg(CUnitProject_FloorInfo& floor);
    // Whether the entity belongs to the selection of that floor.
    int IsImportEntity(const CUnitProject_FloorInfo& floor, const AcDbEntity& entity) const;
    // Rebuilds the copied components in each target floor's drawing, made the active document in turn,
    // then closes every drawing but the one active before, each saved first. Always 1.
    int UpdateImportedFloors();
    // 1 with the id of the drawing's model space.
    static int GetModelSpaceId(AcDbDatabase& db, AcDbObjectId& id);
    // Gives each clone of a selected component entity the new id and name of its component.
    void SetNewComIds(const CUnitProject_FloorInfo& floor, const AcDbIdMapping& mapping) const;

private:
    // One floor's merge until it is saved or taken back.
    struct CFloorMerge
    {
        const CUnitProject_FloorInfo* floor = nullptr;
        CString targetPath;
        AcDbDatabase* target = nullptr;
        int targetReadFromFile = 0;
        std::vector<AcDbObjectId> clones;
        std::vector<AcDbObjectId> erased;
    };

    // The target entities of the floor's selected types, as the clear-target choice erases them.
    std::vector<AcDbObjectId> TargetEntitiesToErase(AcDbDatabase& target, const CUnitProject_FloorInfo& floor) const;
    // Writes the merged drawings read from their files; 0 at the first that fails, with the floors
    // written before it in savedFloors.
    int SaveMergedDrawings(CString& savedFloors);
    // Takes back what is still only in memory: clones erased, erased entities restored.
    void UndoMergedDrawings();
    void ReleaseMergedDrawings();
    CString FloorName(const CUnitProject_FloorInfo& floor) const;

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
    std::vector<CFloorMerge> m_merges;
    CString m_strError;
};
