#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/draw/frame_items.h"
#include "engine/draw/gl.h"

namespace engine {

/// Pictures of the lower items of the canvas, kept while only items above them change from one frame to
/// the next, as when confetti falls over a still screen. A frame then copies the picture into the window
/// and draws only the items above it, instead of all of them.
///
/// Kept once two frames in a row changed nothing but ambient motion below the same items. When one of those
/// changes while the changes above them go on, the picture is made again, from a second picture of the items
/// below the first large one that changed (the ground): where only small things changed below that, as a
/// portrait that breathes, the ground is drawn again just there. While nothing but ambient motion changes, two
/// frames in a row, the ground is what lies below all of it, as a backdrop. Both are let go when what they show
/// changes otherwise. They are drawn into textures of their own, so nothing is ever read out of the window.
class Underlay {
public:
    using Canvas = std::vector<const FlatItem*>;

    Underlay();
    /// Draws `count` items of the canvas from `first` over what is there, or over a black ground unless the
    /// ground is laid; only within `area` of the canvas.
    /// `upside_down` draws it as the window system lays a window's rows in memory (`gl::draw_upside_down`).
    using Draw =
        std::function<void(size_t first, size_t count, bool ground_laid, const Rect& area, bool upside_down)>;

    /// For a frame drawn whole, the canvas in drawing order, over a black ground unless `covered`: leaves the
    /// picture of its first items in the framebuffer that is bound, and says how many it shows. The
    /// others are still to be drawn.
    /// `textures` counts the uploads of textures so far: one made since a picture was drawn may show an item
    /// more sharply than the picture does.
    size_t lay(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels, size_t textures,
               const Draw& draw);
    /// For a frame drawn only in part, into a window that kept its picture: keeps a picture of the items below
    /// all ambient motion, made where two frames in a row changed nothing else, and says how many items it
    /// shows. Each part is then copied from it (`copy_within`) before the other items are drawn there.
    size_t lay_within(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels, size_t textures,
                      const Draw& draw);
    /// Copies a box of the window, in its pixels, from that picture into the framebuffer that is bound.
    void copy_within(const glm::ivec4& box) const;
    /// The next frame has a camera, is drawn in part without a window's picture to build on, or is drawn where it cannot be read back whole: it
    /// neither uses nor changes the pictures.
    void skip(const Canvas& canvas);

    /// From the last frame drawn whole, the number of items that the kept picture showed.
    size_t kept() const { return kept_count_; }

    /// The first item of `now` that differs from the canvas drawn before, when not all that changed is
    /// ambient motion; its index, or `now.size()` when only items above all of it went.
    static std::optional<size_t> first_change(const std::vector<FlatItem>& before, const Canvas& now);
    /// The number of items at the start of `now` that are as they were.
    static size_t first_difference(const std::vector<FlatItem>& before, const Canvas& now);

private:
    /// A picture of the first items of a canvas.
    struct Kept {
        explicit Kept(glm::ivec2 pixels);

        bool shows(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels, size_t textures) const;

        glm::ivec2 pixels;
        bool covered = false;
        /// The uploads of textures when it was drawn.
        size_t uploads = 0;
        Vec2 visible{0};
        std::vector<FlatItem> items;
        gl::Framebuffer framebuffer;
        gl::Texture color;
    };

    /// How many items at the start stood still in this frame and the one before: below what changed at all,
    /// and below all ambient motion while nothing else changed. Takes in the frame's size and textures, but
    /// leaves the canvas drawn last as it was.
    struct Steady {
        size_t still, unmoved;
    };
    Steady take_in(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels, size_t textures);
    /// The kept picture of the first `count` items, made afresh or mended from the ground.
    void make(const Canvas& canvas, size_t count, size_t ground, const Draw& draw);
    /// Lays the ground of the first `count` items into the target, mending the one kept where it can.
    void lay_ground(const Canvas& canvas, size_t count, const Draw& draw);
    /// The first of the items below `still` that changed since the frame before over a large part of the
    /// window, or `still`.
    size_t first_large_change(const Canvas& canvas, size_t still) const;
    void remember(const Canvas& canvas);
    /// The picture, made anew where it has no framebuffer of that size.
    static Kept& renew(std::optional<Kept>& kept, glm::ivec2 pixels, bool covered, Vec2 visible);
    const Kept* upper() const { return top_ ? &*top_ : ground_ ? &*ground_ : nullptr; }

    /// The canvas drawn last, and from where it changed from the one before.
    std::vector<FlatItem> last_;
    std::optional<size_t> last_change_;
    size_t last_moved_ = 0;
    bool covered_ = false;
    Vec2 visible_{0};
    glm::ivec2 pixels_{0};
    size_t uploads_ = 0;

    /// The ground, and the picture drawn over it when a large change lies between them.
    std::optional<Kept> ground_, top_;
    /// Whether the pictures are drawn upside down, so that they are copied into the window byte for byte.
    bool upside_down_ = gl::has_extension("GL_EXT_clip_control");
    gl::Program copy_;
    gl::Sampler exact_ = gl::make_sampler(GL_NEAREST);
    gl::VertexArray no_vertices_;
    size_t kept_count_ = 0;
};

} // namespace engine
