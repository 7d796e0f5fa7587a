/*
 * Offers a shared palette and inline helpers that fill and stroke through Set. Box and Line leave
 * the path empty but keep their last colour and line width in the context.
 */
#pragma once
// The colours and strokes the pictures of the sample system data are drawn with.

#include <cairo.h>

namespace drawerpaint {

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

inline void Box(cairo_t* cr, double x, double y, double w, double h, const Rgb& fill)
{
    // The half-unit inset keeps the outline inside the box: 6 by 6 at (1, 1) is stroked from 1.5
    // to 6.5 and inks 1 to 7.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    Set(cr, fill);
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

inline void Line(cairo_t* cr, double x1, double y1, double x2, double y2, const Rgb& c, double width = 1.5)
{
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    Set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

} // namespace drawerpaint
