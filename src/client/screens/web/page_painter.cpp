/*
 * Runs a page through litehtml and rebuilds the result from engine objects. lay_out parses and
 * measures, paint collects marks and turns them into texts, underlines and boxes, and link_at
 * plays a click to learn which link lies under a point. They share document_, so lay_out has to
 * come before paint, while page_height and link_at also answer without a document. Fonts and
 * fetched style sheets carry over from one layout to the next; marks and the list of missing
 * sheets start afresh.
 */
#include "client/screens/web/page_painter.h"

#include <algorithm>
#include <cctype>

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

/// Whether a fragment can name an element without being read as more of a selector.
bool is_plain_name(const std::string& name) {
    // all_of holds for an empty range, so an empty name needs its own test.
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

} // namespace

void PagePainter::lay_out(const std::string& html, const std::string& address, const std::string& fragment,
                          int width, int height) {
    // The context outlives each page, so the base rules go in only the first time.
    if (context_.master_css().selectors().empty()) {
        context_.load_master_stylesheet(base_style);
    }
    // These have to be set before the document is created, because parsing calls back into
    // set_base_url, import_css and the media features, which read them.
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
            // Parsing has already applied the styles, so the new state counts only once they are
            // matched again. That has to happen before render, or an element that the target rule
            // reveals would get no place.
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
    // The clip covers the page or the view, whichever is taller, so that parts below the visible
    // area leave their marks too.
    const litehtml::position everything(0, 0, width_, std::max(page_height(), height_));
    document_->draw(0, 0, 0, &everything);
    const engine::Vec2 size(width_, std::max(page_height(), 1));
    content.set_size(size);
    const auto place_object = [&](const char* name, const litehtml::position& place) {
        const engine::Object made = engine::Object::create(name, content);
        made.set_size({place.width, place.height});
        // Page places run down from the top left corner, local positions run up from the centre of
        // the parent to the centre of the object. On a page of 100 by 200, a box of 20 by 10 at
        // the top left lands at (-40, 95).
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
        // With a space_width of 8, a plain word joins the run across a gap of -1 to 16, an
        // underlined one only up to 1. A box has no font, so it never joins, and it ends the run
        // before it.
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
            // A plain font draws no blanks, so the gap tells whether there was one: with a
            // space_width of 8, anything wider than 4 counts.
            if (gap > fonts_[mark.font].space_width / 2 && !last->text.ends_with(' ')) {
                last->text += ' ';
            }
            last->text += mark.text;
        }
        // Taken from the left edge of the run and not summed, so that the gaps between words are
        // included.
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
        // Blanks at the end come off the width as well, so that an underline stops at the last
        // word.
        while (run.text.ends_with(' ')) {
            run.text.pop_back();
            run.place.width -= font.space_width;
        }
        // Left aligned, a text may have the rest of the line for its box: a wording that a screen of the game
        // shares is then measured against that.
        litehtml::position box = run.place;
        // A run of 100 at x 300 on a page 1000 wide gets a box of 700; one that reaches the right
        // edge still gets 8 to spare.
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
            // Measured from the run and not from the widened box. For size 32 and a height of 40,
            // the line is 2 thick and starts 36 below the top.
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
    // on_anchor_click writes only when a link is hit, so without this a miss would return the link
    // found before.
    clicked_.clear();
    litehtml::position::vector changed;
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    // The order matters: hovering picks the element that the press and release act on, and the
    // release fires the click. Leaving at the end drops the hover state again, and the changed
    // areas go unused, as nothing is redrawn here.
    document_->on_mouse_over(x, y, x, y, changed);
    document_->on_lbutton_down(x, y, x, y, changed);
    document_->on_lbutton_up(x, y, x, y, changed);
    document_->on_mouse_leave(changed);
    return clicked_;
}

} // namespace client
