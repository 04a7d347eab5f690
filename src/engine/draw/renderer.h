#pragma once

#include <optional>

#include "engine/draw/bitmap.h"
#include "engine/draw/flat_painter.h"
#include "engine/draw/space_painter.h"

namespace engine {

/// Draws frames with OpenGL ES 3, into the context that is current whenever it is used.
class Renderer {
public:
    void draw(const Frame& frame, glm::ivec2 pixels);
    /// What was drawn last.
    Bitmap read_back(glm::ivec2 pixels) const;

    /// The canvas's items in the order in which they are drawn.
    using Canvas = std::vector<const FlatItem*>;

private:
    /// The bottom of a covered canvas, from its cover up to the first item that changes: drawn into a
    /// texture once and then copied to the window while it stays as it is, which is far cheaper for a
    /// software renderer than drawing a picture that fills the window.
    struct Still {
        explicit Still(glm::ivec2 pixels);

        glm::ivec2 pixels;
        Vec2 visible{0};
        gl::Texture color;
        gl::Framebuffer framebuffer;
        std::vector<FlatItem> items;
    };

    /// Decodes the pictures that the canvas shows side by side, from the top down to the item that hides
    /// everything below it, and returns that item, or `rend()`. Pictures under it are never decoded.
    Canvas::reverse_iterator find_cover(Canvas& canvas);
    /// Decodes the pictures of the space and its meshes side by side, before any is drawn.
    void want_space_textures(const Frame::Items& items);
    /// Puts the canvas's still bottom on the window and returns how many of its items that drew.
    size_t draw_still(const Canvas& canvas, Vec2 visible, glm::ivec2 pixels, const View& view);

    TextureCache textures_;
    FlatPainter flat_{textures_};
    SpacePainter space_{textures_, flat_};
    std::optional<Still> still_;
    /// The covered canvas as it was last drawn.
    std::vector<FlatItem> last_;
    Vec2 last_visible_{0};
    glm::ivec2 last_pixels_{0};
};

} // namespace engine
