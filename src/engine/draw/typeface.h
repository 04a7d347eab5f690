#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/text_layout.h"

struct hb_font_t;

namespace engine {

/// One font file. All its lengths are in ems.
class Typeface {
public:
    /// A glyph and how far it moves the pen, kerning included. Glyph 0 draws nothing.
    struct Shaped {
        unsigned glyph = 0;
        float advance = 0;
    };

    struct Edge {
        Vec2 from, to;
    };

    /// Bytes that are no font make a typeface without letters.
    explicit Typeface(std::string file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// Differs between any two typefaces of the process.
    unsigned id() const { return id_; }
    float cap_height() const { return cap_height_; }
    bool has(char32_t character) const;

    /// One entry for each character; there are no ligatures.
    std::vector<Shaped> shape(std::u32string_view text) const;
    /// The glyph's closed contours as short straight edges.
    std::vector<Edge> outline(unsigned glyph) const;

private:
    std::string file_;
    hb_font_t* font_;
    unsigned id_;
    float cap_height_ = 0.7f;
};

struct Fonts::Faces {
    Typeface text, bold, display, fallback;

    const Typeface& operator[](Face face) const;
    /// The wanted face if it has the character, else one that does, else none.
    const Typeface* find(Face wanted, char32_t character) const;
};

} // namespace engine
