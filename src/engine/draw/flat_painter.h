#pragma once

#include "engine/draw/frame_items.h"
#include "engine/draw/glyph_atlas.h"
#include "engine/draw/quad_batch.h"
#include "engine/draw/texture_cache.h"

namespace engine {

/// How a world, 2D or 3D, is looked at.
struct View {
    /// From the world to clip space.
    Mat4 projection{1};
    Quat rotation = no_rotation;

    /// z neither sorts nor clips on the canvas.
    static View of_canvas(Vec2 visible) { return {compose(Vec3(0), no_rotation, {2.f / visible, 0})}; }
};

/// Draws quads, texts and sprites, on the canvas or in 3D space.
class FlatPainter {
public:
    explicit FlatPainter(TextureCache& textures) : textures_(textures) {}

    /// The window's size in canvas units and in pixels.
    void begin(Vec2 visible, glm::ivec2 pixels);
    /// Draws only into this part of the window, in canvas units, until the next `begin`.
    void limit_to(const Rect& area);
    /// The pixels of that part of the window: x, y, width and height.
    glm::ivec4 pixels_of(const Rect& area) const;
    /// While drawing upside down (`gl::draw_upside_down`), the pixels of each part are too.
    void turn_upside_down(bool on);
    void draw(const FlatItem& item, const View& view);
    void flush() { batch_.flush(); }

    /// Tells the textures what the item will draw.
    void want(const FlatItem& item);

    /// True when the item is a quad that fills the window and its tint hides what lies below, whatever its
    /// picture; this needs no texture.
    bool covers_screen(const FlatItem& item) const;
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
    void draw_sprites(const Placement& placement, const Sprites& sprites, const View& view);
    void draw_text(const Placement& placement, const TextItem& text, const Mat4& transform);
    void draw_stroke(const Placement& placement, const TextItem& text, const Mat4& transform,
                     const Stroke& stroke);
    TextureCache::Texture texture_of(const Placement& placement, const Quad& quad);
    /// The number of screen pixels that one pixel of the quad's picture takes.
    float scale_of(const Placement& placement, const Quad& quad) const;
    glm::ivec4 scissor_of(const Placement& placement) const;

    TextureCache& textures_;
    GlyphAtlas glyphs_;
    QuadBatch batch_;
    Rect screen_, limit_;
    Vec2 pixels_per_unit_{1};
    int rows_ = 0;
    bool upside_down_ = false;
};

} // namespace engine
