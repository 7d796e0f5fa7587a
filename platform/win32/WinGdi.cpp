/*
 * Carries out Win32 GDI calls, image lists and bitmap loading by drawing with cairo and Pango into
 * 32-bit image surfaces. Pens, brushes, fonts, bitmaps, regions and DCs sit in one table keyed by
 * their address, which is also the handle, and a single recursive lock guards the table and its
 * objects. A drawing call takes the lock, looks up the DC and opens a Drawing, which copies in
 * what the caller wrote to a bottom-up DIB section, applies clip and origins, and copies the
 * pixels back when it ends. Code that touches pixels without a Drawing has to do that pull and
 * push itself. Text goes through a cache of Pango layouts.
 */
#include "win32/Files.h"
#include "win32/GdiInternal.h"
#include "win32/JpegCodec.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace mvgdi {

namespace {

// Owns the objects behind the handles; erasing an entry destroys its object. The map does no
// locking of its own, so hold Lock() while using it or any pointer taken from it.
std::unordered_map<const void*, std::unique_ptr<Object>>& Table()
{
    static std::unordered_map<const void*, std::unique_ptr<Object>> table;
    return table;
}

// The array is indexed by the stock constants themselves. Slots that Stocks() does not fill stay
// null, and GetStockObject hands that null on.
struct Stock
{
    std::array<HGDIOBJ, 18> objects{};
    HBITMAP bitmap = nullptr; // the 1 x 1 bitmap a new memory DC starts with
};

// The stock flag is what makes DeleteObject report success yet leave the object in the table.
HGDIOBJ MakeStockBrush(COLORREF color, bool hollow)
{
    auto brush = std::make_unique<Brush>();
    brush->color = color;
    brush->hollow = hollow;
    brush->stock = true;
    return Register(std::move(brush));
}

HGDIOBJ MakeStockPen(COLORREF color, int style)
{
    auto pen = std::make_unique<Pen>();
    pen->color = color;
    pen->style = style;
    pen->stock = true;
    return Register(std::move(pen));
}

// Built once, on the first call, and then shared by all DCs. That first call adds entries to
// Table(), so even a lookup through here needs the lock.
Stock& Stocks()
{
    static Stock stock = [] {
        Stock s;
        s.objects[WHITE_BRUSH] = MakeStockBrush(RGB(255, 255, 255), false);
        s.objects[LTGRAY_BRUSH] = MakeStockBrush(RGB(192, 192, 192), false);
        s.objects[GRAY_BRUSH] = MakeStockBrush(RGB(128, 128, 128), false);
        s.objects[DKGRAY_BRUSH] = MakeStockBrush(RGB(64, 64, 64), false);
        s.objects[BLACK_BRUSH] = MakeStockBrush(RGB(0, 0, 0), false);
        s.objects[NULL_BRUSH] = MakeStockBrush(0, true);
        s.objects[WHITE_PEN] = MakeStockPen(RGB(255, 255, 255), PS_SOLID);
        s.objects[BLACK_PEN] = MakeStockPen(RGB(0, 0, 0), PS_SOLID);
        s.objects[NULL_PEN] = MakeStockPen(0, PS_NULL);
        LOGFONTW lf;
        // A negative height is the em size in pixels, so this asks for 12-pixel text; see
        // DescribeFont.
        lf.lfHeight = -12;
        std::wcscpy(lf.lfFaceName, L"微软雅黑");
        auto font = std::make_unique<Font>();
        font->logFont = lf;
        font->description = DescribeFont(lf);
        font->stock = true;
        s.objects[DEFAULT_GUI_FONT] = Register(std::move(font));
        // Both constants give the same handle, so there is one font object to own and the two
        // compare equal.
        s.objects[SYSTEM_FONT] = s.objects[DEFAULT_GUI_FONT];
        auto bitmap = std::make_unique<Bitmap>();
        bitmap->surface = NewSurface(1, 1, 0xFF000000u);
        bitmap->stock = true;
        s.bitmap = static_cast<HBITMAP>(Register(std::move(bitmap)));
        return s;
    }();
    return stock;
}

// Overwrites the whole state without releasing a clip it may hold, so use it on a fresh state or
// after ClearClip. The bitmap is not set here; CreateCompatibleDC adds it afterwards.
void InitState(DcState& state)
{
    state = DcState();
    state.pen = static_cast<HPEN>(Stocks().objects[BLACK_PEN]);
    state.brush = static_cast<HBRUSH>(Stocks().objects[WHITE_BRUSH]);
    state.font = static_cast<HFONT>(Stocks().objects[DEFAULT_GUI_FONT]);
}

// A plain assignment would leave two states pointing at one region, and ClearClip would later
// destroy it twice. The region is therefore copied, while pens, brushes, fonts and bitmaps are
// shared by handle. A null clip means no clipping and stays null.
DcState CopyState(const DcState& state)
{
    DcState copy = state;
    copy.clip = state.clip ? cairo_region_copy(state.clip) : nullptr;
    return copy;
}

// Resetting the pointer makes a second call harmless and leaves the state meaning "not clipped".
void ClearClip(DcState& state)
{
    if (state.clip)
        cairo_region_destroy(state.clip);
    state.clip = nullptr;
}

} // namespace

// Recursive because the public functions call one another with the lock held: SelectObject calls
// SelectClipRgn, and DrawTextW calls GetTextExtentPoint32W. A plain mutex would deadlock there.
std::recursive_mutex& Lock()
{
    static std::recursive_mutex mutex;
    return mutex;
}

// The handle is compared as a key and not dereferenced, so a deleted handle or a small integer
// passed as one just finds nothing. FillRect depends on this for system colour indices. The
// pointer returned stays valid until the entry is erased.
Object* Find(const void* handle)
{
    if (!handle)
        return nullptr;
    auto& table = Table();
    auto it = table.find(handle);
    return it == table.end() ? nullptr : it->second.get();
}

// The address has to be read before the move empties the pointer. The table owns the object from
// here on, and the handle lives until DeleteObject or DeleteDC erases it.
void* Register(std::unique_ptr<Object> object)
{
    void* handle = object.get();
    Table().emplace(handle, std::move(object));
    return handle;
}

Font::~Font()
{
    if (description)
        pango_font_description_free(description);
}

// The bitmap owns one reference to its surface, so code that hands a surface over must not destroy
// it as well.
Bitmap::~Bitmap()
{
    if (surface)
        cairo_surface_destroy(surface);
}

// A bottom-up DIB section has two copies of its pixels: the caller's buffer, last row first, and
// the top-down cairo surface. This brings the caller's direct writes into the surface before it is
// read or drawn on. An empty buffer marks a bitmap without a second copy, and nothing happens.
void Bitmap::PullFromCaller()
{
    if (bottomUpBits.empty())
        return;
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty after they
    // are changed; otherwise pending drawing or cached contents could disagree with the memory.
    cairo_surface_flush(surface);
    const int h = Height();
    const int stride = cairo_image_surface_get_stride(surface);
    // The caller's rows are packed at width * 4 bytes, while the surface's rows are cairo's stride
    // apart, so the two sides are stepped separately. With a height of 3, surface row 0 comes from
    // buffer row 2.
    const size_t row = static_cast<size_t>(Width()) * 4;
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y)
        std::memcpy(data + static_cast<size_t>(y) * stride, bottomUpBits.data() + (h - 1 - y) * row, row);
    cairo_surface_mark_dirty(surface);
}

// The reverse of PullFromCaller, run after drawing so that the caller sees the result through its
// own pointer. It rewrites the whole buffer, so a pull must come first or the caller's latest
// writes would be lost.
void Bitmap::PushToCaller()
{
    if (bottomUpBits.empty())
        return;
    cairo_surface_flush(surface);
    const int h = Height();
    const int stride = cairo_image_surface_get_stride(surface);
    const size_t row = static_cast<size_t>(Width()) * 4;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y)
        std::memcpy(bottomUpBits.data() + (h - 1 - y) * row, data + static_cast<size_t>(y) * stride, row);
}

// Saved states hold clip copies of their own, so they are released along with the current one.
// Selected objects are named by handle and stay in the table.
Dc::~Dc()
{
    ClearClip(state);
    for (DcState& s : saved)
        ClearClip(s);
    if (windowSurface)
        cairo_surface_destroy(windowSurface);
}

Dc* FindDc(HDC hdc)
{
    return FindAs<Dc>(hdc, Kind::DC);
}

// Gives null for a window DC, which is how callers skip the pull and push steps that concern
// bitmaps alone.
Bitmap* SelectedBitmap(Dc& dc)
{
    return dc.memory ? FindAs<Bitmap>(dc.state.bitmap, Kind::Bitmap) : nullptr;
}

// The surface a DC draws on: the selected bitmap's for a memory DC, the window's otherwise. It may
// be null, and no reference is taken, so it must not be destroyed by the caller.
cairo_surface_t* TargetOf(Dc& dc)
{
    if (dc.memory) {
        Bitmap* bitmap = SelectedBitmap(dc);
        return bitmap ? bitmap->surface : nullptr;
    }
    return dc.windowSurface;
}

// Opens a cairo context on the DC's target for one drawing call. Without a target the context is
// not created, and callers test the object before they draw. The lock must be held for as long as
// it lives.
Drawing::Drawing(Dc& dc) : m_dc(dc)
{
    cairo_surface_t* target = TargetOf(dc);
    if (!target)
        return;
    // The caller's bits go in before any drawing, because the destructor writes the whole surface
    // back over them.
    if (Bitmap* bitmap = SelectedBitmap(dc))
        bitmap->PullFromCaller();
    m_cr = cairo_create(target);
    // The clip is kept in device coordinates, so it is applied before the translation below. An
    // empty region adds no rectangles, and clipping to the resulting empty path hides all drawing,
    // as it should.
    if (dc.state.clip) {
        const int n = cairo_region_num_rectangles(dc.state.clip);
        for (int i = 0; i < n; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(dc.state.clip, i, &r);
            cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
        }
        cairo_clip(m_cr);
    }
    // Device position is logical position minus window origin plus viewport origin. With a window
    // origin of (10, 0) and a viewport origin of (0, 5), logical (10, 0) lands on device (0, 5).
    cairo_translate(m_cr, dc.state.viewportOrigin.x - dc.state.windowOrigin.x,
                    dc.state.viewportOrigin.y - dc.state.windowOrigin.y);
    // Shapes are drawn with hard edges on whole pixels. DrawLayout turns smoothing on for text
    // alone.
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
}

// The context is ended before the surface is flushed, and the flush precedes the push, which reads
// raw pixels. The target is looked up again here, so the DC's bitmap must not be exchanged while a
// Drawing is open.
Drawing::~Drawing()
{
    if (!m_cr)
        return;
    cairo_destroy(m_cr);
    cairo_surface_flush(TargetOf(m_dc));
    if (Bitmap* bitmap = SelectedBitmap(m_dc))
        bitmap->PushToCaller();
}

void SetSourceColor(cairo_t* cr, COLORREF color, double alpha)
{
    cairo_set_source_rgba(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0,
                          alpha);
}

// Returns a new ARGB32 surface that the caller owns, or null when cairo cannot make it. Sizes
// below 1 are raised to 1. A fill of 0 leaves the pixels as cairo creates them, fully transparent.
cairo_surface_t* NewSurface(int width, int height, DWORD fillArgb)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
    // Cairo reports failure through an error surface rather than a null pointer, so the status is
    // turned into null here.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    if (fillArgb != 0) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, ((fillArgb >> 16) & 0xFF) / 255.0, ((fillArgb >> 8) & 0xFF) / 255.0,
                              (fillArgb & 0xFF) / 255.0, ((fillArgb >> 24) & 0xFF) / 255.0);
        // SOURCE replaces the pixels, alpha included. The fill is given as straight ARGB, and
        // cairo premultiplies it while painting.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    return surface;
}

