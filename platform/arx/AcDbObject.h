#pragma once
// Database objects: ids, handles, the object base with its open/close protocol, entities, and the
// way an object is opened by id.

#include "arx/AcArray.h"
#include "arx/AcCm.h"
#include "arx/AcGe.h"
#include "arx/AcRx.h"

#include <string>
#include <vector>

struct resbuf;
class AcDbDatabase;
class AcDbObject;

namespace AcDb {
enum OpenMode {
    kNotOpen = -1,
    kForRead = 0,
    kForWrite = 1,
    kForNotify = 2,
};

// Drawing-file formats, named after the releases that introduced them; the header of a drawing
// file records one as "AC1014".."AC1027".
enum AcDbDwgVersion {
    kDHL_MC0_0 = 0,
    kDHL_1014 = 21,
    kDHL_1500 = 23,
    kDHL_1015 = kDHL_1500,
    kDHL_1800 = 25,
    kDHL_1018 = kDHL_1800,
    kDHL_2100 = 27,
    kDHL_1021 = kDHL_2100,
    kDHL_2400 = 29,
    kDHL_1024 = kDHL_2400,
    kDHL_2700 = 31,
    kDHL_1027 = kDHL_2700,
    kDHL_CURRENT = kDHL_1024,
    kDHL_Unknown = 32766,
};

enum DuplicateRecordCloning {
    kDrcNotApplicable = 0,
    kDrcIgnore = 1,
    kDrcReplace = 2,
    kDrcXrefMangleName = 3,
    kDrcMangleName = 4,
    kDrcUnmangleName = 5,
};
} // namespace AcDb

namespace mvarx {
struct ObjectSlot;
// "AC1024" for kDHL_1024; empty for a value that is no drawing format.
const wchar_t* DwgVersionName(AcDb::AcDbDwgVersion version);
// kDHL_Unknown for a text that names no format.
AcDb::AcDbDwgVersion DwgVersionFromName(const wchar_t* name);
} // namespace mvarx

class AcDbHandle
{
public:
    AcDbHandle() = default;
    explicit AcDbHandle(Adesk::UInt64 value) : m_value(value) {}
    // From hexadecimal text, as getIntoAsciiBuffer writes it.
    explicit AcDbHandle(const ACHAR* hex);
    bool isNull() const { return m_value == 0; }
    Adesk::UInt64 value() const { return m_value; }
    // Writes the handle as hexadecimal text (upper case) into a buffer of at least 17 characters.
    void getIntoAsciiBuffer(ACHAR* buffer, size_t bufLen = 17) const;
    bool operator==(const AcDbHandle& other) const { return m_value == other.m_value; }
    bool operator!=(const AcDbHandle& other) const { return m_value != other.m_value; }

private:
    Adesk::UInt64 m_value = 0;
};

// An object's identity for the life of its database. An id outlives nothing: once its database is
// deleted the id must not be used.
class AcDbObjectId
{
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(mvarx::ObjectSlot* slot) : m_slot(slot) {}

    bool isNull() const { return m_slot == nullptr; }
    void setNull() { m_slot = nullptr; }
    bool isValid() const;
    bool isErased() const;
    AcDbDatabase* database() const;
    AcDbHandle handle() const;
    Adesk::IntDbId asOldId() const { return reinterpret_cast<Adesk::IntDbId>(m_slot); }
    AcDbObjectId& setFromOldId(Adesk::IntDbId oldId);
    mvarx::ObjectSlot* slot() const { return m_slot; }

    bool operator==(const AcDbObjectId& other) const { return m_slot == other.m_slot; }
    bool operator!=(const AcDbObjectId& other) const { return m_slot != other.m_slot; }
    bool operator<(const AcDbObjectId& other) const { return m_slot < other.m_slot; }

