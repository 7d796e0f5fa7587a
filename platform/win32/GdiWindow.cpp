// Window DCs, the paint cycle and pictures of windows.

#include "win32/Files.h"
#include "win32/GdiInternal.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace mvgdi {

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// Holds one picture per window. The map owns one reference to each surface and gives it up when
// the window is resized, forgotten or found dead.
std::map<HWND, cairo_surface_t*>& Surfaces()
{
    static std::map<HWND, cairo_surface_t*> surfaces;
    return surfaces;
}

// What a screen DC draws into: only measurement and compatible DCs use it.
cairo_surface_t* ScreenSurface()
{
    // Made once and shared by every screen DC, so what one of them draws stays there for the next.
    static cairo_surface_t* surface = NewSurface(64, 64, 0xFFFFFFFFu);
    return surface;
}

// Drops the pictures of destroyed windows. The loop continues from the iterator that erase
// returns, because the erased one is no longer valid.
void ForgetDeadWindows()
{
    auto& surfaces = Surfaces();
    for (auto it = surfaces.begin(); it != surfaces.end();) {
        if (IsWindow(it->first)) {
            ++it;
            continue;
        }
        cairo_surface_destroy(it->second);
        it = surfaces.erase(it);
    }
}

} // namespace

// Returns the window's picture at the given size, making or resizing it as needed. The map keeps
// ownership, so a caller that holds on to the surface takes its own reference, as GetDC does. It
// takes no lock itself; GetDC and Compose hold Lock() around the call.
cairo_surface_t* WindowSurface(HWND hWnd, int width, int height)
{
    auto& surfaces = Surfaces();
    auto it = surfaces.find(hWnd);
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (it != surfaces.end() && cairo_image_surface_get_width(it->second) == width &&
        cairo_image_surface_get_height(it->second) == height)
        return it->second;
    // A resized window keeps what it showed where the old picture still reaches; where it has painted
    // nothing, what lies behind it shows through (a group box paints no inside).
    cairo_surface_t* surface = NewSurface(width, height, 0);
    // The old picture is still in the map here, so a failed allocation loses nothing.
    if (!surface)
        return nullptr;
    if (it != surfaces.end()) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_surface(cr, it->second, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        // Going from 100x50 to 80x60, the fill is cut off at column 80 and rows 50 to 59 stay
        // transparent.
        cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(it->second),
                        cairo_image_surface_get_height(it->second));
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(it->second);
        it->second = surface;
    } else {
        // Dead windows are swept only when a new one is added, which keeps the common path to a
        // single lookup.
        ForgetDeadWindows();
        surfaces.emplace(hWnd, surface);
    }
    return surface;
}

void ForgetWindowSurface(HWND hWnd)
{
    auto& surfaces = Surfaces();
    auto it = surfaces.find(hWnd);
    if (it == surfaces.end())
        return;
    cairo_surface_destroy(it->second);
    surfaces.erase(it);
}

} // namespace mvgdi

using namespace mvgdi;

HDC GetDC(HWND hWnd)
{
    // Stays unset for a null handle, which is fine because the screen branch below never reads it.
    RECT client;
    if (hWnd && (!IsWindow(hWnd) || !GetClientRect(hWnd, &client)))
        return nullptr;
    Guard guard(Lock());
    // The desktop window's DC is the screen's.
    const bool screen = !hWnd || hWnd == GetDesktopWindow();
    cairo_surface_t* surface =
        screen ? ScreenSurface() : WindowSurface(hWnd, client.right - client.left, client.bottom - client.top);
    if (!surface)
        return nullptr;
    auto dc = std::make_unique<Dc>();
    // The handle is kept as passed, null included, because ReleaseDC compares against it.
    dc->window = hWnd;
    // The DC's own reference keeps its surface alive if the window is resized and the map drops
    // the old picture meanwhile.
    dc->windowSurface = cairo_surface_reference(surface);
    dc->state.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    dc->state.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    dc->state.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return static_cast<HDC>(Register(std::move(dc)));
}

// Pictures cover the client area only, so a window DC has the same origin and extent as a client
// DC.
HDC GetWindowDC(HWND hWnd)
{
    return GetDC(hWnd);
}

