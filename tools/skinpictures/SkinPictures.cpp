// Draws the pictures of the sample skins (the About, advert and cloud user windows) and the product logo.

#include "PictureKit.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace picturekit;

namespace {

using Painter = std::function<void(cairo_t*, int, int)>;

// One file to draw: its path below the folder given, its size in pixels and its painter. Painter
// here is the local three-argument alias, which hides the one of picturekit inside this namespace;
// Write bridges the two.
struct Picture
{
    std::string path;
    int width, height;
    Painter paint;
};

// Fills the whole area with a vertical blend, with top's colour at y 0 and bottom's at y h.
void Gradient(cairo_t* cr, int w, int h, const Rgb& top, const Rgb& bottom)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one made here.
    cairo_pattern_destroy(pattern);
}

// A row of towers along the foot of a banner, pale against its ground.
void Skyline(cairo_t* cr, int w, int h, double alpha)
{
    const double heights[] = {0.35, 0.55, 0.42, 0.7, 0.5, 0.62, 0.38, 0.58, 0.46};
    const int count = static_cast<int>(sizeof(heights) / sizeof(heights[0]));
    // Each tower gets an equal slot and fills 76% of it, with 12% left free on either side. In the
    // 480-pixel banner the skyline is 264 wide, so a slot is about 29.3.
    const double step = static_cast<double>(w) / count;
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    for (int i = 0; i < count; ++i) {
        const double top = h * (1 - heights[i]);
        cairo_rectangle(cr, i * step + step * 0.12, top, step * 0.76, h - top);
        cairo_fill(cr);
    }
    // The windows go over the finished towers in the same white, so they stand out by adding to
    // it: 0.16 for a tower, 0.24 more for a window.
    cairo_set_source_rgba(cr, 1, 1, 1, alpha * 1.5);
    for (int i = 0; i < count; ++i) {
        const double top = h * (1 - heights[i]);
        // Windows start 6 pixels below the roof, and no new row starts within 4 pixels of the
        // foot. The columns begin 22% into the slot, inside the wall that begins at 12%.
        for (double y = top + 6; y < h - 4; y += 9)
            for (double x = i * step + step * 0.22; x < (i + 1) * step - step * 0.22; x += 8) {
                cairo_rectangle(cr, x, y, 4, 4);
                cairo_fill(cr);
            }
    }
}

// Paints the ground, then the skyline in the lower right part. For 480 by 150 the skyline's origin
// is (216, 37.5) and its size 264 by 112, the fraction being cut off.
void Banner(cairo_t* cr, int w, int h, const Rgb& top, const Rgb& bottom)
{
    Gradient(cr, w, h, top, bottom);
    // The shift must not outlast the skyline, because Page goes on drawing in the banner's own
    // coordinates.
    cairo_save(cr);
    cairo_translate(cr, w * 0.45, h * 0.25);
    Skyline(cr, static_cast<int>(w * 0.55), static_cast<int>(h * 0.75), 0.16);
    cairo_restore(cr);
}

// The product mark: a storey section in a rounded square.
void Logo(cairo_t* cr, int w, int h)
{
    // Working from the shorter side keeps the mark square; on an oblong picture it sits at the top
    // left.
    const double s = std::min(w, h);
    RoundedRect(cr, 2, 2, s - 4, s - 4, s / 6);
    Set(cr, kBlue);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, s / 16);
    // The floor lines lie at 0.3, 0.5 and 0.7 of the side, which is 28.8, 48 and 67.2 for 96
    // pixels. They share one path with the two columns below and are stroked together.
    for (int i = 0; i < 3; ++i) {
        const double y = s * (0.3 + 0.2 * i);
        cairo_move_to(cr, s * 0.22, y);
        cairo_line_to(cr, s * 0.78, y);
    }
    cairo_move_to(cr, s * 0.3, s * 0.22);
    cairo_line_to(cr, s * 0.3, s * 0.78);
    cairo_move_to(cr, s * 0.7, s * 0.22);
    cairo_line_to(cr, s * 0.7, s * 0.78);
    cairo_stroke(cr);
}

