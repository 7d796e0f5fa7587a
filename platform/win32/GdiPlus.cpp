/*
 * Draws GDI+ shapes, paths and pictures with cairo. Outlines, ellipses and polygons are recorded
 * as steps in a GraphicsPath, which BuildPath replays into a cairo path; rectangle fills, Clear
 * and DrawImage issue cairo calls directly. All of them end in Graphics::Run, which takes the GDI
 * lock, opens a context on the DC or image, applies the smoothing mode and runs the paint step.
 * Pictures are premultiplied ARGB32 surfaces decoded on first use, so members call Surface()
 * before they touch m_surface. Code that reaches into pixel memory flushes the surface first and
 * marks it dirty after writing.
 */
#include "win32/GdiPlus.h"

#include "win32/Files.h"
#include "win32/GdiInternal.h"
#include "win32/JpegCodec.h"

#include <algorithm>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace Gdiplus {

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// Passes the colour with straight alpha, since cairo premultiplies it itself; scaling the channels
// by alpha here would darken translucent colours.
void SetColor(cairo_t* cr, const Color& color)
{
    cairo_set_source_rgba(cr, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                          color.GetA() / 255.0);
}

// Gives a new surface that the caller must destroy, or null when there is no source or no new
// surface could be made.
cairo_surface_t* CopySurface(cairo_surface_t* source)
{
    if (!source)
        return nullptr;
    cairo_surface_t* copy =
        mvgdi::NewSurface(cairo_image_surface_get_width(source), cairo_image_surface_get_height(source), 0);
    if (!copy)
        return nullptr;
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, source, 0, 0);
    // SOURCE copies alpha along with colour instead of blending onto what the new surface holds.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy);
    return copy;
}

// Always sets status, and gives a surface the caller owns or null.
cairo_surface_t* LoadFile(const WCHAR* filename, Status& status)
{
    if (!filename) {
        status = InvalidParameter;
        return nullptr;
    }
    const CString path(filename);
    // The trial open tells a file that cannot be opened (FileNotFound) from one that opens but
    // does not decode (UnknownImageFormat); the loader returns null for both.
    FILE* f = std::fopen(mvplatform::ToPosixPath(path).c_str(), "rb");
    if (!f) {
        status = FileNotFound;
        return nullptr;
    }
    std::fclose(f);
    cairo_surface_t* surface = mvgdi::LoadSurfaceFromFile(path);
    status = surface ? Ok : UnknownImageFormat;
    return surface;
}

double Radians(REAL degrees)
{
    return degrees * M_PI / 180.0;
}

