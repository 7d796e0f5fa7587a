#include "arx/AcDbObject.h"

#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"
#include "arx/DbSlot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <map>
#include <sstream>
#include <vector>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbLine, AcDbEntity)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbCircle, AcDbEntity)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbText, AcDbEntity)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbPoint, AcDbEntity)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbPolyline, AcDbEntity)

const AcDbObjectId AcDbObjectId::kNull;

namespace {

struct VersionName
{
    AcDb::AcDbDwgVersion version;
    const wchar_t* name;
};

constexpr VersionName kVersions[] = {
    {AcDb::kDHL_1014, L"AC1014"}, {AcDb::kDHL_1015, L"AC1015"}, {AcDb::kDHL_1018, L"AC1018"},
    {AcDb::kDHL_1021, L"AC1021"}, {AcDb::kDHL_1024, L"AC1024"}, {AcDb::kDHL_1027, L"AC1027"},
};

std::map<std::wstring, mvarx::EntityFactory>& EntityFactories()
{
    static std::map<std::wstring, mvarx::EntityFactory> factories;
    return factories;
}

enum class XDataKind { None, String, Short, Long, Point, Real };

// Only the extended-data codes: a file can hold any number, and a code read with the wrong member
// would be released as a string it never was.
XDataKind KindOf(int code)
{
    if (code == 1000 || code == 1001 || code == 1003 || code == 1005)
        return XDataKind::String;
    if (code == 1070)
        return XDataKind::Short;
    if (code == 1071)
        return XDataKind::Long;
    if (code >= 1010 && code <= 1013)
        return XDataKind::Point;
    if (code >= 1040 && code <= 1042)
        return XDataKind::Real;
    return XDataKind::None;
}

// Extended data as it is stored: one "code<TAB>value" line per item.
std::wstring EncodeXData(const resbuf* rb)
{
    std::wostringstream out;
    out.precision(17);
    for (; rb != nullptr; rb = rb->rbnext) {
        const int code = rb->restype;
        const XDataKind kind = KindOf(code);
        if (kind == XDataKind::None)
            continue;
        out << code << L'\t';
        if (kind == XDataKind::String)
            out << (rb->resval.rstring ? rb->resval.rstring : L"");
        else if (kind == XDataKind::Short)
            out << rb->resval.rint;
        else if (kind == XDataKind::Long)
            out << rb->resval.rlong;
        else if (kind == XDataKind::Point)
            out << rb->resval.rpoint[0] << L',' << rb->resval.rpoint[1] << L',' << rb->resval.rpoint[2];
        else
            out << rb->resval.rreal;
        out << L'\n';
    }
    return out.str();
}

resbuf* DecodeXData(const std::wstring& text)
{
    resbuf* head = nullptr;
    resbuf** tail = &head;
    std::wistringstream in(text);
    std::wstring line;
    while (std::getline(in, line)) {
        const size_t tab = line.find(L'\t');
        if (tab == std::wstring::npos)
            continue;
        const long code = std::wcstol(line.c_str(), nullptr, 10);
        const XDataKind kind = KindOf(static_cast<int>(std::clamp(code, 0L, 10000L)));
        if (kind == XDataKind::None)
            continue;
        const std::wstring value = line.substr(tab + 1);
        resbuf* rb = acutNewRb(static_cast<int>(code));
        if (kind == XDataKind::String)
            rb->resval.rstring = acutNewString(value.c_str());
        else if (kind == XDataKind::Short)
            rb->resval.rint = static_cast<short>(std::wcstol(value.c_str(), nullptr, 10));
        else if (kind == XDataKind::Long)
            rb->resval.rlong = static_cast<Adesk::Int32>(std::wcstol(value.c_str(), nullptr, 10));
        else if (kind == XDataKind::Point)
            std::swscanf(value.c_str(), L"%lf,%lf,%lf", &rb->resval.rpoint[0], &rb->resval.rpoint[1],
                         &rb->resval.rpoint[2]);
        else
            rb->resval.rreal = std::wcstod(value.c_str(), nullptr);
        *tail = rb;
        tail = &rb->rbnext;
    }
    return head;
}

// The extended data split per application, in the order the applications first appeared.
using XDataGroups = std::vector<std::pair<std::wstring, std::wstring>>;

XDataGroups SplitXData(const std::wstring& text)
{
    XDataGroups groups;
    std::wistringstream in(text);
    std::wstring line;
    while (std::getline(in, line)) {
        if (line.rfind(L"1001\t", 0) == 0)
            groups.emplace_back(line.substr(5), L"");
        if (groups.empty())
            continue;
        groups.back().second += line + L"\n";
    }
    return groups;
}

bool SameText(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i]))
            return false;
    return true;
}

} // namespace

