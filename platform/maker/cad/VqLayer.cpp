#include "maker/cad/VqLayer.h"

#include "arx/AcDbDatabase.h"

#include <functional>

namespace VqLayer {

namespace {

AcDbDatabase* Resolve(AcDbDatabase* db)
{
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

// Calls visit for every layer of the table that is not erased, opened in the mode given.
BOOL ForEachLayer(AcDbDatabase* db, AcDb::OpenMode mode, const std::function<void(AcDbLayerTableRecord&)>& visit)
{
    db = Resolve(db);
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return FALSE;
    const std::vector<AcDbObjectId> ids = table->mvRecordIds();
    table->close();
    for (const AcDbObjectId& id : ids) {
        AcDbLayerTableRecord* layer = nullptr;
        if (acdbOpenObject(layer, id, mode) != Acad::eOk)
            continue;
        visit(*layer);
        layer->close();
    }
    return TRUE;
}

// Opens the named layer for write and hands it to change; false when there is none.
bool ChangeLayer(AcDbDatabase* db, const CString& name, const std::function<void(AcDbLayerTableRecord&)>& change)
{
    db = Resolve(db);
    AcDbLayerTable* table = nullptr;
    if (!db || name.IsEmpty() || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return false;
    AcDbLayerTableRecord* layer = nullptr;
    const bool found = table->getAt(name.GetString(), layer, AcDb::kForWrite) == Acad::eOk;
    table->close();
    if (!found)
        return false;
    change(*layer);
    layer->close();
    return true;
}

BOOL CollectLayers(CStringArray& names, AcDbDatabase* db, bool off)
{
    names.RemoveAll();
    return ForEachLayer(db, AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
        if (layer.isOff() == off)
            names.Add(layer.name());
    });
}

} // namespace

BOOL GetLayersShow(CStringArray& names, AcDbDatabase* db)
{
    return CollectLayers(names, db, false);
}

BOOL GetLayersHide(CStringArray& names, AcDbDatabase* db)
{
    return CollectLayers(names, db, true);
}

int ShowLayers(const CStringArray& names, int flag, AcDbDatabase* db)
{
    int changed = 0;
    for (int i = 0; i < names.GetSize(); ++i)
        if (ChangeLayer(db, names[i], [&](AcDbLayerTableRecord& layer) { layer.setIsOff(flag == 0); }))
            ++changed;
    return changed;
}

int HideLayer(const CString& name, int hide, AcDbDatabase* db)
{
    return ChangeLayer(db, name, [&](AcDbLayerTableRecord& layer) { layer.setIsOff(hide != 0); }) ? 1 : 0;
}

int FreezeLayers(const CStringArray& names, int freeze, AcDbDatabase* db)
{
    int changed = 0;
    for (int i = 0; i < names.GetSize(); ++i)
        if (ChangeLayer(db, names[i], [&](AcDbLayerTableRecord& layer) { layer.setIsFrozen(freeze != 0); }))
            ++changed;
    return changed;
}

int SetLayerColor(const CString& name, int colorIndex, AcDbDatabase* db)
{
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    return ChangeLayer(db, name, [&](AcDbLayerTableRecord& layer) { layer.setColor(color); }) ? 1 : 0;
}

int IsLayerFrozen(const CString& name, AcDbDatabase* db)
{
    db = Resolve(db);
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return -1;
    AcDbLayerTableRecord* layer = nullptr;
    const bool found = table->getAt(name.GetString(), layer, AcDb::kForRead) == Acad::eOk;
    table->close();
    if (!found)
        return -1;
    const int frozen = layer->isFrozen() ? 1 : 0;
    layer->close();
    return frozen;
}

} // namespace VqLayer
