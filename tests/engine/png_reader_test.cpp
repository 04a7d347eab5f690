/*
 * Writes small PNGs with libpng and checks that read_png and read_png_by_libpng agree on them
 * pixel for pixel, or that both refuse. write_png makes a file in memory from a Written, and
 * expect_as_libpng puts it through both readers, with straight and with premultiplied alpha. The
 * first test feeds it sound, shortened and altered files, the second the PNGs of four bundles. The
 * first test draws its files and its damage from one generator, so what a file holds depends on
 * the draws before it.
 */
#include "engine/draw/png_reader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <random>

#include "engine/assets/bundle.h"
#include "support/build_info.h"

namespace engine {
namespace {

using Alpha = Bitmap::Alpha;

/// A file as libpng writes it, every row with the same filter.
struct Written {
    int colour = PNG_COLOR_TYPE_RGB, depth = 8, filter = PNG_FILTER_NONE;
    glm::ivec2 size{1};
};

// The callback captures nothing, so it finds the string to append to through libpng's io pointer.
// Header, palette and filter have to be set before png_write_info, which writes the chunks that
// come ahead of the rows.
std::string write_png(const Written& kind, std::mt19937& random) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string file;
    png_set_write_fn(
        png, &file,
        [](png_structp to, png_bytep bytes, size_t count) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<char*>(bytes), count);
        },
        nullptr);
    png_set_IHDR(png, info, kind.size.x, kind.size.y, kind.depth, kind.colour, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    int channels = kind.colour == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : kind.colour == PNG_COLOR_TYPE_RGB ? 3
                   : kind.colour == PNG_COLOR_TYPE_GRAY_ALPHA                                     ? 2
                                                                                                  : 1;
    // At 4 bits there are 16 colours, so both indices in a byte are in the palette whatever the
    // byte is. At 8 bits there are only 32, and the rows have to keep their indices below that.
    const int colours = 1 << std::min(kind.depth, 5);
    if (kind.colour == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(colours);
        // Only the first half of the palette gets an opacity, 16 of 32 entries for instance; PNG
        // takes the rest as opaque.
        std::vector<png_byte> opacities(colours / 2);
        for (png_color& colour : palette) {
            colour = {png_byte(random()), png_byte(random()), png_byte(random())};
        }
        for (png_byte& opacity : opacities) {
            opacity = png_byte(random() % 3 == 0 ? 255 : random());
        }
        png_set_PLTE(png, info, palette.data(), colours);
        png_set_tRNS(png, info, opacities.data(), int(opacities.size()), nullptr);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filter);
    png_write_info(png, info);
    // Gentle slopes with noise, and a few clear or opaque runs, as art has.
    const int row_bytes = (kind.size.x * channels * kind.depth + 7) / 8;
    // The + 7 rounds up to whole bytes: 3 pixels of 4 bits are 12 bits and take (12 + 7) / 8 = 2
    // bytes.
    std::vector<png_byte> row(row_bytes);
    for (int y = 0; y < kind.size.y; ++y) {
        for (int at = 0; at < row_bytes; ++at) {
            const bool opacity = channels % 2 == 0 && at % channels == channels - 1;
            // Rises by 7 with each pixel and each row and wraps as a byte: at 8 bits, pixel 36 of
            // row 20 gives 56 * 7 = 392, stored as 136 plus noise of 0 to 8.
            const int slope = (at / channels + y) * 7 + int(random() % 9);
            row[at] = kind.colour == PNG_COLOR_TYPE_PALETTE && kind.depth == 8 ? png_byte(random() % colours)
                      : opacity ? png_byte(y % 5 == 0 ? 0 : y % 5 == 1 ? 255 : slope)
                                : png_byte(slope);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Two empty results count as agreement. A failed ASSERT_EQ leaves only this function, so the
// caller goes on with its next file.
void expect_as_libpng(std::string_view png, const std::string& what) {
    for (const Alpha alpha : {Alpha::straight, Alpha::premultiplied}) {
        const std::optional<Bitmap> ours = read_png(png, alpha), libpng = read_png_by_libpng(png, alpha);
        ASSERT_EQ(ours.has_value(), libpng.has_value()) << what;
        if (ours) {
            EXPECT_EQ(ours->size, libpng->size) << what;
            // Compared inside EXPECT_TRUE, so that a failure prints the name of the case and not
            // two arrays of pixels.
            EXPECT_TRUE(ours->pixels == libpng->pixels) << what << (alpha == Alpha::straight ? "" : ", premultiplied");
        }
    }
}

TEST(PngReader, UndoesEveryFilterOfEveryKindAsLibpngDoesAndRefusesWhatItRefuses) {
    std::mt19937 random(7);
    const std::pair<int, int> kinds[] = {{PNG_COLOR_TYPE_RGB, 8},     {PNG_COLOR_TYPE_RGB_ALPHA, 8},
                                         {PNG_COLOR_TYPE_PALETTE, 8}, {PNG_COLOR_TYPE_PALETTE, 4},
                                         {PNG_COLOR_TYPE_GRAY_ALPHA, 8}, {PNG_COLOR_TYPE_RGB_ALPHA, 16}};
    const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH,
                           PNG_ALL_FILTERS};
    for (const auto& [colour, depth] : kinds) {
        for (const int filter : filters) {
            // With 6 kinds and 6 filters this makes 108 files. In a picture of 1x1 no pixel has a
            // neighbour to the left or above for a filter to use.
            for (const glm::ivec2 size : {glm::ivec2(1, 1), glm::ivec2(3, 2), glm::ivec2(37, 21)}) {
                const std::string png = write_png({colour, depth, filter, size}, random);
                const std::string what = fmt::format("kind {} of {} bits, filters {:#x}, {}x{}", colour, depth,
                                                     filter, size.x, size.y);
                expect_as_libpng(png, what);
                // Damaged: cut short, and one byte of the image data changed.
                expect_as_libpng(std::string_view(png).substr(0, png.size() - 20), what + ", cut short");
                std::string changed = png;
                // Skips the four letters of the chunk's name and hits one of the first 8 bytes of
                // data. The mask is 1 to 255 and never 0, so the byte surely changes.
                changed[png.find("IDAT") + 4 + random() % 8] ^= char(1 + random() % 255);
                expect_as_libpng(changed, what + ", changed");
            }
        }
    }
}

TEST(PngReader, ReadsThePicturesOfOurBundlesAsLibpngDoes) {
    const std::filesystem::path content = support::content_folder();
    for (const std::filesystem::path& file :
         {content / "builtin.bundle", content / "Battle_Assets" / "chess_icons.bundle",
          content / "Battle_Assets" / "story_100.bundle", content / "Player_Assets" / "player_1.bundle"}) {
        const Bundle bundle = Bundle::open(file);
        ASSERT_TRUE(bundle) << file;
        for (const std::string& entry : bundle.entries()) {
            if (entry.ends_with(".png")) {
                expect_as_libpng(bundle.read(entry).value(), file.stem().string() + "/" + entry);
            }
        }
    }
}

} // namespace
} // namespace engine
