/*
 * Owns child controls, gives them their places and passes painting, searches and the manager down
 * to them. SetPos stores the container's rectangle and then calls the virtual LayoutChildren with
 * the inner one; a child that is itself a container lays out its own children in turn, so one call
 * at the root places the whole tree. The vertical and horizontal layouts share StackChildren and
 * differ only in the axis. Hidden children are skipped by both layout and painting, and keep their
 * last rectangle.
 */
#include "duilib/UIContainer.h"

#include "win32/WinGdi.h"

#include <algorithm>

namespace DuiLib {

CDuiString CContainerUI::GetClass() const
{
    return L"ContainerUI";
}

// A null control is ignored. The control joins the list before it gets its manager and parent; if
// it is a container, its own SetManager carries the manager on to everything below it.
void CContainerUI::Add(CControlUI* control)
{
    if (!control)
        return;
    m_items.emplace_back(control);
    control->SetManager(GetManager(), this);
}

CControlUI* CContainerUI::GetItemAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

void CContainerUI::SetManager(CPaintManagerUI* manager, CControlUI* parent)
{
    CControlUI::SetManager(manager, parent);
    for (const auto& item : m_items)
        item->SetManager(manager, this);
}

void CContainerUI::SetPos(const RECT& rect)
{
    // The rectangle must be stored first, because InnerRect computes from GetPos.
    CControlUI::SetPos(rect);
    LayoutChildren(InnerRect());
}

bool CContainerUI::SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error)
{
    int numbers[4] = {};
    if (name == L"inset") {
        if (!ParseSkinNumbers(value, numbers, 4)) {
            error = L"inset \"" + value + L"\" is not four numbers";
            return false;
        }
        m_inset = RECT{numbers[0], numbers[1], numbers[2], numbers[3]};
        return true;
    }
    if (name == L"childpadding") {
        if (!ParseSkinNumbers(value, numbers, 1) || numbers[0] < 0) {
            error = L"childpadding \"" + value + L"\" is not a number";
            return false;
        }
        m_childPadding = numbers[0];
        return true;
    }
    return CControlUI::SetAttribute(name, value, error);
}

// Searches depth first in the order the children were added, so with duplicate names the first one
// met is returned. An empty name matches a control that has none.
CControlUI* CContainerUI::FindControl(const CDuiString& name)
{
    if (CControlUI* self = CControlUI::FindControl(name))
        return self;
    for (const auto& item : m_items)
        if (CControlUI* found = item->FindControl(name))
            return found;
    return nullptr;
}

CControlUI* CContainerUI::FindControlAt(POINT point)
{
    // A point outside the container, or a container that is hidden or disabled, ends the search
    // here, so none of its children can be found. This agrees with PaintContent, which clips
    // children to the container.
    CControlUI* self = CControlUI::FindControlAt(point);
    if (!self)
        return nullptr;
    // Later children are painted over earlier ones, so they are asked first.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (CControlUI* found = (*it)->FindControlAt(point))
            return found;
    return self;
}

void CContainerUI::ExcludeCovered(HDC dc, const RECT& area) const
{
    for (const auto& item : m_items) {
        if (!item->IsVisible())
            continue;
        // A child is painted inside this container only, and only where the area reaches.
        const RECT& pos = item->GetPos();
        // The child's rectangle is cut to the area, and the cut rectangle is what the recursion
        // below receives, so a control deep in the tree removes no more than its containers let it
        // paint.
        const RECT place{std::max(pos.left, area.left), std::max(pos.top, area.top), std::min(pos.right, area.right),
                         std::min(pos.bottom, area.bottom)};
        // An empty overlap means the child paints nothing inside the area, so there is nothing to
        // exclude.
        if (place.right <= place.left || place.bottom <= place.top)
            continue;
        // An opaque child covers its whole place, so its own children need no look; any other
        // child may still hold opaque controls further down.
        if (item->PaintsOpaque())
            ExcludeClipRect(dc, place.left, place.top, place.right, place.bottom);
        else
            item->ExcludeCovered(dc, place);
    }
}

void CContainerUI::PaintContent(HDC dc)
{
    for (const auto& item : m_items) {
        if (!item->IsVisible())
            continue;
        // Each child paints under its own saved DC state, so the clip set here, and what the child
        // changes in the DC, is gone before the next one paints.
        const int saved = SaveDC(dc);
        const RECT& clip = GetPos();
        IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
        item->DoPaint(dc);
        RestoreDC(dc, saved);
    }
}

RECT CContainerUI::InnerRect() const
{
    const RECT& rect = GetPos();
    // The right and bottom edges never fall before the left and top ones: a container from 0 to 10
    // with insets of 6 on both sides gives 6 to 6, an empty width rather than a negative one.
    return RECT{rect.left + m_inset.left, rect.top + m_inset.top, std::max(rect.left + m_inset.left, rect.right - m_inset.right),
                std::max(rect.top + m_inset.top, rect.bottom - m_inset.bottom)};
}

