#pragma once
// The input point monitor: while the cursor rests on a component it shows the component's information
// as the cursor's tooltip and highlights it; moving off it removes the highlight.

#include "arx/AcDbObject.h"
#include "arx/AcEditor.h"
#include "base/String.h"

class AcApDocument;

class CIPM : public AcEdInputPointMonitor
{
public:
    // With autoAttach the monitor keeps the document and joins its input point manager. The display
    // selection is read once, here.
    CIPM(bool autoAttach, AcApDocument* document);
    ~CIPM() override;
    CIPM(const CIPM&) = delete;
    CIPM& operator=(const CIPM&) = delete;

    Acad::ErrorStatus monitorInputPoint(bool& appendToTooltipStr, ACHAR*& additionalTooltipString,
                                        AcApDocument* document, bool pointComputed,
                                        const AcGePoint3d& computedPoint,
                                        const AcArray<AcDbObjectId>& apertureEntities) override;
    bool excludeFromOsnapCalculation(const AcArray<AcDbObjectId>& nesting,
                                     Adesk::GsMarker gsSelectionMark) override;

    AcApDocument* GetDocument() const { return m_pDocument; }
    // Three digits 0 or 1: hundreds show the first tip text, tens the second, units the third.
    int GetDisplaySelection() const { return m_nDisplaySelection; }
    const CString& GetTipText() const { return TipText; }

    // The component highlighted by the monitors (one for the whole module); null when none, and null
    // again once the drawing it lies in is gone.
    static AcDbObjectId GetHighlightedComponent();

    static constexpr int kDefaultDisplaySelection = 111;

private:
    AcApDocument* m_pDocument = nullptr;
    CString TipText;
    int m_nDisplaySelection = kDefaultDisplaySelection;
};
