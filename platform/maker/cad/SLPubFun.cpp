/*
 * Describes, highlights, picks and lists entities by their object ids. Functions that look inside
 * an entity hold it in a ReadEntity, so every return path closes it. The two listing functions
 * copy the ids of the database's current space, close the space record and only then open the
 * entities one by one, keeping those that pass their test.
 */
#include "maker/cad/SLPubFun.h"

#include "maker/project/FloorDwg_Control.h"
#include "maker/project/Project_CheckLayerCache.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcDbObject.h"
#include "arx/Aced.h"

namespace SLPubFun {

namespace {

// Opens the entity for read and closes it when the scope ends.
class ReadEntity
{
public:
    explicit ReadEntity(AcDbObjectId id)
    {
        // A null pointer marks a failed open, for the callers to test and for the destructor to
        // skip.
        if (acdbOpenAcDbEntity(m_entity, id, AcDb::kForRead) != Acad::eOk)
            m_entity = nullptr;
    }
    ~ReadEntity()
    {
        if (m_entity)
            m_entity->close();
    }
    // A copy would close the same entity a second time.
    ReadEntity(const ReadEntity&) = delete;
    ReadEntity& operator=(const ReadEntity&) = delete;
    AcDbEntity* get() const { return m_entity; }

private:
    AcDbEntity* m_entity = nullptr;
};

} // namespace

int GetTipInfo(AcDbObjectId entityId, CString& text1, CString& text2, CString& text3, CString& text4)
{
    text1.Empty();
    text2.Empty();
    text3.Empty();
    text4.Empty();
    const ReadEntity entity(entityId);
    if (!entity.get())
        return 0;
    int comId = 0;
    CString comName;
    const bool isComponent = CFloorDwg_Control::GetEntityComID(entity.get(), &comId, &comName) != 0;
    // A component with an empty name also falls back to the class name, but text3 still shows its
    // id.
    if (!isComponent || comName.IsEmpty())
        comName = entity.get()->isA()->name();
    // A handle has 64 bits, so at most 16 hexadecimal digits and the closing NUL.
    ACHAR handle[17] = {};
    entityId.handle().getIntoAsciiBuffer(handle);
    text1 = L"构件名称: " + comName;
    text2 = L"图层: " + CString(entity.get()->layerName());
    text3 = isComponent ? FormatString(L"构件编号: %d", comId) : CString(L"构件编号: -");
    text4 = L"句柄: " + CString(handle);
    return 1;
}

int HighLightGJ(AcDbObjectId entityId)
{
    const ReadEntity entity(entityId);
    // The result is also 0 when the entity opens but the host refuses the highlight.
    return entity.get() && entity.get()->highlight() == Acad::eOk ? 1 : 0;
}

int UnHighLightGJ(AcDbObjectId entityId)
{
    const ReadEntity entity(entityId);
    return entity.get() && entity.get()->unhighlight() == Acad::eOk ? 1 : 0;
}

int SelWithoutDwhSubEnt(AcDbObjectIdArray& ids)
{
    ids.setLogicalLength(0);
    for (;;) {
        ads_name picked = {0, 0};
        ads_point point = {0, 0, 0};
        const int status = acedEntSel(L"\n选择对象: ", picked, point);
        if (status == RTNONE)
            return RTNORM;
        // The entities picked before the cancel stay in ids, so a caller has to go by the returned
        // status.
        if (status == RTCAN)
            return RTCAN;
        // Any other status, such as a pick that hits nothing, prompts again and keeps what was
        // gathered.
        if (status != RTNORM)
            continue;
        AcDbObjectId id;
        id.setFromOldId(picked[0]);
        // Picking the same entity twice lists it once.
        if (!ids.contains(id))
            ids.append(id);
    }
}

int GetObjsOfComtype(AcDbDatabase* db, int comType, AcDbObjectIdArray& ids)
{
    ids.setLogicalLength(0);
    AcDbBlockTableRecord* space = nullptr;
    // A null database gives 0 and an empty list; there is no fallback to the working one here.
    if (!db || acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk)
        return 0;
    const std::vector<AcDbObjectId> entities = space->mvEntityIds();
    space->close();
    const CProject_CheckLayerCache layers;
    for (const AcDbObjectId& id : entities) {
        const ReadEntity entity(id);
        if (entity.get() && layers.GetLayerComType(entity.get()->layerName()) == comType)
            ids.append(id);
    }
    return ids.length();
}

int GetAllCustomEnt(AcDbDatabase* db, AcDbObjectIdArray& ids)
{
    ids.setLogicalLength(0);
    AcDbBlockTableRecord* space = nullptr;
    if (!db || acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk)
        return 0;
    const std::vector<AcDbObjectId> entities = space->mvEntityIds();
    space->close();
    for (const AcDbObjectId& id : entities) {
        const ReadEntity entity(id);
        if (entity.get() && CFloorDwg_Control::GetEntityComID(entity.get(), nullptr, nullptr))
            ids.append(id);
    }
    return ids.length();
}

} // namespace SLPubFun
