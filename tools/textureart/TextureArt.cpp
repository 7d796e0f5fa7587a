// Draws the sample textures of the 3D style dialog: brick, concrete, floor tiles, wood and two stone
// pictures of the same name in a picture library, as PNG files and one 24-bit BMP.

#include "PictureKit.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Paint = std::function<void(cairo_t*, int, int)>;

// One texture to draw. The ending of the path also chooses the file format, in Write.
struct Picture
{
    std::string path;
    int width;
    int height;
    Paint paint;
};

// A fixed pseudo-random sequence, so every run draws the same pictures.
double Noise(unsigned& seed)
{
    // The unsigned product wraps by definition. The result uses bits 16 to 30, as the low bits of
    // such a generator repeat quickly, and runs from 0 to 1 with both ends possible.
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 16) & 0x7FFF) / 32767.0;
}

void Brick(cairo_t* cr, int w, int h)
{
    // This ground stays visible between the bricks as the mortar.
    cairo_set_source_rgb(cr, 0.80, 0.78, 0.74);
    cairo_paint(cr);
    const int rows = 8;
    const double bh = static_cast<double>(h) / rows;
    const double bw = w / 4.0;
    unsigned seed = 7;
    for (int r = 0; r < rows; ++r)
        for (int c = -1; c < 5; ++c) {
            // Odd rows shift by half a brick, so column -1 is needed to fill their left edge: at
            // width 64 it spans -8 to 8. Columns outside the picture still draw from Noise, so
            // leaving them out would change the shades of later bricks.
            const double x = c * bw + (r % 2 ? bw / 2 : 0);
            const double shade = 0.85 + 0.15 * Noise(seed);
            cairo_set_source_rgb(cr, 0.66 * shade, 0.26 * shade, 0.18 * shade);
            cairo_rectangle(cr, x + 1.5, r * bh + 1.5, bw - 3, bh - 3);
            cairo_fill(cr);
        }
}

void Concrete(cairo_t* cr, int w, int h)
{
    cairo_set_source_rgb(cr, 0.62, 0.63, 0.62);
    cairo_paint(cr);
    unsigned seed = 11;
    // One speck for every six pixels, 682 at 64 by 64; some may fall on the same spot.
    for (int i = 0; i < w * h / 6; ++i) {
        const double grey = 0.45 + 0.35 * Noise(seed);
        cairo_set_source_rgb(cr, grey, grey, grey * 1.02);
        // Rounding down puts a speck on exactly one pixel instead of smearing it over neighbours.
        cairo_rectangle(cr, std::floor(Noise(seed) * w), std::floor(Noise(seed) * h), 1, 1);
        cairo_fill(cr);
    }
}

void Tiles(cairo_t* cr, int w, int h)
{
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.58);
    cairo_paint(cr);
    const double size = w / 4.0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool dark = (r + c) % 2 == 1;
            cairo_set_source_rgb(cr, dark ? 0.30 : 0.93, dark ? 0.42 : 0.92, dark ? 0.58 : 0.86);
            // The factor h / w turns the tile width into a quarter of the height, so the four rows
            // also fill an oblong picture.
            cairo_rectangle(cr, c * size + 1, r * size * h / w + 1, size - 2, size * h / w - 2);
            cairo_fill(cr);
        }
}

void Wood(cairo_t* cr, int w, int h)
{
    cairo_set_source_rgb(cr, 0.72, 0.52, 0.30);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 18; ++i) {
        const double y = (i + 0.5) * h / 18.0;
        cairo_set_source_rgb(cr, 0.52, 0.34, 0.18);
        cairo_move_to(cr, 0, y);
        // Adding i to the phase shifts each grain line against the one above, so the waves do not
        // run in step.
        for (int x = 0; x <= w; x += 4)
            cairo_line_to(cr, x, y + 2.5 * std::sin(x / 9.0 + i));
        cairo_stroke(cr);
    }
}

Paint Stone(double red, double green, double blue, unsigned seed)
{
    return [=](cairo_t* cr, int w, int h) {
        cairo_set_source_rgb(cr, red, green, blue);
        cairo_paint(cr);
        // The painter works on a copy of its seed, so each run draws the same veins; the captured
        // value cannot be changed in this lambda anyway.
        unsigned s = seed;
        cairo_set_line_width(cr, 1.0);
        for (int i = 0; i < 9; ++i) {
            cairo_set_source_rgba(cr, red * 0.6, green * 0.6, blue * 0.6, 0.8);
            double x = Noise(s) * w;
            double y = 0;
            cairo_move_to(cr, x, y);
            // Each step goes 6 to 14 pixels down and up to 7 sideways, so a vein crosses a
            // 48-pixel picture in 4 to 8 steps and ends at or beyond the foot.
            while (y < h) {
                x += (Noise(s) - 0.5) * 14;
                y += 6 + Noise(s) * 8;
                cairo_line_to(cr, x, y);
            }
            cairo_stroke(cr);
        }
    };
}

bool Write(const std::string& path, const Picture& picture)
{
    const picturekit::Painter paint = [&picture](cairo_t* cr) { picture.paint(cr, picture.width, picture.height); };
    // The length test comes first because size() - 4 would wrap round on a shorter path. The match
    // is case-sensitive; other endings give a PNG.
    const bool bmp = path.size() > 4 && path.substr(path.size() - 4) == ".bmp";
    return bmp ? picturekit::WriteBmp(path, picture.width, picture.height, CAIRO_FORMAT_ARGB32,
                                      picturekit::BmpHeader::kBare, paint)
               : picturekit::WritePng(path, picture.width, picture.height, paint);
}

std::vector<Picture> Pictures()
{
    return {
        {"Textrue/brick.bmp", 64, 64, Brick},
        {"Textrue/concrete.png", 64, 64, Concrete},
        {"Textrue/tiles.png", 64, 64, Tiles},
        {"Textrue/wood.png", 64, 64, Wood},
        {"Textrue/图库/石材/marble.png", 48, 48, Stone(0.90, 0.88, 0.84, 3)},
        {"Textrue/图库/花岗岩/marble.png", 40, 40, Stone(0.58, 0.45, 0.44, 5)},
    };
}

} // namespace

// Exits with 2 on wrong usage and 1 if a picture could not be written; the others are still tried.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mvtextureart SYSDATA-FOLDER\n");
        return 2;
    }
    bool ok = true;
    for (const Picture& picture : Pictures())
        ok = Write(std::string(argv[1]) + "/" + picture.path, picture) && ok;
    if (!ok)
        std::fprintf(stderr, "mvtextureart: cannot write the pictures into %s\n", argv[1]);
    return ok ? 0 : 1;
}
