/*
 * Colours, rectangles, pens and brushes are plain values that drawing calls read while they run.
 * An Image owns a cairo surface, a GraphicsPath records figures, and a Graphics borrows a DC or an
 * Image and paints onto it. Failures come back as a Status; a constructor keeps its own for
 * GetLastStatus. FromFile, FromHDC, Clone and their like return new objects that the caller
 * deletes.
 */
#pragma once
// The GDI+ subset: images from files and bitmaps, anti-aliased shapes and high-quality scaling, drawn with
// cairo into a DC's surface or into an image. Drawing coordinates address pixel edges, so a rectangle
// (0, 0, 10, 10) covers exactly the first ten pixels of each row and column.

#include "win32/WinGdi.h"

#include <string>

// Names cairo's surface struct, so that users of this header need not include cairo.h.
struct _cairo_surface;

namespace Gdiplus {

using REAL = float;
using ARGB = DWORD;
using PixelFormat = INT;
using GraphicsState = UINT;

// The numbers are those of GDI+. FileNotFound has two sources: a picture file that cannot be
// opened, and an encoder id that Image::Save does not know.
enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
};

// These matter when a Bitmap is created, where they choose between a transparent and an opaque
// first fill; GetPixelFormat does not report them back.
constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

// AntiAlias and HighQuality smooth the edges of shapes; the other modes leave them hard.
enum SmoothingMode {
    SmoothingModeInvalid = -1,
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
};

// NearestNeighbor keeps hard pixels, HighQuality and both bicubic modes use cairo's best filter,
// and the rest, bilinear ones included, use its good one.
enum InterpolationMode {
    InterpolationModeInvalid = -1,
    InterpolationModeDefault = 0,
    InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7,
};

// DrawImage takes UnitPixel and refuses the others.
enum Unit {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
};

// Alternate fills areas enclosed an odd number of times; Winding fills those where the directions
// of the surrounding lines do not cancel out.
enum FillMode {
    FillModeAlternate = 0,
    FillModeWinding = 1,
};

// A colour as 0xAARRGGBB with straight alpha: Color(128, 255, 0, 0) is 0x80FF0000. The default is
// opaque black.
class Color
{
public:
    Color() = default;
    Color(BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(255, r, g, b)) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(a, r, g, b)) {}
    // Converts implicitly from a DWORD, and a COLORREF is one too: passed here it would have red
    // and blue swapped and alpha 0. SetFromCOLORREF is the way in for those.
    Color(ARGB argb) : m_argb(argb) {}

    BYTE GetA() const { return static_cast<BYTE>(m_argb >> 24); }
    BYTE GetR() const { return static_cast<BYTE>(m_argb >> 16); }
    BYTE GetG() const { return static_cast<BYTE>(m_argb >> 8); }
    BYTE GetB() const { return static_cast<BYTE>(m_argb); }
    ARGB GetValue() const { return m_argb; }
    void SetValue(ARGB argb) { m_argb = argb; }
    void SetFromCOLORREF(COLORREF rgb)
    {
        m_argb = MakeARGB(255, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    }
    // Alpha is dropped, so a round trip through COLORREF gives an opaque colour.
    COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }

    static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b)
    {
        return (static_cast<ARGB>(a) << 24) | (static_cast<ARGB>(r) << 16) | (static_cast<ARGB>(g) << 8) | b;
    }

private:
    ARGB m_argb = 0xFF000000u;
};

struct Point
{
    Point() = default;
    Point(INT px, INT py) : X(px), Y(py) {}
    INT X = 0;
    INT Y = 0;
};

struct PointF
{
    PointF() = default;
    PointF(REAL px, REAL py) : X(px), Y(py) {}
    REAL X = 0;
    REAL Y = 0;
};

struct Rect
{
    Rect() = default;
    Rect(INT x, INT y, INT w, INT h) : X(x), Y(y), Width(w), Height(h) {}
    INT GetLeft() const { return X; }
    INT GetTop() const { return Y; }
    // The first column past the rectangle: X 5 and Width 10 give 15, and a fill ends at column 14.
    INT GetRight() const { return X + Width; }
    INT GetBottom() const { return Y + Height; }
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
};

struct RectF
{
    RectF() = default;
    RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
    REAL X = 0;
    REAL Y = 0;
    REAL Width = 0;
    REAL Height = 0;
};