const wchar_t* mvarx::DwgVersionName(AcDb::AcDbDwgVersion version)
{
    for (const VersionName& entry : kVersions)
        if (entry.version == version)
            return entry.name;
    return L"";
}

AcDb::AcDbDwgVersion mvarx::DwgVersionFromName(const wchar_t* name)
{
    for (const VersionName& entry : kVersions)
        if (name != nullptr && std::wcscmp(entry.name, name) == 0)
            return entry.version;
    return AcDb::kDHL_Unknown;
}

void mvarx::RegisterEntityType(const wchar_t* className, EntityFactory factory)
{
    EntityFactories()[className] = factory;
}

namespace mvarx {
AcDbEntity* MakeEntity(const std::wstring& className)
{
    if (className == L"AcDbLine")
        return new AcDbLine;
    if (className == L"AcDbCircle")
        return new AcDbCircle;
    if (className == L"AcDbText")
        return new AcDbText;
    if (className == L"AcDbPoint")
        return new AcDbPoint;
    if (className == L"AcDbPolyline")
        return new AcDbPolyline;
    const auto it = EntityFactories().find(className);
    return it == EntityFactories().end() ? nullptr : it->second();
}
} // namespace mvarx

ACHAR* acutNewString(const ACHAR* text)
{
    const size_t length = text ? std::wcslen(text) : 0;
    auto* copy = new ACHAR[length + 1];
    if (length > 0)
        std::wmemcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

void acutDelString(ACHAR*& text)
{
    delete[] text;
    text = nullptr;
}

AcDbHandle::AcDbHandle(const ACHAR* hex) : m_value(hex ? std::wcstoull(hex, nullptr, 16) : 0) {}

void AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, size_t bufLen) const
{
    std::swprintf(buffer, bufLen, L"%llX", static_cast<unsigned long long>(m_value));
}

bool AcDbObjectId::isValid() const
{
    return m_slot != nullptr && m_slot->database != nullptr && m_slot->object != nullptr;
}

bool AcDbObjectId::isErased() const
{
    return m_slot != nullptr && m_slot->erased;
}

AcDbDatabase* AcDbObjectId::database() const
{
    return m_slot ? m_slot->database : nullptr;
}

AcDbHandle AcDbObjectId::handle() const
{
    return AcDbHandle(m_slot ? m_slot->handle : 0);
}

AcDbObjectId& AcDbObjectId::setFromOldId(Adesk::IntDbId oldId)
{
    m_slot = reinterpret_cast<mvarx::ObjectSlot*>(oldId);
    return *this;
}

