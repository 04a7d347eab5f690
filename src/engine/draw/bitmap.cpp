/*
 * Converts pixels to and from PNG and derives premultiplied and smaller versions of them. Both
 * ways of halving share one averaging loop and differ in how they round an odd size: a width of 5
 * becomes 3 in one and 2 in the other.
 */
#include "engine/draw/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/draw/png_reader.h"

namespace engine {

std::optional<Bitmap> Bitmap::from_png(std::string_view png, Alpha alpha) {
    return read_png(png, alpha);
}

void Bitmap::save_png(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface().get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels, [](glm::u8vec4 pixel) { return pixel.a == 255; });
}

void Bitmap::premultiply() {
    for (glm::u8vec4& pixel : pixels) {
        if (pixel.a != 255) {
            // Widened first, since the product overflows 8 bits; adding 127 rounds to the nearest:
            // 200 at opacity 128 gives 25727 / 255 = 100.
            pixel = {(glm::uvec3(pixel) * unsigned(pixel.a) + 127u) / 255u, pixel.a};
        }
    }
}

Bitmap Bitmap::halved() const {
    return shrunk_to((size + 1) / 2);
}

Bitmap Bitmap::next_mipmap() const {
    return shrunk_to(glm::max(size / 2, 1));
}

Bitmap Bitmap::shrunk_to(glm::ivec2 half_size) const {
    Bitmap half{half_size};
    half.pixels.reserve(half.size.x * half.size.y);
    for (int y = 0; y < half.size.y * 2; y += 2) {
        // When an odd size was rounded up, the last row or column has no neighbour and is counted
        // twice instead of reading past the edge.
        const int below = std::min(y + 1, size.y - 1);
        for (int x = 0; x < half.size.x * 2; x += 2) {
            const int right = std::min(x + 1, size.x - 1);
            const glm::uvec4 sum = glm::uvec4(at(x, y)) + glm::uvec4(at(right, y)) +
                                   glm::uvec4(at(x, below)) + glm::uvec4(at(right, below));
            half.pixels.emplace_back((sum + 2u) / 4u);
        }
    }
    return half;
}

Bitmap::Surface Bitmap::surface() const {
    // SDL does not copy these pixels, so the bitmap must outlive the surface and keep its vector
    // unchanged meanwhile.
    void* data = const_cast<glm::u8vec4*>(pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(data, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace engine
