#pragma once

#include <optional>

#include "engine/draw/frame_items.h"

namespace engine {

/// Chooses the frames that the window draws: one that shows nothing new is not drawn, and the window keeps
/// its picture. While only ambient motion changes (`Placement::ambient`), a frame is drawn `ambient_rate`
/// times a second, which a software renderer needs to stay cool. Any other change, such as the answer to
/// a tap, is drawn at once.
class FramePacer {
public:
    /// Every fourth frame at 30 a second. The ambient loops are slow drifts, bobs, twinkles and turns, which
    /// move little in that time (see `ambient_step`).
    static constexpr double ambient_rate = 7.5;

    enum class Change { none, ambient, other };

    static Change change_between(const Frame::Items& shown, const Frame::Items& next);
    /// How far, in pixels of a window of that size, the ambient motion between two frames moves the corner
    /// of a picture or a sprite that moves the most. The eye sees ambient motion drawn at `ambient_rate` as
    /// smooth while each step stays within a pixel or two, so the slow loops are made that gentle.
    static float ambient_step(const Frame::Items& shown, const Frame::Items& next, glm::ivec2 pixels);

    /// True when the frame is to be drawn at this size in pixels; it then counts as shown.
    bool wants(const Frame::Items& next, glm::ivec2 pixels);
    /// The window lost its picture, so the next frame is drawn whatever it shows.
    void forget() { shown_.reset(); }

private:
    std::optional<Frame::Items> shown_;
    glm::ivec2 pixels_{0};
};

} // namespace engine
