#pragma once
// The host's record of one database-resident object: what an AcDbObjectId points at.

#include "arx/AcDbObject.h"

#include <memory>
#include <string>

namespace mvarx {

struct ObjectSlot
{
    AcDbDatabase* database = nullptr;
    Adesk::UInt64 handle = 0;
    std::unique_ptr<AcDbObject> object;
    bool erased = false;
    int readers = 0;
    bool writer = false;

    static ObjectSlot* Of(const AcDbObject* object) { return object->m_slot; }
    static void Attach(ObjectSlot* slot, AcDbObject* object)
    {
        slot->object.reset(object);
        object->m_slot = slot;
    }
    static const std::wstring& XData(const AcDbObject* object) { return object->m_xdata; }
    static void SetXData(AcDbObject* object, const std::wstring& xdata) { object->m_xdata = xdata; }
};

// A new entity of the named class (built-in or registered); null for an unknown class.
AcDbEntity* MakeEntity(const std::wstring& className);

// Opens an object that the host itself works on, bypassing the layer-lock rule.
Acad::ErrorStatus OpenSlot(ObjectSlot* slot, AcDb::OpenMode mode, bool openErased, bool checkLayerLock);

} // namespace mvarx
