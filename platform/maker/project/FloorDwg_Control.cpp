/*
 * Ties the project's floors to their drawings: finds, opens, saves and closes the files, and keeps
 * the component ids stored on entities in step with the database. A floor id is turned into a path
 * in the project folder, which is looked for among the open documents before a file is opened or
 * read. The ids live in the entities' extended data; the refresh compares them with the Components
 * table and rewrites those that do not fit the floor.
 */
#include "maker/project/FloorDwg_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"
#include "maker/context/SLComponentManager.h"
#include "maker/data/ConnectManager.h"
#include "maker/data/DataPath.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "maker/project/AccessProject_FloorTable.h"
#include "maker/project/LogicDwg_Control.h"
#include "maker/project/ProjectDb.h"
#include "maker/project/Project_CheckLayerCache.h"
#include "win32/Files.h"

#include <map>
#include <set>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// Takes a snapshot of the document list, so callers can close documents while looping without
// disturbing the iterator.
std::vector<AcApDocument*> OpenDocuments()
{
    std::vector<AcApDocument*> documents;
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; it && !it->done(); it->step())
        documents.push_back(it->document());
    return documents;
}

// Both paths as the file layer resolves them, so separators and letter case do not matter.
bool SamePath(const CString& a, const CString& b)
{
    return CString::FromUtf8(MakerData::ToPosixPath(a)).CompareNoCase(CString::FromUtf8(MakerData::ToPosixPath(b))) == 0;
}

bool InProjectFolder(const CString& path)
{
    const CString folder = CConnectManager::Instance()->GetFileDir(CConnectManager::kProjectSlot);
    if (folder.IsEmpty())
        return false;
    // The added slash keeps a sibling folder out: /p/a/ is no prefix of /p/ab/x.dwg, while /p/a
    // would be. The length test below rules out the folder itself.
    CString posixFolder = CString::FromUtf8(MakerData::ToPosixPath(folder)) + L"/";
    const CString posixPath = CString::FromUtf8(MakerData::ToPosixPath(path));
    return posixPath.GetLength() > posixFolder.GetLength() &&
           posixPath.Left(posixFolder.GetLength()).CompareNoCase(posixFolder) == 0;
}

// Returns 1 when no save failed, which includes the case of no project drawing being open.
// Documents without a database or outside the project folder are passed over. After a failure the
// loop either ends or goes on to the rest, but the result stays 0.
int SaveProjectDocuments(bool stopAtFailure)
{
    int result = 1;
    for (AcApDocument* document : OpenDocuments())
    {
        if (!document->database() || !InProjectFolder(document->fileName()))
            continue;
        if (!CFloorDwg_Control::SaveDocumentDwg(document))
        {
            result = 0;
            if (stopAtFailure)
                break;
        }
    }
    return result;
}

// Owns a result buffer chain from xData or acutBuildList, which the receiver has to free, and
// releases it on every way out.
struct RbChain
{
    explicit RbChain(resbuf* chain) : head(chain) {}
    ~RbChain() { acutRelRb(head); }
    RbChain(const RbChain&) = delete;
    RbChain& operator=(const RbChain&) = delete;
    resbuf* head;
};

// Gathers the ids first and closes the block table and its record, so callers open and change
// entities with neither still held. If either cannot be opened the list is empty.
std::vector<AcDbObjectId> ModelSpaceEntities(AcDbDatabase& db)
{
    std::vector<AcDbObjectId> ids;
    AcDbBlockTable* blocks = nullptr;
    if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return ids;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    // Closed before the status is looked at, so the table does not stay open when model space is
    // not found.
    blocks->close();
    if (es != Acad::eOk)
        return ids;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (space->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbObjectId id;
            if (it->getEntityId(id) == Acad::eOk)
                ids.push_back(id);
        }
        delete it;
    }
    space->close();
    return ids;
}

// What the project knows of a component id.
struct StoredComponent
{
    int floorId = 0;
    int comType = 0;
    CString name;
};

