// Draws the drawer's 16-pixel pictograms of the sample system data (bmp\DrawerSmall<index>.png, the blank
// icon DrawerSmallBlank.png) and the search box's magnifier (bmp\magnify.bmp) into the folder given.

#include "PictureKit.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace picturekit;

// Draws in a 16-unit square that the scale maps to pixels: 1.0 fills a 16-pixel icon, 0.75 leaves
// room for another picture beside it, and 2 serves the 32-pixel bitmap. The path must be empty on
// entry, since cairo_arc joins itself to any current point with a line.
void Magnifier(cairo_t* cr, double scale)
{
    // The saved state keeps the scale, colour and line width from reaching whatever the caller
    // draws next.
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_arc(cr, 6.5, 6.5, 4.2, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.85, 0.93, 1.0);
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    // Line widths pass through the scale too: at 2 this rim comes out 3.2 pixels wide.
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The handle starts just outside the middle of the rim, which at 45 degrees lies at 6.5 + 4.2
    // * 0.707, about 9.47.
    Line(cr, 9.6, 9.6, 14.5, 14.5, kInk, 2.4);
    cairo_restore(cr);
}

// Two mirrored Bezier curves meet at the corners (1, 8) and (15, 8). Their control points at 3 and
// 13 pull the lids to about 4.25 and 11.75, which leaves room below for the squares some icons
// add.
void Eye(cairo_t* cr)
{
    cairo_move_to(cr, 1, 8);
    cairo_curve_to(cr, 4, 3, 12, 3, 15, 8);
    cairo_curve_to(cr, 12, 13, 4, 13, 1, 8);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, 8, 8, 2.4, 0, 2 * M_PI);
    Set(cr, kBlue);
    cairo_fill(cr);
}

