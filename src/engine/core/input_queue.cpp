#include "engine/core/input_queue.h"

#include <algorithm>

namespace engine {

void InputQueue::take(Input& input) {
    follow(input.pointer, latest_position_);
    while (!waiting_.empty() && fits(waiting_.front(), input)) {
        apply(waiting_.front(), input);
        waiting_.pop_front();
    }
}

bool InputQueue::fits(const InputEvent& event, const Input& input) {
    using enum InputEvent::Kind;
    const Pointer& pointer = input.pointer;
    if (pointer.released) {
        return false;
    }
    switch (event.kind) {
        case press:
            // The press is handled before the frame's keys and text, and after its wheel.
            return input.keys.empty() && input.text.empty();
        case wheel:
            return !pointer.pressed;
        case key:
            // Keys are handled before the text.
            return input.text.empty();
        case text: {
            // A field takes its text before it hears of an enter, and a dialog may close on escape first.
            const auto ends = [](Key key) { return key == Key::enter || key == Key::escape; };
            return std::ranges::none_of(input.keys, ends);
        }
        case move:
        case release:
            return true;
    }
    return true;
}

void InputQueue::apply(const InputEvent& event, Input& input) {
    using enum InputEvent::Kind;
    Pointer& pointer = input.pointer;
    switch (event.kind) {
        case move:
            follow(pointer, event.position);
            break;
        case press:
        case release:
            if (const bool down = event.kind == press; down != pointer.held) {
                follow(pointer, event.position);
                pointer.held = down;
                (down ? pointer.pressed : pointer.released) = true;
            }
            break;
        case wheel:
            pointer.wheel += event.wheel;
            break;
        case key:
            input.keys.push_back(event.key);
            break;
        case text:
            input.text += event.text;
            break;
    }
}

/// In the frame of a press the pointer stays where it went down; it catches up in the next.
void InputQueue::follow(Pointer& pointer, Vec2 position) {
    latest_position_ = position;
    if (!pointer.pressed) {
        pointer.position = position;
    }
}

} // namespace engine
