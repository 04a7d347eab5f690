/*
 * Undoes the filters of PNG rows and multiplies colours by their opacity, one row a call. For
 * colour rows the filter is matched once, by `unfilter_row`, which picks an instance of
 * `unfilter_pixels` built for that filter and pixel size, so that the loop over pixels need not
 * branch on it. With SSE2 the channels of a pixel are worked out together, otherwise one by one to
 * the same values. Nothing is remembered between calls: the caller hands in the row above already
 * undone, so rows go from the top down.
 */
#include "engine/draw/png_rows.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The values are those of the byte that starts each filtered row. `unfilter_indices` also relies
// on `paeth` being the highest.
enum Filter : unsigned char { none, sub, up, average, paeth };

// Picks the neighbour nearest to left + above - above_left; a tie goes to left, then above. For
// 50, 60 and 55 the distances are 5, 5 and 0, so the corner's 55 is returned.
int paeth_of(int left, int above, int above_left) {
    // Terms cancel in each distance, which is why the one to `left` is measured between the other
    // two.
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
    // Reads four bytes even where a pixel has three, hence the byte beyond the row that the caller
    // must provide. Lanes of 16 bits leave room for sums up to 510 and for negative differences.
    const auto widen = [](const unsigned char* at) {
        std::int32_t value;
        std::memcpy(&value, at, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(value), _mm_setzero_si128());
    };
    // SSE2 has no absolute value for 16-bit lanes, so the larger of a value and its negative is
    // taken.
    const auto absolute = [](__m128i value) {
        return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
    };
    const __m128i low_byte = _mm_set1_epi16(0xFF);
    // The byte that a pixel of three lacks, in the fourth lane once packed.
    const std::int32_t fill = bytes == 3 ? std::int32_t(std::uint32_t(fourth) << 24) : 0;
    // Neighbours to the left of the first pixel count as zero.
    __m128i left = _mm_setzero_si128(), above_left = left;
    for (int x = 0; x < width; ++x) {
        const __m128i filtered = widen(in + x * bytes);
        __m128i predicted = _mm_setzero_si128();
        if constexpr (filter == sub) {
            predicted = left;
        } else if constexpr (filter != none) {
            // The filters `none` and `sub` never get here, so they do not read `above`.
            const __m128i over = widen(above + 4 * x);
            if constexpr (filter == up) {
                predicted = over;
            } else if constexpr (filter == average) {
                // The shift rounds down as the division below does: 5 and 8 predict 6.
                predicted = _mm_srli_epi16(_mm_add_epi16(left, over), 1);
            } else {
                // As `paeth_of`, in four lanes at once.
                const __m128i to_left = absolute(_mm_sub_epi16(over, above_left)),
                              to_above = absolute(_mm_sub_epi16(left, above_left)),
                              to_corner = absolute(_mm_sub_epi16(_mm_add_epi16(left, over),
                                                                 _mm_add_epi16(above_left, above_left)));
                const __m128i least = _mm_min_epi16(to_left, _mm_min_epi16(to_above, to_corner));
                // Asking for `left` first, then for `over`, breaks ties in the order of
                // `paeth_of`.
                const __m128i takes_left = _mm_cmpeq_epi16(least, to_left),
                              takes_above = _mm_cmpeq_epi16(least, to_above);
                const __m128i above_or_corner =
                    _mm_or_si128(_mm_and_si128(takes_above, over), _mm_andnot_si128(takes_above, above_left));
                predicted =
                    _mm_or_si128(_mm_and_si128(takes_left, left), _mm_andnot_si128(takes_left, above_or_corner));
                // What is above this pixel is above and to the left of the next.
                above_left = over;
            }
        }
        // Sums wrap at 256: 200 predicted and 100 filtered give 44. Without the mask, the packing
        // below would saturate 300 to 255. The result stays in wide lanes as the next pixel's
        // `left`.
        left = _mm_and_si128(_mm_add_epi16(predicted, filtered), low_byte);
        std::int32_t pixel = _mm_cvtsi128_si32(_mm_packus_epi16(left, left));
        if constexpr (bytes == 3) {
            // With three bytes a pixel, the fourth lane was computed from the next pixel's first
            // byte, so it is replaced here. Lanes never mix, so it cannot spoil the colours.
            pixel = (pixel & 0xFFFFFF) | fill;
        }
        std::memcpy(out + 4 * x, &pixel, 4);
    }
#else
    for (int x = 0; x < width; ++x) {
        for (int channel = 0; channel < bytes; ++channel) {
            // `left` comes from `out`, not `in`, since filters predict from finished bytes.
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

// Turns the filter known at run time into a template argument. An unknown one returns false before
// anything is written.
template <int bytes>
bool unfilter_row(unsigned char filter, const unsigned char* in, const unsigned char* above, unsigned char* out,
                  int width, unsigned char fourth) {
    switch (filter) {
    case none: unfilter_pixels<bytes, none>(in, above, out, width, fourth); return true;
    case sub: unfilter_pixels<bytes, sub>(in, above, out, width, fourth); return true;
    case up: unfilter_pixels<bytes, up>(in, above, out, width, fourth); return true;
    case average: unfilter_pixels<bytes, average>(in, above, out, width, fourth); return true;
    case paeth: unfilter_pixels<bytes, paeth>(in, above, out, width, fourth); return true;
    default: return false;
    }
}

} // namespace

// Any `bytes` but 3 is handled as 4. The 255 only matters for three, where it makes the pixel
// opaque.
bool unfilter_colours(unsigned char filter, int bytes, const unsigned char* in, const unsigned char* above,
                      unsigned char* out, int width) {
    return bytes == 3 ? unfilter_row<3>(filter, in, above, out, width, 255)
                      : unfilter_row<4>(filter, in, above, out, width, 255);
}

bool unfilter_indices(unsigned char filter, unsigned char* row, const unsigned char* above, int width) {
    // Must come first, since the loop below takes whatever is not `sub`, `up` or `average` for
    // `paeth`.
    if (filter > paeth) {
        return false;
    }
    // Going left to right matters in place: `row[x - 1]` is already undone when `row[x]` needs it.
    // With `none` the loop ends at once.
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
        // Divides by 255 without a division: 200 at opacity 128 gives 25728, then (25728 + 100) >>
        // 8 = 100, where the exact value is 100.39.
        const unsigned product = channel * pixel.a + 128;
        return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
    };
    return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

void premultiply_row(const glm::u8vec4* in, glm::u8vec4* out, int width) {
    int x = 0;
#if defined(__SSE2__)
    // The mask selects lanes 3 and 7, the opacities of the two pixels held in one register.
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128),
                  opacity_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const auto times = [&](__m128i pixels) {
        const __m128i opacity =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        // The largest value met is 255 * 255 + 128 + 254 = 65407, which still fits an unsigned
        // 16-bit lane. The shifts must therefore be the logical ones.
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(pixels, opacity), half);
        const __m128i rounded = _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
        // The opacity was multiplied by itself above, so its lanes are taken from the input again.
        return _mm_or_si128(_mm_andnot_si128(opacity_lanes, rounded), _mm_and_si128(opacity_lanes, pixels));
    };
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i low = times(_mm_unpacklo_epi8(pixels, zero)), high = times(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    // Finishes the last pixels, up to three after the loop above, or the whole row without SSE2.
    // Both round alike, so no seam shows.
    for (; x < width; ++x) {
        out[x] = premultiplied(in[x]);
    }
}

} // namespace engine
