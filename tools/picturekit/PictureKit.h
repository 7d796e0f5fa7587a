#pragma once
// The colours, strokes and files of the pictures of the sample system data.

#include <cairo.h>

#include <functional>
#include <string>

namespace picturekit {

struct Rgb
{
    double r, g, b;
};

inline const Rgb kInk{0.20, 0.24, 0.30};
inline const Rgb kBlue{0.16, 0.42, 0.78};
inline const Rgb kGreen{0.18, 0.58, 0.30};
inline const Rgb kRed{0.80, 0.20, 0.18};
inline const Rgb kOrange{0.90, 0.55, 0.12};
inline const Rgb kConcrete{0.62, 0.64, 0.66};
inline const Rgb kBrick{0.72, 0.36, 0.22};
inline const Rgb kWood{0.62, 0.44, 0.24};

inline void Set(cairo_t* cr, const Rgb& c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

inline void Set(cairo_t* cr, const Rgb& c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// A filled box with an ink frame on the pixel grid.
void Box(cairo_t* cr, double x, double y, double w, double h, const Rgb& fill);
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, const Rgb& c, double width = 1.5);
// The closed outline of a rectangle with corners of radius r, as a new sub-path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

using Painter = std::function<void(cairo_t*)>;

// Paints a picture of the size on a transparent ground and writes it as a PNG, making its folder.
bool WritePng(const std::string& path, int width, int height, const Painter& paint);

// What a 24-bit BMP's header states beyond the size: nothing (the image size and resolution left 0),
// or the image size and 72 dpi.
enum class BmpHeader
{
    kBare,
    kSizeAndResolution,
};

// Paints a picture of the size on a surface of the format and writes it as a bottom-up 24-bit BMP,
// making its folder.
bool WriteBmp(const std::string& path, int width, int height, cairo_format_t format, BmpHeader header,
              const Painter& paint);

} // namespace picturekit
