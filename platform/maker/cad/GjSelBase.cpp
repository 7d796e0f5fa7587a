/*
 * Runs one pick prompt and keeps the accepted entity in m_picked, which GetSelIdArr copies out
 * afterwards.
 */
#include "maker/cad/GjSelBase.h"

#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"
#include "maker/project/FloorDwg_Control.h"

int CGjSelBase::DoUserSingleSel()
{
    // Emptied before the prompt, so a cancelled or refused pick does not leave the id of an
    // earlier one.
    m_picked.setLogicalLength(0);
    ads_name name = {};
    ads_point point = {};
    if (acedEntSel(L"\n选择构件:", name, point) != RTNORM)
        return RTCAN;
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk)
        return RTCAN;
    if (m_onlyComponents) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            return RTCAN;
        const int isComponent = CFloorDwg_Control::GetEntityComID(entity, nullptr, nullptr);
        // Closed before the answer is tested, so a refused entity does not stay open.
        entity->close();
        if (!isComponent)
            return RTCAN;
    }
    m_picked.append(id);
    return RTNORM;
}

int CGjSelBase::GetSelIdArr(AcDbObjectIdArray& ids) const
{
    ids = m_picked;
    return 1;
}
