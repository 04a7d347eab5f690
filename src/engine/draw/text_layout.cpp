#include "engine/draw/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/draw/letters.h"
#include "engine/draw/typeface.h"

namespace engine {
namespace {

/// From one baseline to the next, in ems.
constexpr float line_pitch = 1.2f;
/// Lets a text fit a box that was measured from it, whatever the rounding.
constexpr float slack = 0.01f;

/// The letters from `first` up to `last`; blanks at its end take no width.
struct Line {
    size_t first = 0, last = 0;
    float width = 0;
    float font_size = 0;
    /// From the top of the block down to the middle of the line's capitals.
    float depth = 0;
};

/// The lines of a text at its full size. A line is one em high, with its capitals in the middle.
struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splits_word = false;
};

bool is_blank(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\r' || character == U'\n';
}

bool may_break_before(const std::vector<Letter>& letters, size_t index) {
    const char32_t previous = letters[index - 1].character;
    if (is_blank(previous)) {
        // French sets a blank before these, yet they never start a line.
        return std::u32string_view(U"!?:;%\u00BB").find(letters[index].character) ==
                   std::u32string_view::npos &&
               (index < 2 || letters[index - 2].character != U'\u00AB');
    }
    // A hyphen after a blank is a minus sign.
    const bool hyphen = previous == U'-' || previous == U'\u2013' || previous == U'\u2014';
    return hyphen && index >= 2 && !is_blank(letters[index - 2].character);
}

Line take_line(const std::vector<Letter>& letters, size_t first, float max_width, bool& splits_word) {
    Line line{first, first};
    std::optional<Line> at_last_break;
    float pen = 0;
    while (line.last < letters.size()) {
        const Letter& letter = letters[line.last];
        pen += letter.advance;
        if (!is_blank(letter.character)) {
            if (line.width > 0 && may_break_before(letters, line.last)) {
                at_last_break = line;
            }
            if (line.width > 0 && pen > max_width) {
                splits_word |= !at_last_break;
                return at_last_break.value_or(line);
            }
            line.width = pen;
        }
        line.font_size = std::max(line.font_size, letter.size);
        ++line.last;
        if (letter.character == U'\n') {
            break;
        }
    }
    return line;
}

Block break_lines(const std::vector<Letter>& letters, const TextStyle& style, float max_width) {
    Block block;
    for (size_t first = 0; first < letters.size(); first = block.lines.back().last) {
        block.lines.push_back(take_line(letters, first, max_width, block.splits_word));
    }
    if (letters.empty() || letters.back().character == U'\n') {
        block.lines.push_back({letters.size(), letters.size(), 0, style.font_size});
    }
    const Line* above = nullptr;
    for (Line& line : block.lines) {
        line.depth =
            above ? above->depth + (above->font_size + line.font_size) / 2 * line_pitch * style.line_spacing
                  : line.font_size / 2;
        block.size = {std::max(block.size.x, line.width), line.depth + line.font_size / 2};
        above = &line;
    }
    return block;
}

void place(TextLayout::Lines& laid, const Block& block, float scale, float cap_height, Vec2 box) {
    const Vec2 size = block.size * scale;
    const Vec2 align = laid.style.align;
    laid.bounds = Rect::around(align * (box - size) / 2.f, size);
    for (const Line& line : block.lines) {
        const float width = line.width * scale;
        laid.end = {(align.x * (box.x - width) - width) / 2,
                    laid.bounds.max.y - (line.depth + line.font_size * cap_height / 2) * scale};
        for (size_t index = line.first; index < line.last; ++index) {
            Letter& letter = laid.letters[index];
            letter.size *= scale;
            letter.advance *= scale;
            letter.position = laid.end;
            laid.end.x += letter.advance;
        }
    }
    laid.font_size = laid.style.font_size * scale;
    laid.cap_height = laid.font_size * cap_height;
}

} // namespace

TextLayout::TextLayout(const Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box)
    : lines_(new Lines{style, read_letters(fonts, text, style)}) {
    const float smallest = std::min(std::max(style.min_size, style.font_size / 20), style.font_size);
    // Steps of equal share serve canvas sizes and the small ones of 3D space alike.
    for (float size = style.font_size;; size = std::max(smallest, size * 0.97f)) {
        const float scale = style.font_size > 0 ? size / style.font_size : 1;
        const Vec2 room = box / scale + slack;
        const Block block =
            break_lines(lines_->letters, style, style.wrap ? room.x : std::numeric_limits<float>::max());
        const bool fits = !block.splits_word && block.size.x <= room.x && block.size.y <= room.y;
        if (fits || size <= smallest) {
            lines_->overflows = !fits && !lines_->letters.empty();
            place(*lines_, block, scale, fonts.faces()[style.font].cap_height(), box);
            return;
        }
    }
}

TextLayout::~TextLayout() = default;

Vec2 TextLayout::size() const {
    return lines_->bounds.size();
}

bool TextLayout::overflows() const {
    return lines_->overflows;
}

Vec2 TextLayout::caret_position(size_t character) const {
    const Vec2 pen = character < lines_->letters.size() ? lines_->letters[character].position : lines_->end;
    return pen + Vec2(0, lines_->cap_height / 2);
}

size_t TextLayout::characters() const {
    return lines_->letters.size();
}

} // namespace engine
