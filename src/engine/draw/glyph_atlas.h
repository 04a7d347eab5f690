#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/draw/gl.h"

namespace engine {

class Typeface;

/// One texture with the distance fields of the glyphs drawn so far.
class GlyphAtlas {
public:
    static constexpr int width = 2048, height = 1024;

    struct Glyph {
        /// In ems from the pen, with the whole margin of the field.
        Rect area;
        /// In texels.
        Rect place;
    };

    GlyphAtlas();

    GLuint texture() const { return texture_; }
    /// Nothing when the atlas is full; then draw what is pending and clear it.
    const Glyph* find_or_add(const Typeface& face, unsigned glyph);
    void clear();

private:
    gl::Texture texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    glm::ivec2 next_{0};
    int row_height_ = 0;
};

} // namespace engine
