/*
 * Wraps device context handles in objects and forwards drawing to GDI. A plain CDC deletes the
 * handle it holds when destroyed, which suits the memory contexts made by CreateCompatibleDC. The
 * paint, client and window variants obtain theirs from a window, give it back with the matching
 * call, and detach it so that the base destructor finds nothing to delete. Selecting a pen, brush,
 * font or bitmap returns the previous one, for the caller to put back.
 */
#include "mfc/GdiDC.h"

#include "mfc/Wnd.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

HFONT FontHandle(CFont* font)
{
    return font ? static_cast<HFONT>(*font) : nullptr;
}

// The windows' handlers get their CDC and fonts from here.
const bool registered = [] {
    // Runs while the program's static objects are initialized; the bool exists only to trigger
    // these registrations, through which window code reaches CDC and CFont.
    AfxSetDcFromHandle(&CDC::FromHandle);
    AfxSetFontHandleFunctions(&FontHandle, &CFont::FromHandle);
    return true;
}();

} // namespace

CDC::~CDC()
{
    DeleteDC();
}

CDC* CDC::FromHandle(HDC hdc)
{
    if (!hdc)
        return nullptr;
    // One wrapper per handle value, kept in the map until the program ends, so repeated calls give
    // the same pointer. The mutex guards the map only, not later use of the wrapper.
    static std::mutex mutex;
    static std::map<HDC, std::unique_ptr<CDC>> wrappers;
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = wrappers[hdc];
    if (!slot) {
        slot = std::make_unique<CDC>();
        slot->m_hDC = hdc;
    }
    // A wrapper never owns its DC: a handle value may come back for a later DC, which the wrapper then names.
    return slot.get();
}

BOOL CDC::Attach(HDC hdc)
{
    // Refuses when a handle is already held, since overwriting it would lose the only record of
    // it.
    if (!hdc || m_hDC)
        return FALSE;
    m_hDC = hdc;
    return TRUE;
}

HDC CDC::Detach()
{
    // The caller takes over the handle; the destructor will no longer delete it.
    HDC hdc = m_hDC;
    m_hDC = nullptr;
    return hdc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    // Any context held before is deleted first, so the object can be reused. Without a source the
    // new one is compatible with the screen.
    DeleteDC();
    m_hDC = ::CreateCompatibleDC(dc ? dc->GetSafeHdc() : nullptr);
    return m_hDC ? TRUE : FALSE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    const BOOL deleted = ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    return deleted;
}

CPen* CDC::SelectObject(CPen* pen)
{
    // Null selects nothing and returns null. Otherwise the result is the pen that was replaced;
    // select it back before the new pen is destroyed.
    return pen ? CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, *pen))) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return brush ? CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, *brush))) : nullptr;
}

CFont* CDC::SelectObject(CFont* font)
{
    return font ? CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, *font))) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, *bitmap))) : nullptr;
}

int CDC::SelectObject(CRgn* region)
{
    // A null region removes the clipping. The result is the region's complexity code, not the
    // previous region.
    return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    HGDIOBJ stock = ::GetStockObject(index);
    HGDIOBJ old = stock ? ::SelectObject(m_hDC, stock) : nullptr;
    if (!old)
        return nullptr;
    // The replaced object is of the same kind as the stock object selected, so the index also
    // decides which wrapper type the old handle gets.
    switch (index) {
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
        return CPen::FromHandle(static_cast<HPEN>(old));
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        return CFont::FromHandle(static_cast<HFONT>(old));
    default:
        return CBrush::FromHandle(static_cast<HBRUSH>(old));
    }
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT old;
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT old;
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::OffsetViewportOrg(int x, int y)
{
    // The offset is added to the current origin: (10, 5) moved by (3, 4) becomes (13, 9), and the
    // old (10, 5) is returned.
    POINT old;
    ::OffsetViewportOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::GetViewportOrg() const
{
    POINT origin;
    ::GetViewportOrgEx(m_hDC, &origin);
    return CPoint(origin);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text, text.GetLength());
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    SIZE size;
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return CSize(size);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (brush)
        ::FillRect(m_hDC, rect, *brush);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (!rect)
        return;
    // The brush lives only for this fill and is deleted right after it, so repeated fills do not
    // use up GDI handles.
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(m_hDC, rect, brush);
    ::DeleteObject(brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // Right and bottom are exclusive: x 10 with cx 5 gives right 15 and paints columns 10 to 14.
    const RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (brush)
        ::FrameRect(m_hDC, rect, *brush);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft,
                   bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left lines stop one pixel short, leaving the top right and bottom left corners
    // to the second color. For 10 by 6 at (0, 0), the top line covers x 0 to 8, the right line is
    // x 9 and the bottom line is y 5.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT old;
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    // The source may be null for raster operations that read none, such as PATCOPY.
    return ::BitBlt(m_hDC, x, y, width, height, src ? src->GetSafeHdc() : nullptr, xSrc, ySrc, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, src ? src->GetSafeHdc() : nullptr, xSrc, ySrc, srcWidth,
                        srcHeight, rop);
}

BOOL CDC::AlphaBlend(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, BLENDFUNCTION blend)
{
    return ::AlphaBlend(m_hDC, x, y, width, height, src ? src->GetSafeHdc() : nullptr, xSrc, ySrc, srcWidth,
                        srcHeight, blend);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    // BeginPaint fills m_ps, which EndPaint needs again, so both stay in the object until it is
    // destroyed.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    if (m_hDC)
        ::EndPaint(m_hWnd, &m_ps);
    // Must follow EndPaint, as it clears m_hDC; without it the base destructor would call DeleteDC
    // on a context from BeginPaint.
    Detach();
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    // Without a window this is the context of the whole screen.
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    if (m_hDC)
        ::ReleaseDC(m_hWnd, m_hDC);
    Detach();
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    // Covers the whole window with caption and borders, so the origin is the window's corner, not
    // that of its client area.
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    if (m_hDC)
        ::ReleaseDC(m_hWnd, m_hDC);
    // Released with ReleaseDC above, so the handle is dropped before the base destructor can
    // delete it.
    Detach();
}
