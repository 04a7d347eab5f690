#include "engine/draw/png_reader.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

enum Filter : unsigned char { none, sub, up, average, paeth };

int paeth_of(int left, int above, int above_left) {
    const int to_left = std::abs(above - above_left), to_above = std::abs(left - above_left),
              to_corner = std::abs(left + above - 2 * above_left);
    return to_left <= to_above && to_left <= to_corner ? left : to_above <= to_corner ? above : above_left;
}

/// Undoes the filter of one row of `bytes` bytes a pixel (3 or 4) into pixels of four bytes; `above` is the
/// row before, undone, in pixels of four. Where a pixel has three, the fourth byte becomes `fourth`.
template <int bytes, Filter filter>
void unfilter_pixels(const unsigned char* in, const unsigned char* above, unsigned char* out, int width,
                     unsigned char fourth) {
#if defined(__SSE2__)
    const auto widen = [](const unsigned char* at) {
        std::int32_t value;
        std::memcpy(&value, at, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(value), _mm_setzero_si128());
    };
    const auto absolute = [](__m128i value) {
        return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
    };
    const __m128i low_byte = _mm_set1_epi16(0xFF);
    // The byte that a pixel of three lacks, in the fourth lane once packed.
    const std::int32_t fill = bytes == 3 ? std::int32_t(std::uint32_t(fourth) << 24) : 0;
    __m128i left = _mm_setzero_si128(), above_left = left;
    for (int x = 0; x < width; ++x) {
        const __m128i filtered = widen(in + x * bytes);
        __m128i predicted = _mm_setzero_si128();
        if constexpr (filter == sub) {
            predicted = left;
        } else if constexpr (filter != none) {
            const __m128i over = widen(above + 4 * x);
            if constexpr (filter == up) {
                predicted = over;
            } else if constexpr (filter == average) {
                predicted = _mm_srli_epi16(_mm_add_epi16(left, over), 1);
            } else {
                // As `paeth_of`, in four lanes at once.
                const __m128i to_left = absolute(_mm_sub_epi16(over, above_left)),
                              to_above = absolute(_mm_sub_epi16(left, above_left)),
                              to_corner = absolute(_mm_sub_epi16(_mm_add_epi16(left, over),
                                                                 _mm_add_epi16(above_left, above_left)));
                const __m128i least = _mm_min_epi16(to_left, _mm_min_epi16(to_above, to_corner));
                const __m128i takes_left = _mm_cmpeq_epi16(least, to_left),
                              takes_above = _mm_cmpeq_epi16(least, to_above);
                const __m128i above_or_corner =
                    _mm_or_si128(_mm_and_si128(takes_above, over), _mm_andnot_si128(takes_above, above_left));
                predicted =
                    _mm_or_si128(_mm_and_si128(takes_left, left), _mm_andnot_si128(takes_left, above_or_corner));
                above_left = over;
            }
        }
        left = _mm_and_si128(_mm_add_epi16(predicted, filtered), low_byte);
        std::int32_t pixel = _mm_cvtsi128_si32(_mm_packus_epi16(left, left));
        if constexpr (bytes == 3) {
            pixel = (pixel & 0xFFFFFF) | fill;
        }
        std::memcpy(out + 4 * x, &pixel, 4);
    }
#else
    for (int x = 0; x < width; ++x) {
        for (int channel = 0; channel < bytes; ++channel) {
            const int left = x > 0 ? out[4 * x - 4 + channel] : 0, over = above[4 * x + channel],
                      above_left = x > 0 ? above[4 * x - 4 + channel] : 0;
            const int predicted = filter == sub       ? left
                                  : filter == up      ? over
                                  : filter == average ? (left + over) / 2
                                  : filter == paeth   ? paeth_of(left, over, above_left)
                                                      : 0;
            out[4 * x + channel] = static_cast<unsigned char>(in[x * bytes + channel] + predicted);
        }
        if constexpr (bytes == 3) {
            out[4 * x + 3] = fourth;
        }
    }
#endif
}

template <int bytes>
bool unfilter_row(unsigned char filter, const unsigned char* in, const unsigned char* above, unsigned char* out,
                  int width, unsigned char fourth = 255) {
    switch (filter) {
    case none: unfilter_pixels<bytes, none>(in, above, out, width, fourth); return true;
    case sub: unfilter_pixels<bytes, sub>(in, above, out, width, fourth); return true;
    case up: unfilter_pixels<bytes, up>(in, above, out, width, fourth); return true;
    case average: unfilter_pixels<bytes, average>(in, above, out, width, fourth); return true;
    case paeth: unfilter_pixels<bytes, paeth>(in, above, out, width, fourth); return true;
    default: return false;
    }
}

/// The same for a row of palette indices, in place.
bool unfilter_indices(unsigned char filter, unsigned char* row, const unsigned char* above, int width) {
    if (filter > paeth) {
        return false;
    }
    for (int x = 0; filter != none && x < width; ++x) {
        const int left = x > 0 ? row[x - 1] : 0, over = above ? above[x] : 0,
                  above_left = x > 0 && above ? above[x - 1] : 0;
        const int predicted = filter == sub       ? left
                              : filter == up      ? over
                              : filter == average ? (left + over) / 2
                                                  : paeth_of(left, over, above_left);
        row[x] = static_cast<unsigned char>(row[x] + predicted);
    }
    return true;
}

glm::u8vec4 premultiplied(glm::u8vec4 pixel) {
    // The nearest of colour * opacity / 255, as `Bitmap::premultiply` rounds it.
    const auto times = [&](unsigned channel) {
        const unsigned product = channel * pixel.a + 128;
        return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
    };
    return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

void premultiply_row(const glm::u8vec4* in, glm::u8vec4* out, int width) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128),
                  opacity_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const auto times = [&](__m128i pixels) {
        const __m128i opacity =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(pixels, opacity), half);
        const __m128i rounded = _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
        return _mm_or_si128(_mm_andnot_si128(opacity_lanes, rounded), _mm_and_si128(opacity_lanes, pixels));
    };
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i low = times(_mm_unpacklo_epi8(pixels, zero)), high = times(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < width; ++x) {
        out[x] = premultiplied(in[x]);
    }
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
            if (!unfilter_row<3>(in[0], in + 1, &above->r, &out->r, plain.width)) {
                return std::nullopt;
            }
            continue;
        }
        glm::u8vec4* row = undone.data() + (y % 2) * plain.width;
        const glm::u8vec4* above = y > 0 ? undone.data() + ((y + 1) % 2) * plain.width : nothing_above.data();
        if (!unfilter_row<4>(in[0], in + 1, &above->r, &row->r, plain.width)) {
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
