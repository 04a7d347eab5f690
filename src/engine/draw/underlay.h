#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/draw/frame_items.h"
#include "engine/draw/gl.h"

namespace engine {

/// The picture of the lower items of the canvas, kept while only items above them change from one frame to
/// the next, as when confetti falls over a still screen. A frame then copies the picture into the window
/// and draws only the items above it, instead of all of them.
///
/// Kept once two frames in a row changed nothing but ambient motion below the same items. Drawn again when
/// one of those changes while the changes above them go on, and let go when they stop.
class Underlay {
public:
    using Canvas = std::vector<const FlatItem*>;

    /// For a frame drawn whole, the canvas in drawing order, over a black ground unless `covered`: leaves the
    /// picture of its first items in the framebuffer that is bound, and says how many it shows. The
    /// others are still to be drawn, as `draw(first, count, covered)` draws them.
    size_t lay(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels,
               const std::function<void(size_t, size_t, bool)>& draw);
    /// The next frame has a camera, or is drawn only in part: it neither uses nor changes the picture.
    void skip(const Canvas& canvas);

    /// From the last frame drawn whole, the number of items that the kept picture showed.
    size_t kept() const { return kept_count_; }

    /// The first item of `now` that differs from the canvas drawn before, when not all that changed is
    /// ambient motion; its index, or `now.size()` when only items above all of it went.
    static std::optional<size_t> first_change(const std::vector<FlatItem>& before, const Canvas& now);

private:
    struct Buffers {
        explicit Buffers(glm::ivec2 pixels);

        glm::ivec2 pixels;
        gl::Framebuffer framebuffer;
        gl::Texture color;
    };

    bool shows(const Canvas& canvas, bool covered, Vec2 visible, glm::ivec2 pixels) const;
    void remember(const Canvas& canvas);
    void copy_into(GLuint target) const;

    /// The canvas drawn last, and from where it changed from the one before.
    std::vector<FlatItem> last_;
    std::optional<size_t> last_change_;

    std::optional<Buffers> buffers_;
    std::vector<FlatItem> shown_;
    bool covered_ = false;
    Vec2 visible_{0};
    size_t kept_count_ = 0;
};

} // namespace engine
