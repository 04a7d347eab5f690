#include <SDL.h>

#include "engine/draw/window.h"
#include "journeys/harness/player.h"

namespace journey {

void Player::use_window() {
    if (!window_) {
        window_ = std::make_unique<Window>(Window::Options{.width = static_cast<int>(window_size.x),
                                                           .height = static_cast<int>(window_size.y),
                                                           .off_screen = true});
    }
    uses_window_ = true;
}

void Player::press_full_screen_key() {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F11}}};
    SDL_PushEvent(&event);
    frame();
}

} // namespace journey
