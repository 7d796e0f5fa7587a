/*
 * Reads and switches layers through the drawing's layer table. Single-name calls look the layer up
 * with ChangeLayer, list calls walk the whole table once with ChangeLayers, and the on/off
 * listings go through ForEachLayer. The public functions mostly supply the small action to run on
 * an open record, while the helpers open and close the table and the records.
 */
#include "maker/cad/VqLayer.h"

#include "arx/AcDbDatabase.h"

#include <cwctype>
#include <functional>
#include <string>
#include <unordered_set>

namespace VqLayer {

namespace {

// The result can still be null when there is no working database, so the callers test it before
// use.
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
    // The ids are copied so that the table can be closed before any layer is opened.
    const std::vector<AcDbObjectId> ids = table->mvRecordIds();
    table->close();
    for (const AcDbObjectId& id : ids) {
        AcDbLayerTableRecord* layer = nullptr;
        if (acdbOpenObject(layer, id, mode) != Acad::eOk)
            continue;
        // The record is lent to visit for the call only: it is closed right after, so visit must
        // neither close it nor keep a reference to it.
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
    // The table is closed whether or not the name was found; the layer record stays open on its
    // own.
    table->close();
    if (!found)
        return false;
    change(*layer);
    layer->close();
    return true;
}

// Gives a name in upper case as a key for comparing without regard to case: "Wall" and "WALL" both
// become "WALL". A null name becomes the empty string.
std::wstring Folded(const wchar_t* name)
{
    std::wstring folded(name ? name : L"");
    for (wchar_t& c : folded)
        c = static_cast<wchar_t>(std::towupper(c));
    return folded;
}

// Opens each named layer for write and hands it to change, in one walk of the table rather than one
// search a name; the number of layers changed.
int ChangeLayers(AcDbDatabase* db, const CStringArray& names, const std::function<void(AcDbLayerTableRecord&)>& change)
{
    // As a set of folded names, repeated names and names differing only in case count as one
    // layer, and empty names drop out.
    std::unordered_set<std::wstring> wanted;
    for (int i = 0; i < names.GetSize(); ++i)
        if (!names[i].IsEmpty())
            wanted.insert(Folded(names[i].GetString()));
    db = Resolve(db);
    AcDbLayerTable* table = nullptr;
    // With no usable name the table is not opened at all.
    if (wanted.empty() || !db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    const std::vector<AcDbObjectId> ids = table->mvRecordIds();
    table->close();
    int changed = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbLayerTableRecord* layer = nullptr;
        // Layers are opened for read first and upgraded to write only on a match, so the layers
        // not asked for are never opened for write.
        if (id.isErased() || acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk)
            continue;
        // Names are unique without regard to case, so a name is done once its layer is met.
        if (wanted.erase(Folded(layer->name())) > 0 && layer->upgradeOpen() == Acad::eOk) {
            // The name has already left the set here, so a layer whose upgrade fails is neither
            // tried again nor counted.
            change(*layer);
            ++changed;
        }
        layer->close();
        // Once every name is met the rest of the table is not walked; a name of no layer keeps the
        // walk going to the end.
        if (wanted.empty())
            break;
    }
    return changed;
}

BOOL CollectLayers(CStringArray& names, AcDbDatabase* db, bool off)
{
    names.RemoveAll();
    return ForEachLayer(db, AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
        // Only the on/off flag is tested, so a frozen layer that is switched on is listed among
        // the shown ones.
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
    // The count covers every layer matched and opened for write, including those already in the
    // state asked for.
    return ChangeLayers(db, names, [&](AcDbLayerTableRecord& layer) { layer.setIsOff(flag == 0); });
}

int HideLayer(const CString& name, int hide, AcDbDatabase* db)
{
    return ChangeLayer(db, name, [&](AcDbLayerTableRecord& layer) { layer.setIsOff(hide != 0); }) ? 1 : 0;
}

int FreezeLayers(const CStringArray& names, int freeze, AcDbDatabase* db)
{
    return ChangeLayers(db, names, [&](AcDbLayerTableRecord& layer) { layer.setIsFrozen(freeze != 0); });
}

int SetLayerColor(const CString& name, int colorIndex, AcDbDatabase* db)
{
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    return ChangeLayer(db, name, [&](AcDbLayerTableRecord& layer) { layer.setColor(color); }) ? 1 : 0;
}

int IsLayerFrozen(const CString& name, AcDbDatabase* db)
{
    // The answer has three values: 1 frozen, 0 not frozen, and -1 when the database, the table or
    // the layer cannot be had. Callers therefore compare with a value instead of testing for
    // non-zero.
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
