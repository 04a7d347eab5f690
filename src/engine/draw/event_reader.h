#pragma once

#include <utility>

#include "engine/core/input.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_Window;

namespace engine {

/// Turns SDL's events into the input of a frame. SDL reports the first finger as the mouse.
class EventReader {
public:
    explicit EventReader(SDL_Window* window) : window_(window) {}

    void poll(Input& input);
    /// True once after the window has lost its picture, and must be drawn again.
    bool take_exposed() { return std::exchange(exposed_, false); }

private:
    void read(const SDL_Event& event, Input& input);
    void read_key(const SDL_KeyboardEvent& event, Input& input);
    void move(Pointer& pointer, Vec2 position);

    SDL_Window* window_;
    Vec2 latest_position_{0};
    bool exposed_ = false;
};

} // namespace engine
