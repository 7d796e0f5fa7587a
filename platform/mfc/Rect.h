/*
 * Adds constructors, operators and small geometry methods to the plain POINT, SIZE and RECT
 * structures. The classes derive from those structures and add no data, so values pass easily
 * between them and Win32 calls. Right and bottom edges are exclusive throughout: width is right
 * minus left, and a point on the right edge lies outside.
 */
#pragma once
// CPoint, CSize and CRect: the geometry helpers over POINT, SIZE and RECT.

#include "base/WinTypes.h"

class CSize : public SIZE
{
public:
    CSize() = default;
    CSize(int x, int y)
    {
        cx = x;
        cy = y;
    }
    CSize(SIZE size) : SIZE(size) {}
    bool operator==(const SIZE& other) const { return cx == other.cx && cy == other.cy; }
    bool operator!=(const SIZE& other) const { return !(*this == other); }
    CSize operator+(const SIZE& other) const { return CSize(cx + other.cx, cy + other.cy); }
    CSize operator-(const SIZE& other) const { return CSize(cx - other.cx, cy - other.cy); }
};

class CPoint : public POINT
{
public:
    CPoint() = default;
    CPoint(int px, int py)
    {
        x = px;
        y = py;
    }
    CPoint(POINT point) : POINT(point) {}
    // From the packed coordinates of a mouse message's lParam.
    explicit CPoint(LPARAM packed)
    {
        // The cast to short keeps the sign: a low word of 0xFFFF becomes -1, not 65535. Such
        // values occur when the mouse is captured and moves left of or above the window.
        x = static_cast<short>(LOWORD(packed));
        y = static_cast<short>(HIWORD(packed));
    }
    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    bool operator==(const POINT& other) const { return x == other.x && y == other.y; }
    bool operator!=(const POINT& other) const { return !(*this == other); }
    CPoint operator+(const SIZE& size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(const SIZE& size) const { return CPoint(x - size.cx, y - size.cy); }
    // The difference of two points is a distance, hence a CSize.
    CSize operator-(const POINT& other) const { return CSize(x - other.x, y - other.y); }
    CPoint& operator+=(const SIZE& size)
    {
        Offset(size.cx, size.cy);
        return *this;
    }
};

class CRect : public RECT
{
public:
    CRect() = default;
    CRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    CRect(const RECT& rect) : RECT(rect) {}
    // A null pointer gives a rectangle of zeros.
    CRect(const RECT* rect) : RECT(rect ? *rect : RECT{}) {}
    // Point (10, 20) with size (30, 40) gives the edges 10, 20, 40, 60.
    CRect(POINT topLeft, SIZE size) : CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy) {}
    CRect(POINT topLeft, POINT bottomRight) : CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the half: edges 0 and 5 give 2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Inverted edges count as empty too, which IntersectRect relies on to detect that there is no
    // overlap.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Stricter than empty: 5, 5, 5, 5 is empty but not null.
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(POINT point) const
    {
        // Left and top are inside, right and bottom outside, so two rectangles that share an edge
        // never both claim a point on it.
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    // CRect() value-initialises, which zeroes the edges because the default constructor is
    // defaulted and not written out.
    void SetRectEmpty() { *this = CRect(); }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    // The move methods shift opposite edges by the same amount, so the size stays: MoveToX(25) on
    // edges 10 and 30 gives 25 and 45.
    void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    void MoveToX(int x) { OffsetRect(x - left, 0); }
    void MoveToY(int y) { OffsetRect(0, y - top); }
    // Each side moves, so the width changes by twice dx: width 10 with dx 2 becomes 14.
    void InflateRect(int dx, int dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    // Takes a separate inset for each side, unlike the two-argument form.
    void DeflateRect(int l, int t, int r, int b)
    {
        left += l;
        top += t;
        right -= r;
        bottom -= b;
    }
    void NormalizeRect();
    // False (and an empty rectangle) when they do not overlap.
    bool IntersectRect(const RECT& a, const RECT& b);
    bool UnionRect(const RECT& a, const RECT& b);

    bool operator==(const RECT& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const RECT& other) const { return !(*this == other); }
    // Lets a CRect be passed as it is to functions that fill in a RECT.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
