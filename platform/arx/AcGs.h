#pragma once
// Graphics-system views: one per viewport of the current drawing, each with a render mode. The
// host keeps the parameters last applied to a viewport so that a caller can see what took effect.

class AcGsView
{
public:
    enum RenderMode {
        kBoundingBox = -1,
        k2DOptimized = 0,
        kWireframe = 1,
        kHiddenLine = 2,
        kFlatShaded = 3,
        kGouraudShaded = 4,
        kFlatShadedWithWireframe = 5,
        kGouraudShadedWithWireframe = 6,
    };
    RenderMode mode() const { return m_mode; }
    void setMode(RenderMode mode) { m_mode = mode; }

private:
    RenderMode m_mode = k2DOptimized;
};

// The view of the viewport (CVPORT numbering); null when the viewport has none and createIfNone is
// false, or when no drawing is open.
AcGsView* acgsGetGsView(int viewportNumber, bool createIfNone);
// Applies the view's parameters to the viewport.
bool acgsSetViewParameters(int viewportNumber, const AcGsView* pView, bool bRegenerate, bool bRescale,
                           bool bSyncViewStyles = false);

namespace mvarx {
// What the viewport shows now (the last applied mode) and how often it was regenerated.
AcGsView::RenderMode AppliedRenderMode(int viewportNumber);
int RegenerationCount(int viewportNumber);
} // namespace mvarx
