#pragma once
// What litehtml draws through: fonts and text by pango, boxes, borders, backgrounds and pictures by cairo.
// The painter lays out one page for a viewport width and draws it onto a cairo context; the page's
// stylesheets and pictures come through a loader, so a local folder and a web address serve alike.

#include <litehtml.h>

#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mvplatform {

class HtmlPainter : public litehtml::document_container
{
public:
    // Fills bytes with the resource at an absolute address (a POSIX path or an http(s) address); false
    // when it cannot be had.
    using Loader = std::function<bool(const std::string& address, std::string& bytes)>;

    explicit HtmlPainter(Loader loader);
    ~HtmlPainter();
    HtmlPainter(const HtmlPainter&) = delete;
    HtmlPainter& operator=(const HtmlPainter&) = delete;

    // Parses the page, whose relative addresses start from baseAddress (a folder path ending in "/" or a
    // web address); false when it is no page litehtml can lay out.
    bool Load(const std::string& html, const std::string& baseAddress);
    // Lays the page out for the viewport; a no-op without a page.
    void Layout(int width, int height);
    // Draws the laid-out page with its top-left corner at the context's origin.
    void Draw(cairo_t* cr) const;
    bool HasPage() const { return m_document != nullptr; }
    // The text of the page's title element, as litehtml found it.
    const std::string& Title() const { return m_title; }
    // How tall the laid-out page is.
    int PageHeight() const;

    // litehtml's container
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                    bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                        litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& draw_pos, bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element>
    create_element(const litehtml::tchar_t* tag_name, const litehtml::string_map& attributes,
                   const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                    const std::function<void(const litehtml::tchar_t*)>& on_space) override;

private:
    struct Font;

    cairo_surface_t* Image(const std::string& src, const std::string& baseAddress);
    // Applies every clip in force to the context.
    void ApplyClips(cairo_t* cr) const;

    Loader m_loader;
    litehtml::context m_context;
    std::shared_ptr<litehtml::document> m_document;
    std::string m_baseAddress;
    std::string m_title;
    int m_width = 0;
    int m_height = 0;
    std::map<std::string, cairo_surface_t*> m_images; // by resolved address; null when it could not be read
    std::vector<litehtml::position> m_clips;
};

} // namespace mvplatform
