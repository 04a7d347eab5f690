#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/draw/frame_items.h"
#include "engine/draw/gl.h"

namespace engine {

/// A picture of a run of items of the canvas that stand still while what lies below them moves, as when stars
/// twinkle under a screen full of cards and texts. A frame then draws the items below the run, lays the
/// picture over them and draws the items above it, instead of drawing every item of the run again.
///
/// Made in a frame drawn whole once two such frames in a row changed nothing but ambient motion, of the run
/// of items that stood still in both and costs most to draw, where drawing it costs more than laying the
/// picture. The picture is cleared to transparent and drawn with the canvas's premultiplied blending, so
/// laying it over what lies below shows what drawing its items there would, up to rounding. It lives in a
/// texture of its own: nothing is read out of the window. A frame drawn in part lets it go, and is drawn
/// whole if the window shows the picture, so that the window never shows it around parts drawn without it.
class Overlay {
public:
    using Canvas = std::vector<const FlatItem*>;
    /// Draws `count` items of the canvas from `first` into the framebuffer that is bound, over what is there,
    /// only within `area` of the canvas.
    using Draw = std::function<void(size_t first, size_t count, const Rect& area)>;

    Overlay();

    /// The items of the canvas that the picture shows: `count` from `first`.
    struct Run {
        size_t first = 0, count = 0;
    };

    /// For a frame drawn whole, whose first `below` items the window already shows, and whose textures were
    /// made in `textures` uploads: the items that the kept picture shows, made afresh where needed. They are
    /// not to be drawn; once those below them are, `compose` lays them over, and those above them follow.
    /// Leaves the framebuffer that was bound bound.
    Run lay(const Canvas& canvas, size_t below, Vec2 visible, glm::ivec2 pixels, size_t textures,
            const Draw& draw);
    /// Lays the picture over what the bound framebuffer shows, when the last `lay` said it shows any item,
    /// and draws its items where it has holes.
    void compose(const Draw& draw) const;
    /// The next frame is drawn only in part, or where its picture cannot be read back whole: it lets the
    /// picture go, and says whether the window showed it, so that the frame is to be drawn whole.
    bool skip(const Canvas& canvas);
    /// Gives the picture back, as when 3D space is drawn under the canvas.
    void let_go();

    /// From the last frame drawn whole, the number of items that the kept picture showed.
    size_t kept() const { return run_.count; }

private:
    struct Kept {
        explicit Kept(glm::ivec2 pixels);

        glm::ivec2 pixels;
        Vec2 visible{0};
        /// A run of items of the canvas, in drawing order, and how many items lie above it.
        std::vector<FlatItem> items;
        size_t above = 0;
        /// The uploads of textures when it was drawn: a texture made since may show a picture more sharply.
        size_t textures = 0;
        /// What they may colour, in pixels: left, bottom, width and height.
        glm::ivec4 box{0};
        /// Where the picture is clear and its items are drawn each frame, in pixels and in canvas units:
        /// round light whose sum with what lies below it might saturate.
        std::vector<glm::ivec4> holes;
        std::vector<Rect> hole_areas;
        gl::Framebuffer framebuffer;
        gl::Texture color;
    };

    /// A run, what drawing it costs in canvas units, and the areas round light in it that may saturate.
    struct Choice {
        Run run;
        float drawn = 0;
        std::vector<Rect> holes;
    };

    /// The run of items from `floor` up that were in place in this frame and in the one before and that
    /// costs most to draw; remembers the canvas for the next frame.
    Choice still_run(const Canvas& canvas, size_t floor, const Rect& screen);
    /// Where the kept picture's items lie in the canvas, when they are all there as they were.
    std::optional<Run> shown(const Canvas& canvas, size_t floor, Vec2 visible, glm::ivec2 pixels,
                             size_t textures) const;
    /// The pixels that the run may colour, when drawing it costs more than laying the picture.
    std::optional<glm::ivec4> worth_keeping(const Canvas& canvas, const Choice& choice, Vec2 visible,
                                            glm::ivec2 pixels) const;
    void make(const Canvas& canvas, const Choice& choice, const glm::ivec4& box, Vec2 visible,
              glm::ivec2 pixels, size_t textures, const Draw& draw);

    /// The canvas drawn last, and which of its items were as in the frame before it.
    std::vector<FlatItem> last_;
    std::vector<bool> last_still_;
    /// Whether the frame drawn last changed nothing but ambient motion.
    bool calm_ = false;

    std::optional<Kept> kept_;
    Run run_;
    gl::Program lay_over_;
    gl::Sampler exact_ = gl::make_sampler(GL_NEAREST);
    gl::VertexArray no_vertices_;
};

} // namespace engine
