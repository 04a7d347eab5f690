#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// The mouse or the first finger. Nobody consumes a press, and a press and its release may share a frame.
struct Pointer {
    /// In canvas units once the world has it; in pixels from the window's top left corner before.
    Vec2 position{0};
    bool held = false;
    bool pressed = false;
    bool released = false;
    /// Notches of this frame; positive is away from the player.
    float wheel = 0;
};

enum class Key {
    escape,
    enter,
    backspace,
    erase,
    left,
    right,
    home,
    end,
    // The same four with shift held, which select as they go.
    select_left,
    select_right,
    select_home,
    select_end,
    select_all,
    copy,
    cut,
};

/// Hands text to the system's clipboard while a window is open; without one it goes nowhere.
void put_on_clipboard(const std::string& text);

/// What the player did since the last frame.
struct Input {
    Pointer pointer;
    std::vector<Key> keys;
    /// Typed or pasted, in UTF-8.
    std::string text;
    bool focused = true;
    bool close_requested = false;
    Vec2 window_size{1280, 720};

    /// Forgets the events of the frame and keeps the state.
    void next_frame() {
        pointer.pressed = pointer.released = false;
        pointer.wheel = 0;
        keys.clear();
        text.clear();
    }
};

} // namespace engine