    static const AcDbObjectId kNull;

private:
    mvarx::ObjectSlot* m_slot = nullptr;
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

// The row of a drawing file that an entity reads and writes. Columns a class does not use stay at
// their defaults.
namespace mvarx {
struct DwgRow
{
    std::wstring type;
    std::wstring layer = L"0";
    int color = 256;
    std::wstring linetype = L"ByLayer";
    double x1 = 0, y1 = 0, z1 = 0;
    double x2 = 0, y2 = 0, z2 = 0;
    double size = 0;
    std::wstring text;
    std::wstring xdata;
};
} // namespace mvarx

class AcDbObject : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbObject)

    AcDbObject() = default;
    // Only objects that never joined a database are deleted; the others are closed.
    ~AcDbObject() override;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    AcDbObjectId objectId() const;
    AcDbObjectId ownerId() const { return m_ownerId; }
    Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    AcDbDatabase* database() const;
    void getAcDbHandle(AcDbHandle& handle) const;

    Acad::ErrorStatus close();
    Acad::ErrorStatus erase(bool erasing = true);
    bool isErased() const;
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    bool isNotifyEnabled() const { return false; }
    bool isNewObject() const { return m_slot == nullptr; }
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();

    AcDbObjectId extensionDictionary() const { return m_extensionDictionary; }
    Acad::ErrorStatus createExtensionDictionary();
    Acad::ErrorStatus releaseExtensionDictionary();
    // The host's side: a copy between databases takes the copy of its extension dictionary.
    void mvSetExtensionDictionary(AcDbObjectId dictionary) { m_extensionDictionary = dictionary; }

    // Extended data: a chain that starts with a (1001, application) group. xData gives a copy
    // (free it with acutRelRb); null when there is none.
    resbuf* xData(const ACHAR* regappName = nullptr) const;
    Acad::ErrorStatus setXData(const resbuf* xdata);

    // What a copy of the object between databases needs: a new object of the same class with the same
    // data, not yet in any database.
    virtual AcDbObject* mvCloneData() const;
    // The file row of the object (entities only).
    virtual void mvWriteRow(mvarx::DwgRow& row) const;
    virtual void mvReadRow(const mvarx::DwgRow& row);

protected:
    // False when the object is not open for write (and not new); the setters then give
    // eNotOpenForWrite.
    bool mvCanWrite() const { return m_slot == nullptr || isWriteEnabled(); }

private:
    friend struct mvarx::ObjectSlot;
    friend class AcDbDatabase;
    mvarx::ObjectSlot* m_slot = nullptr;
    AcDbObjectId m_ownerId;
    AcDbObjectId m_extensionDictionary;
    std::wstring m_xdata;
};

class AcDbEntity : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity)

    // A copy the caller frees with acutDelString.
    ACHAR* layer() const;
    const ACHAR* layerName() const { return m_layer.c_str(); }
    AcDbObjectId layerId() const;
    // eKeyNotFound when the database has no such layer.
    Acad::ErrorStatus setLayer(const ACHAR* newVal, bool doSubents = true, bool allowHiddenLayer = false);
    Acad::ErrorStatus setLayer(AcDbObjectId newVal, bool doSubents = true, bool allowHiddenLayer = false);
    AcCmColor color() const { return m_color; }
    Adesk::UInt16 colorIndex() const { return m_color.colorIndex(); }
    Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, bool doSubents = true);
    ACHAR* linetype() const;
    Acad::ErrorStatus setLinetype(const ACHAR* newVal, bool doSubents = true);
    AcDbObjectId blockId() const { return ownerId(); }
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
    void recordGraphicsModified(bool setModified = true);
    int graphicsModifiedCount() const { return m_graphicsModified; }
    // Drawn highlighted on screen until unhighlight; a display state, never saved. The entity must be
    // open (for read is enough).
    Acad::ErrorStatus highlight() const;
    Acad::ErrorStatus unhighlight() const;
    bool mvIsHighlighted() const { return m_highlighted; }

    void mvWriteRow(mvarx::DwgRow& row) const override;
    void mvReadRow(const mvarx::DwgRow& row) override;

protected:
    void mvCopyEntityData(const AcDbEntity& from);

private:
    std::wstring m_layer = L"0";
    std::wstring m_linetype = L"ByLayer";
    AcCmColor m_color;
    int m_graphicsModified = 0;
    mutable bool m_highlighted = false;
};