// Builds the Pango description for a LOGFONTW; the caller frees it. Any face that is not one of
// the four serif names below gets the sans family.
PangoFontDescription* DescribeFont(const LOGFONTW& logFont)
{
    const CString face(logFont.lfFaceName);
    PangoFontDescription* description = pango_font_description_new();
    // The product's faces are Chinese UI faces; the installed CJK families stand in for them.
    const bool serif = face == L"宋体" || face == L"SimSun" || face == L"新宋体" || face == L"NSimSun";
    pango_font_description_set_family(description, serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC");
    double pixels = 12.0;
    // A negative height is the em size and is used as it stands: -16 gives 16 pixels. A positive
    // one is a cell height and is scaled down: 29 gives 20 pixels. Zero keeps the default of 12.
    if (logFont.lfHeight < 0)
        pixels = -logFont.lfHeight;
    else if (logFont.lfHeight > 0)
        pixels = logFont.lfHeight / 1.45; // a cell height: the CJK faces' line is about 1.45 em
    // An absolute size is in device units, so the text does not change with the context's
    // resolution.
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    // FW_DONTCARE is 0 and has to become normal before the clamp, which would otherwise raise it
    // to 100 and give a very thin face.
    const int weight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : static_cast<int>(logFont.lfWeight);
    pango_font_description_set_weight(description, static_cast<PangoWeight>(std::clamp(weight, 100, 1000)));
    pango_font_description_set_style(description, logFont.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

// Falls back to the stock GUI font when the DC's handle no longer names a font, so callers get a
// description in either case. It belongs to the Font object and must not be freed.
const PangoFontDescription* FontOf(Dc& dc)
{
    Font* font = FindAs<Font>(dc.state.font, Kind::Font);
    if (!font)
        font = FindAs<Font>(Stocks().objects[DEFAULT_GUI_FONT], Kind::Font);
    return font->description;
}

// A layout that exists to provide a Pango context for measuring without any DC. The tiny surface
// and its context can go once the layout is made, since the layout keeps its own Pango context. It
// is shared, so use it under the lock.
PangoLayout* MeasuringLayout()
{
    static PangoLayout* layout = [] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(surface);
        PangoLayout* l = pango_cairo_create_layout(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return l;
    }();
    return layout;
}

namespace {

// Little-endian fields of an image file; callers check that the bytes are there.
unsigned ReadU16(const std::vector<unsigned char>& file, size_t at)
{
    return static_cast<unsigned>(file[at] | (file[at + 1] << 8));
}

uint32_t ReadU32(const std::vector<unsigned char>& file, size_t at)
{
    return static_cast<uint32_t>(ReadU16(file, at) | (ReadU16(file, at + 2) << 16));
}

// PNG stores its numbers high byte first, unlike the fields of a BMP.
uint32_t ReadBigU32(const std::vector<unsigned char>& file, size_t at)
{
    return (static_cast<uint32_t>(file[at]) << 24) | (file[at + 1] << 16) | (file[at + 2] << 8) |
           file[at + 3];
}

// Whether [at, at + count * unit) lies inside the file; the sizes come from the file itself, so the
// arithmetic is 64-bit and cannot wrap.
bool FitsInFile(const std::vector<unsigned char>& file, uint64_t at, uint64_t count, uint64_t unit)
{
    // The start is checked first so that size - at cannot go below zero, and the division stands
    // in for a product that could overflow. With 100 bytes, a start of 60 and units of 12, 40 / 12
    // lets 3 units through and refuses 4.
    const uint64_t size = file.size();
    return at <= size && (unit == 0 || count <= (size - at) / unit);
}

// BMP files: 1, 4, 8, 24 and 32 bits per pixel, uncompressed or 32-bit bit fields.
cairo_surface_t* LoadBmp(const std::vector<unsigned char>& file)
{
    constexpr uint32_t kInfoHeaderSize = 40;
    // This check covers the fixed header fields read below, the furthest being the palette count
    // at bytes 46 to 49. The 14 bytes are the file header in front of the info header.
    if (file.size() < 14 + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return nullptr;
    const uint32_t dataOffset = ReadU32(file, 10);
    const uint32_t headerSize = ReadU32(file, 14);
    const int32_t width = static_cast<int32_t>(ReadU32(file, 18));
    const int32_t rawHeight = static_cast<int32_t>(ReadU32(file, 22));
    const unsigned bits = ReadU16(file, 28);
    const uint32_t compression = ReadU32(file, 30);
    // Newer headers are longer than 40 bytes. The declared size is kept because the palette begins
    // right after it.
    if (headerSize < kInfoHeaderSize || !FitsInFile(file, 14, headerSize, 1))
        return nullptr;
    // INT32_MIN has to be refused before std::abs, since its positive value does not fit in an
    // int. The 32768 limit on both sides also bounds the surface allocated later.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || width > 32768 ||
        std::abs(rawHeight) > 32768)
        return nullptr;
    if (compression != 0 && !(compression == 3 && bits == 32))
        return nullptr;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return nullptr;
    // A negative height marks a file whose rows are stored top first; otherwise the bottom row
    // comes first.
    const bool topDown = rawHeight < 0;
    const int height = std::abs(rawHeight);
    // BMP rows are padded to a multiple of 4 bytes. Five pixels at 24 bits are 120 bits, and (120
    // + 31) / 32 * 4 gives 16 bytes for 15 bytes of pixels.
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    // The whole pixel block is checked here once, so the loops below index rows without further
    // tests.
    if (!FitsInFile(file, dataOffset, static_cast<uint64_t>(height), stride))
        return nullptr;
    std::vector<uint32_t> palette;
    if (bits <= 8) {
        const uint32_t colours = 1u << bits;
        // A declared count of 0 stands for the full palette, for instance 16 entries at 4 bits. A
        // smaller count leaves some index values without an entry, which the pixel loop allows
        // for.
        const uint32_t declared = ReadU32(file, 46);
        const uint32_t count = declared == 0 ? colours : declared;
        const uint64_t paletteAt = 14 + static_cast<uint64_t>(headerSize);
        if (!FitsInFile(file, paletteAt, count, 4))
            return nullptr;
        // Entries past what the pixels can index are never looked at.
        for (uint32_t i = 0; i < std::min(count, colours); ++i)
            palette.push_back(0xFF000000u | ReadU32(file, paletteAt + i * 4));
    }
    cairo_surface_t* surface = NewSurface(width, height, 0);
    if (!surface)
        return nullptr;
    unsigned char* out = cairo_image_surface_get_data(surface);
    const int outStride = cairo_image_surface_get_stride(surface);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Output rows run top down. In a bottom-up file of height 3, output row 0 is read from
        // stored row 2.
        const unsigned char* row = file.data() + dataOffset + stride * (topDown ? y : height - 1 - y);
        auto* dst = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * outStride);
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = 0xFF000000u;
            if (bits == 32) {
                // The bytes are blue, green, red, alpha, which is cairo's ARGB32 value once
                // assembled low byte first.
                pixel = row[x * 4] | (row[x * 4 + 1] << 8) | (row[x * 4 + 2] << 16) |
                        (static_cast<uint32_t>(row[x * 4 + 3]) << 24);
                anyAlpha = anyAlpha || row[x * 4 + 3] != 0;
            } else if (bits == 24) {
                pixel = 0xFF000000u | row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16);
            } else {
                // The leftmost pixel sits in the highest bits of a byte. At 4 bits there are two
                // pixels a byte: x = 2 reads byte 1 with a shift of 4, and x = 3 reads the same
                // byte with a shift of 0.
                const unsigned perByte = 8 / bits;
                const unsigned shift = (perByte - 1 - x % perByte) * bits;
                const unsigned index = (row[x / perByte] >> shift) & ((1u << bits) - 1);
                // An index past a short palette gives opaque black instead of reading outside the
                // vector.
                pixel = index < palette.size() ? palette[index] : 0xFF000000u;
            }
            dst[x] = pixel;
        }
    }
    // This needs a second pass because whether any pixel has alpha is known only once all of them
    // have been read.
    if (bits == 32) {
        // A 32-bit file without any alpha means opaque; with alpha the colours are straight, not
        // premultiplied.
        for (int y = 0; y < height; ++y) {
            auto* dst = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * outStride);
            for (int x = 0; x < width; ++x) {
                uint32_t p = dst[x];
                if (!anyAlpha) {
                    dst[x] = p | 0xFF000000u;
                    continue;
                }
                const uint32_t a = p >> 24;
                // Cairo expects colours already multiplied by alpha. With alpha 128, a component
                // of 200 becomes (200 * 128 + 127) / 255 = 100.
                auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
                dst[x] =
                    (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
            }
        }
    }
    // The pixels were written behind cairo's back, so it has to be told before the surface is
    // used.
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Whether the pixels a PNG header declares can be in the file at all: deflate packs at most 1032 bytes
// into one, so a larger image is a damaged or crafted file, refused before its surface is allocated.
bool PngSizeFitsFile(const std::vector<unsigned char>& file)
{
    // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, so the fixed offsets read
    // below lie inside the file.
    if (file.size() < 33 || std::memcmp(file.data() + 12, "IHDR", 4) != 0)
        return false;
    const uint64_t width = ReadBigU32(file, 16);
    const uint64_t height = ReadBigU32(file, 20);
    const unsigned depth = file[24];
    const unsigned colourType = file[25];
    // Colour type 2 is RGB, 4 is grey with alpha and 6 is RGB with alpha. Grey and palette images
    // have one sample a pixel.
    const unsigned channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    if (width == 0 || height == 0)
        return false;
    // Each row holds a filter byte and its packed samples.
    const uint64_t rowBytes = 1 + (width * depth * channels + 7) / 8;
    // For example, 100 RGBA pixels at 8 bits need 401 bytes a row. A file of 1000 bytes can
    // inflate to at most 1032000 bytes, so a height above 2573 is refused.
    const uint64_t inflatedAtMost = 1032 * static_cast<uint64_t>(file.size());
    // Divided rather than multiplied, because a height times a row size built from 32-bit fields
    // can exceed 64 bits.
    return height <= inflatedAtMost / rowBytes;
}

} // namespace

// Reads the whole file into memory and leaves the decoding to LoadSurfaceFromBytes. It takes no
// lock; LoadImageW and LoadBitmapW call it outside their own guards, so a slow read does not hold
// up drawing. The caller owns the surface returned, and null means it could not be opened or
// decoded.
cairo_surface_t* LoadSurfaceFromFile(const CString& path)
{
    // The folders of the path as the file layer finds them, without regard to case.
    const std::string native = mvplatform::ToPosixPath(path);
    FILE* f = std::fopen(native.c_str(), "rb");
    if (!f)
        return nullptr;
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return LoadSurfaceFromBytes(bytes);
}

// Chooses the decoder by the leading bytes, so a wrong file extension does no harm. Anything that
// is neither PNG nor JPEG goes to LoadBmp, which makes its own signature check. The caller owns
// the result.
cairo_surface_t* LoadSurfaceFromBytes(const std::vector<unsigned char>& bytes)
{
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
        if (!PngSizeFitsFile(bytes))
            return nullptr;
        // The state behind cairo's read callback: the bytes and how far they have been consumed.
        // It lives on the stack, which is enough because cairo reads the whole image before the
        // call returns.
        struct Reader
        {
            const std::vector<unsigned char>* bytes;
            size_t at;
        } reader{&bytes, 0};
        cairo_surface_t* png = cairo_image_surface_create_from_png_stream(
            [](void* closure, unsigned char* data, unsigned int length) {
                auto* r = static_cast<Reader*>(closure);
                // A request past the end fails the whole read, so a truncated file ends in the
                // error status tested below rather than in a half-filled image.
                if (r->at + length > r->bytes->size())
                    return CAIRO_STATUS_READ_ERROR;
                std::memcpy(data, r->bytes->data() + r->at, length);
                r->at += length;
                return CAIRO_STATUS_SUCCESS;
            },
            &reader);
        if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(png);
            return nullptr;
        }
        // PNGs without alpha may come back in another cairo format. The rest of the code reads
        // surfaces as 32-bit ARGB, so those are painted into an ARGB32 surface, where their pixels
        // become opaque.
        if (cairo_image_surface_get_format(png) == CAIRO_FORMAT_ARGB32)
            return png;
        cairo_surface_t* argb =
            NewSurface(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png), 0);
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, png, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // The new surface has its own pixels by now, so the decoded one can be released.
        cairo_surface_destroy(png);
        cairo_surface_flush(argb);
        return argb;
    }
    if (IsJpeg(bytes))
        return DecodeJpeg(bytes);
    return LoadBmp(bytes);
}

} // namespace mvgdi

