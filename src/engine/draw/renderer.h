#pragma once

#include <span>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/flat_painter.h"

namespace engine {

/// Draws frames with OpenGL ES 3, into the context that is current whenever it is used.
class Renderer {
public:
    void draw(const Frame& frame, glm::ivec2 pixels);
    /// What was drawn last.
    Bitmap read_back(glm::ivec2 pixels) const;

private:
    void draw_canvas(std::span<const FlatItem* const> items, Vec2 visible);

    TextureCache textures_;
    FlatPainter flat_{textures_};
};

} // namespace engine