class AcDbLine : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLine)
    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}
    AcGePoint3d startPoint() const { return m_start; }
    AcGePoint3d endPoint() const { return m_end; }
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDbObject* mvCloneData() const override;
    void mvWriteRow(mvarx::DwgRow& row) const override;
    void mvReadRow(const mvarx::DwgRow& row) override;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_end;
};

class AcDbCircle : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbCircle)
    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
        : m_center(center), m_radius(radius)
    {
    }
    AcGePoint3d center() const { return m_center; }
    double radius() const { return m_radius; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    Acad::ErrorStatus setRadius(double radius);
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDbObject* mvCloneData() const override;
    void mvWriteRow(mvarx::DwgRow& row) const override;
    void mvReadRow(const mvarx::DwgRow& row) override;

private:
    AcGePoint3d m_center;
    double m_radius = 0;
};

class AcDbText : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbText)
    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0, double rotation = 0);
    AcGePoint3d position() const { return m_position; }
    // A copy the caller frees with acutDelString.
    ACHAR* textString() const;
    const ACHAR* textStringConst() const { return m_text.c_str(); }
    double height() const { return m_height; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    Acad::ErrorStatus setTextString(const ACHAR* text);
    Acad::ErrorStatus setHeight(double height);
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDbObject* mvCloneData() const override;
    void mvWriteRow(mvarx::DwgRow& row) const override;
    void mvReadRow(const mvarx::DwgRow& row) override;

private:
    AcGePoint3d m_position;
    std::wstring m_text;
    double m_height = 0;
};

class AcDbPoint : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbPoint)
    AcDbPoint() = default;
    explicit AcDbPoint(const AcGePoint3d& position) : m_position(position) {}
    AcGePoint3d position() const { return m_position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDbObject* mvCloneData() const override;
    void mvWriteRow(mvarx::DwgRow& row) const override;
    void mvReadRow(const mvarx::DwgRow& row) override;

private:
    AcGePoint3d m_position;
};

// A lightweight polyline: straight segments through its vertices in the plane at its elevation, the
// last vertex joined back to the first when it is closed.
class AcDbPolyline : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline)
    AcDbPolyline() = default;
    unsigned int numVerts() const { return static_cast<unsigned int>(m_vertices.size()); }
    // Inserts the vertex before the index (at the end when the index is past it); width and bulge are
    // not kept, every segment is straight.
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0,
                                  double startWidth = -1, double endWidth = -1);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // eInvalidIndex past the last vertex.
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    bool isClosed() const { return m_closed; }
    void setClosed(bool closed);
    double elevation() const { return m_elevation; }
    void setElevation(double elevation);
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    AcDbObject* mvCloneData() const override;
    // The vertices go to the text column as "x,y" pairs joined by ";", the elevation to z1, and size is 1
    // for a closed polyline.
    void mvWriteRow(mvarx::DwgRow& row) const override;
    // A pair that is not two numbers is left out.
    void mvReadRow(const mvarx::DwgRow& row) override;

private:
    std::vector<AcGePoint2d> m_vertices;
    double m_elevation = 0;
    bool m_closed = false;
};

namespace mvarx {
// Lets a class outside this library be stored in drawing files under its class name.
using EntityFactory = AcDbEntity* (*)();
void RegisterEntityType(const wchar_t* className, EntityFactory factory);
} // namespace mvarx

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

// Opens the object as T: eNotThatKindOfClass (and nothing left open) when it is of another class.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
{
    obj = nullptr;
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(object, id, mode, openErased);
    if (es != Acad::eOk)
        return es;
    obj = T::cast(object);
    if (obj == nullptr) {
        object->close();
        return Acad::eNotThatKindOfClass;
    }
    return Acad::eOk;
}

// An object reference in a result buffer (group codes 330 to 369) holds the id as an entity name.
// (An entity name is Adesk::LongPtr[2], the ads_name of the editor's functions.)
Acad::ErrorStatus acdbGetAdsName(Adesk::LongPtr (&objName)[2], AcDbObjectId objId);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const Adesk::LongPtr objName[2]);

ACHAR* acutNewString(const ACHAR* text);
void acutDelString(ACHAR*& text);
