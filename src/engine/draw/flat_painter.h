#pragma once

#include "engine/draw/frame_items.h"
#include "engine/draw/glyph_atlas.h"
#include "engine/draw/quad_batch.h"
#include "engine/draw/texture_cache.h"

namespace engine {

/// Draws quads and texts, on the canvas or in 3D space.
class FlatPainter {
public:
    explicit FlatPainter(TextureCache& textures) : textures_(textures) {}

    /// The window's size in canvas units and in pixels.
    void begin(Vec2 visible, glm::ivec2 pixels);
    /// `projection` leads from the item's world to clip space.
    void draw(const FlatItem& item, const Mat4& projection);
    void flush() { batch_.flush(); }

    /// True when nothing drawn before this item of the canvas would show.
    bool hides_everything(const FlatItem& item);

private:
    /// One pass over a text's letters: its drop, its outline or the letters themselves.
    struct Stroke {
        Color color;
        float grow = 0;
        float drop = 0;
        bool takes_tag_colors = false;
    };

    void draw_quad(const Placement& placement, const Quad& quad, const Mat4& transform);
    void draw_text(const Placement& placement, const TextItem& text, const Mat4& transform);
    void draw_stroke(const Placement& placement, const TextItem& text, const Mat4& transform,
                     const Stroke& stroke);
    TextureCache::Texture texture_of(const Placement& placement, const Quad& quad);
    glm::ivec4 scissor_of(const Placement& placement) const;

    TextureCache& textures_;
    GlyphAtlas glyphs_;
    QuadBatch batch_;
    Rect screen_;
    Vec2 pixels_per_unit_{1};
};

} // namespace engine