// Adds a piece of the ellipse inscribed in the box by drawing a unit circle under a scaled matrix.
// Angles are in degrees from the positive x axis and grow clockwise on screen, because y points
// down.
void AddArcTo(cairo_t* cr, double x, double y, double w, double h, double start, double sweep)
{
    // A zero scale would put the cairo context into an error state and stop all later drawing on
    // it, so an empty or negative box adds nothing.
    if (w <= 0 || h <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    // cairo_arc raises the end angle by full turns until it passes the start, so a negative sweep
    // needs the other call: start 0 and sweep -90 would otherwise draw the 270 degrees the long
    // way round.
    if (sweep >= 0)
        cairo_arc(cr, 0, 0, 1, Radians(static_cast<REAL>(start)), Radians(static_cast<REAL>(start + sweep)));
    else
        cairo_arc_negative(cr, 0, 0, 1, Radians(static_cast<REAL>(start)),
                           Radians(static_cast<REAL>(start + sweep)));
    // The points already added keep their place when the matrix is restored, and a later stroke
    // gets an even pen width instead of one stretched with the ellipse.
    cairo_restore(cr);
}

// Replays the recorded steps as the context's current path. The offset moves positions, not sizes:
// DrawPath passes 0.5 to hit pixel centres, and FillPath passes 0 to keep to pixel edges.
void BuildPath(cairo_t* cr, const GraphicsPath& path, double offset)
{
    cairo_new_path(cr);
    // True while the current figure has a step that the next one must connect to.
    bool open = false;
    for (const GraphicsPath::Step& step : path.Steps()) {
        switch (step.kind) {
        case GraphicsPath::Step::Line:
            // The first line of a figure moves to its start; a later one draws to its start, which
            // joins it to the previous step even when the two do not touch.
            if (!open)
                cairo_move_to(cr, step.a + offset, step.b + offset);
            else
                cairo_line_to(cr, step.a + offset, step.b + offset);
            cairo_line_to(cr, step.c + offset, step.d + offset);
            open = true;
            break;
        case GraphicsPath::Step::Arc:
            // Without a new sub-path cairo would draw a line from the last point to the start of
            // the arc. Within an open figure that line is wanted.
            if (!open)
                cairo_new_sub_path(cr);
            AddArcTo(cr, step.a + offset, step.b + offset, step.c, step.d, step.e, step.f);
            open = true;
            break;
        case GraphicsPath::Step::Start:
            cairo_new_sub_path(cr);
            // The earlier figure stays unclosed; the next line or arc just no longer connects to
            // it.
            open = false;
            break;
        case GraphicsPath::Step::Close:
            cairo_close_path(cr);
            // cairo leaves its current point at the start of the closed figure, so clearing the
            // flag keeps the next step from being joined to that point.
            open = false;
            break;
        }
    }
}

} // namespace

// ---- brushes and pens -------------------------------------------------------------------------------

Status SolidBrush::GetColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = m_color;
    return Ok;
}

Status SolidBrush::SetColor(const Color& color)
{
    m_color = color;
    return Ok;
}

Status Pen::SetColor(const Color& color)
{
    m_color = color;
    return Ok;
}

Status Pen::GetColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = m_color;
    return Ok;
}

Status Pen::SetWidth(REAL width)
{
    // Zero is accepted; DrawPath widens it to a visible minimum.
    if (width < 0)
        return InvalidParameter;
    m_width = width;
    return Ok;
}

// ---- images -----------------------------------------------------------------------------------------

Image::Image(const WCHAR* filename, BOOL)
{
    if (!filename)
        m_status = InvalidParameter;
    else
        m_pendingFile = filename;
}

// Loads the pending file once, on behalf of Surface and GetLastStatus. It is const because looking
// at a picture may trigger it, hence the mutable members it fills.
void Image::Decode() const
{
    if (m_pendingFile.empty())
        return;
    const std::wstring file = std::move(m_pendingFile);
    // A moved-from string has no guaranteed content, so it is cleared explicitly. This comes
    // before loading, so a file that failed is not tried again and m_status keeps the reason.
    m_pendingFile.clear();
    m_surface = LoadFile(file.c_str(), m_status);
}

_cairo_surface* Image::Surface() const
{
    Decode();
    return m_surface;
}

// Takes over the caller's reference to the surface; the destructor releases it.
Image::Image(_cairo_surface* surface, Status status) : m_surface(surface), m_status(status) {}

Image::~Image()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

Image* Image::FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement)
{
    return new Image(filename, useEmbeddedColorManagement);
}

// Copies the pixels, so the clone and the original can be changed separately. Both arguments
// decode a pending file, so their evaluation order does not matter.
Image* Image::Clone() const
{
    return new Image(CopySurface(Surface()), GetLastStatus());
}

UINT Image::GetWidth() const
{
    // Surface() has to run first, as it is what fills m_surface; a picture that failed to load
    // reports 0.
    return Surface() ? static_cast<UINT>(cairo_image_surface_get_width(m_surface)) : 0;
}

UINT Image::GetHeight() const
{
    return Surface() ? static_cast<UINT>(cairo_image_surface_get_height(m_surface)) : 0;
}

