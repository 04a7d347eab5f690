#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/draw/frame_items.h"
#include "engine/draw/gl.h"

namespace engine {

/// A picture of the top items of the canvas, kept while all that changes lies below them, as when stars
/// twinkle under a screen full of cards and texts. A frame then draws the items up to the highest change and
/// lays the picture over them, instead of drawing every item above it again.
///
/// Kept once two frames in a row left the same items above what changed and above all ambient motion, and
/// only where drawing them costs much more than laying the picture. The picture is cleared to transparent
/// and drawn with the canvas's premultiplied blending, so laying it over what lies below shows what drawing
/// its items there would, up to rounding. It lives in a texture of its own: nothing is read out of the
/// window.
class Overlay {
public:
    using Canvas = std::vector<const FlatItem*>;
    /// Draws `count` items of the canvas from `first`, whole, into the framebuffer that is bound.
    using Draw = std::function<void(size_t first, size_t count)>;

    Overlay();

    /// For a frame drawn whole, whose first `below` items the window already shows: the number of items at
    /// the top of the canvas that the kept picture shows, made afresh where needed. They are not to be drawn;
    /// `compose` lays them over the others. Leaves the framebuffer that was bound bound.
    size_t lay(const Canvas& canvas, size_t below, Vec2 visible, glm::ivec2 pixels, const Draw& draw);
    /// Lays the picture over what the bound framebuffer shows, when the last `lay` said it shows any item.
    void compose();
    /// The next frame is drawn only in part, or where its picture cannot be read back whole: it neither uses
    /// nor makes the picture, but what it shows counts as shown.
    void skip(const Canvas& canvas);
    /// Gives the picture back, as when 3D space is drawn under the canvas.
    void let_go();

    /// From the last frame drawn whole, the number of items that the kept picture showed.
    size_t kept() const { return kept_count_; }

private:
    struct Kept {
        explicit Kept(glm::ivec2 pixels);

        glm::ivec2 pixels;
        Vec2 visible{0};
        /// The top items of the canvas, in drawing order.
        std::vector<FlatItem> items;
        /// What they may colour, in pixels: left, bottom, width and height.
        glm::ivec4 box{0};
        gl::Framebuffer framebuffer;
        gl::Texture color;
    };

    /// How many items at the top of the canvas, down to `floor`, are as they were in the frame before and
    /// may go into the picture; remembers them for the next frame.
    size_t still_on_top(const Canvas& canvas, size_t floor);
    bool shows(const Canvas& canvas, size_t below, Vec2 visible, glm::ivec2 pixels) const;
    /// The pixels that the top `count` items may colour, when drawing them costs much more than laying them.
    std::optional<glm::ivec4> worth_keeping(const Canvas& canvas, size_t count, Vec2 visible,
                                            glm::ivec2 pixels) const;
    void make(const Canvas& canvas, size_t count, const glm::ivec4& box, Vec2 visible, glm::ivec2 pixels,
              const Draw& draw);

    /// The items above all ambient motion in the frame drawn last, and how many of them were still then.
    std::vector<FlatItem> last_top_;
    size_t last_still_ = 0;

    std::optional<Kept> kept_;
    size_t kept_count_ = 0;
    gl::Program lay_over_;
    gl::Sampler exact_ = gl::make_sampler(GL_NEAREST);
    gl::VertexArray no_vertices_;
};

} // namespace engine