// Painting asks a brush for a single colour through GetColorForFill, so any kind of brush has to
// come down to one. The virtual destructor lets a clone be deleted through this type.
class Brush
{
public:
    virtual ~Brush() = default;
    virtual Brush* Clone() const = 0;
    virtual Color GetColorForFill() const = 0;
    Status GetLastStatus() const { return Ok; }
};

class SolidBrush : public Brush
{
public:
    explicit SolidBrush(const Color& color) : m_color(color) {}
    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);
    Brush* Clone() const override { return new SolidBrush(m_color); }
    Color GetColorForFill() const override { return m_color; }

private:
    Color m_color;
};

class Pen
{
public:
    // The width is taken as given, without the check SetWidth makes; drawing raises it to at least
    // 0.1.
    Pen(const Color& color, REAL width = 1.0f) : m_color(color), m_width(width) {}
    Status SetColor(const Color& color);
    Status GetColor(Color* color) const;
    Status SetWidth(REAL width);
    REAL GetWidth() const { return m_width; }
    Status GetLastStatus() const { return Ok; }

private:
    Color m_color;
    REAL m_width;
};

// An image encoder as GetImageEncoders lists it; the texts are the encoder's own and live as long as
// the process.
struct ImageCodecInfo
{
    CLSID Clsid;
    GUID FormatID;
    const WCHAR* CodecName = nullptr;
    const WCHAR* DllName = nullptr;
    const WCHAR* FormatDescription = nullptr;
    const WCHAR* FilenameExtension = nullptr;
    const WCHAR* MimeType = nullptr;
    DWORD Flags = 0;
    DWORD Version = 0;
    // The encoder list gives no file signatures, so this field and those below stay zero or null.
    DWORD SigCount = 0;
    DWORD SigSize = 0;
    const BYTE* SigPattern = nullptr;
    const BYTE* SigMask = nullptr;
};

enum EncoderParameterValueType {
    EncoderParameterValueTypeByte = 1,
    EncoderParameterValueTypeASCII = 2,
    EncoderParameterValueTypeShort = 3,
    EncoderParameterValueTypeLong = 4,
};

// Value points at memory the caller keeps. For the JPEG quality it must point at a ULONG, with
// Type set to Long and NumberOfValues at least 1, or the entry is ignored.
struct EncoderParameter
{
    GUID Guid;
    ULONG NumberOfValues = 0;
    ULONG Type = 0;
    void* Value = nullptr;
};

struct EncoderParameters
{
    UINT Count = 0;
    // The start of an array of Count entries: for more than one, the caller allocates the extra
    // room behind the struct.
    EncoderParameter Parameter[1];
};

extern const GUID EncoderCompression;
extern const GUID EncoderQuality;

// The encoders: how many, and the bytes their list takes.
Status GetImageEncodersSize(UINT* numEncoders, UINT* size);
// Fills size bytes with numEncoders entries; InvalidParameter when they don't match the list.
Status GetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders);