std::optional<StoredComponent> FindStoredComponent(CConnectBase& db, int comId)
{
    // The count is asked first because the defaults used below, 0 and an empty name, could not
    // tell a missing component from one that really holds them.
    if (db.QueryInt(L"SELECT count(*) FROM Components WHERE id = ?", {comId}, 0) == 0)
        return std::nullopt;
    StoredComponent found;
    found.floorId = static_cast<int>(db.QueryInt(L"SELECT floorid FROM Components WHERE id = ?", {comId}, 0));
    found.comType = static_cast<int>(db.QueryInt(L"SELECT comtype FROM Components WHERE id = ?", {comId}, 0));
    found.name = db.QueryString(L"SELECT comname FROM Components WHERE id = ?", {comId});
    return found;
}

// Types come in classes of a hundred: a layer of a class may hold every type of it.
bool SameClass(int comType, int layerComType)
{
    // Integer division: 501 and 599 both give 5, while 600 gives 6.
    return comType / 100 == layerComType / 100;
}

// The component of this floor that entities with a stale id belong to: the one of that name and layer
// type, added when missing. 0 when it can be neither found nor added.
int ResolveComponent(CConnectBase& db, int floorId, int layerComType, int staleId, CString name)
{
    // The name on the entity comes first, then that of the component the stale id still points to,
    // on whatever floor. Failing both, one is made from the id, so 37 becomes GJ-37.
    if (name.IsEmpty()) {
        if (const std::optional<StoredComponent> stored = FindStoredComponent(db, staleId))
            name = stored->name;
    }
    if (name.IsEmpty())
        name.Format(L"GJ-%d", staleId);
    int id = 0;
    if (CAccessProject_ComponentsTable::FindComponent_ComName(name, layerComType, id, floorId))
        return id;
    return CAccessProject_ComponentsTable::InsertGJ(layerComType, floorId, name, id) ? id : 0;
}

} // namespace

// Scans the entity's extended data for this application. Group 1071 holds the id, of which the
// first counts; group 1000 holds the name, of which the last counts. Either output may be null and
// stays as it was when its group is absent. The result is 1 only if an id was found, so a name
// alone gives 0.
int CFloorDwg_Control::GetEntityComID(const AcDbEntity* entity, int* comId, CString* comName)
{
    if (!entity)
        return 0;
    RbChain data(entity->xData(kComIdXDataApp));
    bool hasId = false;
    for (const resbuf* rb = data.head; rb; rb = rb->rbnext) {
        if (rb->restype == 1071 && !hasId) {
            hasId = true;
            if (comId)
                *comId = rb->resval.rlong;
        } else if (rb->restype == 1000 && comName) {
            *comName = rb->resval.rstring ? rb->resval.rstring : L"";
        }
    }
    return hasId ? 1 : 0;
}

void CFloorDwg_Control::GetCurFloorDrawed_GJArray(std::vector<int>& comIds)
{
    comIds.clear();
    const CString path = GetDWGFilePath_FloorID(CSLComponentManager::Instance()->GetCurFloorID());
    if (path.IsEmpty())
        return;
    int readFromFile = 0;
    AcDbDatabase* db = GetDWGFileDataBase(path, readFromFile);
    if (!db)
        return;
    std::set<int> seen;
    for (const AcDbObjectId& id : ModelSpaceEntities(*db)) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        int comId = 0;
        // The insert reports true only for an id not seen before, so a component drawn with
        // several entities is listed once, at its first place in the drawing.
        if (GetEntityComID(entity, &comId, nullptr) && seen.insert(comId).second)
            comIds.push_back(comId);
        entity->close();
    }
    // Only a database read from file is freed here; an open document's belongs to the document.
    if (readFromFile)
        CLogicDwg_Control::FreeDbDataBase(db);
}

