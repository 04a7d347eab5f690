#include "engine/draw/window.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/draw/event_reader.h"
#include "engine/draw/frame_pacer.h"
#include "engine/draw/full_screen.h"
#include "engine/draw/renderer.h"

namespace engine {
namespace {

template <class T>
T* checked(T* made, const std::string& failure) {
    if (!made) {
        throw std::runtime_error(failure + ": " + SDL_GetError());
    }
    return made;
}

/// Keeps SDL's video subsystem running.
class Video {
public:
    explicit Video(bool off_screen) {
        if (off_screen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to itself SDL would fall back on a driver that shows nothing. The environment's own
            // choice still wins. Wayland complains aloud when it has no runtime folder.
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
        }
        // EGL can be asked to keep the window's picture between frames (see `keep_picture`).
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* open_window(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const auto create = [&] {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    SDL_Window* window = create();
    if (!window && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        // Without EGL the window still opens, and is drawn whole each time.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        SDL_GL_UnloadLibrary();
        window = create();
    }
    checked(window, "cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, std::min(options.width, 480), std::min(options.height, 270));
    return window;
}

/// Asks that the window keep its picture when it is shown, so that the next frame can be drawn only where it
/// changed. A software renderer draws every pixel itself, and so gains most; a graphics card would only
/// copy more. True when the window keeps it.
bool keep_picture() {
    if (!gl::is_software_renderer()) {
        return false;
    }
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint behaviour = 0;
    return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
           eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
}

/// The size of the surface that is really drawn into, where EGL can tell it. SDL takes a window that was
/// asked to fill the screen for the screen's size, also while no window manager has granted it.
std::optional<glm::ivec2> surface_size() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0, height = 0;
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
        !eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &height) || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return glm::ivec2(width, height);
}

} // namespace

struct Window::Parts {
    explicit Parts(const Options& options)
        : off_screen(options.off_screen),
          video(off_screen),
          window(open_window(options), SDL_DestroyWindow),
          context(checked(SDL_GL_CreateContext(window.get()), "OpenGL ES 3 is not available"),
                  SDL_GL_DeleteContext),
          events(window.get()),
          full_screen(window.get(), [this] { return drawn_size(); }),
          // Nothing replaces the picture of a window off screen.
          keeps_picture(off_screen || keep_picture()) {
        measure();
    }

    /// Tests open several windows, and each has a context of its own.
    void make_current() const { SDL_GL_MakeCurrent(window.get(), context.get()); }

    /// What SDL knows of the window, in its pixels and in the points of its events.
    std::pair<glm::ivec2, glm::ivec2> sdl_size() const {
        std::pair<glm::ivec2, glm::ivec2> size;
        SDL_GL_GetDrawableSize(window.get(), &size.first.x, &size.first.y);
        SDL_GetWindowSize(window.get(), &size.second.x, &size.second.y);
        return size;
    }

    std::optional<glm::ivec2> drawn_size() const {
        make_current();
        return surface_size();
    }

    /// Takes the size of what is really drawn, once a frame: the layout follows it.
    void measure() {
        const auto [sdl_pixels, sdl_points] = sdl_size();
        const glm::ivec2 drawn = drawn_size().value_or(sdl_pixels);
        if (drawn != measured_pixels) {
            pacer.forget();
            whole_frames = measured_pixels == glm::ivec2(0) ? 0 : 3;
        }
        measured_pixels = drawn;
        measured_points = Vec2(drawn) * Vec2(sdl_points) / glm::max(Vec2(sdl_pixels), Vec2(1));
    }

    glm::ivec2 pixels() const { return measured_pixels; }

    glm::ivec2 draw(const Frame::Items& items, const std::optional<FramePacer::Areas>& only = {}) {
        make_current();
        const glm::ivec2 size = pixels();
        // Until the window holds a whole picture at its new size, what it holds is no picture to keep.
        renderer.draw(items, size, only, whole_frames == 0);
        return size;
    }

    bool off_screen;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    EventReader events;
    FullScreen full_screen;
    glm::ivec2 measured_pixels{0};
    Vec2 measured_points{0};
    /// So a frame may be drawn only where it changed.
    bool keeps_picture;
    /// How many frames are still to be drawn whole since the window changed size. EGL tells the new size at
    /// once, but a surface that was drawn into since it was last shown, as `capture` does, can take until the
    /// third frame at the new size to hold a whole picture: the frames before may go to the old buffer, or be
    /// lost with it.
    int whole_frames = 0;
    Renderer renderer;
    FramePacer pacer;
};

Window::Window(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    SDL_GL_SetSwapInterval(options.off_screen ? 0 : 1);
}

Window::~Window() {
    parts_->make_current();
}

void Window::set_icon(const Picture& icon) {
    if (const auto bitmap = icon ? Bitmap::from_png(icon.file()->png) : std::nullopt) {
        SDL_SetWindowIcon(parts_->window.get(), bitmap->surface().get());
    }
}

void Window::poll(Input& input) {
    parts_->events.poll(input);
    if (parts_->events.take_full_screen()) {
        parts_->full_screen.toggle();
    }
    if (parts_->events.take_exposed()) {
        parts_->pacer.forget();
    }
    parts_->measure();
    input.window_size = glm::max(parts_->measured_points, Vec2(1));
}

void Window::show(const Frame& frame) {
    if (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED) {
        return;
    }
    if (parts_->whole_frames > 0) {
        parts_->pacer.forget();
    }
    const FramePacer::Redraw redraw = parts_->pacer.wants(frame.items(), parts_->pixels());
    // A change that shows nowhere, as of an item that draws no pixel, leaves the picture as it is.
    if (!redraw || (parts_->keeps_picture && redraw.only && redraw.only->empty())) {
        return;
    }
    parts_->draw(*redraw.items, parts_->keeps_picture ? redraw.only : std::nullopt);
    parts_->whole_frames = std::max(parts_->whole_frames - 1, 0);
    if (parts_->off_screen) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(parts_->window.get());
    }
}

Bitmap Window::shown() const {
    parts_->make_current();
    return parts_->renderer.read_back(parts_->pixels());
}

Bitmap Window::capture(const Frame& frame) {
    // The window's picture is now this frame, which need not be the one shown last.
    parts_->pacer.forget();
    return parts_->renderer.read_back(parts_->draw(frame.items()));
}

void Window::save_picture(const Frame& frame, const std::filesystem::path& file) {
    capture(frame).save_png(file);
}

} // namespace engine