using namespace mvgdi;

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// Null when the handle in the state names no pen; the shape functions then leave out the outline.
// BrushOf does the same for fills.
Pen* PenOf(Dc& dc)
{
    return FindAs<Pen>(dc.state.pen, Kind::Pen);
}

Brush* BrushOf(Dc& dc)
{
    return FindAs<Brush>(dc.state.brush, Kind::Brush);
}

// Fills the half-open area [l, r) x [t, b), so a rectangle from 0 to 10 covers pixels 0 to 9.
// Empty or reversed ones draw nothing. Coordinates pass through the context's translation, so
// callers give logical ones.
void FillDeviceRect(cairo_t* cr, double l, double t, double r, double b)
{
    if (r <= l || b <= t)
        return;
    cairo_rectangle(cr, l, t, r - l, b - t);
    cairo_fill(cr);
}

// A GDI line covers the pixels from the start point up to, not including, the end point.
void StrokeLine(cairo_t* cr, const Pen& pen, int x0, int y0, int x1, int y1)
{
    if (pen.style == PS_NULL)
        return;
    const int w = std::max(pen.width, 1);
    // Splits the pen's width around the line. Width 3 covers one pixel before, the line itself and
    // one after; width 2 covers the line and the pixel before it.
    const int before = w / 2;
    SetSourceColor(cr, pen.color);
    // Horizontal and vertical lines are filled as rectangles, which gives exact pixels at both
    // ends. A line whose two points coincide comes out empty here and draws nothing.
    if (y0 == y1) {
        // Going left, the start pixel still counts and the end pixel does not. From x0 = 10 to x1
        // = 5 the span is [6, 11), which is pixels 6 to 10.
        const int l = x1 >= x0 ? x0 : x1 + 1;
        const int r = x1 >= x0 ? x1 : x0 + 1;
        FillDeviceRect(cr, l, y0 - before, r, y0 - before + w);
        return;
    }
    if (x0 == x1) {
        const int t = y1 >= y0 ? y0 : y1 + 1;
        const int b = y1 >= y0 ? y1 : y0 + 1;
        FillDeviceRect(cr, x0 - before, t, x0 - before + w, b);
        return;
    }
    // Sloped lines run from pixel centre to pixel centre. The butt cap keeps a wide pen from
    // reaching past either end.
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
    cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_stroke(cr);
}

// Outline inside [l, r) x [t, b) with the pen's width, as PS_INSIDEFRAME draws it.
void FrameInside(cairo_t* cr, const Pen& pen, int l, int t, int r, int b)
{
    if (pen.style == PS_NULL || r <= l || b <= t)
        return;
    // The width is held to half of each side, rounded up, so that opposite bands can meet but do
    // not spill over the far edge. A pen of width 10 in a box 5 pixels wide is cut to (5 + 1) / 2
    // = 3.
    const int w = std::min({std::max(pen.width, 1), (r - l + 1) / 2, (b - t + 1) / 2});
    SetSourceColor(cr, pen.color);
    FillDeviceRect(cr, l, t, r, t + w);
    FillDeviceRect(cr, l, b - w, r, b);
    // The side bands leave out the rows already taken by the top and bottom ones, and vanish when
    // those cover the full height.
    FillDeviceRect(cr, l, t + w, l + w, b - w);
    FillDeviceRect(cr, r - w, t + w, r, b - w);
}

// Paints the context's current path with the DC's brush and then its pen, so the outline lies on
// top of the fill. A missing or hollow brush skips the fill, and a missing or PS_NULL pen skips
// the stroke.
void FillAndStrokePath(Dc& dc, cairo_t* cr, bool fill)
{
    Brush* brush = BrushOf(dc);
    if (fill && brush && !brush->hollow) {
        SetSourceColor(cr, brush->color);
        // The preserving form keeps the path, which the stroke below needs again.
        cairo_fill_preserve(cr);
    }
    Pen* pen = PenOf(dc);
    if (pen && pen->style != PS_NULL) {
        SetSourceColor(cr, pen->color);
        cairo_set_line_width(cr, std::max(pen->width, 1));
        cairo_stroke(cr);
    }
    // With no stroke the path would still be there and would join whatever is drawn next.
    cairo_new_path(cr);
}

// A negative count means the text ends at its terminating zero. Null text gives an empty string.
std::string Utf8(LPCWSTR text, int count)
{
    if (!text)
        return {};
    if (count < 0)
        count = static_cast<int>(std::wcslen(text));
    return CString(text, count).ToUtf8();
}

// Shaping a text costs far more than drawing it, and windows draw the same captions each time they paint,
// so the texts last laid out are kept, each with its font and line settings. They are laid out in the
// measuring context: every DC draws with the same font options and resolution, moved only by its
// origin, so a kept layout draws as one made for the DC would.
class LaidOutTexts
{
public:
    // The layout of the text in the DC's font, on one line unless a width is given (-1: none), cut with
    // an ellipsis where asked. A new reference, which the caller drops: a later text may let this one go
    // while the caller still draws it. Callers do not change it.
    PangoLayout* Get(Dc& dc, const std::string& text, int width, bool ellipsize)
    {
        // The key carries only a hash of the font description, and two different fonts may share
        // one. Each entry therefore keeps a copy of its font, compared below before the entry is
        // used.
        const PangoFontDescription* font = FontOf(dc);
        const Key key{pango_font_description_hash(font), width, ellipsize, text};
        if (const auto it = m_kept.find(key); it != m_kept.end()) {
            if (pango_font_description_equal(it->second.font, font))
                return static_cast<PangoLayout*>(g_object_ref(it->second.layout));
            // The same key with a different font is such a collision. The old entry makes way for
            // the layout about to be made.
            Free(it->second);
            m_kept.erase(it);
        }
        // When the cache is full it is emptied at once, with no record of which texts were used
        // last. Layouts still held by a caller survive through their own reference.
        if (m_kept.size() >= kMostKept) {
            for (auto& [kept, entry] : m_kept)
                Free(entry);
            m_kept.clear();
        }
        PangoLayout* layout = pango_layout_new(pango_layout_get_context(MeasuringLayout()));
        pango_layout_set_font_description(layout, font);
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        // Pango takes widths in its own units, and -1 turns off both wrapping and ellipsizing. A
        // width of 0 or below is treated as no width.
        pango_layout_set_width(layout, width > 0 ? width * PANGO_SCALE : -1);
        pango_layout_set_ellipsize(layout, ellipsize ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        // The entry keeps the reference that pango_layout_new gave, and the line below adds a
        // second one for the caller. The font is copied because the DC's own Font object may be
        // deleted while the entry remains.
        m_kept.emplace(key, Entry{pango_font_description_copy(font), layout});
        return static_cast<PangoLayout*>(g_object_ref(layout));
    }

private:
    static constexpr size_t kMostKept = 512;

    // Everything that changes the layout's result has to be part of this key; a setting left out
    // would return a layout made for something else. The text is compared last, after the cheaper
    // fields.
    struct Key
    {
        guint font;
        int width;
        bool ellipsize;
        std::string text;
        bool operator<(const Key& other) const
        {
            return std::tie(font, width, ellipsize, text) <
                   std::tie(other.font, other.width, other.ellipsize, other.text);
        }
    };
    struct Entry
    {
        PangoFontDescription* font;
        PangoLayout* layout;
    };

    // Drops the cache's own reference only. The layout, and any coverage attached to it, goes when
    // the last caller has released it too.
    static void Free(Entry& entry)
    {
        pango_font_description_free(entry.font);
        g_object_unref(entry.layout);
    }

    std::map<Key, Entry> m_kept;
};

PangoLayout* LaidOut(Dc& dc, const std::string& text, int width = -1, bool ellipsize = false)
{
    // Kept to the end of the process, as the measuring context is.
    static auto& texts = *new LaidOutTexts;
    return texts.Get(dc, text, width, ellipsize);
}

// The logical size in whole pixels, which counts line height and spaces and not just the inked
// part.
SIZE PixelSize(PangoLayout* layout)
{
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    return SIZE{w, h};
}

// A kept text's glyphs drawn once into the coverage they give: drawing the text again is then one
// composite of the text colour through that coverage instead of one for each glyph. It is the coverage
// cairo composites the glyphs through, moved by whole pixels only.
struct TextCoverage
{
    // Also runs when CoverageOf gives up half way, where it releases the failed surface.
    ~TextCoverage()
    {
        if (mask)
            cairo_surface_destroy(mask);
    }

    cairo_surface_t* mask = nullptr; // null: no glyph shows
    int x = 0;                       // the mask's top-left from the layout's origin
    int y = 0;
};

// The layout calls this when it is destroyed, so a coverage lives exactly as long as the layout it
// is attached to.
void FreeCoverage(gpointer coverage)
{
    delete static_cast<TextCoverage*>(coverage);
}

// The coverage of a kept layout, made at its first drawing; null where a text cannot be drawn so:
// characters beyond the basic plane may come from colour fonts, whose glyphs are more than a coverage.
const TextCoverage* CoverageOf(PangoLayout* layout)
{
    static const char kKey[] = "mv-text-coverage";
    // The coverage hangs on the layout itself under this key, so dropping a text from the cache
    // drops its mask without further bookkeeping.
    if (const auto* kept = static_cast<const TextCoverage*>(g_object_get_data(G_OBJECT(layout), kKey)))
        return kept;
    // In UTF-8 a byte of 0xF0 or above starts a four-byte sequence, which is a character from
    // U+10000 upwards.
    for (const char* at = pango_layout_get_text(layout); *at; ++at)
        if (static_cast<unsigned char>(*at) >= 0xF0)
            return nullptr;
    PangoRectangle ink{};
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    auto coverage = std::make_unique<TextCoverage>();
    // A text without ink, such as spaces, gets a coverage object whose mask is null. Storing the
    // object keeps this case apart from the null result, which tells DrawLayout to draw the layout
    // directly.
    if (ink.width > 0 && ink.height > 0) {
        // Glyphs are placed on whole pixels, which may take one a pixel past the ink the layout gives.
        constexpr int kMargin = 2;
        // If the ink starts at 1, the mask starts at 1 - 2 = -1 from the layout's origin. The
        // surface is 4 pixels wider and higher than the ink to leave the margin on both sides.
        coverage->x = ink.x - kMargin;
        coverage->y = ink.y - kMargin;
        coverage->mask = cairo_image_surface_create(CAIRO_FORMAT_A8, ink.width + 2 * kMargin, ink.height + 2 * kMargin);
        if (cairo_surface_status(coverage->mask) != CAIRO_STATUS_SUCCESS)
            return nullptr;
        cairo_t* cr = cairo_create(coverage->mask);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
        // Shifts the layout so that its ink begins at (2, 2) in the mask. DrawLayout adds x and y
        // back when it places the mask.
        cairo_move_to(cr, -coverage->x, -coverage->y);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        cairo_surface_flush(coverage->mask);
    }
    // The layout takes ownership here, and release() then stops the unique_ptr from deleting the
    // object as well. The pointer returned is good for as long as the caller holds the layout.
    g_object_set_data_full(G_OBJECT(layout), kKey, coverage.get(), FreeCoverage);
    return coverage.release();
}

// Draws the layout with its top-left corner at the logical position (x, y). In OPAQUE mode the
// background colour first fills the text's logical size.
void DrawLayout(cairo_t* cr, Dc& dc, PangoLayout* layout, int x, int y)
{
    const SIZE size = PixelSize(layout);
    if (dc.state.bkMode == OPAQUE) {
        SetSourceColor(cr, dc.state.bkColor);
        FillDeviceRect(cr, x, y, x + size.cx, y + size.cy);
    }
    // Save and restore keep the smoothing and the text colour from leaking into what the caller
    // draws next.
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    SetSourceColor(cr, dc.state.textColor);
    if (const TextCoverage* coverage = CoverageOf(layout)) {
        if (coverage->mask)
            cairo_mask_surface(cr, coverage->mask, x + coverage->x, y + coverage->y);
    } else {
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, layout);
    }
    cairo_restore(cr);
}

// "&x" marks a mnemonic and is shown as "x"; "&&" is a literal ampersand.
std::wstring StripPrefix(const std::wstring& text)
{
    std::wstring out;
    // A pair adds its second character and moves past it, so "A&&B" gives "A&B" and "&File" gives
    // "File". An ampersand at the very end has nothing to mark and is dropped.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == L'&')
            continue;
        out += text[i];
    }
    return out;
}

