/*
 * Turns premultiplied pixels into a PNG with a palette: the colours are made straight,
 * libimagequant picks the palette and an index per pixel, and libpng packs both. If the
 * quantising, the remapping or the encoding fails, the result is empty.
 */
#include "packer/palette_png.h"

#include <libimagequant.h>
#include <png.h>

#include <memory>
#include <vector>

namespace packer {
namespace {

/// From 1, the most careful, to 10.
constexpr int quantiser_speed = 8;

template <typename Handle>
using Owned = std::unique_ptr<Handle, void (*)(Handle*)>;

// Undoes the premultiplication with rounding. For 0x80400000, alpha is 128 and red 64, so red
// becomes (64 * 255 + 64) / 128 = 128. A channel must not exceed alpha, or the result may not fit
// a byte; alpha 0 gives 0 instead of a division by zero.
liq_color straight_colour(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        return static_cast<unsigned char>(alpha == 0 ? 0
                                                     : ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<unsigned char>(alpha)};
}

std::optional<std::string> encode(const std::vector<unsigned char>& indices, const liq_palette& palette,
                                  int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    // The order red, green, blue, alpha is also that of liq_color, so the palette can be passed on
    // without conversion.
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = palette.count;

    // An upper bound; the write call replaces it by the real length, to which the string is then
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, indices.data(), 0, palette.entries)) {
        return std::nullopt;
    }
    png.resize(size);
    return png;
}

} // namespace

std::optional<std::string> to_palette_png(std::span<const std::uint32_t> pixels, int width) {
    // The width must not be 0 and should divide the number of pixels.
    const int height = static_cast<int>(pixels.size()) / width;
    std::vector<liq_color> colours;
    colours.reserve(pixels.size());
    for (const std::uint32_t pixel : pixels) {
        colours.push_back(straight_colour(pixel));
    }

    const Owned<liq_attr> settings(liq_attr_create(), liq_attr_destroy);
    liq_set_speed(settings.get(), quantiser_speed);
    const Owned<liq_image> image(liq_image_create_rgba(settings.get(), colours.data(), width, height, 0),
                                 liq_image_destroy);
    const Owned<liq_result> result(liq_quantize_image(settings.get(), image.get()), liq_result_destroy);
    if (!result) {
        return std::nullopt;
    }

    // Without dithering a flat area keeps one index throughout, which compresses well.
    liq_set_dithering_level(result.get(), 0);
    std::vector<unsigned char> indices(pixels.size());
    if (liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) != LIQ_OK) {
        return std::nullopt;
    }
    // The palette is fetched after the remapping, which may still adjust it.
    return encode(indices, *liq_get_palette(result.get()), width, height);
}

} // namespace packer