// Owns its surface, and is not copyable because two owners would destroy it twice; Clone makes a
// separate picture.
class Image
{
public:
    // Just remembers the name; a missing or unreadable file shows up at the first call that needs
    // the pixels, size or status.
    explicit Image(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    static Image* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    // Gives a plain Image even when called on a Bitmap.
    Image* Clone() const;
    UINT GetWidth() const;
    UINT GetHeight() const;
    // Holds for any image, since that is how pixels are stored, whatever the file or the Bitmap
    // constructor's format.
    PixelFormat GetPixelFormat() const { return PixelFormat32bppARGB; }
    Status GetLastStatus() const
    {
        // The outcome of a file is not known until it is decoded, so asking for the status loads
        // it.
        Decode();
        return m_status;
    }
    // Writes the image as a PNG file.
    Status SavePng(const WCHAR* filename) const;
    // Writes the image with one of the encoders GetImageEncoders lists (PNG or JPEG); a JPEG takes the
    // quality parameter (0 to 100, 75 without one) and ignores the others.
    Status Save(const WCHAR* filename, const CLSID* clsidEncoder, const EncoderParameters* encoderParams = nullptr);

    // The pixels; a picture from a file is decoded here, when it is first drawn or looked at, so a list
    // of many pictures pays only for those it shows.
    _cairo_surface* Surface() const;

protected:
    explicit Image(_cairo_surface* surface, Status status);
    mutable _cairo_surface* m_surface = nullptr; // ARGB32, premultiplied; null when loading failed
    // Final once no file is pending; read it through GetLastStatus or after Surface().
    mutable Status m_status = Ok;

private:
    void Decode() const;
    // The file not yet decoded; empty once it is.
    mutable std::wstring m_pendingFile;
};

class Bitmap : public Image
{
public:
    Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
    explicit Bitmap(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    // The palette is ignored.
    Bitmap(HBITMAP hbm, HPALETTE hpal);

    static Bitmap* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromHBITMAP(HBITMAP hbm, HPALETTE hpal);
    // A new GDI bitmap of the image composed over the background colour.
    Status GetHBITMAP(const Color& colorBackground, HBITMAP* hbmReturn) const;
    Status GetPixel(INT x, INT y, Color* color) const;
    Status SetPixel(INT x, INT y, const Color& color);
};

// Records steps and draws nothing; Graphics replays them, so one path can be filled and outlined.
// Lines and arcs join the open figure until StartFigure or CloseFigure ends it.
class GraphicsPath
{
public:
    explicit GraphicsPath(FillMode fillMode = FillModeAlternate) : m_fillMode(fillMode) {}
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLine(INT x1, INT y1, INT x2, INT y2);
    Status AddLines(const Point* points, INT count);
    Status AddRectangle(const Rect& rect);
    Status AddRectangle(const RectF& rect);
    Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
    // The box bounds the full ellipse, angles are in degrees, and a negative sweep runs
    // counterclockwise. A box without positive width and height draws nothing.
    Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
    Status StartFigure();
    Status CloseFigure();
    Status Reset();
    Status SetFillMode(FillMode fillMode);
    FillMode GetFillMode() const { return m_fillMode; }

    // What the numbers mean depends on the kind: a Line runs from (a, b) to (c, d); an Arc has its
    // box at (a, b) with size c by d, start angle e and sweep f; Start and Close leave them 0.
    struct Step
    {
        enum Kind {
            Line,
            Arc,
            Start,
            Close,
        } kind;
        REAL a, b, c, d, e, f;
    };
    const std::vector<Step>& Steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
    FillMode m_fillMode;
};

// Holds settings and a borrowed target but no cairo context, as each call opens its own. The DC or
// image must still exist when a drawing call is made.
class Graphics
{
public:
    // Draws into the DC's current surface with its origin and clipping.
    explicit Graphics(HDC hdc);
    explicit Graphics(Image* image);
    ~Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static Graphics* FromHDC(HDC hdc);
    static Graphics* FromImage(Image* image);

    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return m_smoothing; }
    Status SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const { return m_interpolation; }
    // Tells whether the constructor found a usable target; a failed drawing call is reported by
    // its own return value and not kept here.
    Status GetLastStatus() const { return m_status; }

    Status Clear(const Color& color);
    Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);
    Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status FillRectangle(const Brush* brush, const RectF& rect);
    Status DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height);
    Status DrawRectangle(const Pen* pen, const Rect& rect);
    Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLine(const Pen* pen, const Point& pt1, const Point& pt2);
    Status DrawLines(const Pen* pen, const Point* points, INT count);
    Status FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height);
    Status DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height);
    Status FillPolygon(const Brush* brush, const Point* points, INT count);
    Status FillPath(const Brush* brush, const GraphicsPath* path);
    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status DrawImage(Image* image, INT x, INT y);
    Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
    Status DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height);
    Status DrawImage(Image* image, const Rect& rect);
    Status DrawImage(Image* image, const RectF& rect);
    Status DrawImage(Image* image, const Rect& destRect, INT srcx, INT srcy, INT srcwidth, INT srcheight,
                     Unit srcUnit);

private:
    // Defined in the source file, so it can be used there alone.
    template <class Paint> Status Run(Paint paint);

    // At most one of these two is set, by the constructor used; Run looks at the image first.
    HDC m_hdc = nullptr;
    Image* m_image = nullptr;
    SmoothingMode m_smoothing = SmoothingModeDefault;
    InterpolationMode m_interpolation = InterpolationModeDefault;
    Status m_status = Ok;
};

// Accepted for callers' sake: GdiplusStartup requires the struct but reads none of its fields.
struct GdiplusStartupInput
{
    UINT GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(ULONG_PTR token);

} // namespace Gdiplus
