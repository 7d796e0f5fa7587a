// Drawing content that tests and scripts add to the host's current drawing, and the cursor resting on
// a point of it.

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/ArxHost.h"

#include <memory>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>

namespace {

// Adds lines and other entities to the current drawing and finds what lies under a point of it.
// AddLine goes through AddEntity, which puts the new entity on the current layer of the space that
// is current. HoverAt asks EntitiesAt for the entities near the point and hands them to the
// document's input point manager, whose text it returns. The drawing is looked up afresh on each
// call, so nothing is kept between calls. Records opened from the database are closed again before
// the function that opened them returns.
AcDbDatabase* CurrentDatabase()
{
    AcApDocument* doc = acDocManager->curDocument();
    return doc ? doc->database() : nullptr;
}

// Projects p onto the line through a and b and clamps the result to the segment. With a at 0,0 and
// b at 10,0, the point 5,3 gives t = 0.5 and distance 3, while 12,0 gives t = 1.2, clamped to 1,
// and distance 2.
double DistanceToSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double lengthSquared = dx * dx + dy * dy + dz * dz;
    double t = 0;
    // Two equal ends would divide by zero here, so t stays 0 and the distance is the one to a.
    if (lengthSquared > 0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / lengthSquared, 0.0, 1.0);
    return p.distanceTo(AcGePoint3d(a.x + t * dx, a.y + t * dy, a.z + t * dz));
}

// How far the point is from what the entity draws: a circle's rim, a line's or a polyline's segments,
// else the entity's position (a point, a text's insertion point) or the segment between its two stored
// points.
double DistanceToEntity(const AcDbEntity& entity, const AcGePoint3d& point)
{
    // The rim counts, not the disc: the centre of a circle of radius 5 is at distance 5 from it.
    if (const AcDbCircle* circle = AcDbCircle::cast(&entity))
        return std::fabs(point.distanceTo(circle->center()) - circle->radius());
    if (const AcDbPolyline* polyline = AcDbPolyline::cast(&entity)) {
        // A polyline without vertices keeps this infinity, which lies outside every finite
        // aperture.
        double nearest = std::numeric_limits<double>::infinity();
        const unsigned int count = polyline->numVerts();
        const unsigned int segments = polyline->isClosed() ? count : count - 1;
        // A single open vertex has no segment, yet one pass must still run: (0 + 1) % 1 is 0, so
        // both ends are that vertex and the result is the distance to it. The test of count comes
        // first because count - 1 wraps round to a huge number when count is 0.
        for (unsigned int i = 0; count > 0 && i < std::max(segments, 1u); ++i) {
            AcGePoint3d from, to;
            polyline->getPointAt(i, from);
            polyline->getPointAt((i + 1) % count, to);
            nearest = std::min(nearest, DistanceToSegment(point, from, to));
        }
        return nearest;
    }
    mvarx::DwgRow row;
    entity.mvWriteRow(row);
    // For a text or a point both ends are the first stored point, so the segment shrinks to the
    // position and the second point has no say.
    return DistanceToSegment(point, AcGePoint3d(row.x1, row.y1, row.z1),
                             AcDbText::cast(&entity) || AcDbPoint::cast(&entity)
                                 ? AcGePoint3d(row.x1, row.y1, row.z1)
                                 : AcGePoint3d(row.x2, row.y2, row.z2));
}

// Whether the entity's layer is on and thawed, so that the entity is drawn and can be pointed at.
bool OnShownLayer(AcDbDatabase* db, const AcDbEntity& entity)
{
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return true;
    AcDbLayerTableRecord* layer = nullptr;
    const bool found = table->getAt(entity.layerName(), layer, AcDb::kForRead) == Acad::eOk;
    table->close();
    if (!found)
        return true;
    const bool shown = !layer->isOff() && !layer->isFrozen();
    layer->close();
    return shown;
}

} // namespace

std::vector<CString> mvarx::HostCommandsHelp()
{
    return {
        L"host commands (type them in a script or at the prompt):",
        L"  _MVADDLAYER name        add the layer to the current drawing and make it current",
        L"  _MVADDLINE x1,y1 x2,y2  draw a line on the current layer",
        L"  _MVADDPLINE x,y x,y ... [C]  draw a polyline through the points (C closes it; an empty",
        L"                          answer ends an open one) on the current layer",
        L"  _MVADDCIRCLE x,y r      draw a circle on the current layer",
        L"  _MVADDTEXT x,y h TEXT   write the text (one word) at the point, h high, on the current layer",
        L"  _MVHOVER x,y            rest the cursor there; prints the tooltip as \"[tooltip] \"",
        L"pointer and keys (WINDOW: bar:CAPTION, dialog:ID, control:ID, list:ID or menu, parts joined by \"/\" to",
        L"look inside: bar:中文工具栏/control:317; x,y in the window's client coordinates):",
        L"  _MVCLICK WINDOW x,y     a left click there, as the mouse gives it (move, button down, button up)",
        L"  _MVRCLICK WINDOW x,y    a right click there",
        L"  _MVDBLCLICK WINDOW x,y  a double click there",
        L"  _MVMOVETO WINDOW x,y    move the pointer there",
        L"  _MVTYPE WINDOW x,y KEYS click there, then type the rest of the line; {ENTER}, {TAB}, {ESC},",
        L"                          {BACK}, {DEL}, {LEFT}, {RIGHT}, {UP}, {DOWN}, {HOME}, {END}, {SPACE}",
        L"  _MVSNAPSHOT NAME        write the pictures of --snapshot now, into its subfolder NAME, once",
        L"                          what the input before it caused has been served",
        L"  _MVWAITREMOTE MS        serve messages until one another process sent was handled (at most MS ms)",
        L"  _MVWAIT MS              serve messages and timers for MS ms (a page or a download on its way)",
        L"a script line of {ENTER} alone is an empty answer (it ends a selection or takes a prompt's default),",
        L"and {ESC} alone the Esc key (it cancels a prompt or stops a long loop);",
        L"typed with an apostrophe ('_MVSNAPSHOT, '_MVCLICK menu 40,30) they run while a command waits at a",
        L"prompt or a pop-up menu is open; WINDOW \"menu\" is the open pop-up menu, one row 22 pixels high",
        L"(a click on a row chooses it, a click outside closes it).",
    };
}