Status Image::SavePng(const WCHAR* filename) const
{
    if (!Surface() || !filename)
        return InvalidParameter;
    // Any failure of the write, from a bad path to a full disk, comes back as Win32Error.
    return cairo_surface_write_to_png(m_surface, mvplatform::ToPosixPath(filename).c_str()) ==
                   CAIRO_STATUS_SUCCESS
               ? Ok
               : Win32Error;
}

namespace {

// Save compares the caller's class id with the encoder ids; the format ids are just reported in
// the list.
constexpr GUID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr GUID kJpegEncoder{0x557CF401, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr GUID kPngFormat{0xB96B3CAF, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr GUID kJpegFormat{0xB96B3CAE, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr int kDefaultJpegQuality = 75;

bool SameGuid(const GUID& a, const GUID& b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::memcmp(a.Data4, b.Data4, sizeof(a.Data4)) == 0;
}

// Keeps the text pointers without copying the text, so the arguments must be string literals or
// live as long.
ImageCodecInfo Codec(const GUID& clsid, const GUID& format, const WCHAR* name, const WCHAR* description,
                     const WCHAR* extensions, const WCHAR* mime)
{
    ImageCodecInfo info;
    info.Clsid = clsid;
    info.FormatID = format;
    info.CodecName = name;
    info.DllName = nullptr;
    info.FormatDescription = description;
    info.FilenameExtension = extensions;
    info.MimeType = mime;
    info.Flags = 0x00010007; // built in, encoder, decoder, supports bitmaps
    info.Version = 1;
    return info;
}

// Built on the first call and unchanged afterwards, so the reference stays valid. An encoder added
// here also needs its own branch in Save, which otherwise rejects it.
const std::vector<ImageCodecInfo>& Encoders()
{
    static const std::vector<ImageCodecInfo> encoders{
        Codec(kJpegEncoder, kJpegFormat, L"Built-in JPEG Codec", L"JPEG", L"*.JPG;*.JPEG;*.JPE;*.JFIF", L"image/jpeg"),
        Codec(kPngEncoder, kPngFormat, L"Built-in PNG Codec", L"PNG", L"*.PNG", L"image/png"),
    };
    return encoders;
}

} // namespace

// The extern declarations in the header give these constants external linkage; without them a
// const at namespace scope would be private to this source.
const GUID EncoderCompression{0xE09D739D, 0xCCD4, 0x44EE, {0x8E, 0xBA, 0x3F, 0xBF, 0x8B, 0xE4, 0xFC, 0x58}};
const GUID EncoderQuality{0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};

// The first half of a two-call protocol: the caller allocates the reported number of bytes, then
// passes both numbers on to GetImageEncoders.
Status GetImageEncodersSize(UINT* numEncoders, UINT* size)
{
    if (!numEncoders || !size)
        return InvalidParameter;
    *numEncoders = static_cast<UINT>(Encoders().size());
    *size = static_cast<UINT>(Encoders().size() * sizeof(ImageCodecInfo));
    return Ok;
}

Status GetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders)
{
    // The count must match exactly, while a buffer larger than needed is accepted.
    if (!encoders || numEncoders != Encoders().size() || size < numEncoders * sizeof(ImageCodecInfo))
        return InvalidParameter;
    std::copy(Encoders().begin(), Encoders().end(), encoders);
    return Ok;
}

// Picks the writer by the encoder's class id. An id that is not in the list gives FileNotFound,
// and a picture that could not be loaded gives InvalidParameter.
Status Image::Save(const WCHAR* filename, const CLSID* clsidEncoder, const EncoderParameters* encoderParams)
{
    if (!Surface() || !filename || !clsidEncoder)
        return InvalidParameter;
    // Returns before the parameters are read, so they have no effect on a PNG.
    if (SameGuid(*clsidEncoder, kPngEncoder))
        return SavePng(filename);
    if (!SameGuid(*clsidEncoder, kJpegEncoder))
        return FileNotFound;
    int quality = kDefaultJpegQuality;
    // Null parameters skip the loop and leave the default quality. An entry of another type or
    // without a value is passed over, and if quality is given more than once the last one counts.
    for (UINT i = 0; encoderParams && i < encoderParams->Count; ++i) {
        const EncoderParameter& parameter = encoderParams->Parameter[i];
        if (SameGuid(parameter.Guid, EncoderQuality) && parameter.Type == EncoderParameterValueTypeLong &&
            parameter.NumberOfValues >= 1 && parameter.Value)
            quality = static_cast<int>(*static_cast<const ULONG*>(parameter.Value));
    }
    return mvgdi::EncodeJpeg(m_surface, CString(filename), quality) ? Ok : Win32Error;
}

// The format decides nothing but the first fill: the two alpha formats start fully transparent,
// others opaque black. The pixels are stored as ARGB32 either way.
Bitmap::Bitmap(INT width, INT height, PixelFormat format)
    : Image(width > 0 && height > 0
                ? mvgdi::NewSurface(
                      width, height,
                      format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB ? 0 : 0xFF000000u)
                : nullptr,
            width > 0 && height > 0 ? Ok : InvalidParameter)
{
    // The base was told Ok on the strength of the size alone, so a failed allocation is recorded
    // here.
    if (!m_surface && m_status == Ok)
        m_status = OutOfMemory;
}

Bitmap::Bitmap(const WCHAR* filename, BOOL useEmbeddedColorManagement)
    : Image(filename, useEmbeddedColorManagement)
{
}

// Copies a GDI bitmap's pixels, after which the handle and this image are independent. The status
// starts as InvalidParameter and stays so when the handle is not a bitmap.
Bitmap::Bitmap(HBITMAP hbm, HPALETTE) : Image(nullptr, InvalidParameter)
{
    // Held to the end, so that no other GDI call changes or deletes the bitmap while its pixels
    // are read.
    Guard guard(mvgdi::Lock());
    mvgdi::Bitmap* bitmap = mvgdi::FindAs<mvgdi::Bitmap>(hbm, mvgdi::Kind::Bitmap);
    if (!bitmap)
        return;
    // A bottom-up DIB section keeps the caller's rows apart from the surface, so they are fetched
    // before the surface is read.
    bitmap->PullFromCaller();
    // A GDI bitmap's alpha byte carries nothing: the copy is opaque.
    cairo_surface_t* surface = mvgdi::NewSurface(bitmap->Width(), bitmap->Height(), 0);
    cairo_surface_flush(bitmap->surface);
    // Looks at the same pixel memory as RGB24, where cairo ignores the top byte and treats the
    // pixel as opaque: 0x00336699 is copied as 0xFF336699. The wrapper borrows the memory, so it
    // must be gone before the bitmap can be.
    cairo_surface_t* opaque = cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(bitmap->surface), CAIRO_FORMAT_RGB24, bitmap->Width(), bitmap->Height(),
        cairo_image_surface_get_stride(bitmap->surface));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_surface(cr, opaque, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(opaque);
    cairo_surface_flush(surface);
    m_surface = surface;
    m_status = Ok;
}

Bitmap* Bitmap::FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(filename, useEmbeddedColorManagement);
}

Bitmap* Bitmap::FromHBITMAP(HBITMAP hbm, HPALETTE hpal)
{
    return new Bitmap(hbm, hpal);
}

// The caller owns the returned handle and deletes it. On failure *hbmReturn is left untouched.
Status Bitmap::GetHBITMAP(const Color& colorBackground, HBITMAP* hbmReturn) const
{
    if (!hbmReturn || !Surface())
        return InvalidParameter;
    const int w = static_cast<int>(GetWidth()), h = static_cast<int>(GetHeight());
    HBITMAP result = CreateCompatibleBitmap(nullptr, w, h);
    if (!result)
        return OutOfMemory;
    Guard guard(mvgdi::Lock());
    mvgdi::Bitmap* bitmap = mvgdi::FindAs<mvgdi::Bitmap>(result, mvgdi::Kind::Bitmap);
    cairo_t* cr = cairo_create(bitmap->surface);
    // SOURCE lays down the background regardless of what the new bitmap holds; OVER then blends
    // the image onto it. Black at alpha 128 over white comes out as a grey of about 127.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetColor(cr, colorBackground);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, m_surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(bitmap->surface);
    *hbmReturn = result;
    return Ok;
}

// Gives the colour with straight alpha, undoing the premultiplication of the stored pixel.
Status Bitmap::GetPixel(INT x, INT y, Color* color) const
{
    if (!color || !Surface() || x < 0 || y < 0 || x >= static_cast<INT>(GetWidth()) ||
        y >= static_cast<INT>(GetHeight()))
        return InvalidParameter;
    // Cairo may hold back drawing, so it is flushed before the memory is read directly.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    // The stride is in bytes and can exceed four times the width, so the row is found in bytes
    // before the cast to pixels.
    const uint32_t p = reinterpret_cast<const uint32_t*>(
        data + static_cast<size_t>(y) * cairo_image_surface_get_stride(m_surface))[x];
    const uint32_t a = p >> 24;
    // Divides by alpha with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
    // Alpha 0 gives 0 rather than a division by zero, and the cap covers a channel stored larger
    // than its alpha.
    auto un = [a](uint32_t c) {
        return static_cast<BYTE>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
    };
    *color = Color(static_cast<BYTE>(a), un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF));
    return Ok;
}

