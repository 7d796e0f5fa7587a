/*
 * Turns the entities under the cursor into a tooltip and a highlight. Each input event takes the
 * first readable entity that is not on a skipped layer, builds the tip from the texts the display
 * selection switches on, then moves the highlight if the hovered id has changed. The highlighted
 * id and its database watcher are shared by the monitors of all documents and change together
 * through SetHighlighted.
 */
#include "core/IPM.h"

#include "core/VqAcDbOpenAcTion.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "maker/cad/DocLock.h"
#include "maker/cad/SLPubFun.h"
#include "maker/registry/VQRegeditControl.h"
#include "win32/Text.h"

#include <cwchar>

namespace {

// Layers of the axis grid and of slab openings: what lies on them is not a component.
constexpr const wchar_t* kSkippedLayers[] = {L"VQ_轴网", L"VQ_轴网dim", L"VQ_板洞"};
constexpr int kUserRoot = 1;

AcDbObjectId g_HighlightedComponent;

// Forgets the highlighted component when its drawing goes, so no id outlives its database.
class HighlightWatch : public AcDbDatabaseReactor
{
public:
    ~HighlightWatch() override { Watch(nullptr); }
    void Watch(AcDbDatabase* database)
    {
        // Leaving the old database first keeps the watcher registered with one database at a time;
        // a null argument only detaches.
        if (m_database)
            m_database->removeReactor(this);
        m_database = database;
        if (m_database)
            m_database->addReactor(this);
    }
    void goodbye(const AcDbDatabase* dwg) override
    {
        // The database is going away, so the pointer is dropped here and a later Watch does not
        // call removeReactor on it.
        m_database = nullptr;
        g_HighlightedComponent.setNull();
    }

private:
    AcDbDatabase* m_database = nullptr;
};

HighlightWatch g_HighlightWatch;

void SetHighlighted(AcDbObjectId id)
{
    g_HighlightedComponent = id;
    g_HighlightWatch.Watch(id.isNull() ? nullptr : id.database());
}

bool IsSkippedLayer(const ACHAR* layer)
{
    // An entity without a layer name is treated as no component.
    if (layer == nullptr || *layer == 0)
        return true;
    for (const wchar_t* skipped : kSkippedLayers)
        if (std::wcscmp(layer, skipped) == 0)
            return true;
    return false;
}

bool CanOpenForRead(AcDbObjectId id)
{
    if (id.isNull())
        return false;
    TVqAcDbOpenAcTion<AcDbEntity> open;
    AcDbEntity* entity = nullptr;
    return open.Open(entity, id, AcDb::kForRead) == Acad::eOk;
}

int ReadDisplaySelection()
{
    CVQRegeditControl registry;
    CString text;
    if (!registry.GetRegValue(kUserRoot, CVQRegeditControl::m_strVQCADSXSZRegPath, L"TypeValue", text))
        return CIPM::kDefaultDisplaySelection;
    text.Trim();
    // SpanIncluding returns the leading run of digits, so it equals the text only when there is
    // nothing else: "101" passes, while "1a1" and "-1" fall back to 111.
    if (text.IsEmpty() || text.SpanIncluding(L"0123456789") != text)
        return CIPM::kDefaultDisplaySelection;
    return _wtoi(text);
}

void AppendLine(CString& tip, const CString& line)
{
    if (!tip.IsEmpty())
        tip += L"\n\n";
    tip += line;
}

} // namespace

CIPM::CIPM(bool autoAttach, AcApDocument* document)
{
    // Without autoAttach or a document m_pDocument stays null, and the destructor then has nothing
    // to leave.
    if (autoAttach && document != nullptr) {
        m_pDocument = document;
        m_pDocument->inputPointManager()->addPointMonitor(this);
    }
    m_nDisplaySelection = ReadDisplaySelection();
}

CIPM::~CIPM()
{
    if (m_pDocument)
        m_pDocument->inputPointManager()->removePointMonitor(this);
}

Acad::ErrorStatus CIPM::monitorInputPoint(bool& appendToTooltipStr, ACHAR*& additionalTooltipString,
                                          AcApDocument* document, bool pointComputed,
                                          const AcGePoint3d& computedPoint,
                                          const AcArray<AcDbObjectId>& apertureEntities)
{
    CString tip;
    AcDbObjectId hovered;
    int count = 0;
    if (pointComputed && !apertureEntities.isEmpty()) {
        for (int i = 0; i < apertureEntities.length(); ++i) {
            const AcDbObjectId id = apertureEntities[i];
            {
                // This scope ends the opener before GetTipInfo is given the same id.
                TVqAcDbOpenAcTion<AcDbEntity> open;
                AcDbEntity* entity = nullptr;
                if (open.Open(entity, id, AcDb::kForRead) != Acad::eOk)
                    continue;
                if (IsSkippedLayer(entity->layerName()))
                    continue;
            }
            // A second component ends the loop, so the tip and the highlight both belong to the
            // first one.
            if (++count > 1)
                break;
            CString text1, text2, text3, text4;
            {
                const VqCls::cad::CDocLock lock;
                SLPubFun::GetTipInfo(id, text1, text2, text3, text4);
            }
            // Each digit is picked by division and remainder: 101 gives 1, 0 and 1, so the first
            // and third texts are shown.
            if (m_nDisplaySelection / 100 % 10 == 1)
                AppendLine(tip, text1);
            if (m_nDisplaySelection / 10 % 10 == 1)
                AppendLine(tip, text2);
            if (m_nDisplaySelection % 10 == 1)
                AppendLine(tip, text3);
            if (hovered.isNull())
                hovered = id;
        }
    }
    // While the cursor stays on the same component nothing is redrawn. With no component under it,
    // hovered is null and the old highlight is only removed.
    if (hovered != g_HighlightedComponent) {
        const VqCls::cad::CDocLock lock;
        // A highlighted component that can no longer be opened is forgotten, so the highlight moves on.
        if (!g_HighlightedComponent.isNull()) {
            if (CanOpenForRead(g_HighlightedComponent))
                SLPubFun::UnHighLightGJ(g_HighlightedComponent);
            SetHighlighted(AcDbObjectId::kNull);
        }
        if (CanOpenForRead(hovered)) {
            SLPubFun::HighLightGJ(hovered);
            SetHighlighted(hovered);
        }
    }
    appendToTooltipStr = true;
    // The host receives a pointer into this member, which outlives the call; the local tip would
    // be gone on return. The next event overwrites the text.
    TipText = tip;
    additionalTooltipString = const_cast<ACHAR*>(TipText.GetString());
    return Acad::eOk;
}

bool CIPM::excludeFromOsnapCalculation(const AcArray<AcDbObjectId>& nesting, Adesk::GsMarker gsSelectionMark)
{
    return false;
}

AcDbObjectId CIPM::GetHighlightedComponent()
{
    return g_HighlightedComponent;
}