Acad::ErrorStatus mvarx::AddLayer(const CString& name)
{
    // A layer that already exists is simply made current, without an error. A new one is added
    // first, and the current layer stays as it was when that fails.
    AcDbDatabase* db = CurrentDatabase();
    if (db == nullptr)
        return Acad::eNoDatabase;
    if (name.IsEmpty())
        return Acad::eInvalidInput;
    AcDbLayerTable* table = nullptr;
    Acad::ErrorStatus es = db->getLayerTable(table, AcDb::kForWrite);
    if (es != Acad::eOk)
        return es;
    AcDbObjectId layerId;
    if (table->getAt(name, layerId) != Acad::eOk) {
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(name);
        es = table->add(layerId, layer);
        // Once added, the record belongs to the table and is closed; a refused one still belongs
        // to this function and has to be deleted.
        if (es == Acad::eOk)
            layer->close();
        else
            delete layer;
    }
    table->close();
    if (es != Acad::eOk)
        return es;
    return db->setClayer(layerId);
}

// Takes ownership of the entity whatever the outcome: it is deleted on each error return and
// handed to the database on success. The caller must not use the pointer afterwards, but can
// reopen the entity through the id, which is written on success alone.
Acad::ErrorStatus mvarx::AddEntity(AcDbEntity* entity, AcDbObjectId* entityId)
{
    std::unique_ptr<AcDbEntity> owned(entity);
    AcDbDatabase* db = CurrentDatabase();
    if (db == nullptr)
        return Acad::eNoDatabase;
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite);
    if (es != Acad::eOk)
        return es;
    AcDbLayerTableRecord* layer = nullptr;
    // The layer is set before the entity joins the space. If the current layer does not open, the
    // entity keeps the layer it came with.
    if (acdbOpenObject(layer, db->clayer(), AcDb::kForRead) == Acad::eOk) {
        entity->setLayer(layer->name());
        layer->close();
    }
    AcDbObjectId id;
    es = space->appendAcDbEntity(id, entity);
    space->close();
    if (es != Acad::eOk)
        return es;
    // The database owns the entity from here on, so the guard lets go of it and the entity is
    // closed instead of deleted.
    owned.release()->close();
    if (entityId)
        *entityId = id;
    return Acad::eOk;
}

Acad::ErrorStatus mvarx::AddLine(const AcGePoint3d& from, const AcGePoint3d& to, AcDbObjectId* lineId)
{
    return AddEntity(new AcDbLine(from, to), lineId);
}

// Reads two or three numbers parted by commas, z being 0 when it is left out: "1,2" gives 1,2,0. A
// lone "5" is refused, and so is "1,2,3,4", where the 4 is left over. The point is written on
// success alone, so a caller's value survives a failed parse.
bool mvarx::ParsePoint(const CString& text, AcGePoint3d& point)
{
    double values[3] = {0, 0, 0};
    int count = 0;
    const wchar_t* cursor = text.GetString();
    while (count < 3) {
        wchar_t* end = nullptr;
        values[count] = std::wcstod(cursor, &end);
        // No progress means there was no number, as in "1,,2". The finite test is needed because
        // wcstod also reads "inf" and "nan" and returns infinity on overflow.
        if (end == cursor || !std::isfinite(values[count]))
            return false;
        ++count;
        cursor = end;
        if (*cursor == 0)
            break;
        if (*cursor != L',')
            return false;
        ++cursor;
    }
    if (count < 2 || *cursor != 0)
        return false;
    point = AcGePoint3d(values[0], values[1], values[2]);
    return true;
}

AcArray<AcDbObjectId> mvarx::EntitiesAt(const AcGePoint3d& point, double aperture)
{
    AcArray<AcDbObjectId> found;
    AcDbDatabase* db = CurrentDatabase();
    if (db == nullptr)
        return found;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk)
        return found;
    // Working from a list of ids lets the space be closed before the entities are opened one by
    // one.
    const std::vector<AcDbObjectId> ids = space->mvEntityIds();
    space->close();
    // Runs backwards through the space's list, so that of two entities at the same place the one
    // listed later comes first in the result.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, *it, AcDb::kForRead) != Acad::eOk)
            continue;
        // The distance is tested first, so the layer is looked up just for entities within the
        // aperture. The result is kept in a variable because the entity has to be closed before
        // the loop goes on.
        const bool near = DistanceToEntity(*entity, point) <= aperture && OnShownLayer(db, *entity);
        entity->close();
        if (near)
            found.append(*it);
    }
    return found;
}

std::wstring mvarx::HoverAt(const AcGePoint3d& point)
{
    AcApDocument* doc = acDocManager->curDocument();
    if (doc == nullptr)
        return std::wstring();
    // The text is asked for even when no entity is near; the manager then gets an empty list.
    return doc->inputPointManager()->firePointInput(point, EntitiesAt(point));
}
