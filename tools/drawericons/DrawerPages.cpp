// Draws the tabbed drawer's pictures into the system-data folder given: bmp\RZKT\ (tab headers, page-scroll
// headers, item pictures), bmp\config_userdrawbar_*.png (the user page editor's buttons),
// Skin\FamilyLibararyTreeView\New_Flod.png (a family-library folder) and bmp\RZKT\family\ (the family
// pictures that the sample project template also holds as blobs).

#include "PictureKit.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace picturekit;

const Rgb kGold{0.95, 0.75, 0.15};
const Rgb kPaper{0.97, 0.96, 0.92};

// Needs at least one point, since points[0] starts the path. The path closes itself, so the lists
// do not repeat their first point. The outline is 1.2 units wide before scaling, which a 20-pixel
// picture shows as 0.75 pixels.
void Polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points, const Rgb& fill)
{
    cairo_move_to(cr, points[0].first, points[0].second);
    for (size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].first, points[i].second);
    cairo_close_path(cr);
    Set(cr, fill);
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Pictures are drawn on a 32-unit square and scaled to their size.
void Star(cairo_t* cr)
{
    std::vector<std::pair<double, double>> points;
    // Ten points 36 degrees apart alternate between radius 13 and 6, starting straight up at (16,
    // 4) because y grows downwards. The lower tips reach only to about 27.5, so a centre at y = 17
    // puts the star nearly in the middle.
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 ? 6 : 13;
        points.emplace_back(16 + radius * std::cos(angle), 17 + radius * std::sin(angle));
    }
    Polygon(cr, points, kGold);
}

void Magnifier(cairo_t* cr)
{
    cairo_arc(cr, 13, 13, 8, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.85, 0.93, 1.0);
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Line(cr, 19, 19, 28, 28, kInk, 4);
}

void Book(cairo_t* cr)
{
    Box(cr, 6, 4, 20, 24, kBlue);
    Box(cr, 9, 7, 14, 6, kPaper);
    Line(cr, 8, 25, 26, 25, kPaper, 2);
}

void Column(cairo_t* cr)
{
    Box(cr, 11, 3, 10, 26, kConcrete);
    Line(cr, 7, 3.5, 25, 3.5, kInk, 2);
    Line(cr, 7, 28.5, 25, 28.5, kInk, 2);
}

void Beam(cairo_t* cr)
{
    Box(cr, 2, 11, 28, 9, kConcrete);
    Box(cr, 3, 20, 4, 9, kConcrete);
    Box(cr, 25, 20, 4, 9, kConcrete);
}

void Wall(cairo_t* cr)
{
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            // Odd rows shift left by half a brick, 5 units, to stagger the joints. Their first
            // brick would start at -3 and is held at 2; the next one, drawn over it from 7, leaves
            // 5 units of it showing. In even rows the third brick starts at 22 and is cut to 8
            // wide so that it ends at 30.
            const double x = 2 + col * 10 - (row % 2) * 5;
            Box(cr, std::max(x, 2.0), 4 + row * 5, std::min(10.0, 30 - std::max(x, 2.0)), 5, kBrick);
        }
}

void Slab(cairo_t* cr)
{
    Polygon(cr, {{2, 16}, {14, 8}, {30, 12}, {18, 20}}, kConcrete);
    // The front face hangs 4 units below the edge from (2, 16) to (18, 20) that it shares with the
    // top face.
    Polygon(cr, {{2, 16}, {18, 20}, {18, 24}, {2, 20}}, {0.50, 0.52, 0.55});
}

void Footing(cairo_t* cr)
{
    Box(cr, 13, 3, 6, 14, kConcrete);
    Box(cr, 4, 17, 24, 11, kConcrete);
}

void Door(cairo_t* cr)
{
    Box(cr, 8, 3, 16, 26, {0.62, 0.44, 0.24});
    cairo_arc(cr, 20, 17, 1.5, 0, 2 * M_PI);
    Set(cr, kGold);
    cairo_fill(cr);
}

// The two outlines mirror each other about y = 16, which puts the tip at 6 or at 26. The page
// headers are 32 by 16 pixels, so there the arrow comes out at half its height.
void Arrow(cairo_t* cr, bool up, const Rgb& colour)
{
    if (up)
        Polygon(cr, {{16, 6}, {27, 20}, {20, 20}, {20, 27}, {12, 27}, {12, 20}, {5, 20}}, colour);
    else
        Polygon(cr, {{16, 26}, {27, 12}, {20, 12}, {20, 5}, {12, 5}, {12, 12}, {5, 12}}, colour);
}

void Cross(cairo_t* cr, const Rgb& colour)
{
    Line(cr, 8, 8, 24, 24, colour, 5);
    Line(cr, 24, 8, 8, 24, colour, 5);
}

void Folder(cairo_t* cr)
{
    Polygon(cr, {{3, 8}, {12, 8}, {15, 11}, {29, 11}, {29, 26}, {3, 26}}, kGold);
}