// Deletes the DC only if it is not a memory DC and was obtained for this same handle; a DC from
// GetDC(nullptr) must be released with nullptr. Returns 0 otherwise.
int ReleaseDC(HWND hWnd, HDC hDC)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hDC);
    if (!dc || dc->memory || dc->window != hWnd)
        return 0;
    DeleteDC(hDC);
    return 1;
}

// The update rectangle and the erase flag are read before ValidateRect, which ends the pending
// update they describe.
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    if (!lpPaint || !IsWindow(hWnd))
        return nullptr;
    *lpPaint = PAINTSTRUCT();
    RECT update;
    const bool hasUpdate =
        GetUpdateRect(hWnd, &update, FALSE) && update.right > update.left && update.bottom > update.top;
    const bool erase = mvplatform::TakeUpdateErase(hWnd);
    ValidateRect(hWnd, nullptr);
    HDC hdc = GetDC(hWnd);
    if (!hdc)
        return nullptr;
    if (hasUpdate) {
        lpPaint->rcPaint = update;
        // Clipping comes before WM_ERASEBKGND, so the erase handler and the painting after it both
        // stay inside the update rectangle.
        IntersectClipRect(hdc, update.left, update.top, update.right, update.bottom);
    } else {
        // With nothing invalid, the whole client area is reported and no clip is set.
        GetClientRect(hWnd, &lpPaint->rcPaint);
    }
    lpPaint->hdc = hdc;
    lpPaint->fErase = TRUE;
    if (erase)
        lpPaint->fErase = SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

// The window must be the one given to BeginPaint, or ReleaseDC refuses the DC and this returns
// FALSE.
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint)
{
    if (!lpPaint || !lpPaint->hdc)
        return FALSE;
    return ReleaseDC(hWnd, lpPaint->hdc) ? TRUE : FALSE;
}