// Replaces the pixel, alpha included, without blending.
Status Bitmap::SetPixel(INT x, INT y, const Color& color)
{
    if (!Surface() || x < 0 || y < 0 || x >= static_cast<INT>(GetWidth()) ||
        y >= static_cast<INT>(GetHeight()))
        return InvalidParameter;
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const uint32_t a = color.GetA();
    // Premultiplies with rounding: 128 at alpha 128 is stored as (16384 + 127) / 255 = 64. Low
    // alpha loses detail: at alpha 1, a channel of 200 is stored as 1 and reads back as 255.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    reinterpret_cast<uint32_t*>(data +
                                static_cast<size_t>(y) * cairo_image_surface_get_stride(m_surface))[x] =
        (a << 24) | (mul(color.GetR()) << 16) | (mul(color.GetG()) << 8) | mul(color.GetB());
    // Tells cairo the memory was changed behind its back, so it does not go on using anything it
    // cached from the old pixels.
    cairo_surface_mark_dirty(m_surface);
    return Ok;
}

// ---- paths ------------------------------------------------------------------------------------------

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2)
{
    m_steps.push_back(Step{Step::Line, x1, y1, x2, y2, 0, 0});
    return Ok;
}

Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2)
{
    return AddLine(static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2),
                   static_cast<REAL>(y2));
}

