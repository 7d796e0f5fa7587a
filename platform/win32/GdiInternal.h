#pragma once
// Inside the drawing layer: the objects behind GDI handles and the cairo context a DC draws through.
// Shared by the GDI, GDI+ and window-painting sources; nothing outside platform/ includes it.

#include "win32/WinGdi.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace mvgdi {

enum class Kind {
    Pen,
    Brush,
    Font,
    Bitmap,
    Region,
    DC,
};

struct Object
{
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Kind kind;
    bool stock = false;
};

struct Pen : Object
{
    Pen() : Object(Kind::Pen) {}
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct Brush : Object
{
    Brush() : Object(Kind::Brush) {}
    bool hollow = false;
    COLORREF color = 0;
};

struct Font : Object
{
    Font() : Object(Kind::Font) {}
    ~Font() override;
    LOGFONTW logFont;
    PangoFontDescription* description = nullptr;
};

struct Bitmap : Object
{
    Bitmap() : Object(Kind::Bitmap) {}
    ~Bitmap() override;
    cairo_surface_t* surface = nullptr; // ARGB32, premultiplied
    // A bottom-up DIB section keeps the caller's rows in their own order and is mirrored around use.
    std::vector<BYTE> bottomUpBits;
    bool isDibSection = false;
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
    void PullFromCaller();
    void PushToCaller();
};

struct Region : Object
{
    Region() : Object(Kind::Region), region(cairo_region_create()) {}
    ~Region() override { cairo_region_destroy(region); }
    cairo_region_t* region;
};

struct DcState
{
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    int stretchMode = COLORONCOLOR;
    POINT position;
    POINT viewportOrigin;
    POINT windowOrigin;
    cairo_region_t* clip = nullptr; // device coordinates; null draws everywhere
};

struct Dc : Object
{
    Dc() : Object(Kind::DC) {}
    ~Dc() override;
    HWND window = nullptr;
    bool memory = false;
    cairo_surface_t* windowSurface = nullptr; // referenced; window and screen DCs
    DcState state;
    std::vector<DcState> saved;
};

// Every GDI call takes this lock: handles may be used from any thread, though only the UI thread draws.
std::recursive_mutex& Lock();

Object* Find(const void* handle);
template <class T> T* FindAs(const void* handle, Kind kind)
{
    Object* object = Find(handle);
    return object && object->kind == kind ? static_cast<T*>(object) : nullptr;
}
// Takes ownership and gives the handle.
void* Register(std::unique_ptr<Object> object);

Dc* FindDc(HDC hdc);
// The surface a DC draws into (a window's image or the selected bitmap); null when there is none.
cairo_surface_t* TargetOf(Dc& dc);
Bitmap* SelectedBitmap(Dc& dc);

// A cairo context on the DC's target with its clip and origin applied, released by its destructor.
class Drawing
{
public:
    explicit Drawing(Dc& dc);
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    explicit operator bool() const { return m_cr != nullptr; }
    cairo_t* cr() const { return m_cr; }

private:
    Dc& m_dc;
    cairo_t* m_cr = nullptr;
};

void SetSourceColor(cairo_t* cr, COLORREF color, double alpha = 1.0);
cairo_surface_t* NewSurface(int width, int height, DWORD fillArgb);
// Decodes a .png or .bmp file into a new ARGB32 surface; null when it cannot be read.
cairo_surface_t* LoadSurfaceFromFile(const CString& path);
// The same for the bytes of a .png or .bmp image.
cairo_surface_t* LoadSurfaceFromBytes(const std::vector<unsigned char>& bytes);
PangoFontDescription* DescribeFont(const LOGFONTW& logFont);
// The pango font of the DC's selected font.
const PangoFontDescription* FontOf(Dc& dc);
// A layout for measuring text outside any DC.
PangoLayout* MeasuringLayout();

// The window images: each window draws into its own image, sized to its client rectangle.
cairo_surface_t* WindowSurface(HWND hWnd, int width, int height);
void ForgetWindowSurface(HWND hWnd);

} // namespace mvgdi