bool CContainerUI::PlaceFloating(CControlUI& child, const RECT& inner) const
{
    if (!child.IsFloat())
        return false;
    // The offset's right and bottom are also measured from the inner top-left corner: with inner
    // starting at 10,20, an offset of 5,5,25,15 gives 15,25,35,35.
    const RECT& offset = child.GetFloatPos();
    child.SetPos(RECT{inner.left + offset.left, inner.top + offset.top, inner.left + offset.right,
                      inner.top + offset.bottom});
    return true;
}

void CContainerUI::LayoutChildren(const RECT& inner)
{
    for (const auto& item : m_items) {
        if (!item->IsVisible() || PlaceFloating(*item, inner))
            continue;
        const RECT& pad = item->GetPadding();
        // Padding shrinks the place first, then a fixed size replaces the far edge. In an inner
        // width of 0 to 100 with padding 5 on both sides, a child gets 5 to 95, or 5 to 35 if its
        // fixed width is 30.
        RECT place{inner.left + pad.left, inner.top + pad.top, inner.right - pad.right, inner.bottom - pad.bottom};
        if (item->GetFixedWidth() > 0)
            place.right = place.left + item->GetFixedWidth();
        if (item->GetFixedHeight() > 0)
            place.bottom = place.top + item->GetFixedHeight();
        item->SetPos(place);
    }
}

// Along the axis each child takes its fixed length, the others share what is left; across it a child
// takes its fixed length from the start, or the whole inner width.
void CContainerUI::StackChildren(const RECT& inner, bool vertical)
{
    const auto along = [vertical](const CControlUI& item) {
        return vertical ? item.GetFixedHeight() : item.GetFixedWidth();
    };
    const auto across = [vertical](const CControlUI& item) {
        return vertical ? item.GetFixedWidth() : item.GetFixedHeight();
    };
    const auto before = [vertical](const RECT& r) { return vertical ? r.top : r.left; };
    const auto after = [vertical](const RECT& r) { return vertical ? r.bottom : r.right; };
    const auto sideBefore = [vertical](const RECT& r) { return vertical ? r.left : r.top; };
    const auto sideAfter = [vertical](const RECT& r) { return vertical ? r.right : r.bottom; };
    // First pass: sums all lengths that are already settled and counts the children that stretch.
    // It has to skip the same children as the placing pass below, or the shares would not match
    // the places.
    int fixed = 0;
    int stretching = 0;
    int stacked = 0;
    for (const auto& item : m_items) {
        if (!item->IsVisible() || item->IsFloat())
            continue;
        fixed += before(item->GetPadding()) + after(item->GetPadding()) + along(*item);
        stretching += along(*item) == 0 ? 1 : 0;
        ++stacked;
    }
    // Gaps lie only between children, so there is one fewer than the children stacked, and none
    // for an empty layout.
    fixed += m_childPadding * std::max(0, stacked - 1);
    const int room = static_cast<int>(after(inner) - before(inner));
    // With room 100, gaps of 5 and three children of which one is fixed at 20, the settled part is
    // 20 + 10 = 30 and each other child gets 70 / 2 = 35. They land at 0 to 20, 25 to 60 and 65 to
    // 100. When the settled part exceeds the room, the share is 0.
    const int share = stretching ? std::max(0, room - fixed) / stretching : 0;
    int at = before(inner);
    for (const auto& item : m_items) {
        // Floating children are placed by this test itself and do not move the running position.
        if (!item->IsVisible() || PlaceFloating(*item, inner))
            continue;
        const RECT& pad = item->GetPadding();
        const int length = along(*item) > 0 ? along(*item) : share;
        const int start = static_cast<int>(sideBefore(inner) + sideBefore(pad));
        const int end = across(*item) > 0 ? start + across(*item) : static_cast<int>(sideAfter(inner) - sideAfter(pad));
        const int first = at + static_cast<int>(before(pad));
        item->SetPos(vertical ? RECT{start, first, end, first + length} : RECT{first, start, first + length, end});
        at = first + length + static_cast<int>(after(pad)) + m_childPadding;
    }
}

CDuiString CVerticalLayoutUI::GetClass() const
{
    return L"VerticalLayoutUI";
}

void CVerticalLayoutUI::LayoutChildren(const RECT& inner)
{
    StackChildren(inner, true);
}

CDuiString CHorizontalLayoutUI::GetClass() const
{
    return L"HorizontalLayoutUI";
}

void CHorizontalLayoutUI::LayoutChildren(const RECT& inner)
{
    StackChildren(inner, false);
}

} // namespace DuiLib
