#include "engine/draw/bitmap.h"
#include "engine/draw/frame.h"
#include "engine/draw/window.h"
#include "journeys/harness/player.h"

// Last: X11 defines names such as None and Window at the top.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace journey {
namespace {

/// The X window of the current context, and the game's own connection to its display.
std::pair<Display*, ::Window> shown_window() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("the game shows no window on an X display");
    }
    return {info.info.x11.display, info.info.x11.window};
}

std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = __builtin_ctzl(mask);
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

/// What the display shows in the window of the current context, as another program reads it.
Bitmap picture_of_current_window() {
    const auto [display, window] = shown_window();
    // What the game sent before is done once the display answers.
    XSync(display, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        throw std::runtime_error("cannot read the window's picture");
    }
    Bitmap picture{{attributes.width, attributes.height}};
    picture.pixels.reserve(attributes.width * attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            // Read as the image says its pixels are laid out: a 24-bit screen may pack them in three bytes.
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels.emplace_back(channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                        channel(pixel, image->blue_mask), 255);
        }
    }
    XDestroyImage(image);
    return picture;
}

} // namespace

void Player::use_window() {
    if (!window_) {
        window_ = std::make_unique<engine::Window>(
            engine::Window::Options{.width = static_cast<int>(window_size.x),
                                    .height = static_cast<int>(window_size.y),
                                    .off_screen = true});
    }
    uses_window_ = true;
}

void Player::use_real_window() {
    window_ =
        std::make_unique<engine::Window>(engine::Window::Options{.title = "Tavrinel",
                                                                 .width = static_cast<int>(window_size.x),
                                                                 .height = static_cast<int>(window_size.y)});
    uses_window_ = shows_window_ = true;
    frame();
}

void Player::show_frame() {
    Frame frame;
    world().draw(frame);
    window_->show(frame);
}

void Player::press_full_screen_key() {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F11}}};
    SDL_PushEvent(&event);
    frame();
}

void Player::resize_window(glm::ivec2 size) {
    window_->shown();
    const ::Window window = shown_window().second;
    // Another client, as a window manager or xdotool is.
    Display* other = XOpenDisplay(nullptr);
    if (!other) {
        give_up("cannot reach the display");
    }
    XResizeWindow(other, window, size.x, size.y);
    XSync(other, False);
    XCloseDisplay(other);
    wait_until(
        "the window's new size", [&] { return input_.window_size == Vec2(size); }, 5);
}

Bitmap Player::window_picture() {
    // Reading back what was drawn makes the window's context current, and so names its window.
    window_->shown();
    return picture_of_current_window();
}

Bitmap Player::picture_in_new_window() {
    Frame frame;
    world().draw(frame);
    engine::Window fresh({.title = "Tavrinel",
                          .width = static_cast<int>(input_.window_size.x),
                          .height = static_cast<int>(input_.window_size.y)});
    fresh.show(frame);
    return picture_of_current_window();
}

} // namespace journey
