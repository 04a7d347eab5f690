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
    /// Every fifth frame at 30 a second. The ambient loops are slow drifts, bobs, twinkles and turns, which
    /// move little in that time.
    static constexpr double ambient_rate = 7.5;

    enum class Change { none, ambient, other };

    static Change change_between(const Frame::Items& shown, const Frame::Items& next);

    /// True when the frame is to be drawn at this size in pixels; it then counts as shown.
    bool wants(const Frame::Items& next, glm::ivec2 pixels);
    /// The window lost its picture, so the next frame is drawn whatever it shows.
    void forget() { shown_.reset(); }

private:
    std::optional<Frame::Items> shown_;
    glm::ivec2 pixels_{0};
};

} // namespace engine
