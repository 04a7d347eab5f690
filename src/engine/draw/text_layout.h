#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

enum class Face { text, bold, display };

/// The game's typefaces, and a fallback for letters that they lack. Measuring needs no window.
class Fonts {
public:
    /// The bytes of the font files.
    struct Files {
        std::string text, bold, display, fallback;
    };

    /// Throws when one of the first three is no font. The fallback may be empty.
    explicit Fonts(Files files);
    ~Fonts();

    struct Faces;
    Faces& faces() const { return *faces_; }

private:
    std::unique_ptr<Faces> faces_;
};

/// How a text is set. Lengths are in the units of its object.
struct TextStyle {
    Face font = Face::text;
    float font_size = 34;
    /// The text shrinks down to this size until it fits its box.
    float min_size = 26;
    /// -1 is left or bottom, 0 the middle, 1 right or top.
    Vec2 align{0, 0};
    bool wrap = true;
    /// Reads <b>, <color=#RRGGBB> and <size=N>. Never set for what a player typed.
    bool rich = false;
    float line_spacing = 1;
    float outline = 0;
    Color outline_color{0, 0, 0, 1};
    /// How far the outline is repeated below the letters, for a raised look.
    float drop = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed in a box round the origin. The fonts must outlive it.
class TextLayout {
public:
    TextLayout(const Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);
    ~TextLayout();

    /// What the lines take up.
    Vec2 size() const;
    /// True when even the smallest size is too large for the box.
    bool overflows() const;
    /// The middle of a caret standing before that character; their count is the place after the last.
    Vec2 caret_position(size_t character) const;
    /// How many there are, tags aside.
    size_t characters() const;

    struct Lines;
    const Lines& lines() const { return *lines_; }

private:
    std::unique_ptr<Lines> lines_;
};

} // namespace engine