void Layers(cairo_t* cr, const Rgb& top)
{
    // Goes from the lowest sheet to the top one, with centres at 11, 7.5 and 4, so that each later
    // sheet covers part of the one beneath it. The last drawn, i == 0, takes the caller's colour.
    for (int i = 2; i >= 0; --i) {
        const double y = 4 + i * 3.5;
        cairo_move_to(cr, 8, y - 3);
        cairo_line_to(cr, 15, y);
        cairo_line_to(cr, 8, y + 3);
        cairo_line_to(cr, 1, y);
        cairo_close_path(cr);
        Set(cr, i == 0 ? top : kConcrete);
        cairo_fill_preserve(cr);
        Set(cr, kInk);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Divides the 12 units between 13 and 1 into equal storeys, stacked upwards from the bottom
// because y grows downwards. With a count of 3 each is 4 high and the tops are at 9, 5 and 1; a
// count of 0 draws nothing.
void Floors(cairo_t* cr, int count)
{
    for (int i = 0; i < count; ++i)
        Box(cr, 2, 13 - (i + 1) * (12.0 / count), 12, 12.0 / count, i % 2 ? kConcrete : Rgb{0.85, 0.87, 0.90});
}

struct Icon
{
    // Becomes the number in the file name, so it must be unique in the list or two icons would go
    // to the same file.
    int index;
    const char* what;
    Painter paint;
};

std::vector<Icon> Icons()
{
    return {
        {12, "weight",
         [](cairo_t* cr) {
             cairo_move_to(cr, 4, 6);
             cairo_line_to(cr, 12, 6);
             cairo_line_to(cr, 15, 15);
             cairo_line_to(cr, 1, 15);
             cairo_close_path(cr);
             Set(cr, kInk);
             cairo_fill(cr);
             cairo_arc(cr, 8, 4, 2.3, 0, 2 * M_PI);
             cairo_set_line_width(cr, 1.5);
             cairo_stroke(cr);
         }},
        {13, "search", [](cairo_t* cr) { Magnifier(cr, 1.0); }},
        {14, "numbering",
         [](cairo_t* cr) {
             Line(cr, 6, 2, 4.5, 14, kInk);
             Line(cr, 11.5, 2, 10, 14, kInk);
             Line(cr, 2, 5.5, 14, 5.5, kInk);
             Line(cr, 2, 10.5, 14, 10.5, kInk);
         }},
        {15, "types",
         [](cairo_t* cr) {
             Box(cr, 1, 1, 6, 6, kBlue);
             Box(cr, 9, 1, 6, 6, kGreen);
             Box(cr, 1, 9, 6, 6, kOrange);
             Box(cr, 9, 9, 6, 6, kRed);
         }},
        {16, "results",
         [](cairo_t* cr) {
             Box(cr, 1, 9, 4, 6, kBlue);
             Box(cr, 6, 4, 4, 11, kGreen);
             Box(cr, 11, 1, 4, 14, kOrange);
         }},
        {17, "calculator",
         [](cairo_t* cr) {
             Box(cr, 2, 1, 12, 14, Rgb{0.90, 0.90, 0.92});
             Box(cr, 4, 3, 8, 3, Rgb{0.75, 0.90, 0.75});
             // Keys 2 units square: columns start at 4, 7 and 10, rows at 7, 9.5 and 12, so the
             // last key ends at (12, 14), inside the body.
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < 3; ++col)
                     Box(cr, 4 + col * 3, 7 + row * 2.5, 2, 2, kInk);
         }},
        {20, "show current",
         [](cairo_t* cr) {
             Eye(cr);
             Box(cr, 11, 11, 5, 5, kOrange);
         }},
        {21, "show related",
         [](cairo_t* cr) {
             Eye(cr);
             Box(cr, 7, 11, 5, 5, kGreen);
             Box(cr, 11, 11, 5, 5, kOrange);
         }},
        {22, "show all", [](cairo_t* cr) { Eye(cr); }},
        {23, "hide layer",
         [](cairo_t* cr) {
             Layers(cr, kConcrete);
             Line(cr, 9, 9, 15, 15, kRed, 2);
             Line(cr, 15, 9, 9, 15, kRed, 2);
         }},
        {24, "show layer",
         [](cairo_t* cr) {
             Layers(cr, kConcrete);
             Line(cr, 8, 12, 10.5, 14.5, kGreen, 2);
             Line(cr, 10.5, 14.5, 15, 9, kGreen, 2);
         }},
        {25, "layer colour", [](cairo_t* cr) { Layers(cr, kRed); }},
        {30, "switch floor",
         [](cairo_t* cr) {
             Floors(cr, 3);
             Line(cr, 12, 2, 12, 9, kRed, 1.6);
             Line(cr, 9.5, 4.5, 12, 2, kRed, 1.6);
             Line(cr, 14.5, 4.5, 12, 2, kRed, 1.6);
         }},
        {31, "all floors", [](cairo_t* cr) { Floors(cr, 4); }},
        {32, "regenerate",
         [](cairo_t* cr) {
             // Leaves a gap of 0.9 radians at the right, from 0.6 above the horizontal to 0.3
             // below it, as cairo's angles grow clockwise with y pointing down. The triangle then
             // sits in that gap with its tip downwards.
             cairo_arc(cr, 8, 8, 5.5, 0.3, 2 * M_PI - 0.6);
             Set(cr, kBlue);
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
             cairo_move_to(cr, 15, 5);
             cairo_line_to(cr, 13.5, 9.5);
             cairo_line_to(cr, 10, 6.5);
             cairo_close_path(cr);
             cairo_fill(cr);
         }},
        {101, "column", [](cairo_t* cr) { Box(cr, 5, 1, 6, 14, kConcrete); }},
        {102, "find column",
         [](cairo_t* cr) {
             Box(cr, 2, 1, 5, 14, kConcrete);
             Magnifier(cr, 0.75);
         }},
        {103, "tie column",
         [](cairo_t* cr) {
             Box(cr, 5, 1, 6, 14, kBrick);
             Line(cr, 5, 5, 11, 5, kInk, 1);
             Line(cr, 5, 10, 11, 10, kInk, 1);
         }},
        {111, "beam", [](cairo_t* cr) { Box(cr, 1, 5, 14, 6, kConcrete); }},
        {112, "find beam",
         [](cairo_t* cr) {
             Box(cr, 1, 10, 14, 5, kConcrete);
             Magnifier(cr, 0.7);
         }},
        {113, "secondary beam",
         [](cairo_t* cr) {
             Box(cr, 1, 3, 14, 4, kConcrete);
             Box(cr, 1, 10, 14, 3, kBlue);
         }},
        {121, "slab",
         [](cairo_t* cr) {
             cairo_move_to(cr, 4, 5);
             cairo_line_to(cr, 15, 5);
             cairo_line_to(cr, 12, 11);
             cairo_line_to(cr, 1, 11);
             cairo_close_path(cr);
             Set(cr, kConcrete);
             cairo_fill_preserve(cr);
             Set(cr, kInk);
             cairo_set_line_width(cr, 1);
             cairo_stroke(cr);
         }},
        {131, "concrete wall", [](cairo_t* cr) { Box(cr, 1, 3, 14, 10, kConcrete); }},
        {132, "masonry wall",
         [](cairo_t* cr) {
             Box(cr, 1, 3, 14, 10, kBrick);
             Line(cr, 1, 8, 15, 8, kInk, 1);
             Line(cr, 6, 3, 6, 8, kInk, 1);
             Line(cr, 11, 8, 11, 13, kInk, 1);
         }},
        {141, "footing",
         [](cairo_t* cr) {
             Box(cr, 6, 1, 4, 8, kConcrete);
             Box(cr, 1, 9, 14, 6, kConcrete);
         }},
        {142, "pile cap",
         [](cairo_t* cr) {
             Box(cr, 1, 3, 14, 6, kConcrete);
             Box(cr, 3, 9, 3, 6, kInk);
             Box(cr, 10, 9, 3, 6, kInk);
         }},
        {143, "raft", [](cairo_t* cr) { Box(cr, 1, 9, 14, 5, kConcrete); }},
        {151, "stair",
         [](cairo_t* cr) {
             cairo_move_to(cr, 1, 15);
             // Each step goes up 3.5 and then right 3.5: the first runs from (1, 15) through (1,
             // 11.5) to (4.5, 11.5), and the fourth ends at (15, 1), from where the outline drops
             // to the base.
             for (int step = 0; step < 4; ++step) {
                 cairo_line_to(cr, 1 + step * 3.5, 15 - (step + 1) * 3.5);
                 cairo_line_to(cr, 1 + (step + 1) * 3.5, 15 - (step + 1) * 3.5);
             }
             cairo_line_to(cr, 15, 15);
             cairo_close_path(cr);
             Set(cr, kConcrete);
             cairo_fill_preserve(cr);
             Set(cr, kInk);
             cairo_set_line_width(cr, 1);
             cairo_stroke(cr);
         }},
        {161, "door",
         [](cairo_t* cr) {
             Box(cr, 4, 1, 8, 14, kWood);
             cairo_arc(cr, 10, 8.5, 0.9, 0, 2 * M_PI);
             Set(cr, kInk);
             cairo_fill(cr);
         }},
        {162, "window",
         [](cairo_t* cr) {
             Box(cr, 2, 2, 12, 12, Rgb{0.75, 0.88, 1.0});
             Line(cr, 8, 2, 8, 14, kInk, 1);
             Line(cr, 2, 8, 14, 8, kInk, 1);
         }},
    };
}

// The icon list keys 0xFEFFFF out; a white ground shows as the drawer's.
bool WriteIcon(const std::string& path, const Painter& paint)
{
    return WritePng(path, 16, 16, [&paint](cairo_t* cr) {
        // The ground goes on first, since cairo_paint covers the whole surface and would wipe out
        // the pictogram.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        paint(cr);
    });
}

// The magnifier, 32 pixels square.
bool WriteMagnifierBmp(const std::string& path)
{
    const int side = 32;
    // The lambda can read side without capturing it because side is a const int with a constant
    // initialiser; a value known at run time would have to be captured.
    return WriteBmp(path, side, side, CAIRO_FORMAT_RGB24, BmpHeader::kSizeAndResolution, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        Magnifier(cr, side / 16.0);
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mvdrawericons FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = WriteIcon(folder + "/DrawerSmallBlank.png", [](cairo_t* cr) {
        // Edges at half units, 2.5 and 13.5, let a stroke 1 wide fill whole pixels instead of
        // blurring over two.
        cairo_rectangle(cr, 2.5, 2.5, 11, 11);
        cairo_set_source_rgb(cr, 0.75, 0.77, 0.80);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
    // The write stands before && ok, so a failure is remembered while the remaining icons are
    // still attempted; with ok first, one failure would skip the rest. Index 12, for example, goes
    // to DrawerSmall12.png.
    for (const Icon& icon : Icons())
        ok = WriteIcon(folder + "/DrawerSmall" + std::to_string(icon.index) + ".png", icon.paint) && ok;
    ok = WriteMagnifierBmp(folder + "/magnify.bmp") && ok;
    if (!ok)
        std::fprintf(stderr, "mvdrawericons: cannot write the icons into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
