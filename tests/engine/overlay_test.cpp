// While only the stars below them move, the still items of a screen are laid over each frame from a picture
// kept of them. What that shows has to be what drawing every item shows, up to rounding: the picture holds
// its colours in eight bits before they are laid over the window, so a channel may differ by a level or two.

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/draw/frame_items.h"
#include "engine/draw/renderer.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/window.h"
#include "support/build_info.h"

namespace engine {
namespace {

/// One canvas unit is one pixel.
constexpr glm::ivec2 pixels(240, 160);

struct Scene {
    /// How far the stars have twinkled.
    int step = 0;
    /// The first panel's.
    Color panel = Color::rgb(0x305080);
    /// The last panel's, above the still ones.
    Color top = Color::rgb(0x80FF80, 0.5f);
    bool camera = false;
    /// Whether the frame is drawn only round the first star.
    bool part = false;
};

Placement at(float x, float y) {
    return {.transform = compose({x, y, 0}, no_rotation, Vec3(1))};
}

/// Ambient stars and a glow over black, then a screen of still items: panels, a card of a picture with a
/// glint on a darker copy of it, light added over the glow and a see-through panel under another, where it
/// saturates, a text, a clipped bar and sparks; and a panel on top of the sparks.
void show(const Scene& scene, const Assets& assets, const std::shared_ptr<const TextLayout>& text,
          Frame& frame) {
    frame.begin(pixels);
    if (scene.camera) {
        frame.set_camera({0, 0, -500}, no_rotation, {});
    }
    for (int star = 0; star < 12; ++star) {
        Placement twinkling = at(-110 + 19 * star, 70 - 11 * (star % 5));
        twinkling.ambient = true;
        const float light = 0.4f + 0.5f * float((star + scene.step) % 4) / 3;
        frame.add_quad(twinkling, {.area = Rect::around({0, 0}, {6, 6}), .color = Color{1, 1, 0.8f, light}});
    }
    Placement glowing = at(75, -45);
    glowing.ambient = true;
    frame.add_quad(glowing, {.area = Rect::around({0, 0}, {60, 50}),
                             .color = Color{1, 1, 1, 0.8f + 0.1f * float(scene.step % 3)}});
    frame.add_quad(at(0, 25),
                   {.area = Rect::around({0, 0}, {220, 90}), .color = scene.panel.with_alpha(0.6f)});
    frame.add_quad(at(-60, 25),
                   {.area = Rect::around({0, 0}, {90, 80}), .color = Color::rgb(0x5070A0, 0.7f)});
    frame.add_quad(at(60, 25), {.area = Rect::around({0, 0}, {90, 80}), .color = Color::rgb(0x5070A0, 0.7f)});

    const Picture card = assets.picture("spark");
    const Rect card_area = Rect::around({0, 0}, {60, 60});
    frame.add_quad(at(-60, 20), {.area = card_area, .picture = card, .color = Color::rgb(0x808080)});
    Placement glint = at(-60, 20);
    glint.tint = Color{1, 1, 1, 0.2f};
    frame.add_quad(glint, {.area = card_area, .picture = card, .blend = Blend::add});
    frame.add_quad(at(-60, 20),
                   {.area = Rect::around({0, 0}, {20, 20}), .color = Color::rgb(0xFF4060, 0.7f)});

    frame.add_quad(at(75, -45),
                   {.area = Rect::around({0, 0}, {50, 40}), .color = Color::rgb(0xE0E0E0, 0.5f)});
    frame.add_quad(
        at(75, -45),
        {.area = Rect::around({0, 0}, {40, 30}), .color = Color::rgb(0xC0A080, 0.8f), .blend = Blend::add});
    frame.add_quad(at(75, -45),
                   {.area = Rect::around({0, 0}, {30, 20}), .color = Color::rgb(0x000000, 0.5f)});

    frame.add_text(at(0, -40), text, Color::rgb(0xFFE080), 100);
    Placement clipped = at(0, -62);
    clipped.clip = Rect{{-50, -70}, {30, -55}};
    frame.add_quad(clipped, {.area = Rect::around({0, 0}, {160, 10}), .color = Color::rgb(0x40C0FF, 0.8f)});
    Sprites sparks{.picture = card, .blend = Blend::add};
    for (int spark = 0; spark < 5; ++spark) {
        sparks.all.push_back(
            {.position = {-100 + 12 * spark, -60, 0}, .size = {10, 10}, .color = Color{1, 0.8f, 0.4f, 1}});
    }
    frame.add_sprites({}, sparks);

    frame.add_quad(at(-85, -50), {.area = Rect::around({0, 0}, {40, 40}), .color = scene.top});
}

/// The largest difference in any channel.
int largest_difference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    for (size_t index = 0; index < one.pixels.size(); ++index) {
        const glm::ivec4 difference =
            glm::abs(glm::ivec4(one.pixels[index]) - glm::ivec4(other.pixels[index]));
        largest = std::max({largest, difference.r, difference.g, difference.b});
    }
    return largest;
}

class Overlay : public ::testing::Test {
protected:
    /// Draws the scene, at this size, and expects it to show what drawing every item shows.
    void draw(const Scene& scene, glm::ivec2 size = pixels) {
        Frame frame;
        show(scene, assets_, text_, frame);
        renderer_.draw(
            frame.items(), size,
            scene.part ? std::optional(std::vector{Rect::around({-110, 70}, {8, 8})}) : std::nullopt);
        const Bitmap shown = renderer_.read_back(size);
        Renderer afresh;
        afresh.draw(frame.items(), size);
        EXPECT_LE(largest_difference(shown, afresh.read_back(size)), 2);
    }

