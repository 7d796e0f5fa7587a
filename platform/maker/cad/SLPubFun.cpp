#include "maker/cad/SLPubFun.h"

#include "maker/project/FloorDwg_Control.h"

#include "arx/AcDbObject.h"

namespace SLPubFun {

namespace {

// Opens the entity for read and closes it when the scope ends.
class ReadEntity
{
public:
    explicit ReadEntity(AcDbObjectId id)
    {
        if (acdbOpenAcDbEntity(m_entity, id, AcDb::kForRead) != Acad::eOk)
            m_entity = nullptr;
    }
    ~ReadEntity()
    {
        if (m_entity)
            m_entity->close();
    }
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
    if (!isComponent || comName.IsEmpty())
        comName = entity.get()->isA()->name();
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
    return entity.get() && entity.get()->highlight() == Acad::eOk ? 1 : 0;
}

int UnHighLightGJ(AcDbObjectId entityId)
{
    const ReadEntity entity(entityId);
    return entity.get() && entity.get()->unhighlight() == Acad::eOk ? 1 : 0;
}

} // namespace SLPubFun
