#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/text_layout.h"

namespace engine {

class Typeface;

/// One character of a text, tags aside.
struct Letter {
    char32_t character = 0;
    const Typeface* face = nullptr;
    /// 0 draws nothing.
    unsigned glyph = 0;
    float size = 0;
    float advance = 0;
    /// Set by a colour tag; it replaces the text's own colour.
    std::optional<Color> color;
    /// The pen's place on the baseline, once the lines are laid out.
    Vec2 position{0};
};

/// Reads the tags and finds each character's glyph and kerned advance at the style's full size.
std::vector<Letter> read_letters(const Fonts& fonts, std::string_view text, const TextStyle& style);

struct TextLayout::Lines {
    TextStyle style;
    std::vector<Letter> letters;
    /// The pen's place after the last letter.
    Vec2 end{0};
    /// What the lines take up, outline aside.
    Rect bounds;
    /// The font size after shrinking, and the height of a capital at that size.
    float font_size = 0;
    float cap_height = 0;
    bool overflows = false;
};

} // namespace engine
