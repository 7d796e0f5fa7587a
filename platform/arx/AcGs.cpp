#include "arx/AcGs.h"

#include "arx/AcApDocManager.h"

#include <map>

namespace {

struct Viewport
{
    AcGsView view;
    AcGsView::RenderMode applied = AcGsView::k2DOptimized;
    int regenerations = 0;
};

// Viewports per document; a document's views go with it.
struct Views : AcApDocManagerReactor
{
    Views() { acDocManager->addReactor(this); }
    void documentToBeDestroyed(AcApDocument* doc) override { byDocument.erase(doc); }
    std::map<AcApDocument*, std::map<int, Viewport>> byDocument;
};

Views& AllViews()
{
    static Views* const views = new Views;
    return *views;
}

Viewport* Find(int viewportNumber, bool create)
{
    AcApDocument* doc = acDocManager->curDocument();
    if (doc == nullptr || viewportNumber < 1)
        return nullptr;
    auto& viewports = AllViews().byDocument[doc];
    // Model space's own viewport (2) always has a view, as the host draws into it.
    if (viewportNumber == 2 || create)
        return &viewports[viewportNumber];
    const auto it = viewports.find(viewportNumber);
    return it == viewports.end() ? nullptr : &it->second;
}

} // namespace

AcGsView* acgsGetGsView(int viewportNumber, bool createIfNone)
{
    Viewport* viewport = Find(viewportNumber, createIfNone);
    return viewport ? &viewport->view : nullptr;
}

bool acgsSetViewParameters(int viewportNumber, const AcGsView* pView, bool bRegenerate, bool bRescale,
                           bool bSyncViewStyles)
{
    Viewport* viewport = Find(viewportNumber, false);
    if (viewport == nullptr || pView == nullptr)
        return false;
    viewport->applied = pView->mode();
    if (bRegenerate)
        ++viewport->regenerations;
    return true;
}

AcGsView::RenderMode mvarx::AppliedRenderMode(int viewportNumber)
{
    Viewport* viewport = Find(viewportNumber, false);
    return viewport ? viewport->applied : AcGsView::k2DOptimized;
}

int mvarx::RegenerationCount(int viewportNumber)
{
    Viewport* viewport = Find(viewportNumber, false);
    return viewport ? viewport->regenerations : 0;
}
