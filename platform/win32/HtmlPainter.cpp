/*
 * Lays out an HTML page with litehtml and draws it through cairo and Pango. Load parses the page
 * with the painter as litehtml's container, so the document calls back here for fonts, text
 * widths, pictures and stylesheets. Layout then sets the viewport and flows the page, and must run
 * after Load and before Draw, which hands its cairo context through litehtml to the drawing
 * callbacks. Pictures and imported sheets come from the loader, and pictures stay cached by
 * resolved address until the painter is destroyed. Text measuring uses a layout shared with the
 * GDI code and therefore takes its lock.
 */
#include "win32/HtmlPainter.h"

#include "win32/GdiInternal.h"
#include "win32/PageAddress.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mvplatform {

namespace {

// The browser's own stylesheet: what every element looks like before the page's styles apply.
constexpr const char* kMasterCss = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main, figure,
figcaption { display: block; }
li { display: list-item; }
head, script, style, title, meta, link, base, noscript, template { display: none; }
body { margin: 8px; color: #000000; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
h4, p, blockquote, ul, fieldset, form, ol, dl, dir, menu { margin: 1.12em 0; }
h4 { font-weight: bold; }
h5 { font-size: .83em; margin: 1.5em 0; font-weight: bold; }
h6 { font-size: .75em; margin: 1.67em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
a:link, a { color: #0000cc; text-decoration: underline; }
pre, tt, code, kbd, samp { font-family: monospace; }
pre { white-space: pre; }
center { text-align: center; }
ol, ul, dir, menu, dd { margin-left: 40px; }
ol { list-style-type: decimal; }
ul { list-style-type: disc; }
ol ul, ul ol, ul ul, ol ol { margin-top: 0; margin-bottom: 0; }
hr { border: 1px inset; margin: .5em auto; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
img { display: inline-block; }
br { display: block; }
)css";

// In pixels. It is the base of the em sizes above when a page sets none: h1 at 2em comes out at
// 32.
constexpr int kDefaultFontSize = 16;

// Turns a CSS font-family value into Pango's comma-separated list. For example, 'SimSun', Arial
// becomes Noto Serif CJK SC,Arial,Noto Sans CJK SC.
std::string FamilyList(const std::string& faces)
{
    // The pages of Chinese sites ask for Windows faces; the installed CJK families stand in for them.
    std::string families;
    size_t at = 0;
    // The test includes the end position, so an empty string or a trailing comma yields one empty
    // piece, which is dropped below. The loop then ends because the position moves one past the
    // end.
    while (at <= faces.size()) {
        size_t comma = faces.find(',', at);
        if (comma == std::string::npos)
            comma = faces.size();
        std::string face = faces.substr(at, comma - at);
        face.erase(0, face.find_first_not_of(" \t\"'"));
        // If nothing but blanks and quotes was there, the search returns npos, and adding 1 wraps
        // to 0, which erases from the start.
        face.erase(face.find_last_not_of(" \t\"'") + 1);
        // The comparison is exact and case-sensitive; any other name goes to Pango unchanged.
        if (face == "宋体" || face == "SimSun" || face == "新宋体" || face == "NSimSun" || face == "serif")
            face = "Noto Serif CJK SC";
        else if (face == "微软雅黑" || face == "Microsoft YaHei" || face == "黑体" || face == "SimHei" ||
                 face == "sans-serif")
            face = "Noto Sans CJK SC";
        if (!face.empty())
            families += (families.empty() ? "" : ",") + face;
        at = comma + 1;
    }
    // The closing fallback also ensures that the list is never empty, even for a page that names
    // no face.
    return families + (families.empty() ? "" : ",") + "Noto Sans CJK SC";
}

void SetColor(cairo_t* cr, const litehtml::web_color& color)
{
    cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

// Adds a closed path, clockwise from the top right corner, without painting it; the caller fills
// or clips. cairo joins the corner arcs with the straight sides by itself.
void RoundedRectangle(cairo_t* cr, const litehtml::position& box, const litehtml::border_radiuses& radius)
{
    const double x = box.x;
    const double y = box.y;
    const double w = box.width;
    const double h = box.height;
    // Starts afresh so that the first arc is not joined to a point left over from earlier drawing.
    cairo_new_sub_path(cr);
    // Each corner is a quarter circle starting at the given angle. The y axis points down, so -π/2
    // is the top. A zero radius gives a plain point.
    auto corner = [cr](double cx, double cy, double r, double from) {
        if (r > 0)
            cairo_arc(cr, cx, cy, r, from, from + M_PI / 2);
        else
            cairo_line_to(cr, cx, cy);
    };
    // Radii are capped at half the shorter side so that neighbouring arcs cannot overlap: a radius
    // of 30 in a 100x20 box becomes 10. The horizontal radius serves for both directions.
    const double tl = std::min<double>(radius.top_left_x, std::min(w, h) / 2);
    const double tr = std::min<double>(radius.top_right_x, std::min(w, h) / 2);
    const double br = std::min<double>(radius.bottom_right_x, std::min(w, h) / 2);
    const double bl = std::min<double>(radius.bottom_left_x, std::min(w, h) / 2);
    corner(x + w - tr, y + tr, tr, -M_PI / 2);
    corner(x + w - br, y + h - br, br, 0);
    corner(x + bl, y + h - bl, bl, M_PI / 2);
    corner(x + tl, y + tl, tl, M_PI);
    cairo_close_path(cr);
}

// One side of a border as a filled band, dashed or dotted styles as a stroked line along its middle.
void DrawSide(cairo_t* cr, const litehtml::border& side, double x1, double y1, double x2, double y2,
              bool vertical)
{
    if (side.width <= 0 || side.style == litehtml::border_style_none ||
        side.style == litehtml::border_style_hidden)
        return;
    SetColor(cr, side.color);
    // The coordinates name the band's top or left edge, while cairo centres a stroke on its path.
    // A side 4 wide at y 10 is stroked at 12 and so covers 10 to 14.
    const double half = side.width / 2.0;
    cairo_save(cr);
    cairo_set_line_width(cr, side.width);
    if (side.style == litehtml::border_style_dotted || side.style == litehtml::border_style_dashed) {
        // A single dash length serves for both marks and gaps. At width 2, dotted gives 2 on and 2
        // off, dashed 6 on and 6 off. Styles other than these two are drawn solid.
        const double dash = side.style == litehtml::border_style_dotted ? side.width : side.width * 3.0;
        cairo_set_dash(cr, &dash, 1, 0);
    }
    if (vertical) {
        cairo_move_to(cr, x1 + half, y1);
        cairo_line_to(cr, x2 + half, y2);
    } else {
        cairo_move_to(cr, x1, y1 + half);
        cairo_line_to(cr, x2, y2 + half);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Decides by Unicode range: CJK ideographs, kana, Hangul syllables and the full-width forms. The
// error values of g_utf8_get_char_validated lie above all the ranges, so split_text treats
// malformed bytes as ordinary letters.
bool IsWideCharacter(unsigned int cp)
{
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

} // namespace

// What litehtml holds as an opaque font handle, from create_font until delete_font. It owns the
// Pango description; decoration is kept beside it because a description cannot carry underline or
// strike-through.
struct HtmlPainter::Font
{
    PangoFontDescription* description = nullptr;
    unsigned int decoration = 0;
    int ascent = 0;
    int descent = 0;
};

// The master sheet is loaded once into the context that every later Load uses.
HtmlPainter::HtmlPainter(Loader loader) : m_loader(std::move(loader))
{
    m_context.load_master_stylesheet(kMasterCss);
}

HtmlPainter::~HtmlPainter()
{
    // The document frees its fonts through this container, so it goes before the pictures.
    m_document.reset();
    // A null entry records an address whose picture could not be loaded.
    for (auto& [address, surface] : m_images) {
        if (surface)
            cairo_surface_destroy(surface);
    }
}

// Replaces the current page. The old document goes first, as it still frees its fonts through this
// object. Returns false, leaving no document, when parsing gives no root element. Cached pictures
// are kept from page to page.
bool HtmlPainter::Load(const std::string& html, const std::string& baseAddress)
{
    m_document.reset();
    // Title and base address must be set before parsing, because litehtml calls set_caption and
    // set_base_url during it and their values would be overwritten.
    m_title.clear();
    m_baseAddress = baseAddress;
    m_document = litehtml::document::createFromUTF8(html.c_str(), this, &m_context);
    // Dropping a document without a root lets the other methods test m_document alone.
    if (m_document && !m_document->root())
        m_document.reset();
    return m_document != nullptr;
}

// The size is stored first because litehtml reads it back through get_media_features and
// get_client_rect. It is remembered even without a document, so a following Load parses with it.
void HtmlPainter::Layout(int width, int height)
{
    m_width = width;
    m_height = height;
    if (m_document) {
        // Media queries are evaluated again before the flow, so that the styles chosen for the new
        // size take part in it.
        m_document->media_changed();
        m_document->render(std::max(width, 1));
    }
}

// Draws the page from its top left corner at the context's origin, limited to the size last given
// to Layout.
void HtmlPainter::Draw(cairo_t* cr) const
{
    if (!m_document)
        return;
    const litehtml::position clip(0, 0, m_width, m_height);
    m_document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &clip);
}

// The height found by the last Layout, which may exceed the viewport; 0 without a document.
int HtmlPainter::PageHeight() const
{
    return m_document ? m_document->height() : 0;
}

// Builds a font and measures it for litehtml, which owns the returned handle until it calls
// delete_font.
litehtml::uint_ptr HtmlPainter::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                            litehtml::font_style italic, unsigned int decoration,
                                            litehtml::font_metrics* fm)
{
    auto font = std::make_unique<Font>();
    font->description = pango_font_description_new();
    pango_font_description_set_family(font->description, FamilyList(faceName ? faceName : "").c_str());
    // An absolute size is in device units, not points, scaled by PANGO_SCALE: 16 pixels are passed
    // as 16384. Sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(font->description, std::max(size, 1) * PANGO_SCALE);
    pango_font_description_set_weight(font->description,
                                      static_cast<PangoWeight>(std::clamp(weight, 100, 1000)));
    pango_font_description_set_style(
        font->description, italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    font->decoration = decoration;

    // The measuring layout is shared, so the lock is held from setting it up until the last result
    // is read.
    std::lock_guard<std::recursive_mutex> guard(mvgdi::Lock());
    PangoLayout* layout = mvgdi::MeasuringLayout();
    // Clears attributes that an earlier user of the shared layout may have left, since they could
    // change the measurements.
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_font_description(layout, font->description);
    // The ink height of this letter is the x-height, while its logical box gives the height of a
    // line.
    pango_layout_set_text(layout, "x", -1);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    font->ascent = PANGO_PIXELS(pango_layout_get_baseline(layout));
    // The descent is what remains of the line below the baseline: a height of 23 with an ascent of
    // 18 leaves 5. draw_text relies on this value to find the baseline again.
    font->descent = std::max(logical.height - font->ascent, 0);
    if (fm) {
        fm->ascent = font->ascent;
        fm->descent = font->descent;
        fm->height = logical.height;
        fm->x_height = std::max(ink.height, 1);
        // Asks litehtml to draw the spaces of decorated text too, so that a line under or through
        // it has no gaps between words.
        fm->draw_spaces =
            (decoration & (litehtml::font_decoration_underline | litehtml::font_decoration_linethrough |
                           litehtml::font_decoration_overline)) != 0;
    }
    return reinterpret_cast<litehtml::uint_ptr>(font.release());
}

// Frees the description separately, as Font has no destructor to do it. A null handle is ignored.
void HtmlPainter::delete_font(litehtml::uint_ptr hFont)
{
    auto* font = reinterpret_cast<Font*>(hFont);
    if (!font)
        return;
    pango_font_description_free(font->description);
    delete font;
}

// Returns the logical width, which counts the advance of spaces and not just the inked part. All
// settings of the shared layout are made anew, for the same reason as in create_font.
int HtmlPainter::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont)
{
    const auto* font = reinterpret_cast<const Font*>(hFont);
    if (!font || !text)
        return 0;
    std::lock_guard<std::recursive_mutex> guard(mvgdi::Lock());
    PangoLayout* layout = mvgdi::MeasuringLayout();
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_font_description(layout, font->description);
    pango_layout_set_text(layout, text, -1);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    return width;
}

// Draws one piece of text with a layout made for this context, so it needs neither the shared
// layout nor its lock.
void HtmlPainter::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                            litehtml::web_color color, const litehtml::position& pos)
{
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    const auto* font = reinterpret_cast<const Font*>(hFont);
    if (!cr || !font || !text)
        return;
    cairo_save(cr);
    ApplyClips(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_font_description(layout, font->description);
    pango_layout_set_text(layout, text, -1);
    PangoAttrList* attributes = pango_attr_list_new();
    if (font->decoration & litehtml::font_decoration_underline)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font->decoration & litehtml::font_decoration_linethrough)
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list, so this one can go at once.
    pango_attr_list_unref(attributes);
    SetColor(cr, color);
    // litehtml places the text box's bottom at the line's descent below the baseline.
    const int baseline = pos.bottom() - font->descent;
    // Pango draws from the layout's top, so its own baseline is subtracted. With the box bottom at
    // 100, a descent of 5 and a layout baseline of 18, the text starts at y 77.
    cairo_move_to(cr, pos.x, baseline - PANGO_PIXELS(pango_layout_get_baseline(layout)));
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_restore(cr);
}

int HtmlPainter::pt_to_px(int pt) const
{
    // Assumes 96 pixels to the inch and drops the fraction: 12pt gives 16 pixels, 10pt gives 13.
    return pt * 96 / 72;
}

int HtmlPainter::get_default_font_size() const
{
    return kDefaultFontSize;
}

const litehtml::tchar_t* HtmlPainter::get_default_font_name() const
{
    // FamilyList turns this into an installed CJK family when create_font receives it.
    return "sans-serif";
}

// Draws a number, a square, a ring or a disc. Any type not handled by name comes out as a disc,
// and so does a decimal marker without a font.
void HtmlPainter::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker)
{
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    if (!cr || marker.marker_type == litehtml::list_style_type_none)
        return;
    cairo_save(cr);
    ApplyClips(cr);
    SetColor(cr, marker.color);
    const litehtml::position& box = marker.pos;
    if (marker.marker_type == litehtml::list_style_type_decimal && marker.font) {
        const std::string number = std::to_string(marker.index) + ".";
        // draw_text saves the state and applies the clips itself, so the state saved here is
        // undone before the call.
        cairo_restore(cr);
        litehtml::position at = box;
        // Numbers are right-aligned so that their dots line up: with the box ending at 40 and a
        // text 14 wide, drawing starts at 26.
        at.x = box.right() - text_width(number.c_str(), marker.font);
        draw_text(hdc, number.c_str(), marker.font, marker.color, at);
        return;
    }
    // The shorter side sets the size, so the marker stays square or round in an uneven box.
    const double size = std::min(box.width, box.height);
    if (marker.marker_type == litehtml::list_style_type_square) {
        cairo_rectangle(cr, box.x, box.y, size, size);
        cairo_fill(cr);
    } else {
        cairo_arc(cr, box.x + size / 2, box.y + size / 2, size / 2, 0, 2 * M_PI);
        if (marker.marker_type == litehtml::list_style_type_circle) {
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Finds a picture by its resolved address, loading it on first use. The cache owns the surface, so
// callers must not destroy it.
cairo_surface_t* HtmlPainter::Image(const std::string& src, const std::string& baseAddress)
{
    // An address in a stylesheet resolves against that sheet's base; an empty base means the
    // page's own.
    const std::string address = ResolvePageAddress(src, baseAddress.empty() ? m_baseAddress : baseAddress);
    const auto found = m_images.find(address);
    if (found != m_images.end())
        return found->second;
    std::string bytes;
    cairo_surface_t* surface = nullptr;
    if (m_loader(address, bytes))
        surface = mvgdi::LoadSurfaceFromBytes(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    // Failures are stored as null as well, so a missing picture is requested only once and not on
    // every draw.
    m_images.emplace(address, surface);
    return surface;
}

// Loads at once and fills the cache, so get_image_size and draw_background find the picture there.
// The redraw flag is therefore not needed.
void HtmlPainter::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool)
{
    Image(src ? src : "", baseurl ? baseurl : "");
}

void HtmlPainter::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                 litehtml::size& sz)
{
    cairo_surface_t* surface = Image(src ? src : "", baseurl ? baseurl : "");
    // A picture that could not be loaded reports 0 by 0.
    sz.width = surface ? cairo_image_surface_get_width(surface) : 0;
    sz.height = surface ? cairo_image_surface_get_height(surface) : 0;
}

// Paints the colour first and the picture over it, both within the element's rounded border box
// and its clip box.
void HtmlPainter::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg)
{
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    if (!cr)
        return;
    cairo_save(cr);
    ApplyClips(cr);
    // The root's background (the body's, when the root has none) is the whole canvas's.
    if (!bg.is_root) {
        // The two clips intersect, so only the area inside both the rounded border and the clip
        // box is painted.
        RoundedRectangle(cr, bg.border_box, bg.border_radius);
        cairo_clip(cr);
        cairo_rectangle(cr, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
        cairo_clip(cr);
    }
    if (bg.color.alpha) {
        SetColor(cr, bg.color);
        cairo_paint(cr);
    }
    cairo_surface_t* image = bg.image.empty() ? nullptr : Image(bg.image, bg.baseurl);
    // A zero size would give a scale of 0, and such a matrix cannot be inverted below.
    if (image && bg.image_size.width > 0 && bg.image_size.height > 0) {
        const int w = cairo_image_surface_get_width(image);
        const int h = cairo_image_surface_get_height(image);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
        cairo_matrix_t matrix;
        cairo_matrix_init_translate(&matrix, bg.position_x, bg.position_y);
        cairo_matrix_scale(&matrix, static_cast<double>(bg.image_size.width) / w,
                           static_cast<double>(bg.image_size.height) / h);
        // cairo wants the mapping from the page to the picture, so the placement is built the
        // other way round and inverted. A picture 100 wide shown 50 wide at x 20 then maps page x
        // 20 to 0 and 70 to 100.
        cairo_matrix_invert(&matrix);
        cairo_pattern_set_matrix(pattern, &matrix);
        cairo_pattern_set_extend(pattern, bg.repeat == litehtml::background_repeat_no_repeat
                                              ? CAIRO_EXTEND_NONE
                                              : CAIRO_EXTEND_REPEAT);
        // The pattern repeats in both directions, so repeating along one axis is done by clipping
        // to a single row or column of tiles.
        if (bg.repeat == litehtml::background_repeat_repeat_x) {
            cairo_rectangle(cr, bg.clip_box.x, bg.position_y, bg.clip_box.width, bg.image_size.height);
            cairo_clip(cr);
        } else if (bg.repeat == litehtml::background_repeat_repeat_y) {
            cairo_rectangle(cr, bg.position_x, bg.clip_box.y, bg.image_size.width, bg.clip_box.height);
            cairo_clip(cr);
        }
        cairo_set_source(cr, pattern);
        cairo_paint(cr);
        cairo_pattern_destroy(pattern);
    }
    cairo_restore(cr);
}

void HtmlPainter::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                               const litehtml::position& draw_pos, bool)
{
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    if (!cr)
        return;
    cairo_save(cr);
    ApplyClips(cr);
    const double left = draw_pos.x;
    const double top = draw_pos.y;
    const double right = draw_pos.right();
    const double bottom = draw_pos.bottom();
    // Sides run the full length of the box, so at the corners left and right, drawn last, cover
    // top and bottom.
    DrawSide(cr, borders.top, left, top, right, top, false);
    // DrawSide expects the band's upper edge: a bottom border 3 wide in a box ending at 100 starts
    // at 97.
    DrawSide(cr, borders.bottom, left, bottom - borders.bottom.width, right, bottom - borders.bottom.width,
             false);
    DrawSide(cr, borders.left, left, top, left, bottom, true);
    DrawSide(cr, borders.right, right - borders.right.width, top, right - borders.right.width, bottom, true);
    cairo_restore(cr);
}

void HtmlPainter::set_caption(const litehtml::tchar_t* caption)
{
    m_title = caption ? caption : "";
}

// A relative base resolves against the address in force so far. An empty one is ignored, which
// keeps the address given to Load.
void HtmlPainter::set_base_url(const litehtml::tchar_t* base_url)
{
    if (base_url && *base_url)
        m_baseAddress = ResolvePageAddress(base_url, m_baseAddress);
}

// Links are not followed: the page is shown, not browsed.
void HtmlPainter::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void HtmlPainter::on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) {}

void HtmlPainter::set_cursor(const litehtml::tchar_t*) {}

// Rewrites the text in place by Unicode rules, so its length in bytes may change.
void HtmlPainter::transform_text(litehtml::tstring& text, litehtml::text_transform tt)
{
    if (tt == litehtml::text_transform_none)
        return;
    gchar* changed = nullptr;
    if (tt == litehtml::text_transform_uppercase) {
        changed = g_utf8_strup(text.c_str(), -1);
    } else if (tt == litehtml::text_transform_lowercase) {
        changed = g_utf8_strdown(text.c_str(), -1);
    } else if (!text.empty()) {
        // Any other transform raises just the first character, which may take several bytes, and
        // keeps the rest: "élan" becomes "Élan". Empty text is excluded above, as there is no
        // first character to step over.
        gchar* first = g_utf8_strup(text.c_str(), g_utf8_next_char(text.c_str()) - text.c_str());
        changed = g_strconcat(first, g_utf8_next_char(text.c_str()), nullptr);
        g_free(first);
    }
    if (changed) {
        text = changed;
        g_free(changed);
    }
}

// Fetches an imported stylesheet into text. On success baseurl becomes the sheet's own address, so
// that relative addresses inside it resolve against the sheet rather than the page; on failure it
// is left alone.
void HtmlPainter::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                             litehtml::tstring& baseurl)
{
    const std::string address = ResolvePageAddress(url, baseurl.empty() ? m_baseAddress : baseurl);
    text.clear();
    if (m_loader(address, text))
        baseurl = address;
}

// Pushes a clip for the drawing calls that follow, until del_clip removes it. The clip is
// rectangular; the radii are not used.
void HtmlPainter::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool valid_x,
                           bool valid_y)
{
    litehtml::position clip = pos;
    if (!valid_x) {
        // An axis without a limit gets a range far wider than a page, from -1048576 to 1048576, so
        // ApplyClips needs no special case.
        clip.x = -(1 << 20);
        clip.width = 1 << 21;
    }
    if (!valid_y) {
        clip.y = -(1 << 20);
        clip.height = 1 << 21;
    }
    m_clips.push_back(clip);
}

void HtmlPainter::del_clip()
{
    // A call without a matching set_clip changes nothing.
    if (!m_clips.empty())
        m_clips.pop_back();
}

// Each cairo_clip narrows the one before, leaving the area common to the whole stack. A clip
// cannot be widened again, so callers wrap this in cairo_save and cairo_restore.
void HtmlPainter::ApplyClips(cairo_t* cr) const
{
    for (const litehtml::position& clip : m_clips) {
        cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
        cairo_clip(cr);
    }
}

void HtmlPainter::get_client_rect(litehtml::position& client) const
{
    client = litehtml::position(0, 0, m_width, m_height);
}

std::shared_ptr<litehtml::element> HtmlPainter::create_element(const litehtml::tchar_t*,
                                                               const litehtml::string_map&,
                                                               const std::shared_ptr<litehtml::document>&)
{
    // Null tells litehtml to create its standard element for the tag.
    return nullptr;
}

// Answers media queries as a colour screen whose device size equals the viewport. The resolution
// agrees with the 96 used in pt_to_px.
void HtmlPainter::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    media.width = m_width;
    media.height = m_height;
    media.device_width = m_width;
    media.device_height = m_height;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void HtmlPainter::get_language(litehtml::tstring& language, litehtml::tstring& culture) const
{
    // Fixed answers, whatever language the page declares.
    language = "zh";
    culture = "zh-CN";
}

// Chinese text has no spaces between words: each wide character is a word of its own, so lines break
// between any two of them.
void HtmlPainter::split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                             const std::function<void(const litehtml::tchar_t*)>& on_space)
{
    // Collects the letters of the current word. The text "ab 中文c" is reported as word ab, a space,
    // then the words 中, 文 and c.
    std::string word;
    auto flush = [&] {
        // Neighbouring separators or wide characters leave nothing collected, and no empty word is
        // reported for them.
        if (!word.empty())
            on_word(word.c_str());
        word.clear();
    };
    for (const char* at = text; at && *at;) {
        const char* next = g_utf8_next_char(at);
        const gunichar cp = g_utf8_get_char_validated(at, next - at);
        const std::string character(at, next);
        if (cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == '\f') {
            flush();
            // Blanks are passed on one at a time with their own character, so litehtml can tell a
            // line break from a space in preformatted text.
            on_space(character.c_str());
        } else if (IsWideCharacter(cp)) {
            flush();
            on_word(character.c_str());
        } else {
            word += character;
        }
        at = next;
    }
    // The last word has no separator after it and would be lost without this.
    flush();
}

} // namespace mvplatform