void Button(cairo_t* cr, int w, int h, const Rgb& fill)
{
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 4);
    Set(cr, fill);
    cairo_fill_preserve(cr);
    // The edge is translucent black, so it darkens whatever fill the button has and needs no
    // colour of its own.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void CloseMark(cairo_t* cr, int w, int h, double alpha)
{
    // With alpha 0 the red face is left out and only the white cross remains on the transparent
    // ground, as in the normal close button.
    if (alpha > 0) {
        cairo_set_source_rgba(cr, 0.85, 0.2, 0.18, alpha);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, w * 0.32, h * 0.32);
    cairo_line_to(cr, w * 0.68, h * 0.68);
    cairo_move_to(cr, w * 0.68, h * 0.32);
    cairo_line_to(cr, w * 0.32, h * 0.68);
    cairo_stroke(cr);
}

void Person(cairo_t* cr, int w, int h, const Rgb& colour)
{
    // The half pixel off the radius keeps the disc inside the picture: at 22 pixels it is 10.5
    // around the centre (11, 11).
    cairo_arc(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 0.5, 0, 2 * M_PI);
    Set(cr, colour);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, w / 2.0, h * 0.38, w * 0.16, 0, 2 * M_PI);
    cairo_fill(cr);
    // With y growing downwards, the angles from pi to 2 pi give the upper half of a circle.
    // Filling closes it along its flat side and makes the shoulders.
    cairo_arc(cr, w / 2.0, h * 0.92, w * 0.3, M_PI, 2 * M_PI);
    cairo_fill(cr);
}

// The pictograms of the four products of the advert pages.
void Crane(cairo_t* cr, int w, int h)
{
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, w * 0.3, h * 0.9);
    cairo_line_to(cr, w * 0.3, h * 0.15);
    cairo_line_to(cr, w * 0.9, h * 0.15);
    cairo_move_to(cr, w * 0.1, h * 0.15);
    cairo_line_to(cr, w * 0.3, h * 0.15);
    cairo_move_to(cr, w * 0.75, h * 0.15);
    cairo_line_to(cr, w * 0.75, h * 0.5);
    cairo_stroke(cr);
    // The load hangs centred on its rope: it starts at 0.68 and is 0.14 wide, so its middle is at
    // 0.75.
    cairo_rectangle(cr, w * 0.68, h * 0.5, w * 0.14, h * 0.1);
    cairo_fill(cr);
}

void RebarGrid(cairo_t* cr, int w, int h)
{
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 3);
    // The loop starts at 1 and stops before 5, so bars lie at 0.2, 0.4, 0.6 and 0.8 and none on
    // the border.
    for (int i = 1; i < 5; ++i) {
        cairo_move_to(cr, w * 0.2 * i, h * 0.1);
        cairo_line_to(cr, w * 0.2 * i, h * 0.9);
        cairo_move_to(cr, w * 0.1, h * 0.2 * i);
        cairo_line_to(cr, w * 0.9, h * 0.2 * i);
    }
    cairo_stroke(cr);
}

void Pipes(cairo_t* cr, int w, int h)
{
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 6);
    // The run is one connected path, so its corners are joined and not left as separate line ends.
    cairo_move_to(cr, w * 0.1, h * 0.3);
    cairo_line_to(cr, w * 0.6, h * 0.3);
    cairo_line_to(cr, w * 0.6, h * 0.8);
    cairo_line_to(cr, w * 0.9, h * 0.8);
    cairo_stroke(cr);
    cairo_arc(cr, w * 0.35, h * 0.3, w * 0.08, 0, 2 * M_PI);
    cairo_fill(cr);
}