Acad::ErrorStatus acdbGetAdsName(Adesk::LongPtr (&objName)[2], AcDbObjectId objId)
{
    objName[0] = objId.asOldId();
    objName[1] = 0;
    return objId.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const Adesk::LongPtr objName[2])
{
    objId.setFromOldId(objName[0]);
    return objId.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus mvarx::OpenSlot(ObjectSlot* slot, AcDb::OpenMode mode, bool openErased, bool checkLayerLock)
{
    if (slot == nullptr)
        return Acad::eNullObjectId;
    if (slot->object == nullptr || slot->database == nullptr)
        return Acad::eNullObjectPointer;
    if (slot->erased && !openErased)
        return Acad::eWasErased;
    if (slot->writer)
        return Acad::eWasOpenForWrite;
    if (mode != AcDb::kForWrite) {
        if (slot->readers >= 256)
            return Acad::eAtMaxReaders;
        ++slot->readers;
        return Acad::eOk;
    }
    if (slot->readers > 0)
        return Acad::eWasOpenForRead;
    if (checkLayerLock) {
        if (const auto* entity = AcDbEntity::cast(slot->object.get())) {
            AcDbLayerTableRecord* layer = nullptr;
            if (acdbOpenObject(layer, entity->layerId(), AcDb::kForRead) == Acad::eOk) {
                const bool locked = layer->isLocked();
                layer->close();
                if (locked)
                    return Acad::eOnLockedLayer;
            }
        }
    }
    slot->writer = true;
    return Acad::eOk;
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    obj = nullptr;
    const Acad::ErrorStatus es = mvarx::OpenSlot(id.slot(), mode, openErased, true);
    if (es == Acad::eOk)
        obj = id.slot()->object.get();
    return es;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    return acdbOpenObject(obj, id, mode, openErased);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    return acdbOpenObject<AcDbEntity>(ent, id, mode, openErased);
}

AcDbObject::~AcDbObject() = default;

AcDbObjectId AcDbObject::objectId() const
{
    return AcDbObjectId(m_slot);
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId)
{
    m_ownerId = ownerId;
    return Acad::eOk;
}

AcDbDatabase* AcDbObject::database() const
{
    return m_slot ? m_slot->database : nullptr;
}

void AcDbObject::getAcDbHandle(AcDbHandle& handle) const
{
    handle = AcDbHandle(m_slot ? m_slot->handle : 0);
}

Acad::ErrorStatus AcDbObject::close()
{
    if (m_slot == nullptr)
        return Acad::eOk;
    if (m_slot->writer) {
        m_slot->writer = false;
        m_slot->database->mvFireModified(this);
        return Acad::eOk;
    }
    if (m_slot->readers > 0) {
        --m_slot->readers;
        return Acad::eOk;
    }
    return Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    if (m_slot == nullptr)
        return Acad::eNotInDatabase;
    if (!m_slot->writer)
        return Acad::eNotOpenForWrite;
    if (m_slot->erased == erasing)
        return erasing ? Acad::eWasErased : Acad::eOk;
    m_slot->erased = erasing;
    m_slot->database->mvFireErased(this, erasing);
    return Acad::eOk;
}

bool AcDbObject::isErased() const
{
    return m_slot != nullptr && m_slot->erased;
}

bool AcDbObject::isReadEnabled() const
{
    return m_slot == nullptr || m_slot->readers > 0 || m_slot->writer;
}

bool AcDbObject::isWriteEnabled() const
{
    return m_slot == nullptr || m_slot->writer;
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (m_slot == nullptr)
        return Acad::eOk;
    if (m_slot->writer)
        return Acad::eWasOpenForWrite;
    if (m_slot->readers != 1)
        return m_slot->readers == 0 ? Acad::eNotOpenForRead : Acad::eWasOpenForRead;
    m_slot->readers = 0;
    m_slot->writer = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen()
{
    if (m_slot == nullptr)
        return Acad::eOk;
    if (!m_slot->writer)
        return Acad::eWasNotOpenForWrite;
    m_slot->writer = false;
    m_slot->readers = 1;
    m_slot->database->mvFireModified(this);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary()
{
    if (m_slot == nullptr)
        return Acad::eNotInDatabase;
    if (!m_slot->writer)
        return Acad::eNotOpenForWrite;
    if (!m_extensionDictionary.isNull())
        return Acad::eAlreadyInDb;
    auto* dictionary = new AcDbDictionary;
    AcDbObjectId id;
    m_slot->database->addAcDbObject(id, dictionary);
    dictionary->setOwnerId(objectId());
    dictionary->close();
    m_extensionDictionary = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary()
{
    if (m_extensionDictionary.isNull())
        return Acad::eKeyNotFound;
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, m_extensionDictionary, AcDb::kForWrite) == Acad::eOk) {
        if (dictionary->numEntries() > 0) {
            dictionary->close();
            return Acad::eNotApplicable;
        }
        dictionary->erase();
        dictionary->close();
    }
    m_extensionDictionary.setNull();
    return Acad::eOk;
}

resbuf* AcDbObject::xData(const ACHAR* regappName) const
{
    if (regappName == nullptr)
        return DecodeXData(m_xdata);
    for (const auto& [app, text] : SplitXData(m_xdata))
        if (SameText(app, regappName))
            return DecodeXData(text);
    return nullptr;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    if (xdata != nullptr && xdata->restype != 1001)
        return Acad::eInvalidInput;
    XDataGroups groups = SplitXData(m_xdata);
    for (const auto& [app, text] : SplitXData(EncodeXData(xdata))) {
        bool replaced = false;
        for (auto& group : groups)
            if (SameText(group.first, app)) {
                group.second = text;
                replaced = true;
            }
        if (!replaced)
            groups.emplace_back(app, text);
    }
    std::wstring joined;
    for (const auto& [app, text] : groups) {
        // An application given with no items drops its data.
        if (std::count(text.begin(), text.end(), L'\n') > 1)
            joined += text;
    }
    m_xdata = joined;
    return Acad::eOk;
}

AcDbObject* AcDbObject::mvCloneData() const
{
    return nullptr;
}

void AcDbObject::mvWriteRow(mvarx::DwgRow& row) const
{
    row.xdata = m_xdata;
}

void AcDbObject::mvReadRow(const mvarx::DwgRow& row)
{
    m_xdata = row.xdata;
}

ACHAR* AcDbEntity::layer() const
{
    return acutNewString(m_layer.c_str());
}

AcDbObjectId AcDbEntity::layerId() const
{
    AcDbDatabase* db = database();
    if (db == nullptr)
        return AcDbObjectId::kNull;
    AcDbLayerTable* table = nullptr;
    if (mvarx::OpenSlot(db->layerTableId().slot(), AcDb::kForRead, false, false) != Acad::eOk)
        return AcDbObjectId::kNull;
    table = AcDbLayerTable::cast(db->layerTableId().slot()->object.get());
    AcDbObjectId id;
    table->getAt(m_layer.c_str(), id);
    table->close();
    return id;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* newVal, bool doSubents, bool allowHiddenLayer)
{
    if (newVal == nullptr || *newVal == 0)
        return Acad::eInvalidInput;
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    if (AcDbDatabase* db = database()) {
        AcDbLayerTable* table = nullptr;
        if (db->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
            const bool known = table->has(newVal);
            table->close();
            if (!known)
                return Acad::eKeyNotFound;
        }
    }
    m_layer = newVal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId newVal, bool doSubents, bool allowHiddenLayer)
{
    AcDbLayerTableRecord* layer = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(layer, newVal, AcDb::kForRead);
    if (es != Acad::eOk)
        return es;
    const std::wstring name = layer->name();
    layer->close();
    return setLayer(name.c_str(), doSubents, allowHiddenLayer);
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool doSubents)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    m_color = color;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color, bool doSubents)
{
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    return m_color.setColorIndex(color);
}

ACHAR* AcDbEntity::linetype() const
{
    return acutNewString(m_linetype.c_str());
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* newVal, bool doSubents)
{
    if (newVal == nullptr || *newVal == 0)
        return Acad::eInvalidInput;
    if (!mvCanWrite())
        return Acad::eNotOpenForWrite;
    m_linetype = newVal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& xform)
{
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::highlight() const
{
    if (!isNewObject() && !isReadEnabled())
        return Acad::eNotOpenForRead;
    m_highlighted = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() const
{
    if (!isNewObject() && !isReadEnabled())
        return Acad::eNotOpenForRead;
    m_highlighted = false;
    return Acad::eOk;
}

void AcDbEntity::recordGraphicsModified(bool setModified)
{
    if (setModified)
        ++m_graphicsModified;
}

void AcDbEntity::mvCopyEntityData(const AcDbEntity& from)
{
    m_layer = from.m_layer;
    m_linetype = from.m_linetype;
    m_color = from.m_color;
}

void AcDbEntity::mvWriteRow(mvarx::DwgRow& row) const
{
    AcDbObject::mvWriteRow(row);
    row.type = isA()->name();
    row.layer = m_layer;
    row.linetype = m_linetype;
    row.color = m_color.colorIndex();
}

void AcDbEntity::mvReadRow(const mvarx::DwgRow& row)
{
    AcDbObject::mvReadRow(row);
    m_layer = row.layer.empty() ? L"0" : row.layer;
    m_linetype = row.linetype.empty() ? L"ByLayer" : row.linetype;
    m_color.setColorIndex(static_cast<Adesk::UInt16>(row.color));
}

#define MV_CHECK_WRITE()                                                                                     \
    if (!mvCanWrite())                                                                                       \
    return Acad::eNotOpenForWrite

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point)
{
    MV_CHECK_WRITE();
    m_start = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point)
{
    MV_CHECK_WRITE();
    m_end = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& xform)
{
    MV_CHECK_WRITE();
    m_start.transformBy(xform);
    m_end.transformBy(xform);
    return Acad::eOk;
}

AcDbObject* AcDbLine::mvCloneData() const
{
    auto* copy = new AcDbLine(m_start, m_end);
    copy->mvCopyEntityData(*this);
    return copy;
}

void AcDbLine::mvWriteRow(mvarx::DwgRow& row) const
{
    AcDbEntity::mvWriteRow(row);
    row.x1 = m_start.x, row.y1 = m_start.y, row.z1 = m_start.z;
    row.x2 = m_end.x, row.y2 = m_end.y, row.z2 = m_end.z;
}

void AcDbLine::mvReadRow(const mvarx::DwgRow& row)
{
    AcDbEntity::mvReadRow(row);
    m_start = {row.x1, row.y1, row.z1};
    m_end = {row.x2, row.y2, row.z2};
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center)
{
    MV_CHECK_WRITE();
    m_center = center;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius)
{
    MV_CHECK_WRITE();
    if (radius <= 0)
        return Acad::eInvalidInput;
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& xform)
{
    MV_CHECK_WRITE();
    m_center.transformBy(xform);
    return Acad::eOk;
}

AcDbObject* AcDbCircle::mvCloneData() const
{
    auto* copy = new AcDbCircle(m_center, AcGeVector3d::kZAxis, m_radius);
    copy->mvCopyEntityData(*this);
    return copy;
}

void AcDbCircle::mvWriteRow(mvarx::DwgRow& row) const
{
    AcDbEntity::mvWriteRow(row);
    row.x1 = m_center.x, row.y1 = m_center.y, row.z1 = m_center.z;
    row.size = m_radius;
}

void AcDbCircle::mvReadRow(const mvarx::DwgRow& row)
{
    AcDbEntity::mvReadRow(row);
    m_center = {row.x1, row.y1, row.z1};
    m_radius = row.size;
}

AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height,
                   double rotation)
    : m_position(position), m_text(text ? text : L""), m_height(height)
{
}

ACHAR* AcDbText::textString() const
{
    return acutNewString(m_text.c_str());
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position)
{
    MV_CHECK_WRITE();
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text)
{
    MV_CHECK_WRITE();
    m_text = text ? text : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setHeight(double height)
{
    MV_CHECK_WRITE();
    m_height = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& xform)
{
    MV_CHECK_WRITE();
    m_position.transformBy(xform);
    return Acad::eOk;
}

AcDbObject* AcDbText::mvCloneData() const
{
    auto* copy = new AcDbText(m_position, m_text.c_str(), AcDbObjectId::kNull, m_height);
    copy->mvCopyEntityData(*this);
    return copy;
}

void AcDbText::mvWriteRow(mvarx::DwgRow& row) const
{
    AcDbEntity::mvWriteRow(row);
    row.x1 = m_position.x, row.y1 = m_position.y, row.z1 = m_position.z;
    row.size = m_height;
    row.text = m_text;
}

void AcDbText::mvReadRow(const mvarx::DwgRow& row)
{
    AcDbEntity::mvReadRow(row);
    m_position = {row.x1, row.y1, row.z1};
    m_height = row.size;
    m_text = row.text;
}

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& position)
{
    MV_CHECK_WRITE();
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::transformBy(const AcGeMatrix3d& xform)
{
    MV_CHECK_WRITE();
    m_position.transformBy(xform);
    return Acad::eOk;
}

AcDbObject* AcDbPoint::mvCloneData() const
{
    auto* copy = new AcDbPoint(m_position);
    copy->mvCopyEntityData(*this);
    return copy;
}

void AcDbPoint::mvWriteRow(mvarx::DwgRow& row) const
{
    AcDbEntity::mvWriteRow(row);
    row.x1 = m_position.x, row.y1 = m_position.y, row.z1 = m_position.z;
}

void AcDbPoint::mvReadRow(const mvarx::DwgRow& row)
{
    AcDbEntity::mvReadRow(row);
    m_position = {row.x1, row.y1, row.z1};
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double, double, double)
{
    MV_CHECK_WRITE();
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return Acad::eInvalidInput;
    const size_t at = std::min<size_t>(index, m_vertices.size());
    m_vertices.insert(m_vertices.begin() + static_cast<std::ptrdiff_t>(at), point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index)
{
    MV_CHECK_WRITE();
    if (index >= m_vertices.size())
        return Acad::eInvalidIndex;
    m_vertices.erase(m_vertices.begin() + static_cast<std::ptrdiff_t>(index));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const
{
    if (index >= m_vertices.size())
        return Acad::eInvalidIndex;
    point = m_vertices[index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const
{
    if (index >= m_vertices.size())
        return Acad::eInvalidIndex;
    point = AcGePoint3d(m_vertices[index].x, m_vertices[index].y, m_elevation);
    return Acad::eOk;
}

void AcDbPolyline::setClosed(bool closed)
{
    if (mvCanWrite())
        m_closed = closed;
}

void AcDbPolyline::setElevation(double elevation)
{
    if (mvCanWrite())
        m_elevation = elevation;
}

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& xform)
{
    MV_CHECK_WRITE();
    for (AcGePoint2d& vertex : m_vertices) {
        AcGePoint3d point(vertex.x, vertex.y, m_elevation);
        point.transformBy(xform);
        vertex = AcGePoint2d(point.x, point.y);
    }
    AcGePoint3d level(0, 0, m_elevation);
    m_elevation = level.transformBy(xform).z;
    return Acad::eOk;
}

AcDbObject* AcDbPolyline::mvCloneData() const
{
    auto* copy = new AcDbPolyline;
    copy->m_vertices = m_vertices;
    copy->m_elevation = m_elevation;
    copy->m_closed = m_closed;
    copy->mvCopyEntityData(*this);
    return copy;
}

void AcDbPolyline::mvWriteRow(mvarx::DwgRow& row) const
{
    AcDbEntity::mvWriteRow(row);
    std::wostringstream text;
    text.precision(17);
    for (size_t i = 0; i < m_vertices.size(); ++i)
        text << (i ? L";" : L"") << m_vertices[i].x << L',' << m_vertices[i].y;
    row.text = text.str();
    row.z1 = m_elevation;
    row.size = m_closed ? 1 : 0;
}

void AcDbPolyline::mvReadRow(const mvarx::DwgRow& row)
{
    AcDbEntity::mvReadRow(row);
    m_vertices.clear();
    std::wistringstream pairs(row.text);
    std::wstring pair;
    while (std::getline(pairs, pair, L';')) {
        const wchar_t* cursor = pair.c_str();
        wchar_t* end = nullptr;
        const double x = std::wcstod(cursor, &end);
        if (end == cursor || *end != L',')
            continue;
        cursor = end + 1;
        const double y = std::wcstod(cursor, &end);
        if (end == cursor || *end != 0 || !std::isfinite(x) || !std::isfinite(y))
            continue;
        m_vertices.emplace_back(x, y);
    }
    m_elevation = std::isfinite(row.z1) ? row.z1 : 0;
    m_closed = row.size != 0;
}