// Turns a logical rectangle into a region in device coordinates, the space in which clips are
// kept. Corners may come in any order: l = 10, r = 4 with dx = 3 gives x = 7 and a width of 6. The
// caller destroys the region.
cairo_region_t* DeviceRect(Dc& dc, int l, int t, int r, int b)
{
    const int dx = dc.state.viewportOrigin.x - dc.state.windowOrigin.x;
    const int dy = dc.state.viewportOrigin.y - dc.state.windowOrigin.y;
    cairo_rectangle_int_t rect{std::min(l, r) + dx, std::min(t, b) + dy, std::abs(r - l), std::abs(b - t)};
    return cairo_region_create_rectangle(&rect);
}

// The whole surface as a device region, or an empty region when the DC has no target. The caller
// destroys it.
cairo_region_t* WholeTarget(Dc& dc)
{
    cairo_surface_t* target = TargetOf(dc);
    cairo_rectangle_int_t rect{0, 0, target ? cairo_image_surface_get_width(target) : 0,
                               target ? cairo_image_surface_get_height(target) : 0};
    return cairo_region_create_rectangle(&rect);
}

// A null region stands for a DC without a clip and counts as one rectangle.
int Complexity(const cairo_region_t* region)
{
    if (!region)
        return SIMPLEREGION;
    const int n = cairo_region_num_rectangles(region);
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Looks through all DCs, saved states included, since RestoreDC can bring an object back into use.
// DeleteObject relies on this to keep handles held by a DC alive.
bool IsSelectedAnywhere(const void* handle)
{
    for (auto& [key, object] : Table()) {
        if (object->kind != Kind::DC)
            continue;
        auto* dc = static_cast<Dc*>(object.get());
        auto holds = [handle](const DcState& s) {
            return s.pen == handle || s.brush == handle || s.font == handle || s.bitmap == handle;
        };
        if (holds(dc->state))
            return true;
        for (const DcState& s : dc->saved)
            if (holds(s))
                return true;
    }
    return false;
}

COLORREF ToColorRef(uint32_t argb)
{
    const uint32_t a = argb >> 24;
    // A fully transparent pixel has no colour left to recover, and the division below would be by
    // zero.
    if (a == 0)
        return RGB(0, 0, 0);
    // Undoes the premultiplication with rounding: with alpha 128, a stored 100 becomes (100 * 255
    // + 64) / 128 = 199. The cap matters for pixels written directly by the caller, where a
    // component may exceed the alpha.
    auto un = [a](uint32_t c) { return static_cast<BYTE>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
    return RGB(un((argb >> 16) & 0xFF), un((argb >> 8) & 0xFF), un(argb & 0xFF));
}

// The pixel's device position, when it lies on the target.
uint32_t* PixelAt(Dc& dc, int x, int y)
{
    cairo_surface_t* target = TargetOf(dc);
    if (!target)
        return nullptr;
    const int dx = x + dc.state.viewportOrigin.x - dc.state.windowOrigin.x;
    const int dy = y + dc.state.viewportOrigin.y - dc.state.windowOrigin.y;
    if (dx < 0 || dy < 0 || dx >= cairo_image_surface_get_width(target) ||
        dy >= cairo_image_surface_get_height(target))
        return nullptr;
    // Pending drawing must reach memory before the raw pixel is read. A caller that writes through
    // the returned pointer has to call cairo_surface_mark_dirty afterwards.
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    return reinterpret_cast<uint32_t*>(data +
                                       static_cast<size_t>(dy) * cairo_image_surface_get_stride(target)) +
           dx;
}

// Copies a rectangle of the source with a raster operation the cairo operators do not express.
bool BlitBitwise(Dc& dst, int x, int y, int cx, int cy, Dc& src, int x1, int y1, DWORD rop)
{
    cairo_surface_t* s = TargetOf(src);
    cairo_surface_t* d = TargetOf(dst);
    if (!s || !d)
        return false;
    // Both bitmaps are read directly below, the destination as well because its old pixels take
    // part in the operation. Their callers' latest writes must therefore be in the surfaces.
    if (Bitmap* b = SelectedBitmap(src))
        b->PullFromCaller();
    if (Bitmap* b = SelectedBitmap(dst))
        b->PullFromCaller();
    cairo_surface_flush(s);
    cairo_surface_flush(d);
    const int sdx = src.state.viewportOrigin.x - src.state.windowOrigin.x;
    const int sdy = src.state.viewportOrigin.y - src.state.windowOrigin.y;
    const int ddx = dst.state.viewportOrigin.x - dst.state.windowOrigin.x;
    const int ddy = dst.state.viewportOrigin.y - dst.state.windowOrigin.y;
    const int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
    const int dw = cairo_image_surface_get_width(d), dh = cairo_image_surface_get_height(d);
    unsigned char* sd = cairo_image_surface_get_data(s);
    unsigned char* dd = cairo_image_surface_get_data(d);
    const int ss = cairo_image_surface_get_stride(s), ds = cairo_image_surface_get_stride(d);
    for (int j = 0; j < cy; ++j) {
        for (int i = 0; i < cx; ++i) {
            // Both positions are moved into device coordinates. Testing them pixel by pixel lets
            // rectangles hang over either surface, with only the shared part processed. A negative
            // width or height runs no iterations.
            const int sx = x1 + i + sdx, sy = y1 + j + sdy, tx = x + i + ddx, ty = y + j + ddy;
            if (sx < 0 || sy < 0 || sx >= sw || sy >= sh || tx < 0 || ty < 0 || tx >= dw || ty >= dh)
                continue;
            // No cairo context is involved here, so the clip that Drawing would have applied is
            // tested by hand. It is in device coordinates, as tx and ty are.
            if (dst.state.clip && !cairo_region_contains_point(dst.state.clip, tx, ty))
                continue;
            // Both operands are made opaque, so the alpha byte stays 0xFF through OR and AND and
            // only the colours take part.
            const uint32_t sp =
                reinterpret_cast<uint32_t*>(sd + static_cast<size_t>(sy) * ss)[sx] | 0xFF000000u;
            uint32_t& dp = reinterpret_cast<uint32_t*>(dd + static_cast<size_t>(ty) * ds)[tx];
            const uint32_t cur = dp | 0xFF000000u;
            switch (rop) {
            case SRCPAINT:
                dp = cur | sp;
                break;
            case SRCAND:
                dp = cur & sp;
                break;
            default:
                // XOR of two opaque pixels gives an alpha of 0, so the alpha byte has to be set
                // again.
                dp = (cur ^ sp) | 0xFF000000u;
                break;
            }
        }
    }
    // Cairo learns of the direct writes first, and then the caller's buffer is brought up to date.
    cairo_surface_mark_dirty(d);
    if (Bitmap* b = SelectedBitmap(dst))
        b->PushToCaller();
    return true;
}

} // namespace

// ---- DCs --------------------------------------------------------------------------------------------

HDC CreateCompatibleDC(HDC hdc)
{
    Guard guard(Lock());
    // A null handle is accepted. A given one is merely checked for being a DC, since the new DC
    // takes no settings from it.
    if (hdc && !FindDc(hdc))
        return nullptr;
    auto dc = std::make_unique<Dc>();
    dc->memory = true;
    InitState(dc->state);
    // With the stock bitmap selected the DC has a target from the start. Stock bitmaps may be
    // selected into many DCs at once, which SelectObject allows for.
    dc->state.bitmap = Stocks().bitmap;
    return static_cast<HDC>(Register(std::move(dc)));
}

// Erasing the entry runs the DC's destructor. What was selected into it stays in the table and is
// then free to be deleted or, for a bitmap, to be selected elsewhere.
BOOL DeleteDC(HDC hdc)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return FALSE;
    Table().erase(hdc);
    return TRUE;
}

// Returns the level to give to RestoreDC, counted from 1, so that 0 is left to mean failure.
int SaveDC(HDC hdc)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return 0;
    dc->saved.push_back(CopyState(dc->state));
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int nSavedDC)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return FALSE;
    const int count = static_cast<int>(dc->saved.size());
    // A negative number counts back from the latest save. With three saved, -1 means level 3 and
    // -3 means level 1.
    const int level = nSavedDC < 0 ? count + nSavedDC + 1 : nSavedDC;
    if (level < 1 || level > count)
        return FALSE;
    // The current clip has to go before the assignment overwrites its pointer.
    ClearClip(dc->state);
    // The saved state's clip pointer passes to the current state here. That entry is then dropped
    // by the resize below without ClearClip, which would destroy the region now in use.
    dc->state = dc->saved[static_cast<size_t>(level - 1)];
    // Levels saved after the restored one are discarded, and their clips are still theirs to
    // release. Restoring level 1 of 3 clears indices 1 and 2 and leaves no saved state.
    for (int i = level; i < count; ++i)
        ClearClip(dc->saved[static_cast<size_t>(i)]);
    dc->saved.resize(static_cast<size_t>(level - 1));
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return 0;
    // HORZRES and VERTRES report the size of the surface drawn on, so for a memory DC they follow
    // the selected bitmap. The resolution is a fixed 96 dots an inch.
    cairo_surface_t* target = TargetOf(*dc);
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case HORZRES:
        return target ? cairo_image_surface_get_width(target) : 0;
    case VERTRES:
        return target ? cairo_image_surface_get_height(target) : 0;
    default:
        return 0;
    }
}

// ---- objects ----------------------------------------------------------------------------------------

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    Object* object = Find(h);
    if (!dc || !object)
        return nullptr;
    // Puts the new handle in its slot and returns the old one, which callers select again when
    // they are done. The slot types differ, hence the cast to whatever type the slot has.
    auto swap = [](auto& slot, HGDIOBJ value) {
        HGDIOBJ old = slot;
        slot = static_cast<std::remove_reference_t<decltype(slot)>>(value);
        return old;
    };
    switch (object->kind) {
    case Kind::Pen:
        return swap(dc->state.pen, h);
    case Kind::Brush:
        return swap(dc->state.brush, h);
    case Kind::Font:
        return swap(dc->state.font, h);
    case Kind::Bitmap:
        // A bitmap can be selected into one memory DC at a time.
        if (!dc->memory)
            return nullptr;
        // Selecting the bitmap the DC already holds is allowed, and stock bitmaps are exempt from
        // the limit. The search covers saved states too, so a bitmap waiting in one counts as
        // selected.
        if (dc->state.bitmap != h && !object->stock && IsSelectedAnywhere(h))
            return nullptr;
        return swap(dc->state.bitmap, h);
    case Kind::Region: {
        // A region is not held by the DC: SelectClipRgn copies it, so the caller may delete it
        // straight away. The result is a region complexity cast to a handle, not an earlier
        // object.
        const int result = SelectClipRgn(hdc, static_cast<HRGN>(h));
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(result));
    }
    default:
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ ho)
{
    Guard guard(Lock());
    Object* object = Find(ho);
    // DCs are left to DeleteDC.
    if (!object || object->kind == Kind::DC)
        return FALSE;
    // Stock objects are shared by the whole process, so they stay, and the caller is told that all
    // is well.
    if (object->stock)
        return TRUE;
    // Deleting what a DC still holds would leave it drawing with a freed object.
    if (IsSelectedAnywhere(ho))
        return FALSE;
    Table().erase(ho);
    return TRUE;
}

HGDIOBJ GetStockObject(int i)
{
    Guard guard(Lock());
    if (i < 0 || i >= static_cast<int>(Stocks().objects.size()))
        return nullptr;
    return Stocks().objects[static_cast<size_t>(i)];
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return nullptr;
    switch (type) {
    case OBJ_PEN:
        return dc->state.pen;
    case OBJ_BRUSH:
        return dc->state.brush;
    case OBJ_FONT:
        return dc->state.font;
    case OBJ_BITMAP:
        return dc->state.bitmap;
    default:
        return nullptr;
    }
}

