/*
 * Draws a small SVG with the packer's renderer, decodes the PNG with the engine's Bitmap and
 * compares single pixels, so that both sides agree on colour and transparency.
 */
#include <gtest/gtest.h>

#include "engine/draw/bitmap.h"
#include "packer/svg_renderer.h"

namespace {

/// A palette may be off by one step.
bool alike(glm::ivec4 seen, glm::ivec4 drawn) {
    return glm::all(glm::lessThanEqual(glm::abs(seen - drawn), glm::ivec4(1)));
}

TEST(Picture, ReachesTheEngineWithItsColourAndTransparency) {
    for (const std::string storage : {"", R"(data-colours="flat")"}) {
        const std::string svg =
            "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='10' " + storage + R"(>
            <path d="M0 0h10v10H0z" fill="#FFC23C"/><path d="M10 0h10v10H10z" fill="#0000FF" opacity="0.4"/></svg>)";
        const auto bitmap = engine::Bitmap::from_png(packer::render_svg(svg, {"flag.svg"}));
        ASSERT_TRUE(bitmap) << storage;
        EXPECT_EQ(bitmap->size, glm::ivec2(30, 10));
        EXPECT_TRUE(alike(bitmap->at(5, 5), {0xFF, 0xC2, 0x3C, 255})) << storage;
        // An opacity of 0.4 gives 0.4 * 255 = 102, while blue stays at 255, as the colour is not
        // multiplied by the alpha.
        EXPECT_TRUE(alike(bitmap->at(15, 5), {0, 0, 255, 102})) << storage;
        // Nothing is drawn to the right of 20. The colour of a fully transparent pixel does not
        // show, so only its alpha is checked.
        EXPECT_EQ(bitmap->at(25, 5).a, 0);
    }
}

} // namespace
