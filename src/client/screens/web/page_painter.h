#pragma once

#include <litehtml/litehtml.h>

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace client {

/// Lays a page out in canvas units and turns what it paints into the engine's texts and boxes.
class PagePainter final : public litehtml::document_container {
public:
    /// A style sheet that the page links, by its full address, once it has been fetched.
    std::map<std::string, std::string> style_sheets;

    /// Lays out `html`, whose own address is `address`, at `width` units across; the view is `height` high.
    /// The element whose id is `fragment` counts as the target of the address.
    void lay_out(const std::string& html, const std::string& address, const std::string& fragment, int width,
                 int height);

    /// The linked style sheets whose text is still missing, by their full addresses.
    const std::vector<std::string>& missing_sheets() const { return missing_sheets_; }
    int page_height() const;

    /// Fills `content`, which becomes as large as the page, with the page's texts and boxes.
    void paint(const engine::Object& content);

    /// The address of the link under a point of the page, measured from its top left; empty when none.
    std::string link_at(engine::Vec2 point);

private:
    struct Font {
        engine::Face face;
        float size;
        bool underline;
        int space_width;
    };
    struct Mark {
        litehtml::position place;
        engine::Color color;
        std::string text;
        int font = -1;
    };

    static bool is_blank(const std::string& text);
    float measure(const Font& font, const std::string& text) const;
    void add_box(const litehtml::position& place, const litehtml::web_color& color);

    // The container's side of the layout.
    litehtml::uint_ptr create_font(const char* face_name, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override;
    int pt_to_px(int pt) const override { return pt * 4 / 3; }
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "text"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size& size) override { size = {}; }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                      bool) override;
    void set_caption(const char*) override {}
    void set_base_url(const char* base) override;
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override;
    void set_cursor(const char*) override {}
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string& culture) const override;

    litehtml::context context_;
    litehtml::document::ptr document_;
    std::string address_, base_, clicked_;
    std::vector<std::string> missing_sheets_;
    std::vector<Font> fonts_;
    std::vector<Mark> marks_;
    int width_ = 0, height_ = 0;
};

} // namespace client