int CFloorDwg_Control::SetEntityComID(AcDbEntity* entity, int comId, const CString& comName)
{
    if (!entity)
        return 0;
    // Extended data must start with the application name, group 1001. acutBuildList takes variable
    // arguments, so the id is cast to the 32-bit type that group 1071 expects. setXData copies the
    // chain, which may therefore be freed on return.
    RbChain data(acutBuildList(1001, kComIdXDataApp, 1071, static_cast<Adesk::Int32>(comId), 1000,
                               comName.GetString(), RTNONE));
    return entity->setXData(data.head) == Acad::eOk ? 1 : 0;
}

// Checks the model space entities that lie on a component layer and carry an id. An id fits when
// its component is on this floor and of the layer type's class; other entities are moved to a
// component from ResolveComponent. With checkOnly set, the first misfit returns 0 and nothing is
// written. Otherwise 0 after the walk means that some entity could not be mended, though the rest
// were still handled. Entities that cannot be opened are skipped without affecting the result.
int CFloorDwg_Control::ReFreshComIDDwgDataBase(AcDbDatabase* db, int floorId, int checkOnly,
                                               const CProject_CheckLayerCache* layerCache)
{
    CConnectBase* project = MakerProject::ProjectConnection();
    if (!db || !project || project->QueryInt(L"SELECT count(*) FROM Floor WHERE id = ?", {floorId}, 0) == 0)
        return 0;
    std::optional<CProject_CheckLayerCache> ownCache;
    if (!layerCache)
        layerCache = CProject_CheckLayerCache::GetActive();
    // Built only when neither the caller nor the active cache supplies one. The optional lives to
    // the end of the function, so the pointer stays valid throughout the walk.
    if (!layerCache)
        layerCache = &ownCache.emplace();

    // (id, layer type) -> the component such entities belong to, so entities sharing a stale id stay one
    // component.
    std::map<std::pair<int, int>, int> remapped;
    int result = 1;
    for (const AcDbObjectId& id : ModelSpaceEntities(*db)) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        int comId = 0;
        CString name;
        const int layerComType = layerCache->GetLayerComType(entity->layerName());
        if (layerComType < 0 || !GetEntityComID(entity, &comId, &name)) {
            entity->close();
            continue;
        }
        // The layer type is part of the key because one stale id may appear on layers of different
        // types. Id 12 on layers of types 501 and 601 gets two entries and can end in two
        // components.
        auto known = remapped.find({comId, layerComType});
        if (known == remapped.end()) {
            const std::optional<StoredComponent> stored = FindStoredComponent(*project, comId);
            const bool agrees = stored && stored->floorId == floorId && SameClass(stored->comType, layerComType);
            if (!agrees && checkOnly) {
                entity->close();
                return 0;
            }
            // A result of 0 is remembered as well, so a component that could not be added is not
            // tried again for each of its entities.
            const int target = agrees ? comId : ResolveComponent(*project, floorId, layerComType, comId, name);
            known = remapped.emplace(std::make_pair(comId, layerComType), target).first;
        }
        const int newId = known->second;
        // The id already fits, so the entity is never opened for writing and the drawing gains no
        // needless change.
        if (newId > 0 && newId == comId) {
            entity->close();
            continue;
        }
        if (newId <= 0 || entity->upgradeOpen() != Acad::eOk) {
            result = 0;
            entity->close();
            continue;
        }
        // Id and name are written together, so an entity without a name takes that of the
        // component it now belongs to.
        if (name.IsEmpty())
            name = project->QueryString(L"SELECT comname FROM Components WHERE id = ?", {newId});
        if (!SetEntityComID(entity, newId, name))
            result = 0;
        entity->close();
    }
    return result;
}

