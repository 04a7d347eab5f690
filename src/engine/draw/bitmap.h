#pragma once

#include <filesystem>
#include <glm/ext/vector_uint4_sized.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

struct SDL_Surface;

namespace engine {

/// Decoded pixels: red, green, blue and opacity, top row first.
struct Bitmap {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;

    /// Colours as they are, or already multiplied by their opacity, as textures take them.
    enum class Alpha { straight, premultiplied };

    /// Nothing for a damaged file. Safe to call from several threads at once.
    static std::optional<Bitmap> from_png(std::string_view png, Alpha alpha = Alpha::straight);
    /// Throws when the file cannot be written.
    void save_png(const std::filesystem::path& file) const;

    glm::u8vec4 at(int x, int y) const { return pixels[y * size.x + x]; }
    bool opaque() const;
    void premultiply();
    /// Half the width and height, rounded up, each pixel the mean of four.
    Bitmap halved() const;
    /// The next level of a mipmap: half the width and height as OpenGL rounds them, down and to at least 1.
    Bitmap next_mipmap() const;
    /// A view of the pixels for SDL.
    Surface surface() const;

private:
    /// Each pixel the mean of the four from which it comes; `half_size` is at most half, rounded up.
    Bitmap shrunk_to(glm::ivec2 half_size) const;
};

} // namespace engine
