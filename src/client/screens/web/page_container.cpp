/*
 * Answers litehtml's questions about fonts, text widths, style sheets and the view, and records
 * what it draws as marks instead of drawing it. A font handle is an index into fonts_ plus one; a
 * mark holds the plain index, or -1 for a box. Marks keep the order of drawing, which paint
 * follows when it makes engine objects from them. Links, bases and style sheets go through
 * resolve_link, so that a sheet is asked for and found under the same address.
 */
#include "client/screens/web/page_painter.h"

#include <algorithm>
#include <cctype>

#include "client/core/state/texts.h"
#include "client/screens/web/page_address.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

// The container's side of the layout: fonts, measures, and the marks that drawing leaves for `paint`.

namespace client {

namespace {

/// The size of "1rem" in canvas units, large enough to read across the room.
constexpr int root_font_size = 32;

engine::Color color_of(const litehtml::web_color& color) {
    return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

} // namespace

bool PagePainter::is_blank(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The width of the whole text on one line: wrapping is off and the box is a million units wide, so
// the box sets no limit in practice.
float PagePainter::measure(const Font& font, const std::string& text) const {
    engine::TextStyle style;
    style.font = font.face;
    style.font_size = style.min_size = font.size;
    style.wrap = false;
    style.align = {-1, 0};
    return engine::TextLayout(engine::world().assets.fonts(), text, style, {1e6f, font.size * 4}).size().x;
}

// Boxes that would show nothing leave no mark, which spares paint an engine object for each
// transparent background or empty strip.
void PagePainter::add_box(const litehtml::position& place, const litehtml::web_color& color) {
    if (color.alpha > 0 && place.width > 0 && place.height > 0) {
        marks_.push_back({place, color_of(color), {}, -1});
    }
}

litehtml::uint_ptr PagePainter::create_font(const char* face_name, int size, int weight, litehtml::font_style,
                                            unsigned int decoration, litehtml::font_metrics* metrics) {
    const std::string families = face_name ? face_name : "";
    // The family is tested before the weight, so a bold heading in the display family keeps the
    // display face.
    Font font{.face = families.find("Spartan") != std::string::npos ? engine::Face::display
                      : weight >= 600                               ? engine::Face::bold
                                                                    : engine::Face::text,
              .size = static_cast<float>(size),
              .underline = (decoration & litehtml::font_decoration_underline) != 0,
              .space_width = 0};
    // A blank counts for what it adds between two letters, rounded to the nearest unit: 40.3 for
    // "x x" and 32 for "xx" give 8.
    font.space_width = static_cast<int>(measure(font, "x x") - measure(font, "xx") + 0.5f);
    if (metrics) {
        // Size 32 gives height 40, ascent 30 and descent 10. The descent is the remainder, so that
        // rounding cannot make the two parts differ from the height.
        metrics->height = static_cast<int>(size * 1.25f + 0.5f);
        metrics->ascent = static_cast<int>(size * 0.95f + 0.5f);
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = size / 2;
        metrics->draw_spaces = font.underline;
    }
    fonts_.push_back(font);
    // The size after the push is the new index plus one. Fonts are never removed, as delete_font
    // does nothing, so a handle stays valid across layouts.
    return fonts_.size();
}

int PagePainter::text_width(const char* text, litehtml::uint_ptr font) {
    const Font& chosen = fonts_.at(font - 1);
    const std::string words = text ? text : "";
    // Blank text is counted in units of space_width, not measured, which matches what draw_text
    // takes off for each trailing blank.
    if (is_blank(words)) {
        return chosen.space_width * static_cast<int>(words.size());
    }
    // Rounded up, so that a word is not given less room than it needs: 20.1 becomes 21.
    return static_cast<int>(measure(chosen, words) + 0.99f);
}

void PagePainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
                            litehtml::web_color color, const litehtml::position& place) {
    // The handle turns back into an index here. The loop below leaves a mark of blanks alone as it
    // is, so it never calls back() on an empty text, and paint can still use that mark to join
    // words.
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
    // Half the shorter edge but at least 4, centred: a marker area of 20 by 12 gives a square of
    // 6, moved in by 7 and 3.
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
    // Each edge becomes a filled strip inside the border box. The left and right strips run the
    // full height, so they overlap the top and bottom ones at the corners.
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
        // Resolved against the page's own address and not against base_, so a second relative base
        // does not build on the first.
        base_ = resolve_link(base, address_);
    }
}

void PagePainter::on_anchor_click(const char* url, const litehtml::element::ptr&) {
    if (url) {
        // Only noted here; link_at returns it once its simulated click is over.
        clicked_ = resolve_link(url, base_);
    }
}

void PagePainter::transform_text(std::string& text, litehtml::text_transform transform) {
    for (char& c : text) {
        // The functions of cctype are undefined for negative values, which a plain char may hold
        // for bytes above 127.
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
    // A sheet already in style_sheets is used at once. Any other is listed once as missing and the
    // layout goes on without it; after its text is stored under that same address, another lay_out
    // picks it up.
    if (const auto sheet = style_sheets.find(full); sheet != style_sheets.end()) {
        text = sheet->second;
    } else if (std::ranges::find(missing_sheets_, full) == missing_sheets_.end()) {
        missing_sheets_.push_back(full);
    }
    // Hands the sheet's own address back, so that relative links inside it start from the sheet
    // and not from the page.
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
