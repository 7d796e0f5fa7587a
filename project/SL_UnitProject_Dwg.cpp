// The drawing side of the unit-project import: each floor's selected entities cloned into its target
// drawing, the clones given their new component ids, the cleared entities erased only after the clone
// worked, and nothing written until every floor merged.

#include "project/SL_UnitProject.h"

#include "project/OwnedDataSet.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"
#include "core/VqAcDbOpenAcTion.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/project/ExternProject.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/LogicDwg_Control.h"
#include "maker/project/Project_CheckLayerCache.h"
#include "maker/project/Project_ComponentsTable.h"

#include <memory>

namespace {

// The layers of the axis grid, which travel with a floor that has a selected grid component.
const wchar_t* const kAxisLayers[] = {L"VQ_轴网", L"VQ_轴网Aid", L"VQ_轴网dim", L"AmLayer"};

// A drawing database read from its file for the merge, deleted when the holder goes.
class CReadDrawing
{
public:
    CReadDrawing(AcDbDatabase* db, int readFromFile) : m_db(db), m_owned(readFromFile != 0) {}
    ~CReadDrawing()
    {
        if (m_owned)
            CLogicDwg_Control::FreeDbDataBase(m_db);
    }
    CReadDrawing(const CReadDrawing&) = delete;
    CReadDrawing& operator=(const CReadDrawing&) = delete;
    AcDbDatabase* Get() const { return m_db; }
    // The merge keeps the database; it is freed with the merge.
    AcDbDatabase* Release()
    {
        m_owned = false;
        return m_db;
    }

private:
    AcDbDatabase* m_db;
    bool m_owned;
};

std::vector<AcDbObjectId> ModelSpaceIds(AcDbDatabase& db)
{
    std::vector<AcDbObjectId> ids;
    AcDbObjectId spaceId;
    if (!CSL_UnitProject::GetModelSpaceId(db, spaceId))
        return ids;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, spaceId, AcDb::kForRead) != Acad::eOk) {
        acedAlert(L"Error getting model space of DWG");
        return ids;
    }
    AcDbBlockTableRecordIterator* it = nullptr;
    if (space->newIterator(it, true, true) != Acad::eOk) {
        acedAlert(L"Error iterating model space of DWG");
        space->close();
        return ids;
    }
    for (; !it->done(); it->step(true, true)) {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk && id.isValid() && !id.isErased())
            ids.push_back(id);
    }
    delete it;
    space->close();
    return ids;
}

void SetErased(const std::vector<AcDbObjectId>& ids, bool erased)
{
    for (const AcDbObjectId& id : ids) {
        TVqAcDbOpenAcTion<AcDbObject> guard;
        AcDbObject* object = nullptr;
        if (guard.Open(object, id, AcDb::kForWrite, !erased) == Acad::eOk)
            object->erase(erased);
    }
}

} // namespace

int CSL_UnitProject::GetModelSpaceId(AcDbDatabase& db, AcDbObjectId& id)
{
    AcDbBlockTable* blocks = nullptr;
    if (db.getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) {
        acedAlert(L"Error getting BlockTable of DWG");
        return 0;
    }
    const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, id);
    blocks->close();
    if (es != Acad::eOk) {
        acedAlert(L"Error getting model space of DWG");
        return 0;
    }
    return 1;
}

int CSL_UnitProject::IsImportEntity(const CUnitProject_FloorInfo& floor, const AcDbEntity& entity) const
{
    int comId = -1;
    if (CFloorDwg_Control::GetEntityComID(&entity, &comId, nullptr))
        return floor.mapComInfo.count(comId) ? 1 : 0;
    if (!floor.nHas1001)
        return 0;
    const CString layer = entity.layerName();
    for (const wchar_t* axis : kAxisLayers) {
        if (layer.CompareNoCase(axis) == 0)
            return 1;
    }
    return 0;
}

