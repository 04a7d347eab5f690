#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

/// F11: fills the screen, and the next press gives the window back as it was. Where no window manager grants
/// the request, the window is laid over its screen by hand.
class FullScreen {
public:
    /// `measure` tells the size of what is really drawn, where that can be known.
    FullScreen(SDL_Window* window, std::function<std::optional<glm::ivec2>()> measure)
        : window_(window), measure_(std::move(measure)) {}

    void toggle();

private:
    struct Place {
        glm::ivec2 position, size;
    };
    Place place() const;

    SDL_Window* window_;
    std::function<std::optional<glm::ivec2>()> measure_;
    /// Where the window stood before it was laid over the screen by hand.
    std::optional<Place> before_;
};

} // namespace engine
