#pragma once

#include <deque>
#include <string>

#include "engine/core/input.h"

namespace engine {

/// One thing that the player did, as the system reports it. Positions are in pixels from the window's top
/// left corner.
struct InputEvent {
    enum class Kind { move, press, release, wheel, key, text };
    Kind kind = Kind::move;
    Vec2 position{0};
    /// Notches; positive is away from the player.
    float wheel = 0;
    Key key = Key::escape;
    /// Typed or pasted, in UTF-8.
    std::string text;
};

/// Hands the player's events to frames in the order that they came. A frame handles its press first, then
/// its keys, then its text, and ends with a release; an event that the frame would handle before one that
/// came earlier waits for the next frame, as does everything after a release. So a letter typed just before
/// a click into another field stays in the first, and two quick taps stay two.
class InputQueue {
public:
    void push(InputEvent event) { waiting_.push_back(std::move(event)); }
    bool empty() const { return waiting_.empty(); }

    /// Adds to `input` the events that this frame takes, in their order, and keeps the rest.
    void take(Input& input);

private:
    static bool fits(const InputEvent& event, const Input& input);
    void apply(const InputEvent& event, Input& input);
    void follow(Pointer& pointer, Vec2 position);

    std::deque<InputEvent> waiting_;
    Vec2 latest_position_{0};
};

} // namespace engine
