/*
 * Moves the window in and out of full screen, first by asking SDL and, where the drawn size shows
 * that nothing happened, by laying the window over the screen itself. before_ is set only while
 * the window is laid over by hand, so it tells toggle which way back to take.
 */
#include "engine/draw/full_screen.h"

#include <SDL.h>

#include <utility>

namespace engine {

FullScreen::Place FullScreen::place() const {
    Place place;
    SDL_GetWindowPosition(window_, &place.position.x, &place.position.y);
    SDL_GetWindowSize(window_, &place.size.x, &place.size.y);
    return place;
}

void FullScreen::toggle() {
    // Reading before_ also empties it, so the press after this one starts from the windowed state.
    if (const std::optional<Place> before = std::exchange(before_, std::nullopt)) {
        SDL_SetWindowSize(window_, before->size.x, before->size.y);
        SDL_SetWindowPosition(window_, before->position.x, before->position.y);
        return;
    }
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    // Both are taken before the request, as SDL may report the screen's size afterwards even if
    // the window kept its own.
    const Place windowed = place();
    const std::optional<glm::ivec2> drawn_before = measure_();
    SDL_Rect screen;
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 ||
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) != 0) {
        return;
    }
    // SDL waits a moment for the window manager. Where none answered, the window kept its size, though SDL
    // takes it for the screen's.
    const std::optional<glm::ivec2> drawn = measure_();
    // Only a known size that stayed the same and differs from the screen's goes on to the manual
    // way.
    if (!drawn || drawn != drawn_before || *drawn == glm::ivec2(screen.w, screen.h)) {
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    before_ = windowed;
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
}

} // namespace engine
