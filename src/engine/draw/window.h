#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/input.h"

namespace engine {

struct Bitmap;
class Frame;
class Picture;

/// The game's window with its renderer.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280, height = 720;
        /// Needs no display; for tests and measurements.
        bool off_screen = false;
    };

    /// Throws a one-line reason when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    void set_icon(const Picture& icon);

    /// Adds the events since the last call to `input`.
    void poll(Input& input);

    /// Draws the frame and shows it, unless it shows nothing new, or only ambient motion that is not due
    /// yet (see `FramePacer`). The window then keeps its picture. With a software renderer, a frame that
    /// changed little is drawn only where it changed.
    void show(const Frame& frame);
    /// The pixels of the last frame shown.
    Bitmap shown() const;

    /// Draws the frame and reads its pixels back.
    Bitmap capture(const Frame& frame);

    /// Draws the frame into a PNG file of the window's size.
    void save_picture(const Frame& frame, const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace engine
