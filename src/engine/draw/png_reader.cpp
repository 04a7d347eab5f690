#include "engine/draw/png_reader.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/png_rows.h"

namespace engine {
namespace {

/// Larger than any picture of ours; a file that claims more is taken for damaged.
constexpr size_t largest_png = 8192 * 8192;

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
/// The gamma of sRGB as a gAMA chunk gives it, which libpng, too, leaves as it is.
constexpr std::uint32_t srgb_gamma = 45455;

enum Colour : std::uint8_t { rgb = 2, palette = 3, rgba = 6 };

/// A file of the kinds read here, taken apart; its chunks' checksums are right.
struct Plain {
    int width = 0, height = 0;
    Colour colour = rgb;
    std::string_view palette, opacities;
    std::vector<std::string_view> data;
};

std::uint32_t big_endian(const char* at) {
    const auto byte = [at](int index) { return std::uint32_t(static_cast<unsigned char>(at[index])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// Nothing where libpng has to decide: another kind of file, or a damaged one.
std::optional<Plain> take_apart(std::string_view png) {
    if (!png.starts_with(signature)) {
        return std::nullopt;
    }
    Plain plain;
    bool header = false, ended = false;
    for (size_t at = signature.size(); !ended;) {
        if (png.size() - at < 12) {
            return std::nullopt;
        }
        const std::uint32_t length = big_endian(png.data() + at);
        if (length > png.size() - at - 12) {
            return std::nullopt;
        }
        const std::string_view type = png.substr(at + 4, 4), content = png.substr(at + 8, length);
        if (libdeflate_crc32(0, png.data() + at + 4, length + 4) != big_endian(png.data() + at + 8 + length)) {
            return std::nullopt;
        }
        at += 12 + length;
        if (type == "IHDR") {
            // Eight bits a channel, and neither another compression or filtering nor interlacing.
            if (header || length != 13 || content[8] != 8 || content.substr(10) != std::string_view("\0\0\0", 3)) {
                return std::nullopt;
            }
            header = true;
            plain.width = int(big_endian(content.data()));
            plain.height = int(big_endian(content.data() + 4));
            plain.colour = Colour(content[9]);
            if (plain.width <= 0 || plain.height <= 0 ||
                size_t(plain.width) * size_t(plain.height) > largest_png ||
                (plain.colour != rgb && plain.colour != palette && plain.colour != rgba)) {
                return std::nullopt;
            }
        } else if (!header) {
            return std::nullopt;
        } else if (type == "PLTE") {
            plain.palette = content;
        } else if (type == "tRNS") {
            plain.opacities = content;
        } else if (type == "gAMA") {
            if (length != 4 || big_endian(content.data()) != srgb_gamma) {
                return std::nullopt;
            }
        } else if (type == "IDAT") {
            plain.data.push_back(content);
        } else if (type == "IEND") {
            ended = true;
        } else if (!(type[0] & 0x20)) {
            // A critical chunk that libpng may know better.
            return std::nullopt;
        }
    }
    const size_t colours = plain.palette.size() / 3;
    const bool fits = plain.colour == palette
                          ? plain.palette.size() % 3 == 0 && colours >= 1 && colours <= 256 &&
                                plain.opacities.size() <= colours
                          : plain.opacities.empty();
    return fits && !plain.data.empty() ? std::optional(plain) : std::nullopt;
}

/// Fills `rows` with the rows of filtered bytes, each after the byte that names its filter.
bool inflate(const Plain& plain, std::span<unsigned char> rows) {
    std::string joined;
    std::string_view compressed = plain.data.front();
    if (plain.data.size() > 1) {
        for (const std::string_view part : plain.data) {
            joined += part;
        }
        compressed = joined;
    }
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    size_t made = 0;
    return inflater &&
           libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), rows.data(),
                                      rows.size(), &made) == LIBDEFLATE_SUCCESS &&
           made == rows.size();
}

std::optional<Bitmap> read_colours(const Plain& plain, Bitmap::Alpha alpha) {
    const int bytes = plain.colour == rgb ? 3 : 4;
    const size_t row_bytes = 1 + size_t(plain.width) * bytes, pixels = size_t(plain.width) * plain.height;
    // The filtered rows are inflated into the end of the pixels' own memory, which is a little longer, and
    // each pixel is written only where its filtered bytes, and those of the pixels before it, have been read.
    Bitmap bitmap{{plain.width, plain.height}, std::vector<glm::u8vec4>(pixels + plain.height / 4 + 2)};
    // A pixel of three bytes is read as four.
    constexpr size_t beyond = 4;
    auto* const end = &bitmap.pixels.back().r + 4;
    const std::span rows(end - beyond - row_bytes * plain.height, row_bytes * plain.height);
    if (!inflate(plain, rows)) {
        return std::nullopt;
    }
    // Colours with opacity are premultiplied as they are written, so the rows undone wait here for the next.
    std::vector<glm::u8vec4> undone(plain.colour == rgba ? 2 * size_t(plain.width) : 0),
        nothing_above(plain.width);
    for (int y = 0; y < plain.height; ++y) {
        const unsigned char* in = rows.data() + y * row_bytes;
        glm::u8vec4* out = bitmap.pixels.data() + size_t(y) * plain.width;
        if (plain.colour == rgb) {
            const glm::u8vec4* above = y > 0 ? out - plain.width : nothing_above.data();
            if (!unfilter_colours(in[0], 3, in + 1, &above->r, &out->r, plain.width)) {
                return std::nullopt;
            }
            continue;
        }
        glm::u8vec4* row = undone.data() + (y % 2) * plain.width;
        const glm::u8vec4* above = y > 0 ? undone.data() + ((y + 1) % 2) * plain.width : nothing_above.data();
        if (!unfilter_colours(in[0], 4, in + 1, &above->r, &row->r, plain.width)) {
            return std::nullopt;
        }
        if (alpha == Bitmap::Alpha::premultiplied) {
            premultiply_row(row, out, plain.width);
        } else {
            std::copy_n(row, plain.width, out);
        }
    }
    bitmap.pixels.resize(pixels);
    return bitmap;
}

std::optional<Bitmap> read_indices(const Plain& plain, Bitmap::Alpha alpha) {
    const size_t row_bytes = 1 + size_t(plain.width);
    std::vector<unsigned char> rows(row_bytes * plain.height);
    if (!inflate(plain, rows)) {
        return std::nullopt;
    }
    std::array<glm::u8vec4, 256> colours{};
    const size_t count = plain.palette.size() / 3;
    for (size_t index = 0; index < count; ++index) {
        const auto byte = [](char value) { return static_cast<std::uint8_t>(value); };
        const glm::u8vec4 colour(byte(plain.palette[3 * index]), byte(plain.palette[3 * index + 1]),
                                 byte(plain.palette[3 * index + 2]),
                                 index < plain.opacities.size() ? byte(plain.opacities[index]) : 255);
        colours[index] = alpha == Bitmap::Alpha::premultiplied ? premultiplied(colour) : colour;
    }
    Bitmap bitmap{{plain.width, plain.height}, std::vector<glm::u8vec4>(size_t(plain.width) * plain.height)};
    unsigned highest = 0;
    for (int y = 0; y < plain.height; ++y) {
        unsigned char* row = rows.data() + y * row_bytes;
        if (!unfilter_indices(row[0], row + 1, y > 0 ? row + 1 - row_bytes : nullptr, plain.width)) {
            return std::nullopt;
        }
        glm::u8vec4* out = bitmap.pixels.data() + size_t(y) * plain.width;
        for (int x = 0; x < plain.width; ++x) {
            highest = std::max<unsigned>(highest, row[1 + x]);
            out[x] = colours[row[1 + x]];
        }
    }
    // An index past the palette is libpng's to judge.
    return highest < count ? std::optional(std::move(bitmap)) : std::nullopt;
}

} // namespace

std::optional<Bitmap> read_png(std::string_view png, Bitmap::Alpha alpha) {
    std::optional<Bitmap> bitmap;
    if (const std::optional<Plain> plain = take_apart(png)) {
        bitmap = plain->colour == palette ? read_indices(*plain, alpha) : read_colours(*plain, alpha);
    }
    return bitmap ? std::move(bitmap) : read_png_by_libpng(png, alpha);
}

std::optional<Bitmap> read_png_by_libpng(std::string_view png, Bitmap::Alpha alpha) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    if (size_t(image.width) * image.height > largest_png) {
        png_image_free(&image);
        return std::nullopt;
    }
    Bitmap bitmap{{int(image.width), int(image.height)},
                  std::vector<glm::u8vec4>(size_t(image.width) * image.height)};
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    if (alpha == Bitmap::Alpha::premultiplied) {
        bitmap.premultiply();
    }
    return bitmap;
}

} // namespace engine
