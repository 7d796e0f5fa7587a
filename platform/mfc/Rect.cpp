// CRect operations that need more than a line.

#include "mfc/Rect.h"

#include <algorithm>
#include <utility>

// Puts a rectangle's edges in order and combines two rectangles into their overlap or their
// enclosing box.
void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

bool CRect::IntersectRect(const RECT& a, const RECT& b)
{
    *this = CRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom));
    // Without overlap the edges cross: 0..10 and 20..30 give left 20 and right 10. Touching edges
    // count as empty too.
    if (IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    return true;
}

bool CRect::UnionRect(const RECT& a, const RECT& b)
{
    const CRect first(a);
    const CRect second(b);
    // An empty operand is left out, so its position cannot stretch the box.
    if (first.IsRectEmpty()) {
        *this = second;
    } else if (second.IsRectEmpty()) {
        *this = first;
    } else {
        *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                      std::max(a.bottom, b.bottom));
    }
    return !IsRectEmpty();
}