// Adds count - 1 segments, each starting where the last one ended, so replay joins them. No figure
// is started here, so they also connect to one already open.
Status GraphicsPath::AddLines(const Point* points, INT count)
{
    if (!points || count < 2)
        return InvalidParameter;
    for (INT i = 1; i < count; ++i)
        AddLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
    return Ok;
}

Status GraphicsPath::AddRectangle(const RectF& rect)
{
    StartFigure();
    AddLine(rect.X, rect.Y, rect.X + rect.Width, rect.Y);
    AddLine(rect.X + rect.Width, rect.Y, rect.X + rect.Width, rect.Y + rect.Height);
    AddLine(rect.X + rect.Width, rect.Y + rect.Height, rect.X, rect.Y + rect.Height);
    // Three sides are recorded and closing draws the fourth, which gives the last corner a proper
    // join instead of two line ends.
    return CloseFigure();
}

Status GraphicsPath::AddRectangle(const Rect& rect)
{
    return AddRectangle(RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y),
                              static_cast<REAL>(rect.Width), static_cast<REAL>(rect.Height)));
}

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height)
{
    // Keeps the ellipse from being tied by a line to whatever the path held before.
    StartFigure();
    AddArc(x, y, width, height, 0, 360);
    return CloseFigure();
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    m_steps.push_back(Step{Step::Arc, x, y, width, height, startAngle, sweepAngle});
    return Ok;
}

