/*
 * Translates SDL's events into the engine's input. Pointer, wheel, key and text events go into a
 * queue, which hands them to the input once SDL has no more waiting; focus and close requests are
 * written to the input directly. Requests for full screen and signs that the window needs drawing
 * again are kept as flags in the reader, which these methods raise but do not lower.
 */
#include "engine/draw/event_reader.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

// Several codes may share one key, as Android's back button does with Escape.
constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_ESCAPE, Key::escape},  {SDLK_AC_BACK, Key::escape},      {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter}, {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::erase},
    {SDLK_LEFT, Key::left},      {SDLK_RIGHT, Key::right},         {SDLK_HOME, Key::home},
    {SDLK_END, Key::end},
};

// Keys without a selecting form come back unchanged, so Shift with Enter is still Enter.
Key with_shift(Key key) {
    switch (key) {
        case Key::left:
            return Key::select_left;
        case Key::right:
            return Key::select_right;
        case Key::home:
            return Key::select_home;
        case Key::end:
            return Key::select_end;
        default:
            return key;
    }
}

std::string clipboard_text() {
    char* text = SDL_GetClipboardText();
    // SDL's buffer belongs to the caller, so it is copied before it is freed; a null result
    // becomes an empty string.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

} // namespace

void EventReader::poll(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        read(event, input);
    }
    queue_.take(input);
}

void EventReader::read(const SDL_Event& event, Input& input) {
    using enum InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            queue_.push({.kind = move, .position = Vec2(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                queue_.push({.kind = event.button.state == SDL_PRESSED ? press : release,
                             .position = Vec2(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEWHEEL:
            // Both wheel axes fold into one number: a step up gives 1, and a step to the right
            // gives -1, the same as a step down.
            queue_.push({.kind = wheel, .wheel = event.wheel.preciseY - event.wheel.preciseX});
            break;
        case SDL_KEYDOWN:
            read_key(event.key);
            break;
        case SDL_TEXTINPUT:
            queue_.push({.kind = text, .text = event.text.text});
            break;
        case SDL_WINDOWEVENT:
            // Other window events must leave the focus as it is, hence the check before assigning.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            }
            // Gathered with `|=`, so that a later window event, such as a focus change, does not
            // wipe out an earlier exposure.
            exposed_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        event.window.event == SDL_WINDOWEVENT_RESTORED;
            break;
        case SDL_QUIT:
            input.close_requested = true;
            break;
    }
}

void EventReader::read_key(const SDL_KeyboardEvent& event) {
    const auto push = [this](Key key) { queue_.push({.kind = InputEvent::Kind::key, .key = key}); };
    const SDL_Keycode code = event.keysym.sym;
    // Pasting arrives as ordinary text, so whatever handles typing handles it too, and holding the
    // keys down pastes again.
    if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        queue_.push({.kind = InputEvent::Kind::text, .text = clipboard_text()});
    } else if (code == SDLK_F11 && !event.repeat) {
        // Repeats are ignored, so that holding F11 down makes one request and not a stream of
        // them.
        full_screen_ = true;
    }
    const bool control = event.keysym.mod & KMOD_CTRL, shift = event.keysym.mod & KMOD_SHIFT;
    if (control && code == SDLK_a) {
        push(Key::select_all);
    } else if (control && (code == SDLK_c || code == SDLK_INSERT)) {
        push(Key::copy);
    } else if (control && code == SDLK_x) {
        push(Key::cut);
    }
    // The codes in the table are distinct, so one press pushes at most one key from here. Shift
    // with Left, for example, pushes `select_left`.
    for (const auto& [key_code, key] : keys) {
        // Holding a key down repeats editing, but must not close dialog after dialog.
        if (key_code == code && !(event.repeat && (key == Key::escape || key == Key::enter))) {
            push(shift ? with_shift(key) : key);
        }
    }
}

void put_on_clipboard(const std::string& text) {
    // Without SDL's video subsystem, which owns the clipboard, the text is quietly dropped.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(text.c_str());
    }
}

} // namespace engine
