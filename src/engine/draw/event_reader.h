#pragma once

#include <utility>

#include "engine/core/input_queue.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_Window;

namespace engine {

/// Turns SDL's events into the input of a frame, in their order (see `InputQueue`). SDL reports the first
/// finger as the mouse.
class EventReader {
public:
    explicit EventReader(SDL_Window* window) : window_(window) {}

    void poll(Input& input);
    /// True once after the window has lost its picture, and must be drawn again.
    bool take_exposed() { return std::exchange(exposed_, false); }
    /// True once after each press of F11.
    bool take_full_screen() { return std::exchange(full_screen_, false); }

private:
    void read(const SDL_Event& event, Input& input);
    void read_key(const SDL_KeyboardEvent& event);

    SDL_Window* window_;
    InputQueue queue_;
    bool exposed_ = false, full_screen_ = false;
};

} // namespace engine
