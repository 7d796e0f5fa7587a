// Draws the button bitmaps of the product toolbars of the sample system data (menu/bmp/<set>/<file>.bmp):
// a 16-pixel square in its set's colour with one character of the button's meaning in white, a greyed one
// for a switch that is off.

#include "PictureKit.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using picturekit::Rgb;

// One button. set is both the folder below menu/bmp and the key for the colour, and file is the
// name without its ending. Entries may leave out off, which then stays false.
struct Icon
{
    const char* set;
    const char* file;
    const char* glyph;
    bool off = false;
};

// A toolbar and the colour of its squares. Only Rgb is brought in from picturekit, so this type
// does not clash with the Set functions there.
struct Set
{
    const char* name;
    Rgb colour;
};

const Set kSets[] = {
    {"use", {0.16, 0.42, 0.78}},     {"showctrl", {0.10, 0.55, 0.45}}, {"vqedit", {0.78, 0.42, 0.12}},
    {"vqgcl", {0.55, 0.30, 0.70}},   {"caduse", {0.30, 0.36, 0.44}},   {"edittool", {0.72, 0.24, 0.22}},
};

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. The order does not matter, but two entries with the same set and file would write one
// path, and the later would win.
const std::vector<Icon>& Icons()
{
    static const std::vector<Icon> icons = {
        {"use", "louceng", "楼"},
        {"use", "houtui", "后"},
        {"use", "qianjin", "前"},
        {"use", "baocun", "存"},
        {"use", "cad", "C"},
        {"use", "gangjinjiemian", "筋"},
        {"use", "hunningtu", "砼"},
        {"use", "gangjingoujian", "导"},
        {"use", "korvel", "K"},
        {"showctrl", "xianshikongzhi", "显"},
        {"showctrl", "dakaizhidingtuceng", "开"},
        {"showctrl", "dakaiyincangtuceng", "隐"},
        {"showctrl", "liangbiaozhuxianshikongzhi", "梁"},
        {"showctrl", "bencengsanweixianshi", "本"},
        {"showctrl", "quyusanwei", "区"},
        {"showctrl", "sanweidongtai", "动"},
        {"showctrl", "quanpinxianshi", "全"},
        {"showctrl", "xuanzhuantuzhi", "旋"},
        {"showctrl", "showCtrl_xianshigoujianshuxing", "浮"},
        {"showctrl", "showCtrl_xianshigoujianshuxing_de", "浮", true},
        {"vqedit", "goujianmingchenggenghuan", "名"},
        {"vqedit", "geshishua", "刷"},
        {"vqedit", "shanchu", "删"},
        {"vqedit", "kuaifuzhi", "块"},
        {"vqedit", "gaodutiaozheng", "高"},
        {"vqedit", "chagaibiaogao", "标"},
        {"vqedit", "suibantiaogao", "随"},
        {"vqedit", "quyusuibantiaogao", "域"},
        {"vqedit", "duiqi", "齐"},
        {"vqedit", "quyugoujianzhengli", "整"},
        {"vqedit", "shuaxin", "新"},
        {"vqgcl", "sousuo", "搜"},
        {"vqgcl", "hefaxingjiancha", "查"},
        {"vqgcl", "chaliang", "量"},
        {"vqgcl", "gongchengjisuan", "算"},
        {"vqgcl", "bianjixiangmu", "编"},
        {"vqgcl", "sanweijuliceliang", "距"},
        {"vqgcl", "pingmianchicunbiaozhu", "尺"},
        {"vqgcl", "zhuanhualiangyuanweibiaozhuxinxi", "转"},
        {"caduse", "caduse_fuzhi", "复"},
        {"caduse", "caduse_jingxiang", "镜"},
        {"caduse", "caduse_yidong", "移"},
        {"caduse", "caduse_goujianbihe", "闭"},
        {"caduse", "caduse_yanshen", "延"},
        {"caduse", "caduse_shenshuo", "伸"},
        {"caduse", "caduse_daduan", "断"},
        {"caduse", "caduse_zhuanjiao", "角"},
        {"caduse", "caduse_goujiandingwei", "追"},
        {"caduse", "caduse_goujiandingwei_de", "追", true},
        {"caduse", "caduse_offset", "偏"},
        {"caduse", "caduse_array", "阵"},
        {"caduse", "caduse_rotate", "转"},
        {"caduse", "caduse_group", "组"},
        {"edittool", "线性构件打断", "断"},
        {"edittool", "线性构件拉通", "通"},
        {"edittool", "面域构件分割", "分"},
        {"edittool", "面域构件合并", "合"},
        {"edittool", "线性构件偏移", "移"},
        {"edittool", "线性构件偏向", "向"},
        {"edittool", "线性构件变斜", "斜"},
        {"edittool", "面域构件变斜", "坡"},
    };
    return icons;
}

