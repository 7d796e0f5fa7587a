// Draws the start page's pictures into the folder given: the tiled background of the left panel, the
// two big buttons (new and open project, each normal and under the pointer) and the three link icons.

#include "PictureKit.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using picturekit::RoundedRect;
using picturekit::Rgb;
using picturekit::Set;

const Rgb kWhite{1.0, 1.0, 1.0};
const Rgb kDeep{0.13, 0.29, 0.55};
const Rgb kBlue{0.20, 0.44, 0.80};
const Rgb kLight{0.55, 0.72, 0.95};
const Rgb kGrey{0.58, 0.58, 0.58};
const Rgb kLink{0.33, 0.44, 0.80};

bool Write(const std::string& folder, const char* name, int width, int height, const picturekit::Painter& paint)
{
    const std::string path = folder + "/" + name;
    const bool written = picturekit::WritePng(path, width, height, paint);
    if (!written)
        std::fprintf(stderr, "mvstartpageart: cannot write %s\n", path.c_str());
    return written;
}

// A tile of the panel: deep blue with a faint grid of a drawing sheet.
void Background(cairo_t* cr)
{
    Set(cr, kDeep);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 32; i += 8) {
        Set(cr, kLight, i % 32 == 0 ? 0.22 : 0.10);
        cairo_move_to(cr, i + 0.5, 0);
        cairo_line_to(cr, i + 0.5, 32);
        cairo_move_to(cr, 0, i + 0.5);
        cairo_line_to(cr, 32, i + 0.5);
        cairo_stroke(cr);
    }
}

// The face of a big button: a rounded card, brighter under the pointer, with its pictogram in the upper
// part; the dialog writes the caption on its lower part.
void BigButton(cairo_t* cr, bool hover, const std::function<void(cairo_t*)>& pictogram)
{
    RoundedRect(cr, 1, 1, 118, 108, 10);
    Set(cr, hover ? kBlue : kDeep, hover ? 1.0 : 0.85);
    cairo_fill_preserve(cr);
    Set(cr, kLight, hover ? 1.0 : 0.6);
    cairo_set_line_width(cr, hover ? 2 : 1);
    cairo_stroke(cr);
    pictogram(cr);
}

// A sheet with a plus: a new project.
void NewSheet(cairo_t* cr)
{
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 44, 16);
    cairo_line_to(cr, 68, 16);
    cairo_line_to(cr, 78, 26);
    cairo_line_to(cr, 78, 70);
    cairo_line_to(cr, 44, 70);
    cairo_close_path(cr);
    Set(cr, kWhite);
    cairo_fill_preserve(cr);
    Set(cr, kLight);
    cairo_stroke(cr);
    Set(cr, kBlue);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 61, 32);
    cairo_line_to(cr, 61, 56);
    cairo_move_to(cr, 49, 44);
    cairo_line_to(cr, 73, 44);
    cairo_stroke(cr);
}

// An opened folder: open a project.
void OpenFolder(cairo_t* cr)
{
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 36, 24);
    cairo_line_to(cr, 54, 24);
    cairo_line_to(cr, 60, 30);
    cairo_line_to(cr, 84, 30);
    cairo_line_to(cr, 84, 68);
    cairo_line_to(cr, 36, 68);
    cairo_close_path(cr);
    Set(cr, {0.96, 0.80, 0.36});
    cairo_fill_preserve(cr);
    Set(cr, kWhite);
    cairo_stroke(cr);
    cairo_move_to(cr, 42, 40);
    cairo_line_to(cr, 92, 40);
    cairo_line_to(cr, 84, 68);
    cairo_line_to(cr, 36, 68);
    cairo_close_path(cr);
    Set(cr, {1.0, 0.88, 0.50});
    cairo_fill_preserve(cr);
    Set(cr, kWhite);
    cairo_stroke(cr);
}

// The 16-pixel link icons, grey, or blue under the pointer.
void PlayIcon(cairo_t* cr, const Rgb& c)
{
    RoundedRect(cr, 1.5, 3.5, 13, 9, 2);
    Set(cr, c);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 6.5, 5.5);
    cairo_line_to(cr, 10.5, 8);
    cairo_line_to(cr, 6.5, 10.5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void QuestionIcon(cairo_t* cr, const Rgb& c)
{
    cairo_arc(cr, 8, 8, 6.5, 0, 2 * M_PI);
    Set(cr, c);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, 8, 6.3, 2.2, M_PI, 2.4 * M_PI);
    cairo_line_to(cr, 8, 9.5);
    cairo_stroke(cr);
    cairo_arc(cr, 8, 11.8, 0.9, 0, 2 * M_PI);
    cairo_fill(cr);
}

void ServiceIcon(cairo_t* cr, const Rgb& c)
{
    Set(cr, c);
    cairo_set_line_width(cr, 1.4);
    cairo_arc(cr, 8, 8.5, 5.5, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    cairo_rectangle(cr, 1.5, 8, 3, 5);
    cairo_rectangle(cr, 11.5, 8, 3, 5);
    cairo_fill(cr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mvstartpageart FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = Write(folder, "initproject_bkground.png", 32, 32, Background);
    for (const bool hover : {false, true}) {
        ok = Write(folder, hover ? "initproject_newproject_hover.png" : "initproject_newproject_normal.png",
                   120, 110, [hover](cairo_t* cr) { BigButton(cr, hover, NewSheet); }) &&
             ok;
        ok = Write(folder, hover ? "initproject_openproject_hover.png" : "initproject_openproject_normal.png",
                   120, 110, [hover](cairo_t* cr) { BigButton(cr, hover, OpenFolder); }) &&
             ok;
        const Rgb ink = hover ? kLink : kGrey;
        ok = Write(folder, hover ? "initproject_learn_hover.png" : "initproject_learn_normal.png", 16, 16,
                   [ink](cairo_t* cr) { PlayIcon(cr, ink); }) &&
             ok;
        ok = Write(folder, hover ? "initproject_question_hover.png" : "initproject_question_normal.png", 16,
                   16, [ink](cairo_t* cr) { QuestionIcon(cr, ink); }) &&
             ok;
        ok = Write(folder, hover ? "initproject_service_hover.png" : "initproject_service_normal.png", 16, 16,
                   [ink](cairo_t* cr) { ServiceIcon(cr, ink); }) &&
             ok;
    }
    return ok ? 0 : 1;
}
