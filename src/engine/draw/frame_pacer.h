#pragma once

#include <optional>
#include <vector>

#include "engine/draw/frame_items.h"

namespace engine {

/// Chooses the frames that the window draws: one that shows nothing new is not drawn, and the window keeps
/// its picture. While only ambient motion changes (`Placement::ambient`), a frame is drawn `ambient_rate`
/// times a second, which a software renderer needs to stay cool. Any other change, such as the answer to
/// a tap, is drawn at once. Where little of the canvas changed, only that part is drawn again.
class FramePacer {
public:
    /// Every sixth frame at 30 a second. The ambient loops are slow drifts, bobs, twinkles and turns, which
    /// move little in that time (see `ambient_step`).
    static constexpr double ambient_rate = 5;

    enum class Change { none, ambient, other };

    static Change change_between(const Frame::Items& shown, const Frame::Items& next);
    /// The next frame with the ambient items of the one shown in their place, when both have as many.
    static std::optional<Frame::Items> holding_ambient(const Frame::Items& shown, const Frame::Items& next);
    /// How far, in pixels of a window of that size, the ambient motion between two frames moves the corner
    /// of a picture or a sprite that moves the most. The eye sees ambient motion drawn at `ambient_rate` as
    /// smooth while each step stays within a pixel or two, so the slow loops are made that gentle.
    static float ambient_step(const Frame::Items& shown, const Frame::Items& next, glm::ivec2 pixels);

    /// Where two frames of the canvas differ: a few rectangles, in canvas units and on whole pixels of a
    /// window of that size, when they are small enough for drawing just them to pay; none when the whole is
    /// to be drawn.
    using Areas = std::vector<Rect>;
    static std::optional<Areas> changed_areas(const Frame::Items& shown, const Frame::Items& next,
                                              glm::ivec2 pixels);

    /// What of a frame is drawn: nothing, or all of it, or only the parts that changed.
    struct Redraw {
        bool any = false;
        std::optional<Areas> only;
        /// What to draw: the frame, or, while its ambient motion is not due, the frame with the ambient items
        /// as they were last drawn. Valid until the next call.
        const Frame::Items* items = nullptr;

        explicit operator bool() const { return any; }
    };

    /// Whether the frame is to be drawn at this size in pixels, and how much of it; it then counts as shown.
    Redraw wants(const Frame::Items& next, glm::ivec2 pixels);
    /// The window lost its picture, so the next frame is drawn whatever it shows.
    void forget() { shown_.reset(); }

private:
    std::optional<Frame::Items> shown_;
    glm::ivec2 pixels_{0};
};

} // namespace engine