Status GraphicsPath::AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle)
{
    return AddArc(static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                  static_cast<REAL>(height), startAngle, sweepAngle);
}

Status GraphicsPath::StartFigure()
{
    m_steps.push_back(Step{Step::Start, 0, 0, 0, 0, 0, 0});
    return Ok;
}

Status GraphicsPath::CloseFigure()
{
    m_steps.push_back(Step{Step::Close, 0, 0, 0, 0, 0, 0});
    return Ok;
}

Status GraphicsPath::Reset()
{
    // The fill mode is kept.
    m_steps.clear();
    return Ok;
}

Status GraphicsPath::SetFillMode(FillMode fillMode)
{
    m_fillMode = fillMode;
    return Ok;
}

// ---- graphics ---------------------------------------------------------------------------------------

Graphics::Graphics(HDC hdc) : m_hdc(hdc)
{
    // The DC is looked up here just to report a bad handle early; Run looks it up again, as it may
    // be deleted between calls.
    Guard guard(mvgdi::Lock());
    if (!mvgdi::FindDc(hdc))
        m_status = InvalidParameter;
}

// Keeps the pointer without owning the image, which must outlive this object. Asking for the
// surface decodes a pending file, so a picture that fails to load is reported at once.
Graphics::Graphics(Image* image) : m_image(image)
{
    if (!image || !image->Surface())
        m_status = InvalidParameter;
}

// Returns an object even for a bad handle; the caller checks GetLastStatus and deletes it.
Graphics* Graphics::FromHDC(HDC hdc)
{
    return new Graphics(hdc);
}

Graphics* Graphics::FromImage(Image* image)
{
    return new Graphics(image);
}

Status Graphics::SetSmoothingMode(SmoothingMode mode)
{
    // The mode is just stored; Run applies it to the drawing calls that follow.
    if (mode == SmoothingModeInvalid)
        return InvalidParameter;
    m_smoothing = mode;
    return Ok;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode)
{
    if (mode == InterpolationModeInvalid)
        return InvalidParameter;
    m_interpolation = mode;
    return Ok;
}

// Runs a paint step on a cairo context of the target with the graphics' quality settings.
template <class Paint> Status Graphics::Run(Paint paint)
{
    // A target that was bad at construction makes each drawing call return that same status.
    if (m_status != Ok)
        return m_status;
    // Covers both the DC lookup and the painting, so the DC cannot be deleted through another GDI
    // call in between.
    Guard guard(mvgdi::Lock());
    auto apply = [this](cairo_t* cr) {
        // Default, like HighSpeed and None, draws hard edges.
        const bool smooth = m_smoothing == SmoothingModeAntiAlias || m_smoothing == SmoothingModeHighQuality;
        cairo_set_antialias(cr, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    };
    if (m_image) {
        // A fresh context for each call, so an operator, clip or matrix set by one paint step does
        // not reach the next.
        cairo_t* cr = cairo_create(m_image->Surface());
        apply(cr);
        const Status status = paint(cr);
        cairo_destroy(cr);
        // Finishes the drawing, so the pixels are complete for code that reads them directly.
        cairo_surface_flush(m_image->Surface());
        return status;
    }
    mvgdi::Dc* dc = mvgdi::FindDc(m_hdc);
    if (!dc)
        return InvalidParameter;
    mvgdi::Drawing drawing(*dc);
    // The DC exists but no context could be opened for it, as when it has no surface to draw on.
    if (!drawing)
        return WrongState;
    apply(drawing.cr());
    return paint(drawing.cr());
}

Status Graphics::Clear(const Color& color)
{
    return Run([&](cairo_t* cr) {
        // Replaces pixels rather than blending, so clearing with a transparent colour really
        // erases. On a DC the clip still limits it.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        SetColor(cr, color);
        cairo_paint(cr);
        return Ok;
    });
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height)
{
    if (!brush || width < 0 || height < 0)
        return InvalidParameter;
    return Run([&](cairo_t* cr) {
        SetColor(cr, brush->GetColorForFill());
        // No half-pixel shift, unlike outlines: the edges fall between pixels and the fill covers
        // whole ones.
        cairo_rectangle(cr, x, y, width, height);
        cairo_fill(cr);
        return Ok;
    });
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height)
{
    return FillRectangle(brush, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                         static_cast<REAL>(height));
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect)
{
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect)
{
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

// The outline reaches one pixel further than a fill of the same size: with a one-pixel pen, (0, 0,
// 10, 10) has its sides on columns 0 and 10, eleven pixels across.
Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height)
{
    if (!pen)
        return InvalidParameter;
    GraphicsPath path;
    path.AddRectangle(Rect(x, y, width, height));
    return DrawPath(pen, &path);
}

Status Graphics::DrawRectangle(const Pen* pen, const Rect& rect)
{
    return DrawRectangle(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    if (!pen)
        return InvalidParameter;
    GraphicsPath path;
    path.AddLine(x1, y1, x2, y2);
    return DrawPath(pen, &path);
}

Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2)
{
    return DrawLine(pen, static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2),
                    static_cast<REAL>(y2));
}