void House(cairo_t* cr, int w, int h)
{
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_move_to(cr, w * 0.1, h * 0.5);
    cairo_line_to(cr, w * 0.5, h * 0.12);
    cairo_line_to(cr, w * 0.9, h * 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The walls begin exactly where the roof ends. Both are translucent, so an overlap would show
    // as a brighter strip.
    cairo_rectangle(cr, w * 0.2, h * 0.5, w * 0.6, h * 0.4);
    cairo_fill(cr);
}

// Builds the painter of an advert page from two colours and a pictogram. The colours are captured
// by value because the painter outlives this call.
Painter Page(const Rgb& top, const Rgb& bottom, void (*mark)(cairo_t*, int, int))
{
    return [top, bottom, mark](cairo_t* cr, int w, int h) {
        Banner(cr, w, h, top, bottom);
        cairo_save(cr);
        cairo_translate(cr, w * 0.68, h * 0.18);
        // The pictogram gets a square box of 0.6 of the height. At 560 by 290 that is 174 pixels
        // from x 380.8, ending at 554.8, just inside the right edge; a narrower page could cut it
        // off.
        mark(cr, static_cast<int>(h * 0.6), static_cast<int>(h * 0.6));
        cairo_restore(cr);
    };
}

// Adapts the painter to picturekit's by supplying the size. A reference to the picture is enough,
// as WritePng runs the painter before it returns.
bool Write(const std::string& path, const Picture& picture)
{
    return WritePng(path, picture.width, picture.height,
                    [&picture](cairo_t* cr) { picture.paint(cr, picture.width, picture.height); });
}

// The table of files to draw; a new picture needs only a new entry. Painters that use a colour
// declared here must copy it, since these locals are gone when the painters run.
std::vector<Picture> Pictures()
{
    const Rgb navy{0.10, 0.22, 0.42};
    const Rgb teal{0.08, 0.45, 0.50};
    const Rgb plum{0.40, 0.20, 0.45};
    const Rgb rust{0.60, 0.28, 0.12};
    const Rgb olive{0.30, 0.42, 0.16};
    const Rgb light{0.93, 0.95, 0.98};
    return {
        {"Skin/About/banner.png", 480, 150, [=](cairo_t* cr, int w, int h) { Banner(cr, w, h, kBlue, navy); }},
        {"Skin/About/logo.png", 96, 96, Logo},
        {"Skin/About/close_normal.png", 30, 30, [](cairo_t* cr, int w, int h) { CloseMark(cr, w, h, 0); }},
        {"Skin/About/close_hot.png", 30, 30, [](cairo_t* cr, int w, int h) { CloseMark(cr, w, h, 0.9); }},
        {"Skin/About/button_normal.png", 100, 30, [](cairo_t* cr, int w, int h) { Button(cr, w, h, kBlue); }},
        {"Skin/About/button_hot.png", 100, 30,
         [](cairo_t* cr, int w, int h) { Button(cr, w, h, Rgb{0.24, 0.52, 0.88}); }},
        {"Skin/About/button_pushed.png", 100, 30,
         [](cairo_t* cr, int w, int h) { Button(cr, w, h, Rgb{0.10, 0.32, 0.62}); }},
        {"Skin/Advert/page_rzkt.png", 560, 290, Page(kOrange, rust, Crane)},
        {"Skin/Advert/page_qel.png", 560, 290, Page(kGreen, olive, RebarGrid)},
        {"Skin/Advert/page_vorn.png", 560, 290, Page(teal, navy, Pipes)},
        {"Skin/Advert/page_dax.png", 560, 290, Page(Rgb{0.62, 0.36, 0.70}, plum, House)},
        {"Skin/Advert/download_normal.png", 120, 34, [](cairo_t* cr, int w, int h) { Button(cr, w, h, kOrange); }},
        {"Skin/Advert/download_hot.png", 120, 34,
         [](cairo_t* cr, int w, int h) { Button(cr, w, h, Rgb{0.96, 0.64, 0.22}); }},
        {"Skin/CloudUser/back.png", 220, 28, [=](cairo_t* cr, int w, int h) {
             RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 6);
             Set(cr, light);
             cairo_fill(cr);
         }},
        {"Skin/CloudUser/person_off.png", 22, 22, [](cairo_t* cr, int w, int h) { Person(cr, w, h, kConcrete); }},
        {"Skin/CloudUser/person_on.png", 22, 22, [](cairo_t* cr, int w, int h) { Person(cr, w, h, kGreen); }},
    };
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong usage exits with 2, a failed write with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: mvskinpictures SYSDATA-FOLDER\n");
        return 2;
    }
    bool ok = true;
    // Write stands before "&& ok", so one failure does not stop the remaining pictures from being
    // drawn.
    for (const Picture& picture : Pictures())
        ok = Write(std::string(argv[1]) + "/" + picture.path, picture) && ok;
    if (!ok)
        std::fprintf(stderr, "mvskinpictures: cannot write the pictures into %s\n", argv[1]);
    return ok ? 0 : 1;
}