std::vector<AcDbObjectId> CSL_UnitProject::TargetEntitiesToErase(AcDbDatabase& target,
                                                                 const CUnitProject_FloorInfo& floor) const
{
    std::vector<AcDbObjectId> erase;
    const CProject_CheckLayerCache layers;
    for (const AcDbObjectId& id : ModelSpaceIds(target)) {
        TVqAcDbOpenAcTion<AcDbEntity> guard;
        AcDbEntity* entity = nullptr;
        if (guard.Open(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        const int comType = layers.GetLayerComType(entity->layerName());
        if (comType >= 0 && floor.mapComType.count(comType))
            erase.push_back(id);
    }
    return erase;
}

void CSL_UnitProject::SetNewComIds(const CUnitProject_FloorInfo& floor, const AcDbIdMapping& mapping) const
{
    AcDbDatabase* origin = nullptr;
    AcDbDatabase* dest = nullptr;
    if (mapping.origDb(origin) != Acad::eOk || mapping.destDb(dest) != Acad::eOk)
        return;
    // A component's many entities share one read of its new name.
    std::map<int, CString> names;
    AcDbIdMappingIter it(mapping);
    for (it.start(); !it.done(); it.next()) {
        AcDbIdPair pair;
        if (!it.getMap(pair) || !pair.isCloned())
            continue;
        TVqAcDbOpenAcTion<AcDbEntity> source;
        AcDbEntity* original = nullptr;
        int comId = -1;
        if (source.Open(original, pair.key(), AcDb::kForRead) != Acad::eOk ||
            !CFloorDwg_Control::GetEntityComID(original, &comId, nullptr))
            continue;
        const auto com = floor.mapComInfo.find(comId);
        if (com == floor.mapComInfo.end() || com->second->nNewComID <= 0)
            continue;
        const int newId = com->second->nNewComID;
        auto known = names.find(newId);
        if (known == names.end()) {
            COwnedDataSet row(CAccessProject_ComponentsTable::GetDataSet_ComID(newId));
            known = names.emplace(newId, row && row->GetRowCount() == 1
                                             ? row->GetAsString(CProject_ComponentsTable::CFieldInfo::comname, 1)
                                             : CString()).first;
        }
        const CString& name = known->second;
        TVqAcDbOpenAcTion<AcDbEntity> clone;
        AcDbEntity* copy = nullptr;
        if (clone.Open(copy, pair.value(), AcDb::kForWrite) == Acad::eOk)
            CFloorDwg_Control::SetEntityComID(copy, newId, name);
    }
}

CString CSL_UnitProject::FloorName(const CUnitProject_FloorInfo& floor) const
{
    return CProjectFloorOpr::GetFloorLCMC(floor.nMainFloorID);
}

int CSL_UnitProject::ImportFloorDwg(CUnitProject_FloorInfo& floor)
{
    AcAxDocLock lock;
    m_strError.Format(L"楼层%s的图形无法合并!", FloorName(floor).GetString());
    const CString sourceFolder = CConnectManager::Instance()->GetFileDir(CExternManager::kSlot);
    const CString targetFolder = CConnectManager::Instance()->GetFileDir(0);
    const CString targetName = CProjectFloorOpr::GetFloorDwgName(floor.nMainFloorID);
    const CString sourceName = CExternFloorTable().GetFloorDwgName(floor.nUnitFloorID);
    if (targetName.IsEmpty() || sourceName.IsEmpty())
        return 0;
    CFloorMerge merge;
    merge.floor = &floor;
    merge.targetPath = targetFolder + L"\\" + targetName;
    int sourceRead = 0;
    AcDbDatabase* sourceDb = CFloorDwg_Control::GetDWGFileDataBase(sourceFolder + L"\\" + sourceName, sourceRead);
    CReadDrawing source(sourceDb, sourceRead);
    AcDbDatabase* targetDb = CFloorDwg_Control::GetDWGFileDataBase(merge.targetPath, merge.targetReadFromFile);
    CReadDrawing target(targetDb, merge.targetReadFromFile);
    if (!source.Get() || !target.Get())
        return 0;

    const std::vector<AcDbObjectId> toErase =
        m_nClearTarget ? TargetEntitiesToErase(*target.Get(), floor) : std::vector<AcDbObjectId>();
    AcDbObjectIdArray clones;
    // Hard ownership lets the dictionaries' contents travel with their entities; each flag is put back,
    // so the source drawing is left as it was.
    std::vector<std::pair<AcDbObjectId, bool>> hardFlags;
    for (const AcDbObjectId& id : ModelSpaceIds(*source.Get())) {
        TVqAcDbOpenAcTion<AcDbEntity> guard;
        AcDbEntity* entity = nullptr;
        if (guard.Open(entity, id, AcDb::kForRead) != Acad::eOk || !IsImportEntity(floor, *entity))
            continue;
        clones.append(id);
        const AcDbObjectId extension = entity->extensionDictionary();
        TVqAcDbOpenAcTion<AcDbDictionary> dictionaryGuard;
        AcDbDictionary* dictionary = nullptr;
        if (!extension.isNull() && dictionaryGuard.Open(dictionary, extension, AcDb::kForWrite, false) == Acad::eOk) {
            hardFlags.emplace_back(extension, dictionary->treatElementsAsHard());
            dictionary->setTreatElementsAsHard(true);
        }
    }
    Acad::ErrorStatus es = Acad::eOk;
    if (!clones.isEmpty()) {
        AcDbObjectId targetSpace;
        if (!GetModelSpaceId(*target.Get(), targetSpace))
            es = Acad::eNotApplicable;
        AcDbIdMapping mapping;
        if (es == Acad::eOk)
            es = source.Get()->wblockCloneObjects(clones, targetSpace, mapping, AcDb::kDrcIgnore, false);
        if (es == Acad::eOk) {
            SetNewComIds(floor, mapping);
            AcDbIdMappingIter it(mapping);
            for (it.start(); !it.done(); it.next()) {
                AcDbIdPair pair;
                if (it.getMap(pair) && pair.isCloned())
                    merge.clones.push_back(pair.value());
            }
        }
    }
    for (const auto& [extension, hard] : hardFlags) {
        TVqAcDbOpenAcTion<AcDbDictionary> guard;
        AcDbDictionary* dictionary = nullptr;
        if (guard.Open(dictionary, extension, AcDb::kForWrite, false) == Acad::eOk)
            dictionary->setTreatElementsAsHard(hard);
    }
    if (es != Acad::eOk) {
        CString text;
        text.Format(L"插入块表失败! %d", static_cast<int>(es));
        SL_UIFunction::sendErrorMsg(text, 1000);
        return 0;
    }
    // The old entities go only once their replacements are in.
    SetErased(toErase, true);
    merge.erased = toErase;
    merge.target = target.Release();
    m_merges.push_back(merge);
    return 1;
}

int CSL_UnitProject::SaveMergedDrawings(CString& savedFloors)
{
    for (CFloorMerge& merge : m_merges) {
        if (!merge.targetReadFromFile)
            continue;
        const Acad::ErrorStatus es = merge.target->saveAs(merge.targetPath, true, AcDb::kDHL_1024, nullptr);
        if (es != Acad::eOk) {
            m_strError.Format(L"楼层%s的图形无法保存!", FloorName(*merge.floor).GetString());
            return 0;
        }
        // A written file holds its merge: nothing is taken back from it.
        merge.clones.clear();
        merge.erased.clear();
        savedFloors += (savedFloors.IsEmpty() ? L"" : L"、") + FloorName(*merge.floor);
    }
    return 1;
}

void CSL_UnitProject::UndoMergedDrawings()
{
    for (auto it = m_merges.rbegin(); it != m_merges.rend(); ++it) {
        SetErased(it->clones, true);
        SetErased(it->erased, false);
    }
}

void CSL_UnitProject::ReleaseMergedDrawings()
{
    for (CFloorMerge& merge : m_merges) {
        if (merge.targetReadFromFile)
            CLogicDwg_Control::FreeDbDataBase(merge.target);
    }
    m_merges.clear();
}
