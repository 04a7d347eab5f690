#pragma once

#include "engine/draw/bitmap.h"
#include "engine/draw/flat_painter.h"
#include "engine/draw/overlay.h"
#include "engine/draw/space_painter.h"
#include "engine/draw/underlay.h"

namespace engine {

/// Draws frames with OpenGL ES 3, into the context that is current whenever it is used.
class Renderer {
public:
    /// Draws only these parts of the canvas, in canvas units, over the last frame drawn, when there is no
    /// camera and that frame laid no picture over the canvas (see `Overlay`); otherwise the whole. Without
    /// `keeping`, as while what is drawn cannot be read back whole, no picture is kept of the items below
    /// what changes, nor used.
    void draw(const Frame::Items& items, glm::ivec2 pixels, const std::optional<std::vector<Rect>>& only = {},
              bool keeping = true);
    /// What was drawn last.
    Bitmap read_back(glm::ivec2 pixels) const;
    /// How many items of the last frame drawn whole came from the picture kept of them (see `Underlay`).
    size_t kept_below() const { return underlay_.kept(); }
    /// How many items of the last frame drawn whole were laid over it from the picture kept of them (see
    /// `Overlay`).
    size_t kept_above() const { return overlay_.kept(); }

    /// The canvas's items in the order in which they are drawn.
    using Canvas = Underlay::Canvas;

private:
    /// Decodes the pictures that the canvas shows side by side, from the top down to the item that hides
    /// everything below it, and returns that item, or `rend()`. Pictures under it are never decoded.
    Canvas::reverse_iterator find_cover(Canvas& canvas);
    /// Decodes the pictures of the space and its meshes side by side, before any is drawn.
    void want_space_textures(const Frame::Items& items);
    /// Space, or a black ground unless something covers it, and the canvas over it.
    void draw_layers(const Frame::Items& items, glm::ivec2 pixels, const Canvas& canvas, bool covered,
                     const Rect& area);

    TextureCache textures_;
    FlatPainter flat_{textures_};
    SpacePainter space_{textures_, flat_};
    Underlay underlay_;
    Overlay overlay_;
};

} // namespace engine