namespace mvplatform {

namespace {

// The list is collected before any child is handled, so a paint handler that destroys or reorders
// windows cannot upset the walk. Callers therefore test each handle again with IsWindow.
std::vector<HWND> ChildrenBottomFirst(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    // GW_CHILD starts at the top of the z-order; the bottom one is painted first.
    std::reverse(children.begin(), children.end());
    return children;
}

// Shown by its own style: a picture of a window shows its shown children even when an ancestor of the
// pictured window is hidden.
bool Shown(HWND hWnd)
{
    return (GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Brings the stored pictures of a window and its shown descendants up to date. Invalidating
// everything makes BeginPaint report the full client area, and WM_PAINT is sent directly so that
// the drawing is done on return.
void PaintTree(HWND hWnd)
{
    InvalidateRect(hWnd, nullptr, TRUE);
    SendMessage(hWnd, WM_PAINT, 0, 0);
    for (HWND child : ChildrenBottomFirst(hWnd))
        if (IsWindow(child) && Shown(child))
            PaintTree(child);
}

// Lays the stored pictures over each other in root coordinates, parent first, so children cover
// it. Painting uses cairo's default OVER operator, so transparent pixels let the parent show
// through.
void Compose(cairo_t* cr, HWND root, HWND hWnd)
{
    POINT origin{0, 0};
    MapWindowPoints(hWnd, root, &origin, 1);
    {
        Guard guard(Lock());
        RECT client;
        GetClientRect(hWnd, &client);
        cairo_surface_t* surface = mvgdi::WindowSurface(hWnd, client.right, client.bottom);
        // Without a surface only this window is left out; its children are still drawn.
        if (surface) {
            cairo_save(cr);
            cairo_rectangle(cr, origin.x, origin.y, client.right, client.bottom);
            cairo_clip(cr);
            cairo_set_source_surface(cr, surface, origin.x, origin.y);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    for (HWND child : ChildrenBottomFirst(hWnd))
        if (IsWindow(child) && Shown(child))
            Compose(cr, root, child);
}

// Paints the whole tree first and then composes it on white. The caller owns the returned surface
// and must destroy it; null means a dead window or a failed allocation.
cairo_surface_t* Render(HWND hWnd)
{
    RECT client;
    if (!IsWindow(hWnd) || !GetClientRect(hWnd, &client))
        return nullptr;
    PaintTree(hWnd);
    cairo_surface_t* picture = NewSurface(client.right, client.bottom, 0xFFFFFFFFu);
    if (!picture)
        return nullptr;
    cairo_t* cr = cairo_create(picture);
    Compose(cr, hWnd, hWnd);
    cairo_destroy(cr);
    // Pending drawing must reach the memory before RenderWindowToImage reads the pixels directly.
    cairo_surface_flush(picture);
    return picture;
}

// Writes to a temporary file and renames it over the target, so a failed write leaves an earlier
// picture untouched.
bool WritePng(cairo_surface_t* picture, const CString& path)
{
    const std::string target = ToPosixPath(path);
    const std::string beside = TempPathBeside(target);
    if (cairo_surface_write_to_png(picture, beside.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::remove(beside.c_str());
        return false;
    }
    return std::rename(beside.c_str(), target.c_str()) == 0;
}

// Takes the trimmed title, then the class name, then "window". Characters that file names cannot
// hold become underscores: "Open: a/b" gives "Open_ a_b".
CString SnapshotName(HWND hWnd)
{
    wchar_t text[256] = {};
    GetWindowText(hWnd, text, 256);
    CString name(text);
    if (name.Trim().IsEmpty()) {
        GetClassName(hWnd, text, 256);
        name = text;
    }
    if (name.IsEmpty())
        name = L"window";
    for (const wchar_t* bad = L"/\\:*?\"<>|"; *bad; ++bad)
        name.Replace(*bad, L'_');
    return name;
}

// A control bar docked in one of the frame's dock bars (the class library's dock bar ids).
bool IsDockedBar(HWND hWnd)
{
    HWND parent = GetParent(hWnd);
    if (!parent)
        return false;
    const int id = GetDlgCtrlID(parent);
    return id >= 0xE81B && id <= 0xE81F;
}

} // namespace

COLORREF WindowImage::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return CLR_INVALID;
    // Pixels hold red in the high colour byte while COLORREF holds it in the low one: 0xFF102030
    // becomes 0x00302010.
    const DWORD p = pixels[static_cast<size_t>(y) * width + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Returns a default image if the window cannot be rendered.
WindowImage RenderWindowToImage(HWND hWnd)
{
    WindowImage image;
    cairo_surface_t* picture = Render(hWnd);
    if (!picture)
        return image;
    image.width = cairo_image_surface_get_width(picture);
    image.height = cairo_image_surface_get_height(picture);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by stride, in bytes, because cairo may pad them beyond the picture's
        // width.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        std::copy(row, row + image.width, image.pixels.begin() + static_cast<ptrdiff_t>(y) * image.width);
    }
    cairo_surface_destroy(picture);
    return image;
}

bool RenderWindowToPng(HWND hWnd, const CString& path)
{
    cairo_surface_t* picture = Render(hWnd);
    if (!picture)
        return false;
    const bool written = WritePng(picture, path);
    cairo_surface_destroy(picture);
    return written;
}

// Returns how many pictures were written; a window that fails is skipped without stopping the
// rest.
int WriteWindowSnapshots(const CString& dir)
{
    int written = 0;
    std::set<CString> used;
    for (HWND hWnd : AllWindows()) {
        // Rendering an earlier window runs its handlers, which may have destroyed or hidden this
        // one.
        if (!IsWindow(hWnd) || !Shown(hWnd))
            continue;
        const bool topLevel = (GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) == 0;
        // A shown bar in a shown dock bar counts even when nothing has shown the frame: a host without a
        // screen never shows its main window.
        if (!topLevel && !(IsDockedBar(hWnd) && Shown(GetParent(hWnd))))
            continue;
        // A window without area (a dock bar with nothing docked) shows the user nothing.
        RECT client;
        if (!GetClientRect(hWnd, &client) || client.right <= 0 || client.bottom <= 0)
            continue;
        CString name = SnapshotName(hWnd);
        CString unique = name;
        // Three windows titled "Main" give "Main", "Main-2" and "Main-3". Only names from this run
        // are compared, so files of an earlier run are replaced.
        for (int n = 2; used.count(unique); ++n)
            unique.Format(L"%s-%d", name.GetString(), n);
        used.insert(unique);
        CString path = dir;
        // An empty directory gets no slash, which would otherwise turn the path into one at the
        // root.
        if (!path.IsEmpty() && path.Right(1) != L"/" && path.Right(1) != L"\\")
            path += L"/";
        if (RenderWindowToPng(hWnd, path + unique + L".png"))
            ++written;
    }
    return written;
}

} // namespace mvplatform