int GetObjectW(HGDIOBJ h, int c, LPVOID pv)
{
    Guard guard(Lock());
    Object* object = Find(h);
    if (!object)
        return 0;
    // Follows GetObject's convention: a null buffer asks for the size, and a buffer that is too
    // small gets 0 with nothing written.
    auto give = [&](const auto& value) {
        const int size = static_cast<int>(sizeof(value));
        if (!pv)
            return size;
        if (c < size)
            return 0;
        std::memcpy(pv, &value, sizeof(value));
        return size;
    };
    switch (object->kind) {
    case Kind::Pen: {
        auto* pen = static_cast<Pen*>(object);
        LOGPEN lp;
        lp.lopnStyle = static_cast<UINT>(pen->style);
        lp.lopnWidth.x = pen->width;
        lp.lopnColor = pen->color;
        return give(lp);
    }
    case Kind::Brush: {
        auto* brush = static_cast<Brush*>(object);
        LOGBRUSH lb;
        lb.lbStyle = brush->hollow ? BS_NULL : BS_SOLID;
        lb.lbColor = brush->color;
        return give(lb);
    }
    case Kind::Font:
        return give(static_cast<Font*>(object)->logFont);
    case Kind::Bitmap: {
        auto* bitmap = static_cast<Bitmap*>(object);
        BITMAP bm;
        bm.bmWidth = bitmap->Width();
        bm.bmHeight = bitmap->Height();
        // Surfaces hold 4 bytes a pixel, whatever the caller asked for.
        bm.bmWidthBytes = bm.bmWidth * 4;
        // Only a DIB section exposes its memory. The choice matches CreateDIBSection, so this is
        // the same pointer the caller was given there.
        if (bitmap->isDibSection)
            bm.bmBits = bitmap->bottomUpBits.empty() ? cairo_image_surface_get_data(bitmap->surface)
                                                     : bitmap->bottomUpBits.data();
        return give(bm);
    }
    default:
        return 0;
    }
}

HPEN CreatePen(int iStyle, int cWidth, COLORREF color)
{
    Guard guard(Lock());
    auto pen = std::make_unique<Pen>();
    pen->style = iStyle;
    // A width of 0 is GDI's way to ask for a one-pixel pen.
    pen->width = std::max(cWidth, 1);
    // Keeps the three colour bytes and drops the flag byte above them.
    pen->color = color & 0xFFFFFF;
    return static_cast<HPEN>(Register(std::move(pen)));
}

HPEN CreatePenIndirect(const LOGPEN* plpen)
{
    // In a LOGPEN the width is a POINT of which only x counts.
    return plpen ? CreatePen(static_cast<int>(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor)
                 : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    Guard guard(Lock());
    auto brush = std::make_unique<Brush>();
    brush->color = color & 0xFFFFFF;
    return static_cast<HBRUSH>(Register(std::move(brush)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* plbrush)
{
    if (!plbrush)
        return nullptr;
    // A null brush needs its own path, because CreateSolidBrush makes one that paints. Hollow
    // brushes are registered like others, so they can be selected and deleted.
    if (plbrush->lbStyle == BS_NULL) {
        Guard guard(Lock());
        auto brush = std::make_unique<Brush>();
        brush->hollow = true;
        return static_cast<HBRUSH>(Register(std::move(brush)));
    }
    return CreateSolidBrush(plbrush->lbColor);
}

HFONT CreateFontIndirectW(const LOGFONTW* lplf)
{
    if (!lplf)
        return nullptr;
    Guard guard(Lock());
    auto font = std::make_unique<Font>();
    font->logFont = *lplf;
    // The caller's array may be filled to its last character. Ending it here keeps DescribeFont
    // from reading past the name.
    font->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
    font->description = DescribeFont(font->logFont);
    return static_cast<HFONT>(Register(std::move(font)));
}

HFONT CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                  DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision,
                  DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily, LPCWSTR pszFaceName)
{
    // Collects the arguments into a LOGFONTW so that both ways of making a font meet in
    // CreateFontIndirectW. At most LF_FACESIZE - 1 characters of the name are copied; that
    // function sets the terminating zero.
    LOGFONTW lf;
    lf.lfHeight = cHeight;
    lf.lfWidth = cWidth;
    lf.lfEscapement = cEscapement;
    lf.lfOrientation = cOrientation;
    lf.lfWeight = cWeight;
    lf.lfItalic = static_cast<BYTE>(bItalic);
    lf.lfUnderline = static_cast<BYTE>(bUnderline);
    lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut);
    lf.lfCharSet = static_cast<BYTE>(iCharSet);
    lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
    lf.lfQuality = static_cast<BYTE>(iQuality);
    lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
    if (pszFaceName)
        std::wcsncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&lf);
}

// ---- attributes -------------------------------------------------------------------------------------

#define MV_DC_ATTRIBUTE(Setter, Getter, Type, field, failure)                                                \
    Type Setter(HDC hdc, Type value)                                                                         \
    {                                                                                                        \
        Guard guard(Lock());                                                                                 \
        Dc* dc = FindDc(hdc);                                                                                \
        if (!dc)                                                                                             \
            return failure;                                                                                  \
        Type old = dc->state.field;                                                                          \
        dc->state.field = value;                                                                             \
        return old;                                                                                          \
    }                                                                                                        \
    Type Getter(HDC hdc)                                                                                     \
    {                                                                                                        \
        Guard guard(Lock());                                                                                 \
        Dc* dc = FindDc(hdc);                                                                                \
        return dc ? dc->state.field : failure;                                                               \
    }

// Each of these lines makes a setter that returns the previous value and a getter for the same
// field. Both return the last argument when the handle is not a DC.
MV_DC_ATTRIBUTE(SetTextColor, GetTextColor, COLORREF, textColor, CLR_INVALID)
MV_DC_ATTRIBUTE(SetBkColor, GetBkColor, COLORREF, bkColor, CLR_INVALID)
MV_DC_ATTRIBUTE(SetBkMode, GetBkMode, int, bkMode, 0)
#undef MV_DC_ATTRIBUTE

int SetStretchBltMode(HDC hdc, int mode)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return 0;
    // Stretch reads this mode: for plain copies, HALFTONE gives smooth scaling and other modes
    // take the nearest pixel.
    return std::exchange(dc->state.stretchMode, mode);
}

// One body for the window and viewport origins, which pull in opposite directions: raising the
// viewport origin moves drawing right and down, raising the window origin moves it left and up.
// Clips are in device coordinates, so they stay put.
static BOOL SetOrigin(HDC hdc, int x, int y, LPPOINT old, bool window, bool offset)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return FALSE;
    POINT& origin = window ? dc->state.windowOrigin : dc->state.viewportOrigin;
    // Written before the change, so the caller receives the origin it may want to set again.
    if (old)
        *old = origin;
    origin = offset ? POINT{origin.x + x, origin.y + y} : POINT{x, y};
    return TRUE;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    return SetOrigin(hdc, x, y, lppt, true, false);
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    return SetOrigin(hdc, x, y, lppt, false, false);
}

BOOL OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    return SetOrigin(hdc, x, y, lppt, false, true);
}

BOOL GetViewportOrgEx(HDC hdc, LPPOINT lppt)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc || !lppt)
        return FALSE;
    *lppt = dc->state.viewportOrigin;
    return TRUE;
}

// ---- text -------------------------------------------------------------------------------------------

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR lpString, int c)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return FALSE;
    // The Drawing has to be declared after the guard, so that it ends first and its write-back
    // still happens under the lock.
    Drawing drawing(*dc);
    if (!drawing)
        return FALSE;
    PangoLayout* layout = LaidOut(*dc, Utf8(lpString, c));
    DrawLayout(drawing.cr(), *dc, layout, x, y);
    g_object_unref(layout);
    return TRUE;
}

int DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc || !lprc)
        return 0;
    std::wstring text =
        lpchText ? std::wstring(lpchText, cchText < 0 ? std::wcslen(lpchText) : cchText) : L"";
    if (!(format & DT_NOPREFIX))
        text = StripPrefix(text);
    // Line breaks would start new lines in Pango even without a width, so single-line text gets
    // spaces instead.
    if (format & DT_SINGLELINE)
        std::replace_if(
            text.begin(), text.end(), [](wchar_t ch) { return ch == L'\r' || ch == L'\n'; }, L' ');
    const std::string utf8 = CString(text).ToUtf8();
    const bool measureOnly = (format & DT_CALCRECT) != 0;
    std::optional<Drawing> drawing;
    // Measuring needs no surface, so DT_CALCRECT works on a DC without a target and skips copying
    // DIB bits in and out.
    if (!measureOnly) {
        drawing.emplace(*dc);
        if (!*drawing)
            return 0;
    }
    cairo_t* cr = drawing ? drawing->cr() : nullptr;
    const int width = lprc->right - lprc->left;
    // DT_SINGLELINE overrides word wrapping. A width of 0 or less gives no limit to wrap or cut
    // at, so both are off then.
    const bool wraps = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE) && width > 0;
    const bool ellipsizes = (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) && width > 0;
    PangoLayout* layout = LaidOut(*dc, utf8, wraps || ellipsizes ? width : -1, ellipsizes);
    SIZE size = PixelSize(layout);
    // Callers expect one line's height even for an empty text, so a space is measured for it. The
    // call takes the lock a second time, which the recursive mutex permits.
    if (text.empty()) {
        SIZE empty;
        GetTextExtentPoint32W(hdc, L" ", 1, &empty);
        size = SIZE{0, empty.cy};
    }
    if (measureOnly) {
        // The rectangle keeps its top-left corner and is sized to the text. Alignment flags play
        // no part in measuring.
        lprc->right = lprc->left + size.cx;
        lprc->bottom = lprc->top + size.cy;
        g_object_unref(layout);
        return size.cy;
    }
    int x = lprc->left;
    // In a 100-pixel rectangle, text 40 pixels wide starts 30 pixels in. Text wider than the
    // rectangle gets a negative offset and sticks out equally on both sides, where the clip below
    // cuts it.
    if (format & DT_CENTER)
        x = lprc->left + (width - size.cx) / 2;
    else if (format & DT_RIGHT)
        x = lprc->right - size.cx;
    int y = lprc->top;
    // Vertical alignment applies to single lines alone, as in GDI; other text starts at the top.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = lprc->top + (lprc->bottom - lprc->top - size.cy) / 2;
        else if (format & DT_BOTTOM)
            y = lprc->bottom - size.cy;
    }
    // This narrows the DC's own clip and does not replace it. It belongs to this Drawing's
    // context, so it is gone when the call ends.
    if (!(format & DT_NOCLIP)) {
        cairo_rectangle(cr, lprc->left, lprc->top, width, lprc->bottom - lprc->top);
        cairo_clip(cr);
    }
    DrawLayout(cr, *dc, layout, x, y);
    g_object_unref(layout);
    return size.cy;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, SIZE* psizl)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc || !psizl)
        return FALSE;
    // An empty text is as high as a space, and as wide as nothing.
    const bool empty = c == 0 || !lpString || !*lpString;
    PangoLayout* layout = LaidOut(*dc, empty ? std::string(" ") : Utf8(lpString, c));
    *psizl = PixelSize(layout);
    g_object_unref(layout);
    // The space was measured for its height alone.
    if (empty)
        psizl->cx = 0;
    return TRUE;
}

BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* lptm)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc || !lptm)
        return FALSE;
    // Measured in the context that the cached layouts use, so the metrics agree with the text as
    // drawn.
    PangoContext* context = pango_layout_get_context(MeasuringLayout());
    PangoFontMetrics* metrics = pango_context_get_metrics(context, FontOf(*dc), nullptr);
    TEXTMETRICW tm;
    tm.tmAscent = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics));
    tm.tmDescent = PANGO_PIXELS(pango_font_metrics_get_descent(metrics));
    // Added from the rounded parts, so height equals ascent plus descent exactly, as callers of
    // TEXTMETRICW assume.
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmAveCharWidth = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(metrics));
    // An estimate: a full-width character is taken to be as wide as two digits.
    tm.tmMaxCharWidth = PANGO_PIXELS(pango_font_metrics_get_approximate_digit_width(metrics)) * 2;
    // FontOf may have fallen back to the stock font, in which case there is no LOGFONTW here to
    // take the weight from.
    Font* font = FindAs<Font>(dc->state.font, Kind::Font);
    tm.tmWeight = font ? font->logFont.lfWeight : FW_NORMAL;
    pango_font_metrics_unref(metrics);
    *lptm = tm;
    return TRUE;
}

// ---- shapes -----------------------------------------------------------------------------------------

int FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hDC);
    Brush* brush = FindAs<Brush>(hbr, Kind::Brush);
    // A class background may name a system colour as its index + 1 instead of a brush.
    const auto index = reinterpret_cast<ULONG_PTR>(hbr);
    // The lookup above compares addresses, so a small integer finds no brush and is then tried as
    // an index. A handle value of 6 means GetSysColor(5).
    const bool systemColour = !brush && index >= 1 && index <= COLOR_HOTLIGHT + 1;
    if (!dc || !lprc || (!brush && !systemColour))
        return 0;
    // A hollow brush is a valid request to paint nothing, so it succeeds before a Drawing is
    // opened.
    if (brush && brush->hollow)
        return 1;
    Drawing drawing(*dc);
    if (!drawing)
        return 0;
    SetSourceColor(drawing.cr(), brush ? brush->color : GetSysColor(static_cast<int>(index - 1)));
    FillDeviceRect(drawing.cr(), lprc->left, lprc->top, lprc->right, lprc->bottom);
    return 1;
}

int FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hDC);
    Brush* brush = FindAs<Brush>(hbr, Kind::Brush);
    if (!dc || !lprc || !brush)
        return 0;
    Drawing drawing(*dc);
    if (!drawing)
        return 0;
    // A pen on the stack carries the brush's colour into FrameInside. It is not registered, so it
    // has no handle and needs no deletion. A hollow brush becomes PS_NULL, which draws nothing.
    Pen pen;
    pen.color = brush->color;
    pen.style = brush->hollow ? PS_NULL : PS_SOLID;
    FrameInside(drawing.cr(), pen, lprc->left, lprc->top, lprc->right, lprc->bottom);
    return 1;
}

BOOL InvertRect(HDC hDC, const RECT* lprc)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hDC);
    if (!dc || !lprc)
        return FALSE;
    Drawing drawing(*dc);
    if (!drawing)
        return FALSE;
    // The difference from white is 255 minus the component, so 200 becomes 55. On opaque pixels,
    // inverting the same rectangle twice restores it.
    cairo_set_operator(drawing.cr(), CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(drawing.cr(), 1, 1, 1);
    FillDeviceRect(drawing.cr(), lprc->left, lprc->top, lprc->right, lprc->bottom);
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return FALSE;
    Drawing drawing(*dc);
    if (!drawing)
        return FALSE;
    // The corners may be given in any order.
    const int l = std::min(left, right), r = std::max(left, right);
    const int t = std::min(top, bottom), b = std::max(top, bottom);
    Pen* pen = PenOf(*dc);
    Brush* brush = BrushOf(*dc);
    // The fill stays inside the outline: a pen of width 2 shrinks it by 2 pixels on all sides.
    // With a null pen or none it covers the full rectangle.
    const int inset = pen && pen->style != PS_NULL ? std::max(pen->width, 1) : 0;
    if (brush && !brush->hollow) {
        SetSourceColor(drawing.cr(), brush->color);
        FillDeviceRect(drawing.cr(), l + inset, t + inset, r - inset, b - inset);
    }
    if (pen)
        FrameInside(drawing.cr(), *pen, l, t, r, b);
    return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height)
{
    // A corner ellipse of at most 2 x 2 pixels would not show as a curve. Rectangle also draws
    // such a shape on exact pixels.
    if (width <= 2 && height <= 2)
        return Rectangle(hdc, left, top, right, bottom);
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return FALSE;
    Drawing drawing(*dc);
    if (!drawing)
        return FALSE;
    cairo_t* cr = drawing.cr();
    // The width and height given are those of the whole corner ellipse, so its radii are half of
    // them.
    const double rx = width / 2.0, ry = height / 2.0;
    // The path runs through pixel centres, half a pixel inside the bounds, so that a one-pixel pen
    // covers whole pixels within the rectangle.
    const double l = left + 0.5, t = top + 0.5, r = right - 0.5, b = bottom - 0.5;
    // Draws a quarter circle of radius 1, scaled to the corner's ellipse. The scaling is undone
    // before the stroke, which would otherwise distort the pen's width.
    auto corner = [&](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, from + M_PI / 2);
        cairo_restore(cr);
    };
    cairo_new_sub_path(cr);
    // Corners go clockwise from the top right; cairo's angles grow from the x axis towards y,
    // which points down. cairo_arc joins its start to the current point by a line, and these lines
    // form the straight sides.
    corner(r - rx, t + ry, -M_PI / 2);
    corner(r - rx, b - ry, 0);
    corner(l + rx, b - ry, M_PI / 2);
    corner(l + rx, t + ry, M_PI);
    cairo_close_path(cr);
    FillAndStrokePath(*dc, cr, true);
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return FALSE;
    Drawing drawing(*dc);
    if (!drawing)
        return FALSE;
    cairo_t* cr = drawing.cr();
    // One pixel less than the bounds, because the outline runs through pixel centres. From 0 to
    // 10, w is 9 and the centre is 5, so the curve reaches from 0.5 to 9.5.
    const double w = std::abs(right - left) - 1.0, h = std::abs(bottom - top) - 1.0;
    // Bounds one pixel across or less leave no ellipse; that counts as success with nothing drawn.
    if (w <= 0 || h <= 0)
        return TRUE;
    cairo_save(cr);
    cairo_translate(cr, std::min(left, right) + 0.5 + w / 2, std::min(top, bottom) + 0.5 + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restored before stroking so that the pen is not stretched with the circle.
    cairo_restore(cr);
    FillAndStrokePath(*dc, cr, true);
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* apt, int cpt)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc || !apt || cpt < 2)
        return FALSE;
    Drawing drawing(*dc);
    if (!drawing)
        return FALSE;
    cairo_t* cr = drawing.cr();
    // Even-odd filling leaves areas that the outline encloses twice unfilled, such as the middle
    // of a five-pointed star.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The path is empty at first, so the first line_to acts as a move. The half pixel puts the
    // corners on pixel centres.
    for (int i = 0; i < cpt; ++i)
        cairo_line_to(cr, apt[i].x + 0.5, apt[i].y + 0.5);
    cairo_close_path(cr);
    FillAndStrokePath(*dc, cr, true);
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* apt, int cpt)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc || !apt || cpt < 2)
        return FALSE;
    Drawing drawing(*dc);
    if (!drawing)
        return FALSE;
    Pen* pen = PenOf(*dc);
    if (!pen)
        return FALSE;
    // A segment leaves out its end pixel, which the next one draws as its start. The last point of
    // the line is therefore not drawn when the final segment is horizontal or vertical, as GDI has
    // it.
    for (int i = 1; i < cpt; ++i)
        StrokeLine(drawing.cr(), *pen, apt[i - 1].x, apt[i - 1].y, apt[i].x, apt[i].y);
    return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return FALSE;
    if (lppt)
        *lppt = dc->state.position;
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return FALSE;
    {
        Drawing drawing(*dc);
        if (!drawing)
            return FALSE;
        if (Pen* pen = PenOf(*dc))
            StrokeLine(drawing.cr(), *pen, dc->state.position.x, dc->state.position.y, x, y);
    }
    // The position moves even if there was no pen to draw with, but not when the DC has no target.
    // It is kept in logical coordinates, so changing an origin also moves where the next line
    // starts.
    dc->state.position = POINT{x, y};
    return TRUE;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return CLR_INVALID;
    // No Drawing is opened here, so the caller's direct writes have to be brought in by hand.
    if (Bitmap* b = SelectedBitmap(*dc))
        b->PullFromCaller();
    uint32_t* pixel = PixelAt(*dc, x, y);
    return pixel ? ToColorRef(*pixel) : CLR_INVALID;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return CLR_INVALID;
    // Needed although a single pixel changes: the push below rewrites the caller's whole buffer
    // from the surface.
    if (Bitmap* b = SelectedBitmap(*dc))
        b->PullFromCaller();
    uint32_t* pixel = PixelAt(*dc, x, y);
    if (!pixel)
        return CLR_INVALID;
    *pixel = 0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    cairo_surface_mark_dirty(TargetOf(*dc));
    if (Bitmap* b = SelectedBitmap(*dc))
        b->PushToCaller();
    return color & 0xFFFFFF;
}

BOOL DrawFrameControl(HDC hdc, LPRECT lprc, UINT uType, UINT uState)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    // Of the frame controls, only scroll arrows are drawn here.
    if (!dc || !lprc || uType != DFC_SCROLL)
        return FALSE;
    Drawing drawing(*dc);
    if (!drawing)
        return FALSE;
    cairo_t* cr = drawing.cr();
    const RECT r = *lprc;
    const bool pushed = (uState & DFCS_PUSHED) != 0;
    SetSourceColor(cr, RGB(240, 240, 240));
    FillDeviceRect(cr, r.left, r.top, r.right, r.bottom);
    // Light along the top and left with dark along the bottom and right looks raised. Swapping the
    // two colours when pushed makes the button look sunken.
    Pen light, dark;
    light.color = pushed ? RGB(160, 160, 160) : RGB(255, 255, 255);
    dark.color = pushed ? RGB(255, 255, 255) : RGB(160, 160, 160);
    StrokeLine(cr, light, r.left, r.top, r.right, r.top);
    StrokeLine(cr, light, r.left, r.top, r.left, r.bottom);
    // The rectangle excludes its right and bottom edges, so its last row and column are one pixel
    // before them.
    StrokeLine(cr, dark, r.left, r.bottom - 1, r.right, r.bottom - 1);
    StrokeLine(cr, dark, r.right - 1, r.top, r.right - 1, r.bottom);
    const double cx = (r.left + r.right) / 2.0 + (pushed ? 1 : 0);
    const double cy = (r.top + r.bottom) / 2.0 + (pushed ? 1 : 0);
    // The arrow's half base is a quarter of the button's shorter side, but at least 2. A 16 x 16
    // button gets s = 4, an arrow 8 pixels across its base and 4 deep.
    const double s = std::max(2.0, std::min(r.right - r.left, r.bottom - r.top) / 4.0);
    // The low bits name the arrow; states such as pushed and inactive are flags above them. A
    // value that is not up, down or left is drawn as the right arrow.
    switch (uState & 0xF) {
    case DFCS_SCROLLUP:
        cairo_move_to(cr, cx - s, cy + s / 2);
        cairo_line_to(cr, cx + s, cy + s / 2);
        cairo_line_to(cr, cx, cy - s / 2);
        break;
    case DFCS_SCROLLDOWN:
        cairo_move_to(cr, cx - s, cy - s / 2);
        cairo_line_to(cr, cx + s, cy - s / 2);
        cairo_line_to(cr, cx, cy + s / 2);
        break;
    case DFCS_SCROLLLEFT:
        cairo_move_to(cr, cx + s / 2, cy - s);
        cairo_line_to(cr, cx + s / 2, cy + s);
        cairo_line_to(cr, cx - s / 2, cy);
        break;
    default:
        cairo_move_to(cr, cx - s / 2, cy - s);
        cairo_line_to(cr, cx - s / 2, cy + s);
        cairo_line_to(cr, cx + s / 2, cy);
        break;
    }
    cairo_close_path(cr);
    SetSourceColor(cr, (uState & DFCS_INACTIVE) ? RGB(160, 160, 160) : RGB(0, 0, 0));
    cairo_fill(cr);
    return TRUE;
}