Status Graphics::DrawLine(const Pen* pen, const Point& pt1, const Point& pt2)
{
    return DrawLine(pen, pt1.X, pt1.Y, pt2.X, pt2.Y);
}

// The line stays open: its first and last points get caps and are not connected.
Status Graphics::DrawLines(const Pen* pen, const Point* points, INT count)
{
    if (!pen || !points || count < 2)
        return InvalidParameter;
    GraphicsPath path;
    path.AddLines(points, count);
    return DrawPath(pen, &path);
}

Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height)
{
    if (!brush)
        return InvalidParameter;
    GraphicsPath path;
    path.AddEllipse(static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                    static_cast<REAL>(height));
    return FillPath(brush, &path);
}

Status Graphics::DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height)
{
    if (!pen)
        return InvalidParameter;
    GraphicsPath path;
    path.AddEllipse(static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                    static_cast<REAL>(height));
    return DrawPath(pen, &path);
}

Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count)
{
    if (!brush || !points || count < 3)
        return InvalidParameter;
    GraphicsPath path;
    // The path has the default alternate fill mode, so where a polygon overlaps itself, as in the
    // middle of a five-pointed star, an area enclosed twice stays unpainted.
    path.AddLines(points, count);
    path.CloseFigure();
    return FillPath(brush, &path);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path)
{
    if (!brush || !path)
        return InvalidParameter;
    return Run([&](cairo_t* cr) {
        BuildPath(cr, *path, 0.0);
        cairo_set_fill_rule(cr, path->GetFillMode() == FillModeWinding ? CAIRO_FILL_RULE_WINDING
                                                                       : CAIRO_FILL_RULE_EVEN_ODD);
        SetColor(cr, brush->GetColorForFill());
        cairo_fill(cr);
        return Ok;
    });
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path)
{
    if (!pen || !path)
        return InvalidParameter;
    return Run([&](cairo_t* cr) {
        // Lines on whole coordinates run through pixel centres, as a one-pixel pen covers one pixel row.
        BuildPath(cr, *path, 0.5);
        Color color;
        pen->GetColor(&color);
        SetColor(cr, color);
        // Cairo strokes nothing at width 0, so thinner pens are raised to 0.1.
        cairo_set_line_width(cr, std::max(pen->GetWidth(), 0.1f));
        // Square caps extend the line by half its width, so both end pixels are covered: from 0 to
        // 10 with a one-pixel pen, the stroke runs from 0 to 11.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
        return Ok;
    });
}