Rgb ColourOf(const Icon& icon)
{
    // The off state is tested before the set, so a switched-off button is the same grey in every
    // toolbar.
    if (icon.off)
        return {0.62, 0.63, 0.65};
    // One side must be a std::string, because comparing two char pointers would compare addresses
    // and not the names.
    for (const Set& set : kSets)
        if (std::string(set.name) == icon.set)
            return set.colour;
    // A set missing from kSets still gets a button, in a darker neutral grey.
    return {0.4, 0.4, 0.4};
}

// Draws one button in three layers: the face, the coloured square and the character centred on it.
void Paint(cairo_t* cr, const Icon& icon)
{
    const double side = 16;
    // The button face around the square, as the toolbar's own grey.
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
    // The face must cover everything, as the BMP keeps no transparency and the corners outside the
    // rounded square would otherwise come out black.
    cairo_paint(cr);
    const Rgb colour = ColourOf(icon);
    // Half a pixel is left on each side: the square runs from 0.5 to 15.5 with corners of radius
    // 3.
    const double r = 3, x = 0.5, y = 0.5, w = side - 1, h = side - 1;
    picturekit::RoundedRect(cr, x, y, w, h, r);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);

    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Pango picks a substitute if this font is not installed, so the look of the character depends
    // on the machine.
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC Bold 8");
    pango_layout_set_font_description(layout, font);
    // The layout has taken its own copy of the description, so it can be freed here.
    pango_font_description_free(font);
    // Pango expects UTF-8; -1 means the text runs to its terminating zero.
    pango_layout_set_text(layout, icon.glyph, -1);
    int textWidth = 0, textHeight = 0;
    // The size is known only once font and text are set, so measuring comes after both.
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    // The current point becomes the top left corner of the text. A text 11 wide starts at 2.5; one
    // wider than 16 gets a negative start and is cut equally on both sides.
    cairo_move_to(cr, (side - textWidth) / 2.0, (side - textHeight) / 2.0);
    // The source still holds the colour of the square, in which the character would not show.
    cairo_set_source_rgb(cr, 1, 1, 1);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mvtoolbaricons SYSDATA-FOLDER\n");
        return 2;
    }
    // The BMPs go to menu/bmp below the folder given; WriteBmp makes the folder of each set.
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "menu" / "bmp";
    bool ok = true;
    for (const Icon& icon : Icons()) {
        // The size passed below must match side in Paint, which draws for 16 pixels whatever the
        // surface measures.
        const std::filesystem::path path = root / icon.set / (std::string(icon.file) + ".bmp");
        // A 24-bit bottom-up BMP, 16 pixels square.
        if (!picturekit::WriteBmp(path.string(), 16, 16, CAIRO_FORMAT_RGB24, picturekit::BmpHeader::kSizeAndResolution,
                                  [&](cairo_t* cr) { Paint(cr, icon); })) {
            // The failure is reported by path and remembered for the exit code, and the loop goes
            // on with the next button.
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