// ---- bitmaps and transfers --------------------------------------------------------------------------

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    Guard guard(Lock());
    Dc* dst = FindDc(hdc);
    if (!dst)
        return FALSE;
    // These operations use no source, so hdcSrc is not looked at and may be null.
    if (rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY) {
        Drawing drawing(*dst);
        if (!drawing)
            return FALSE;
        Brush* brush = BrushOf(*dst);
        // Nothing to paint with counts as success, in line with FillRect.
        if (rop == PATCOPY && (!brush || brush->hollow))
            return TRUE;
        SetSourceColor(drawing.cr(), rop == BLACKNESS   ? 0
                                     : rop == WHITENESS ? RGB(255, 255, 255)
                                                        : brush->color);
        FillDeviceRect(drawing.cr(), x, y, x + cx, y + cy);
        return TRUE;
    }
    Dc* src = FindDc(hdcSrc);
    if (!src || !TargetOf(*src))
        return FALSE;
    if (rop != SRCCOPY)
        return BlitBitwise(*dst, x, y, cx, cy, *src, x1, y1, rop) ? TRUE : FALSE;
    // The source's caller may have written to its bits. The destination's are pulled by the
    // Drawing below.
    if (Bitmap* b = SelectedBitmap(*src))
        b->PullFromCaller();
    cairo_surface_t* source = TargetOf(*src);
    // Copying a surface onto itself needs an intermediate copy.
    const bool same = source == TargetOf(*dst);
    if (same) {
        cairo_surface_t* copy =
            NewSurface(cairo_image_surface_get_width(source), cairo_image_surface_get_height(source), 0);
        cairo_t* c = cairo_create(copy);
        cairo_set_source_surface(c, source, 0, 0);
        // SOURCE carries the alpha over unchanged, so the copy is an exact one.
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        cairo_paint(c);
        cairo_destroy(c);
        source = copy;
    } else {
        // An extra reference here matches the new surface of the other branch, so one
        // cairo_surface_destroy at the end is right for both.
        cairo_surface_reference(source);
    }
    {
        // The block ends the Drawing, and with it the flush and the write-back, before the source
        // is released.
        Drawing drawing(*dst);
        if (drawing) {
            cairo_t* cr = drawing.cr();
            const int sx = x1 + src->state.viewportOrigin.x - src->state.windowOrigin.x;
            const int sy = y1 + src->state.viewportOrigin.y - src->state.windowOrigin.y;
            // A plain copy replaces the destination, alpha included, where the default operator
            // would blend.
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            // The pattern is placed so that source pixel (sx, sy) falls on (x, y). For x = 50 and
            // sx = 10 the source's left edge goes to 40.
            cairo_set_source_surface(cr, source, x - sx, y - sy);
            FillDeviceRect(cr, x, y, x + cx, y + cy);
        }
    }
    cairo_surface_destroy(source);
    return TRUE;
}

// Scales a source rectangle onto a destination rectangle for StretchBlt and AlphaBlend. A null
// blend means a plain copy that replaces the destination; otherwise the source is laid over it
// with the constant alpha.
static BOOL Stretch(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                    int wSrc, int hSrc, const BLENDFUNCTION* blend)
{
    Guard guard(Lock());
    Dc* dst = FindDc(hdcDest);
    Dc* src = FindDc(hdcSrc);
    // Zero sizes are refused because the scale divides by the source size, and a zero scale could
    // not be inverted by cairo.
    if (!dst || !src || !TargetOf(*src) || wSrc == 0 || hSrc == 0 || wDest == 0 || hDest == 0)
        return FALSE;
    if (Bitmap* b = SelectedBitmap(*src))
        b->PullFromCaller();
    cairo_surface_t* source = TargetOf(*src);
    cairo_surface_t* opaque = nullptr;
    if (!blend || !(blend->AlphaFormat & AC_SRC_ALPHA)) {
        // Without per-pixel alpha the source counts as opaque.
        cairo_surface_flush(source);
        // An RGB24 view of the same memory, in which cairo ignores the alpha byte. No pixels are
        // copied, so the view must not outlive the source surface.
        opaque = cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(source), CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(source),
            cairo_image_surface_get_height(source), cairo_image_surface_get_stride(source));
        source = opaque;
    }
    {
        Drawing drawing(*dst);
        if (drawing) {
            cairo_t* cr = drawing.cr();
            // The clip is set in destination coordinates, before the translation and scale. A
            // negative size extends backwards: xDest = 100 with wDest = -40 covers 60 to 100.
            cairo_rectangle(cr, std::min(xDest, xDest + wDest), std::min(yDest, yDest + hDest),
                            std::abs(wDest), std::abs(hDest));
            cairo_clip(cr);
            cairo_translate(cr, xDest, yDest);
            // A negative ratio mirrors the image, which is how StretchBlt flips. Doubling a
            // 20-pixel source to 40 gives a scale of 2.
            cairo_scale(cr, static_cast<double>(wDest) / wSrc, static_cast<double>(hDest) / hSrc);
            const int sx = xSrc + src->state.viewportOrigin.x - src->state.windowOrigin.x;
            const int sy = ySrc + src->state.viewportOrigin.y - src->state.windowOrigin.y;
            // After the scaling one unit is a source pixel, so shifting by the source position
            // puts its corner on the destination's corner.
            cairo_set_source_surface(cr, source, -sx, -sy);
            const bool smooth = blend || dst->state.stretchMode == HALFTONE;
            cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
            // Smooth filtering looks at neighbours past the image's edge. Repeating the edge
            // pixels keeps the borders from fading into transparency.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            if (blend) {
                cairo_paint_with_alpha(cr, blend->SourceConstantAlpha / 255.0);
            } else {
                // The copy replaces what is there. The clip set above keeps it to the destination
                // rectangle.
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_paint(cr);
            }
        }
    }
    if (opaque)
        cairo_surface_destroy(opaque);
    return TRUE;
}

BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                int wSrc, int hSrc, DWORD rop)
{
    if (rop != SRCCOPY)
        return FALSE;
    return Stretch(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, nullptr);
}

BOOL AlphaBlend(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest, HDC hdcSrc,
                int xoriginSrc, int yoriginSrc, int wSrc, int hSrc, BLENDFUNCTION ftn)
{
    // Mirroring through negative sizes is left to StretchBlt; blending refuses them.
    if (ftn.BlendOp != AC_SRC_OVER || wDest < 0 || hDest < 0 || wSrc < 0 || hSrc < 0)
        return FALSE;
    return Stretch(hdcDest, xoriginDest, yoriginDest, wDest, hDest, hdcSrc, xoriginSrc, yoriginSrc, wSrc,
                   hSrc, &ftn);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy)
{
    Guard guard(Lock());
    if (hdc && !FindDc(hdc))
        return nullptr;
    if (cx < 0 || cy < 0)
        return nullptr;
    auto bitmap = std::make_unique<Bitmap>();
    // Starts opaque black. A size of 0 still gives a bitmap of one pixel, so the handle can be
    // selected.
    bitmap->surface = NewSurface(std::max(cx, 1), std::max(cy, 1), 0xFF000000u);
    if (!bitmap->surface)
        return nullptr;
    return static_cast<HBITMAP>(Register(std::move(bitmap)));
}

HBITMAP CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits)
{
    if (nWidth <= 0 || nHeight <= 0 || nPlanes != 1 || nBitCount != 32)
        return nullptr;
    Guard guard(Lock());
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->surface = NewSurface(nWidth, nHeight, 0);
    if (!bitmap->surface)
        return nullptr;
    // The caller's rows are top down and packed at nWidth * 4 bytes, so they are copied row by row
    // to cairo's stride. The bits are not kept after the call. Without bits the bitmap starts as
    // zeros.
    if (lpBits) {
        unsigned char* data = cairo_image_surface_get_data(bitmap->surface);
        const int stride = cairo_image_surface_get_stride(bitmap->surface);
        for (int y = 0; y < nHeight; ++y)
            std::memcpy(data + static_cast<size_t>(y) * stride,
                        static_cast<const unsigned char*>(lpBits) + static_cast<size_t>(y) * nWidth * 4,
                        static_cast<size_t>(nWidth) * 4);
        cairo_surface_mark_dirty(bitmap->surface);
    }
    return static_cast<HBITMAP>(Register(std::move(bitmap)));
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection,
                         DWORD offset)
{
    if (!pbmi || usage != DIB_RGB_COLORS || hSection || pbmi->bmiHeader.biBitCount != 32 ||
        pbmi->bmiHeader.biCompression != BI_RGB || pbmi->bmiHeader.biWidth <= 0 ||
        pbmi->bmiHeader.biHeight == 0)
        return nullptr;
    Guard guard(Lock());
    const int width = pbmi->bmiHeader.biWidth;
    const int height = std::abs(pbmi->bmiHeader.biHeight);
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->surface = NewSurface(width, height, 0);
    if (!bitmap->surface)
        return nullptr;
    bitmap->isDibSection = true;
    void* bits = cairo_image_surface_get_data(bitmap->surface);
    // A positive height asks for bottom-up rows, which cairo does not have, so the caller gets a
    // buffer that is copied in and out around drawing. With a negative height the caller writes
    // straight into the surface's memory.
    if (pbmi->bmiHeader.biHeight > 0) {
        // The size must not change after this, since the caller keeps a pointer into the vector.
        // The pointer dies with the bitmap.
        bitmap->bottomUpBits.assign(static_cast<size_t>(width) * height * 4, 0);
        bits = bitmap->bottomUpBits.data();
    }
    if (ppvBits)
        *ppvBits = bits;
    return static_cast<HBITMAP>(Register(std::move(bitmap)));
}

namespace {

// A registered bitmap: a file to read, or the image's bytes when the module carries it.
struct BitmapResource
{
    CString file;
    std::vector<unsigned char> encoded;
};

// Keyed by module and id, so two modules can use the same id for different images. Guarded by
// Lock(), as the handle table is.
std::map<std::pair<HINSTANCE, UINT>, BitmapResource>& BitmapResources()
{
    static std::map<std::pair<HINSTANCE, UINT>, BitmapResource> resources;
    return resources;
}

// Takes over the caller's reference to the surface, which must be a valid one. The lock has to be
// held, because Register changes the table.
HBITMAP BitmapFromSurface(cairo_surface_t* surface)
{
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->surface = surface;
    return static_cast<HBITMAP>(Register(std::move(bitmap)));
}

} // namespace

HANDLE LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    if (type != IMAGE_BITMAP || !name)
        return nullptr;
    // Without the file flag the name is a resource id, which LoadBitmapW handles.
    if (!(fuLoad & LR_LOADFROMFILE))
        return LoadBitmapW(hInst, name);
    cairo_surface_t* surface = LoadSurfaceFromFile(CString(name));
    if (!surface)
        return nullptr;
    Guard guard(Lock());
    return BitmapFromSurface(surface);
}

HBITMAP LoadBitmapW(HINSTANCE hInstance, LPCWSTR lpBitmapName)
{
    const auto id = reinterpret_cast<ULONG_PTR>(lpBitmapName);
    // An integer resource id travels in the pointer and fits in 16 bits. Larger values would be
    // pointers to a resource's name, and resources are registered by number alone.
    if (id == 0 || id > 0xFFFF)
        return nullptr;
    // The entry is copied out under the lock, so reading and decoding can run without it even if
    // another thread registers the same id again.
    BitmapResource resource;
    {
        Guard guard(Lock());
        auto& resources = BitmapResources();
        // The module's own registration first; the class library asks without naming a module.
        auto it = resources.find({hInstance, static_cast<UINT>(id)});
        // The fallback ignores the module and takes the first entry with this id in the map's
        // order.
        if (it == resources.end())
            it = std::find_if(resources.begin(), resources.end(),
                              [id](const auto& entry) { return entry.first.second == id; });
        if (it == resources.end())
            return nullptr;
        resource = it->second;
    }
    // A file name takes precedence; the registration functions fill one of the two fields and
    // leave the other empty.
    cairo_surface_t* surface =
        resource.file.IsEmpty() ? LoadSurfaceFromBytes(resource.encoded) : LoadSurfaceFromFile(resource.file);
    if (!surface)
        return nullptr;
    Guard guard(Lock());
    return BitmapFromSurface(surface);
}

// ---- regions ----------------------------------------------------------------------------------------

HRGN CreateRectRgn(int x1, int y1, int x2, int y2)
{
    Guard guard(Lock());
    auto region = std::make_unique<Region>();
    // Whatever the new Region already holds is released before the rectangle takes its place.
    cairo_region_destroy(region->region);
    // The corners may come in any order; the region covers the same half-open area either way.
    cairo_rectangle_int_t r{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    region->region = cairo_region_create_rectangle(&r);
    return static_cast<HRGN>(Register(std::move(region)));
}

HRGN CreateRectRgnIndirect(const RECT* lprect)
{
    return lprect ? CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom) : nullptr;
}

int CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode)
{
    Guard guard(Lock());
    Region* dst = FindAs<Region>(hrgnDst, Kind::Region);
    Region* a = FindAs<Region>(hrgnSrc1, Kind::Region);
    Region* b = FindAs<Region>(hrgnSrc2, Kind::Region);
    // RGN_COPY uses the first source alone, so the second may be missing for it.
    if (!dst || !a || (iMode != RGN_COPY && !b))
        return ERROR;
    // The result is built on a copy, so the destination may also be one of the sources. Its old
    // region is destroyed only after the last read.
    cairo_region_t* result = cairo_region_copy(a->region);
    switch (iMode) {
    case RGN_AND:
        cairo_region_intersect(result, b->region);
        break;
    case RGN_OR:
        cairo_region_union(result, b->region);
        break;
    case RGN_XOR:
        cairo_region_xor(result, b->region);
        break;
    case RGN_DIFF:
        cairo_region_subtract(result, b->region);
        break;
    case RGN_COPY:
        break;
    default:
        cairo_region_destroy(result);
        return ERROR;
    }
    cairo_region_destroy(dst->region);
    dst->region = result;
    return Complexity(result);
}

BOOL PtInRegion(HRGN hrgn, int x, int y)
{
    Guard guard(Lock());
    Region* region = FindAs<Region>(hrgn, Kind::Region);
    return region && cairo_region_contains_point(region->region, x, y) ? TRUE : FALSE;
}

int GetRgnBox(HRGN hrgn, LPRECT lprc)
{
    Guard guard(Lock());
    Region* region = FindAs<Region>(hrgn, Kind::Region);
    if (!region || !lprc)
        return ERROR;
    cairo_rectangle_int_t r;
    // Cairo gives a corner and a size, which become the RECT's exclusive right and bottom edges.
    cairo_region_get_extents(region->region, &r);
    *lprc = RECT{r.x, r.y, r.x + r.width, r.y + r.height};
    return Complexity(region->region);
}

BOOL OffsetRgn(HRGN hrgn, int x, int y)
{
    Guard guard(Lock());
    Region* region = FindAs<Region>(hrgn, Kind::Region);
    if (!region)
        return ERROR;
    cairo_region_translate(region->region, x, y);
    return Complexity(region->region);
}

int SelectClipRgn(HDC hdc, HRGN hrgn)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return ERROR;
    ClearClip(dc->state);
    // A null region removes the clip, which leaves the whole target open to drawing.
    if (!hrgn)
        return SIMPLEREGION;
    Region* region = FindAs<Region>(hrgn, Kind::Region);
    if (!region)
        return ERROR;
    // The region is taken as device coordinates, so the DC's origins are not applied. The copy
    // leaves the caller's region free to be changed or deleted.
    dc->state.clip = cairo_region_copy(region->region);
    return Complexity(dc->state.clip);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return ERROR;
    cairo_region_t* rect = DeviceRect(*dc, left, top, right, bottom);
    // A null clip means the whole target. It has to become a real region before it can be
    // intersected.
    if (!dc->state.clip)
        dc->state.clip = WholeTarget(*dc);
    cairo_region_intersect(dc->state.clip, rect);
    cairo_region_destroy(rect);
    return Complexity(dc->state.clip);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc)
        return ERROR;
    cairo_region_t* rect = DeviceRect(*dc, left, top, right, bottom);
    // Cutting a hole needs an area to cut from, so a DC without a clip starts with its whole
    // target. Excluding a rectangle from the middle leaves several rectangles and gives
    // COMPLEXREGION.
    if (!dc->state.clip)
        dc->state.clip = WholeTarget(*dc);
    cairo_region_subtract(dc->state.clip, rect);
    cairo_region_destroy(rect);
    return Complexity(dc->state.clip);
}

int GetClipBox(HDC hdc, LPRECT lprect)
{
    Guard guard(Lock());
    Dc* dc = FindDc(hdc);
    if (!dc || !lprect)
        return ERROR;
    // Starting from the surface's own area keeps the box inside it, even if the clip reaches
    // further.
    cairo_region_t* area = WholeTarget(*dc);
    if (dc->state.clip)
        cairo_region_intersect(area, dc->state.clip);
    cairo_rectangle_int_t r;
    cairo_region_get_extents(area, &r);
    const int result = Complexity(area);
    cairo_region_destroy(area);
    // The area is in device coordinates and callers want logical ones, so this takes away the
    // offset that DeviceRect adds.
    const int dx = dc->state.viewportOrigin.x - dc->state.windowOrigin.x;
    const int dy = dc->state.viewportOrigin.y - dc->state.windowOrigin.y;
    *lprect = RECT{r.x - dx, r.y - dy, r.x + r.width - dx, r.y + r.height - dy};
    return result;
}

// ---- image lists ------------------------------------------------------------------------------------

namespace {

// A set of images of one size, each in a surface of its own that the list owns. Lists live in a
// table separate from the GDI objects, so DeleteObject does not know their handles.
struct ImageList
{
    int cx = 16;
    int cy = 16;
    UINT flags = 0;
    COLORREF bkColor = CLR_NONE;
    std::vector<cairo_surface_t*> images;
    ~ImageList()
    {
        for (cairo_surface_t* s : images)
            cairo_surface_destroy(s);
    }
};

std::map<HIMAGELIST, std::unique_ptr<ImageList>>& ImageLists()
{
    static std::map<HIMAGELIST, std::unique_ptr<ImageList>> lists;
    return lists;
}

ImageList* FindList(HIMAGELIST himl)
{
    auto it = ImageLists().find(himl);
    return it == ImageLists().end() ? nullptr : it->second.get();
}

// Cuts the strip into images; keep(x, y, pixel) says whether a pixel stays visible.
template <class Keep> int AddStrip(ImageList& list, Bitmap& strip, Keep keep)
{
    // The pixels are read directly, so the caller's writes come in first and the flush follows.
    strip.PullFromCaller();
    cairo_surface_flush(strip.surface);
    // Whole images only: a strip 50 pixels wide with images of 16 gives 3, and the last 2 columns
    // are left out. A strip narrower than one image adds nothing and returns -1.
    const int count = strip.Width() / list.cx;
    if (count <= 0)
        return -1;
    // The result is the index of the first image added; the others follow it in order.
    const int first = static_cast<int>(list.images.size());
    const unsigned char* data = cairo_image_surface_get_data(strip.surface);
    const int stride = cairo_image_surface_get_stride(strip.surface);
    for (int i = 0; i < count; ++i) {
        cairo_surface_t* image = NewSurface(list.cx, list.cy, 0);
        unsigned char* out = cairo_image_surface_get_data(image);
        const int outStride = cairo_image_surface_get_stride(image);
        // A strip lower than the list's images leaves the remaining rows transparent, as
        // NewSurface made them.
        for (int y = 0; y < list.cy && y < strip.Height(); ++y) {
            for (int x = 0; x < list.cx; ++x) {
                // The column within the strip. It is also what keep receives, so a mask is laid
                // out like the whole strip and not like a single image.
                const int sx = i * list.cx + x;
                uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[sx];
                // Without ILC_COLOR32 the alpha byte carries no meaning and may be 0, which would
                // make the image invisible.
                if (!(list.flags & ILC_COLOR32))
                    p |= 0xFF000000u;
                reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * outStride)[x] =
                    keep(sx, y, p) ? p : 0;
            }
        }
        cairo_surface_mark_dirty(image);
        list.images.push_back(image);
    }
    return first;
}

} // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow)
{
    if (cx <= 0 || cy <= 0)
        return nullptr;
    Guard guard(Lock());
    auto list = std::make_unique<ImageList>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    // The initial count reserves room and adds no images, so the list still reports 0.
    list->images.reserve(static_cast<size_t>(std::max(cInitial, 0)));
    auto handle = reinterpret_cast<HIMAGELIST>(list.get());
    ImageLists().emplace(handle, std::move(list));
    return handle;
}

// Erasing the entry destroys the list and its surfaces. An unknown handle erases nothing and gives
// FALSE.
BOOL ImageList_Destroy(HIMAGELIST himl)
{
    Guard guard(Lock());
    return ImageLists().erase(himl) ? TRUE : FALSE;
}

int ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask)
{
    Guard guard(Lock());
    ImageList* list = FindList(himl);
    Bitmap* strip = FindAs<Bitmap>(hbmImage, Kind::Bitmap);
    if (!list || !strip)
        return -1;
    Bitmap* mask = FindAs<Bitmap>(hbmMask, Kind::Bitmap);
    // With no mask, or in a list made without ILC_MASK, no pixel is hidden.
    if (!mask || !(list->flags & ILC_MASK))
        return AddStrip(*list, *strip, [](int, int, uint32_t) { return true; });
    // Done once, before AddStrip begins, because the test below reads the mask's memory directly
    // for every pixel.
    mask->PullFromCaller();
    cairo_surface_flush(mask->surface);
    const unsigned char* data = cairo_image_surface_get_data(mask->surface);
    const int stride = cairo_image_surface_get_stride(mask->surface);
    const int w = mask->Width(), h = mask->Height();
    // White mask pixels mark the transparent parts.
    return AddStrip(*list, *strip, [&](int x, int y, uint32_t) {
        // Parts of the strip that the mask does not reach stay visible.
        if (x >= w || y >= h)
            return true;
        return (reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] & 0xFFFFFF) == 0;
    });
}

int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask)
{
    Guard guard(Lock());
    ImageList* list = FindList(himl);
    Bitmap* strip = FindAs<Bitmap>(hbmImage, Kind::Bitmap);
    if (!list || !strip)
        return -1;
    // A COLORREF has red in its low byte, while the pixels have it above green and blue. RGB(255,
    // 128, 0) is 0x0080FF as a COLORREF and becomes the key 0xFF8000.
    const uint32_t key = (GetRValue(crMask) << 16) | (GetGValue(crMask) << 8) | GetBValue(crMask);
    // The alpha byte is left out, so a pixel matches the key by colour alone.
    return AddStrip(*list, *strip, [key](int, int, uint32_t p) { return (p & 0xFFFFFF) != key; });
}

int ImageList_GetImageCount(HIMAGELIST himl)
{
    Guard guard(Lock());
    ImageList* list = FindList(himl);
    return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy)
{
    Guard guard(Lock());
    ImageList* list = FindList(himl);
    if (!list || !cx || !cy)
        return FALSE;
    *cx = list->cx;
    *cy = list->cy;
    return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk)
{
    Guard guard(Lock());
    ImageList* list = FindList(himl);
    if (!list)
        return CLR_NONE;
    // Returns the previous colour. CLR_NONE means no background, and ImageList_Draw then leaves
    // what lies under transparent pixels.
    return std::exchange(list->bkColor, clrBk);
}

BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle)
{
    Guard guard(Lock());
    ImageList* list = FindList(himl);
    Dc* dc = FindDc(hdcDst);
    if (!list || !dc || i < 0 || i >= static_cast<int>(list->images.size()))
        return FALSE;
    Drawing drawing(*dc);
    if (!drawing)
        return FALSE;
    cairo_t* cr = drawing.cr();
    // The background goes down first, so it shows through the transparent pixels of the image
    // drawn over it.
    if (list->bkColor != CLR_NONE && !(fStyle & ILD_TRANSPARENT)) {
        SetSourceColor(cr, list->bkColor);
        FillDeviceRect(cr, x, y, x + list->cx, y + list->cy);
    }
    // Cairo's default operator blends by alpha, so pixels that AddStrip set to 0 leave the
    // destination unchanged.
    cairo_set_source_surface(cr, list->images[static_cast<size_t>(i)], x, y);
    FillDeviceRect(cr, x, y, x + list->cx, y + list->cy);
    return TRUE;
}

namespace mvplatform {

// Notes the file name and does not open it; LoadBitmapW reads it on each load. Registering the
// same module and id again replaces the earlier entry.
void RegisterBitmapResource(HINSTANCE module, UINT id, const CString& file)
{
    Guard guard(Lock());
    BitmapResources()[{module, id}] = BitmapResource{file, {}};
}

void RegisterBitmapResource(HINSTANCE module, UINT id, std::vector<unsigned char> encoded)
{
    Guard guard(Lock());
    // The empty file name is what makes LoadBitmapW decode these bytes. They are moved in, so the
    // map holds the one copy until a load copies the entry.
    BitmapResources()[{module, id}] = BitmapResource{CString(), std::move(encoded)};
}

} // namespace mvplatform

#if defined(__SANITIZE_ADDRESS__)
// The font libraries keep their configuration caches for the life of the process by design.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer looks this function up by name, so the name and the C linkage must stay as
    // they are. Each line of the string suppresses the leaks whose call stack passes through that
    // library.
    return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\n";
}
#endif