    const Window window_{{.width = pixels.x, .height = pixels.y, .off_screen = true}};
    const Assets assets_{Bundle::open(support::content_folder() / "builtin.bundle")};
    const std::shared_ptr<const TextLayout> text_ = std::make_shared<const TextLayout>(
        assets_.fonts(), "Tavrinel", TextStyle{.outline = 2, .drop = 2}, Vec2(200, 40));
    Renderer renderer_;
};

TEST_F(Overlay, StillItemsOverTwinklingStarsAreLaidFromAKeptPictureThatShowsWhatDrawingThemShows) {
    ASSERT_TRUE(assets_.picture("spark"));
    // Above the stars and the glow, the still items: three panels, the card and what lies on it, the bright
    // panel and what lies on it, the text, the bar and the sparks, and the top panel.
    constexpr size_t still = 13;
    const Color other_panel = Color::rgb(0x603050), other_top = Color::rgb(0xFF8080, 0.5f);
    const struct {
        Scene scene;
        size_t kept;
    } frames[] = {
        {{.step = 0}, 0},
        // One frame in which only the stars moved is no pattern yet; the second keeps the picture.
        {{.step = 1}, 0},
        {{.step = 2}, still},
        {{.step = 3}, still},
        // The top panel changes: the picture is let go, and made again once only the stars moved twice.
        {{.step = 4, .top = other_top}, 0},
        {{.step = 5, .top = other_top}, 0},
        {{.step = 6, .top = other_top}, still},
        // So too for the lowest panel.
        {{.step = 7, .panel = other_panel, .top = other_top}, 0},
        {{.step = 8, .panel = other_panel, .top = other_top}, 0},
        {{.step = 9, .panel = other_panel, .top = other_top}, still},
    };
    for (size_t index = 0; index < std::size(frames); ++index) {
        SCOPED_TRACE(index);
        draw(frames[index].scene);
        EXPECT_EQ(renderer_.kept_above(), frames[index].kept);
    }
}

TEST_F(Overlay, APictureIsMadeAfreshForANewWindowSizeAndLetGoUnderACameraOrWhenAFrameIsDrawnInPart) {
    const glm::ivec2 smaller(200, 120);
    const struct {
        Scene scene;
        glm::ivec2 size;
        size_t kept;
    } frames[] = {
        {{.step = 0}, pixels, 0},
        {{.step = 1}, pixels, 0},
        {{.step = 2}, pixels, 13},
        // The items stood still, so the picture is drawn again at once at the new size.
        {{.step = 3}, smaller, 13},
        {{.step = 4}, smaller, 13},
        // Space is drawn under the canvas: the picture is let go, and the pattern starts anew.
        {{.step = 5, .camera = true}, smaller, 0},
        {{.step = 6}, smaller, 0},
        {{.step = 7}, smaller, 0},
        {{.step = 8}, smaller, 13},
        // Drawn only where a star twinkled, the frame is drawn whole, without the picture, and the pattern
        // starts anew.
        {{.step = 9, .part = true}, smaller, 0},
        {{.step = 10}, smaller, 0},
        {{.step = 11}, smaller, 13},
    };
    for (size_t index = 0; index < std::size(frames); ++index) {
        SCOPED_TRACE(index);
        draw(frames[index].scene, frames[index].size);
        EXPECT_EQ(renderer_.kept_above(), frames[index].kept);
    }
}

} // namespace
} // namespace engine
