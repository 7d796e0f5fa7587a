// Drawings (the host's SQLite drawing files of a project): every layer and entity is read with the
// component id the module keeps on it; a drawing that opens takes a new entity under a handle of its
// own (no layer or entity has it), saves and opens again.

#include "FuzzSupport.h"

#include "arx/Arx.h"
#include "maker/project/FloorDwg_Control.h"

#include <cstdlib>
#include <set>

namespace {

using Handles = std::set<Adesk::UInt64>;

// Collects the handles of the model space's entities, reading each one's component id on the way.
void ReadModelSpace(AcDbDatabase& database, Handles& handles)
{
    AcDbBlockTable* blocks = nullptr;
    if (database.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus found = blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    blocks->close();
    if (found != Acad::eOk)
        return;
    AcDbBlockTableRecordIterator* entities = nullptr;
    space->newIterator(entities);
    for (; entities && !entities->done(); entities->step()) {
        AcDbEntity* entity = nullptr;
        if (entities->getEntity(entity) != Acad::eOk)
            continue;
        int comId = 0;
        CString comName;
        CFloorDwg_Control::GetEntityComID(entity, &comId, &comName);
        handles.insert(entity->objectId().handle().value());
        entity->close();
    }
    delete entities;
    space->close();
}

// Collects the handles of the layers, reading each one's colour.
void ReadLayers(AcDbDatabase& database, Handles& handles)
{
    AcDbLayerTable* layers = nullptr;
    if (database.getLayerTable(layers, AcDb::kForRead) != Acad::eOk)
        return;
    AcDbSymbolTableIterator* it = nullptr;
    layers->newIterator(it);
    for (; it && !it->done(); it->step()) {
        AcDbSymbolTableRecord* record = nullptr;
        if (it->getRecord(record) != Acad::eOk)
            continue;
        if (auto* layer = AcDbLayerTableRecord::cast(record))
            layer->color();
        handles.insert(record->objectId().handle().value());
        record->close();
    }
    delete it;
    layers->close();
}

// Appends a line to the model space; its handle, or 0 when the drawing has no model space to take it.
Adesk::UInt64 AppendLine(AcDbDatabase& database)
{
    AcDbBlockTable* blocks = nullptr;
    if (database.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus found = blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    blocks->close();
    if (found != Acad::eOk)
        return 0;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    Adesk::UInt64 handle = 0;
    if (space->appendAcDbEntity(line) == Acad::eOk) {
        handle = line->objectId().handle().value();
        line->close();
    } else {
        delete line;
    }
    space->close();
    return handle;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path input = mvfuzz::Scratch() / "input.dwg";
    static const std::filesystem::path saved = mvfuzz::Scratch() / "saved.dwg";
    mvfuzz::WriteInput(input, data, size);

    AcDbDatabase database(false, true);
    if (database.readDwgFile(mvfuzz::Win(input)) != Acad::eOk)
        return 0;
    Handles handles;
    ReadLayers(database, handles);
    ReadModelSpace(database, handles);
    const Adesk::UInt64 added = AppendLine(database);
    if (added != 0 && handles.count(added))
        std::abort();
    if (database.saveAs(mvfuzz::Win(saved), false) != Acad::eOk)
        return 0;
    database.closeInput(true);

    AcDbDatabase reopened(false, true);
    if (reopened.readDwgFile(mvfuzz::Win(saved)) != Acad::eOk)
        std::abort();
    reopened.closeInput(true);
    return 0;
}