// The arc joins itself to any current point with a line, so the path must be empty when this is
// called.
void Dot(cairo_t* cr, const Rgb& colour)
{
    cairo_arc(cr, 16, 16, 9, 0, 2 * M_PI);
    Set(cr, colour);
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The line's middle is (16, 16), the centre of the dot, which is drawn afterwards so that it
// covers the line.
void Rail(cairo_t* cr, const Rgb& colour)
{
    Line(cr, 3, 22, 29, 10, colour, 5);
    Dot(cr, colour);
}

void Group(cairo_t* cr)
{
    Box(cr, 4, 4, 11, 11, kGreen);
    Box(cr, 17, 4, 11, 11, kOrange);
    Box(cr, 4, 17, 24, 11, kConcrete);
}

struct Picture
{
    // Relative to the folder given to main, which puts that folder and a slash in front.
    std::string path;
    int width, height;
    Rgb ground;
    Painter paint;
};

// A picture on its ground, scaled from its 32-unit square.
bool Write(const std::string& path, const Picture& picture)
{
    return WritePng(path, picture.width, picture.height, [&picture](cairo_t* cr) {
        Set(cr, picture.ground);
        cairo_paint(cr);
        // The .0 matters: 20 / 32.0 gives 0.625, while whole-number division would give 0, a scale
        // cairo rejects. Width and height scale separately, so a picture that is not square is
        // stretched, line widths included.
        cairo_scale(cr, picture.width / 32.0, picture.height / 32.0);
        picture.paint(cr);
    });
}

// Tab and item pictures share their painters and differ in size. A painter that also needs a
// colour or a direction is wrapped in a lambda, so that it can be called with the context alone.
std::vector<Picture> Pictures()
{
    const Rgb white{1, 1, 1};
    // This ground, along with a different arrow or cross colour, sets the hover buttons apart from
    // the normal ones.
    const Rgb hover{0.90, 0.94, 1.0};
    std::vector<Picture> pictures = {
        {"bmp/RZKT/tab_user.png", 32, 32, white, Star},
        {"bmp/RZKT/tab_search.png", 32, 32, white, Magnifier},
        {"bmp/RZKT/tab_family.png", 32, 32, white, Book},
        {"bmp/RZKT/tab_column.png", 32, 32, white, Column},
        {"bmp/RZKT/tab_beam.png", 32, 32, white, Beam},
        {"bmp/RZKT/tab_wall.png", 32, 32, white, Wall},
        {"bmp/RZKT/tab_slab.png", 32, 32, white, Slab},
        {"bmp/RZKT/tab_footing.png", 32, 32, white, Footing},
        {"bmp/RZKT/tab_door.png", 32, 32, white, Door},
        {"bmp/RZKT/pageup.png", 32, 16, white, [](cairo_t* cr) { Arrow(cr, true, kConcrete); }},
        {"bmp/RZKT/pagedown.png", 32, 16, white, [](cairo_t* cr) { Arrow(cr, false, kConcrete); }},
        {"bmp/RZKT/item_column.png", 20, 20, white, Column},
        {"bmp/RZKT/item_beam.png", 20, 20, white, Beam},
        {"bmp/RZKT/item_wall.png", 20, 20, white, Wall},
        {"bmp/RZKT/item_slab.png", 20, 20, white, Slab},
        {"bmp/RZKT/item_footing.png", 20, 20, white, Footing},
        {"bmp/RZKT/item_door.png", 20, 20, white, Door},
        {"bmp/config_userdrawbar_moveup_normal.png", 22, 22, white, [](cairo_t* cr) { Arrow(cr, true, kBlue); }},
        {"bmp/config_userdrawbar_moveup_hover.png", 22, 22, hover, [](cairo_t* cr) { Arrow(cr, true, kGreen); }},
        {"bmp/config_userdrawbar_movedown_normal.png", 22, 22, white,
         [](cairo_t* cr) { Arrow(cr, false, kBlue); }},
        {"bmp/config_userdrawbar_movedown_hover.png", 22, 22, hover,
         [](cairo_t* cr) { Arrow(cr, false, kGreen); }},
        {"bmp/config_userdrawbar_del_normal.png", 22, 22, white, [](cairo_t* cr) { Cross(cr, kRed); }},
        {"bmp/config_userdrawbar_del_hover.png", 22, 22, hover, [](cairo_t* cr) { Cross(cr, kOrange); }},
        {"Skin/FamilyLibararyTreeView/New_Flod.png", 24, 24, white, Folder},
        {"bmp/RZKT/family/dot_sensor.png", 24, 24, white, [](cairo_t* cr) { Dot(cr, kGreen); }},
        {"bmp/RZKT/family/dot_lamp.png", 24, 24, white, [](cairo_t* cr) { Dot(cr, kGold); }},
        {"bmp/RZKT/family/line_fence.png", 24, 24, white, [](cairo_t* cr) { Rail(cr, kBrick); }},
        {"bmp/RZKT/family/line_pipe.png", 24, 24, white, [](cairo_t* cr) { Rail(cr, kBlue); }},
        {"bmp/RZKT/family/group_booth.png", 24, 24, white, Group},
    };
    return pictures;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mvdrawerpages SYSDATA-FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    // Write runs before ok is tested, so one failure does not stop the pictures after it, yet the
    // exit status still becomes 1.
    for (const Picture& picture : Pictures())
        ok = Write(folder + "/" + picture.path, picture) && ok;
    if (!ok)
        std::fprintf(stderr, "mvdrawerpages: cannot write the pictures into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
