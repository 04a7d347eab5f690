#include "client/screens/web/page_painter.h"

#include <algorithm>
#include <cctype>

#include "client/core/state/texts.h"
#include "client/screens/web/page_address.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace client {

namespace {

/// How elements look before a page's own style sheet speaks.
constexpr const char* base_style = R"(
html, body, div, p, section, nav, header, footer, main, article, aside, h1, h2, h3, h4, h5, h6, ul, ol, li,
dl, dt, dd, pre, blockquote, address, figure, figcaption, form, hr, center { display: block; }
head, style, script, title, meta, link, base, template { display: none; }
li { display: list-item; }
table { display: table; border-spacing: 0; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; vertical-align: top; }
img { display: inline-block; }
body { margin: 0.5em; }
p, ul, ol, dl, pre, blockquote, figure { margin: 1em 0; }
ul, ol { padding-left: 1.6em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
h1 { font-size: 2em; margin: 0.67em 0; }
h2 { font-size: 1.5em; margin: 0.83em 0; }
h3 { font-size: 1.17em; margin: 1em 0; }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold; }
i, em { font-style: italic; }
a { text-decoration: underline; }
pre { white-space: pre; }
hr { border-top: 1px solid; margin: 0.5em 0; }
)";

/// The size of "1rem" in canvas units, large enough to read across the room.
constexpr int root_font_size = 32;

engine::Color color_of(const litehtml::web_color& color) {
    return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

bool is_blank(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

/// Whether a fragment can name an element without being read as more of a selector.
bool is_plain_name(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

} // namespace

void PagePainter::lay_out(const std::string& html, const std::string& address, const std::string& fragment,
                          int width, int height) {
    if (context_.master_css().selectors().empty()) {
        context_.load_master_stylesheet(base_style);
    }
    address_ = address;
    base_ = address;
    missing_sheets_.clear();
    marks_.clear();
    width_ = width;
    height_ = height;
    document_ = litehtml::document::createFromString(html.c_str(), this, &context_);
    // A page that speaks in several languages shows the one that the address names as its target.
    if (const auto root = document_->root(); root && is_plain_name(fragment)) {
        if (const auto target = root->select_one("#" + fragment)) {
            target->set_pseudo_class("target", true);
            litehtml::position::vector changed;
            root->find_styles_changes(changed, 0, 0);
        }
    }
    document_->render(width_);
}

int PagePainter::page_height() const {
    return document_ ? document_->height() : 0;
}

void PagePainter::paint(const engine::Object& content) {
    marks_.clear();
    const litehtml::position everything(0, 0, width_, std::max(page_height(), height_));
    document_->draw(0, 0, 0, &everything);
    const engine::Vec2 size(width_, std::max(page_height(), 1));
    content.set_size(size);
    const auto place_object = [&](const char* name, const litehtml::position& place) {
        const engine::Object made = engine::Object::create(name, content);
        made.set_size({place.width, place.height});
        made.set_local_position(
            {place.x + place.width / 2.f - size.x / 2, size.y / 2 - (place.y + place.height / 2.f), 0});
        return made;
    };
    // Words of one line and one look become one text. An underlined look draws its blanks, so two links side
    // by side, whose blank between them is not drawn, stay two.
    std::vector<Mark> runs;
    for (const Mark& mark : marks_) {
        Mark* last = runs.empty() ? nullptr : &runs.back();
        const int gap = last ? mark.place.x - (last->place.x + last->place.width) : 0;
        const bool continues = mark.font >= 0 && last && last->font == mark.font &&
                               last->color == mark.color && last->place.y == mark.place.y && gap >= -1 &&
                               gap <= (fonts_[mark.font].underline ? 1 : 2 * fonts_[mark.font].space_width);
        if (!continues) {
            runs.push_back(mark);
            continue;
        }
        if (is_blank(mark.text)) {
            last->text += ' ';
        } else {
            if (gap > fonts_[mark.font].space_width / 2 && !last->text.ends_with(' ')) {
                last->text += ' ';
            }
            last->text += mark.text;
        }
        last->place.width = mark.place.x + mark.place.width - last->place.x;
    }
    for (Mark& run : runs) {
        if (run.font < 0) {
            place_object("Box", run.place).add<engine::Box>().color = run.color;
            continue;
        }
        const Font& font = fonts_[run.font];
        if (is_blank(run.text)) {
            continue;
        }
        while (run.text.ends_with(' ')) {
            run.text.pop_back();
            run.place.width -= font.space_width;
        }
        // Left aligned, a text may have the rest of the line for its box: a wording that a screen of the game
        // shares is then measured against that.
        litehtml::position box = run.place;
        box.width = std::max(box.width + 8, width_ - box.x);
        auto& text = place_object("Text", box).add<engine::Text>();
        text.text = run.text;
        text.font = font.face;
        text.font_size = text.min_size = font.size;
        text.wrap = false;
        text.align.side = {-1, 0};
        text.color = run.color;
        if (font.underline) {
            const int thickness = std::max(2, static_cast<int>(font.size / 16));
            const litehtml::position line(run.place.x, run.place.y + run.place.height - thickness * 2,
                                          run.place.width, thickness);
            place_object("Underline", line).add<engine::Box>().color = run.color;
        }
    }
}

std::string PagePainter::link_at(engine::Vec2 point) {
    if (!document_) {
        return {};
    }
    clicked_.clear();
    litehtml::position::vector changed;
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    document_->on_mouse_over(x, y, x, y, changed);
    document_->on_lbutton_down(x, y, x, y, changed);
    document_->on_lbutton_up(x, y, x, y, changed);
    document_->on_mouse_leave(changed);
    return clicked_;
}

float PagePainter::measure(const Font& font, const std::string& text) const {
    engine::TextStyle style;
    style.font = font.face;
    style.font_size = style.min_size = font.size;
    style.wrap = false;
    style.align = {-1, 0};
    return engine::TextLayout(engine::world().assets.fonts(), text, style, {1e6f, font.size * 4}).size().x;
}

void PagePainter::add_box(const litehtml::position& place, const litehtml::web_color& color) {
    if (color.alpha > 0 && place.width > 0 && place.height > 0) {
        marks_.push_back({place, color_of(color), {}, -1});
    }
}

litehtml::uint_ptr PagePainter::create_font(const char* face_name, int size, int weight, litehtml::font_style,
                                            unsigned int decoration, litehtml::font_metrics* metrics) {
    const std::string families = face_name ? face_name : "";
    Font font{.face = families.find("Spartan") != std::string::npos ? engine::Face::display
                      : weight >= 600                               ? engine::Face::bold
                                                                    : engine::Face::text,
              .size = static_cast<float>(size),
              .underline = (decoration & litehtml::font_decoration_underline) != 0,
              .space_width = 0};
    font.space_width = static_cast<int>(measure(font, "x x") - measure(font, "xx") + 0.5f);
    if (metrics) {
        metrics->height = static_cast<int>(size * 1.25f + 0.5f);
        metrics->ascent = static_cast<int>(size * 0.95f + 0.5f);
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = size / 2;
        metrics->draw_spaces = font.underline;
    }
    fonts_.push_back(font);
    return fonts_.size();
}

int PagePainter::text_width(const char* text, litehtml::uint_ptr font) {
    const Font& chosen = fonts_.at(font - 1);
    const std::string words = text ? text : "";
    if (is_blank(words)) {
        return chosen.space_width * static_cast<int>(words.size());
    }
    return static_cast<int>(measure(chosen, words) + 0.99f);
}

void PagePainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
                            litehtml::web_color color, const litehtml::position& place) {
    Mark mark{place, color_of(color), text ? text : "", static_cast<int>(font) - 1};
    // A word's own trailing blank is no part of what it shows, nor of its underline.
    while (!is_blank(mark.text) && std::isspace(static_cast<unsigned char>(mark.text.back()))) {
        mark.text.pop_back();
        mark.place.width -= fonts_.at(mark.font).space_width;
    }
    marks_.push_back(std::move(mark));
}

int PagePainter::get_default_font_size() const {
    return root_font_size;
}

void PagePainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    const int side = std::max(4, std::min(marker.pos.width, marker.pos.height) / 2);
    add_box({marker.pos.x + (marker.pos.width - side) / 2, marker.pos.y + (marker.pos.height - side) / 2,
             side, side},
            marker.color);
}

void PagePainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
    add_box(background.clip_box, background.color);
}

void PagePainter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                               const litehtml::position& place, bool) {
    const auto side = [&](const litehtml::border& border, const litehtml::position& strip) {
        if (border.width > 0 && border.style != litehtml::border_style_none &&
            border.style != litehtml::border_style_hidden) {
            add_box(strip, border.color);
        }
    };
    side(borders.top, {place.x, place.y, place.width, borders.top.width});
    side(borders.bottom,
         {place.x, place.y + place.height - borders.bottom.width, place.width, borders.bottom.width});
    side(borders.left, {place.x, place.y, borders.left.width, place.height});
    side(borders.right,
         {place.x + place.width - borders.right.width, place.y, borders.right.width, place.height});
}

void PagePainter::set_base_url(const char* base) {
    if (base && *base) {
        base_ = resolve_link(base, address_);
    }
}

void PagePainter::on_anchor_click(const char* url, const litehtml::element::ptr&) {
    if (url) {
        clicked_ = resolve_link(url, base_);
    }
}

void PagePainter::transform_text(std::string& text, litehtml::text_transform transform) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (transform == litehtml::text_transform_uppercase) {
            c = static_cast<char>(std::toupper(byte));
        } else if (transform == litehtml::text_transform_lowercase) {
            c = static_cast<char>(std::tolower(byte));
        }
    }
}

void PagePainter::import_css(std::string& text, const std::string& url, std::string& base) {
    const std::string full = resolve_link(url, base.empty() ? base_ : base);
    if (const auto sheet = style_sheets.find(full); sheet != style_sheets.end()) {
        text = sheet->second;
    } else if (std::ranges::find(missing_sheets_, full) == missing_sheets_.end()) {
        missing_sheets_.push_back(full);
    }
    base = full;
}

void PagePainter::get_client_rect(litehtml::position& client) const {
    client = {0, 0, width_, height_};
}

void PagePainter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width_;
    media.height = media.device_height = height_;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void PagePainter::get_language(std::string& language, std::string& culture) const {
    language = client::language();
    culture.clear();
}

} // namespace client