CString CFloorDwg_Control::GetDWGFilePath_FloorID(int floorId)
{
    CString name;
    const CString folder = CConnectManager::Instance()->GetFileDir(CConnectManager::kProjectSlot);
    if (folder.IsEmpty() || !CAccessProject_FloorTable::GetFloorDwgName(floorId, name))
        return CString();
    // A name with a folder part would lead out of the project folder: such a floor has no drawing.
    if (name == L"." || name == L".." || name.FindOneOf(L"\\/:") >= 0)
        return CString();
    return folder + L"\\" + name;
}

int CFloorDwg_Control::OpenDWGFile_FloorID(int floorId, int activate)
{
    const CString path = GetDWGFilePath_FloorID(floorId);
    if (path.IsEmpty())
        return 0;
    for (AcApDocument* document : OpenDocuments())
    {
        // An open drawing is not opened twice. With activate zero it counts as success as it
        // stands; otherwise the result tells whether it could be made current.
        if (SamePath(document->fileName(), path))
            return !activate || acDocManager->setCurDocument(document, AcAp::kNone, true) == Acad::eOk ? 1 : 0;
    }
    // Opening makes the drawing current and active as well.
    return acDocManager->appContextOpenDocument(path) == Acad::eOk ? 1 : 0;
}

// Prefers an open document's database, since that holds changes not yet in the file; readFromFile
// is then 0 and the caller must not delete it. With readFromFile at 1 the caller owns the result
// and has to free it.
AcDbDatabase* CFloorDwg_Control::GetDWGFileDataBase(const CString& path, int& readFromFile)
{
    readFromFile = 0;
    if (path.IsEmpty())
        return nullptr;
    for (AcApDocument* document : OpenDocuments())
    {
        if (document->database() && SamePath(document->fileName(), path))
            return document->database();
    }
    // No default drawing is built, because readDwgFile fills the database, and it is not tied to a
    // document.
    auto db = std::make_unique<AcDbDatabase>(false, true);
    if (db->readDwgFile(path.GetString()) != Acad::eOk)
        return nullptr;
    readFromFile = 1;
    return db.release();
}

int CFloorDwg_Control::SaveDocumentDwg(AcApDocument* document)
{
    AcDbDatabase* db = document ? document->database() : nullptr;
    if (!db)
        return 0;
    // Unchanged and still in place: writing it again would only cost time.
    if (acdbGetDbmod(db) == 0 && GetFileAttributesW(document->fileName()) != INVALID_FILE_ATTRIBUTES)
        return 1;
    return db->saveAs(document->fileName(), false) == Acad::eOk ? 1 : 0;
}

int CFloorDwg_Control::SaveAllDWGFile()
{
    // Gives up at the first drawing that cannot be saved, leaving the remaining ones untried.
    return SaveProjectDocuments(true);
}

int CFloorDwg_Control::ZSSaveAllDWGFile()
{
    // Tries every project drawing despite failures, so one that cannot be written does not keep
    // the others from being saved.
    return SaveProjectDocuments(false);
}

// Goes through all open documents except keptDwg, including those outside the project folder. With
// save zero they are closed without being written first. A failed save or close turns the result
// to 0, but the loop carries on with the next document.
int CFloorDwg_Control::CloseOtherDwgFile(const CString& keptDwg, int save, int prompt)
{
    int result = 1;
    for (AcApDocument* document : OpenDocuments())
    {
        if (SamePath(document->fileName(), keptDwg))
            continue;
        if (save && document->database() && !SaveDocumentDwg(document))
        {
            // An unsaved drawing stays open rather than losing its changes.
            result = 0;
            continue;
        }
        if (acDocManager->closeDocument(document) != Acad::eOk)
            result = 0;
    }
    return result;
}

void CFloorDwg_Control::SetCurDWGActiveModelSpace()
{
    resbuf model;
    // TILEMODE is a short integer variable, so the type code must be RTSHORT to match rint. The
    // value 1 selects the Model tab, and acedSetVar acts on the current document, so the wanted
    // drawing has to be current beforehand.
    model.restype = RTSHORT;
    model.resval.rint = 1;
    acedSetVar(L"TILEMODE", &model);
}