// Draws the whole picture. Position and size are rounded separately to whole pixels, halves away
// from zero: x 2.5 with width 10.4 becomes x 3 and width 10.
Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height)
{
    if (!image || !image->Surface())
        return InvalidParameter;
    return DrawImage(image,
                     Rect(static_cast<INT>(std::lround(x)), static_cast<INT>(std::lround(y)),
                          static_cast<INT>(std::lround(width)), static_cast<INT>(std::lround(height))),
                     0, 0, static_cast<INT>(image->GetWidth()), static_cast<INT>(image->GetHeight()),
                     UnitPixel);
}

Status Graphics::DrawImage(Image* image, INT x, INT y)
{
    if (!image)
        return InvalidParameter;
    // A picture that failed to load has size 0 here and is turned down with InvalidParameter
    // further on.
    return DrawImage(image, x, y, static_cast<INT>(image->GetWidth()), static_cast<INT>(image->GetHeight()));
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height)
{
    return DrawImage(image, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                     static_cast<REAL>(height));
}

Status Graphics::DrawImage(Image* image, const Rect& rect)
{
    return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::DrawImage(Image* image, const RectF& rect)
{
    return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
}

// The other DrawImage overloads end here. It blends part of the image over the target, scaled to
// the destination; a negative destination width or height mirrors it.
Status Graphics::DrawImage(Image* image, const Rect& destRect, INT srcx, INT srcy, INT srcwidth,
                           INT srcheight, Unit srcUnit)
{
    // A positive source size also keeps the scale below from dividing by zero.
    if (!image || !image->Surface() || srcwidth <= 0 || srcheight <= 0 || srcUnit != UnitPixel)
        return InvalidParameter;
    // An image cannot be the source and the target of the same paint.
    if (image == m_image)
        return ObjectBusy;
    // A scale of zero would put the context into an error state; there is nothing to draw anyway.
    if (destRect.Width == 0 || destRect.Height == 0)
        return Ok;
    return Run([&](cairo_t* cr) {
        // The clip is set before scaling, in destination pixels. It is what bounds the picture,
        // since cairo_paint covers everything the clip leaves open.
        cairo_rectangle(cr, destRect.X, destRect.Y, destRect.Width, destRect.Height);
        cairo_clip(cr);
        cairo_translate(cr, destRect.X, destRect.Y);
        cairo_scale(cr, static_cast<double>(destRect.Width) / srcwidth,
                    static_cast<double>(destRect.Height) / srcheight);
        // Shifts the source so that its pixel (srcx, srcy) lands on the destination corner. With
        // srcx 8, srcwidth 10, destination X 100 and width 20, source columns 8 to 18 spread over
        // 100 to 120.
        cairo_set_source_surface(cr, image->Surface(), -srcx, -srcy);
        cairo_filter_t filter = CAIRO_FILTER_GOOD;
        if (m_interpolation == InterpolationModeNearestNeighbor)
            filter = CAIRO_FILTER_NEAREST;
        else if (m_interpolation == InterpolationModeHighQualityBicubic ||
                 m_interpolation == InterpolationModeBicubic ||
                 m_interpolation == InterpolationModeHighQuality)
            filter = CAIRO_FILTER_BEST;
        cairo_pattern_set_filter(cairo_get_source(cr), filter);
        // Samples beyond the image repeat its edge pixels; otherwise the borders of a scaled
        // picture would fade into transparency. Filter and extend belong to the source pattern, so
        // they are set after it.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        return Ok;
    });
}

// Sets nothing up: it hands out a running number from 1, so a token is never 0 at first use, and
// the lock guards the counter.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void*)
{
    if (!token || !input)
        return InvalidParameter;
    static ULONG_PTR next = 0;
    Guard guard(mvgdi::Lock());
    *token = ++next;
    return Ok;
}

// Startup acquires nothing, so there is nothing to free and the token is not looked at.
void GdiplusShutdown(ULONG_PTR) {}

} // namespace Gdiplus
