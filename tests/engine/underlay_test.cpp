// A frame whose lower items stand still draws over the picture kept of them. What it shows has to be what
// drawing every item would show.

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/draw/frame_items.h"
#include "engine/draw/frame_pacer.h"
#include "engine/draw/renderer.h"
#include "engine/draw/window.h"

namespace engine {
namespace {

/// One canvas unit is one pixel.
constexpr glm::ivec2 pixels(200, 200);

struct Scene {
    float top = 0, ambient = 0;
    /// The third panel's.
    Color panel = Color::rgb(0x80C0FF).with_alpha(0.5f);
    bool covered = false;
    /// How far a large glow has turned, in degrees, when it is there.
    std::optional<float> glow;
};

/// Over a ground, or over black, a row of see-through panels and a breathing ambient picture, perhaps a large
/// glow that turns, then a shard that falls, and one more panel on top.
void show(const Scene& scene, Frame& frame) {
    frame.begin(pixels);
    const auto at = [](float x, float y) {
        return Placement{.transform = compose({x, y, 0}, no_rotation, Vec3(1))};
    };
    const Rect square = Rect::around({0, 0}, {30, 30});
    if (scene.covered) {
        frame.add_quad({}, {.area = Rect::around({0, 0}, pixels), .color = Color::rgb(0x203040)});
    }
    for (int index = 0; index < 6; ++index) {
        const Color panel = index == 2 ? scene.panel : Color::rgb(0x80C0FF).with_alpha(0.5f);
        frame.add_quad(at(-75 + 30 * index, 20), {.area = square, .color = panel});
    }
    Placement breathing = at(scene.ambient, -40);
    breathing.ambient = true;
    frame.add_quad(breathing, {.area = square, .color = Color::rgb(0xFFE080).with_alpha(0.7f)});
    if (scene.glow) {
        Placement turning{.transform = compose({0, 0, 0}, glm::angleAxis(glm::radians(*scene.glow), Vec3(0, 0, 1)),
                                               Vec3(1)),
                          .ambient = true};
        frame.add_quad(turning, {.area = Rect::around({0, 0}, {150, 150}),
                                 .color = Color::rgb(0xFFFFFF).with_alpha(0.25f),
                                 .blend = Blend::add});
    }
    frame.add_quad(at(0, 80 - scene.top),
                   {.area = Rect::around({0, 0}, {12, 20}), .color = Color::rgb(0xFF4060)});
    frame.add_quad(at(60, -80), {.area = square, .color = Color::rgb(0x40FF80).with_alpha(0.6f)});
}

TEST(Underlay, FramesThatChangeOnlyAboveStillItemsDrawThemFromAKeptPictureThatShowsTheSame) {
    const Window window({.width = pixels.x, .height = pixels.y, .off_screen = true});
    Renderer renderer;
    const Color darker = Color::rgb(0x4070A0).with_alpha(0.5f);
    const struct {
        Scene scene;
        size_t kept;
    } frames[] = {
        {{.top = 0}, 0},
        // One change is no pattern yet; the second keeps the seven items below the shard.
        {{.top = 5}, 0},
        {{.top = 10}, 7},
        {{.top = 15}, 7},
        // The ambient picture breathes: what is kept is drawn again, with it.
        {{.top = 20, .ambient = 3}, 7},
        {{.top = 25, .ambient = 3}, 7},
        // A panel changes once: only what lies below it is kept then, until the shard alone has moved twice.
        {{.top = 30, .ambient = 3, .panel = darker}, 2},
        {{.top = 35, .ambient = 3, .panel = darker}, 2},
        {{.top = 40, .ambient = 3, .panel = darker}, 7},
        // A frame without a change above still items lets the picture go.
        {{.top = 40, .ambient = 6, .panel = darker}, 0},
        // An opaque ground comes under everything, which all changes its place, and the pattern starts anew.
        {{.top = 45, .ambient = 6, .panel = darker, .covered = true}, 0},
        {{.top = 50, .ambient = 6, .panel = darker, .covered = true}, 0},
        {{.top = 55, .ambient = 6, .panel = darker, .covered = true}, 8},
        {{.top = 60, .ambient = 6, .panel = darker, .covered = true}, 8},
        // A large glow comes above the breathing picture, over black again.
        {{.top = 65, .ambient = 6, .panel = darker, .glow = 0}, 0},
        {{.top = 70, .ambient = 6, .panel = darker, .glow = 0}, 0},
        {{.top = 75, .ambient = 6, .panel = darker, .glow = 0}, 8},
        // Both turn and breathe: the picture below the glow is mended where the breathing picture moved, and
        // the glow is drawn over it into the picture kept below the shard.
        {{.top = 80, .ambient = 9, .panel = darker, .glow = 10}, 8},
        {{.top = 85, .ambient = 12, .panel = darker, .glow = 20}, 8},
        {{.top = 90, .ambient = 12, .panel = darker, .glow = 20}, 8},
        {{.top = 95, .ambient = 15, .panel = darker, .glow = 30}, 8},
        // Only ambient motion: twice in a row, and what lies below it is kept.
        {{.top = 95, .ambient = 18, .panel = darker, .glow = 40}, 0},
        {{.top = 95, .ambient = 21, .panel = darker, .glow = 50}, 6},
        {{.top = 95, .ambient = 21, .panel = darker, .glow = 60}, 6},
        {{.top = 95, .ambient = 24, .panel = darker, .glow = 60}, 6},
    };
    for (size_t index = 0; index < std::size(frames); ++index) {
        SCOPED_TRACE(index);
        Frame frame;
        show(frames[index].scene, frame);
        renderer.draw(frame.items(), pixels);
        EXPECT_EQ(renderer.kept_below(), frames[index].kept);
        const Bitmap shown = renderer.read_back(pixels);
        Renderer afresh;
        afresh.draw(frame.items(), pixels);
        EXPECT_TRUE(shown.pixels == afresh.read_back(pixels).pixels);
    }
}

// Drawn only where it changed, a frame copies there the picture of what lies below all ambient motion, once
// two frames in a row changed nothing else, and draws the rest over it.
TEST(Underlay, FramesDrawnInPartCopyTheStillGroundWhereTheyChanged) {
    const Window window({.width = pixels.x, .height = pixels.y, .off_screen = true});
    Renderer renderer;
    const Color darker = Color::rgb(0x4070A0).with_alpha(0.5f);
    const struct {
        Scene scene;
        size_t kept;
    } frames[] = {
        {{.top = 0}, 0},
        {{.top = 5}, 0},
        // Only ambient motion, twice: the six panels below it are kept.
        {{.top = 5, .ambient = 3}, 0},
        {{.top = 5, .ambient = 6}, 6},
        // The shard above moves too, and the panels stay below all of it.
        {{.top = 10, .ambient = 9}, 6},
        {{.top = 15, .ambient = 9}, 6},
        // A panel changes: the picture no longer shows them, and comes back once they stood still twice.
        {{.top = 15, .ambient = 12, .panel = darker}, 0},
        {{.top = 15, .ambient = 15, .panel = darker}, 0},
        {{.top = 15, .ambient = 18, .panel = darker}, 6},
    };
    std::optional<Frame::Items> shown;
    for (size_t index = 0; index < std::size(frames); ++index) {
        SCOPED_TRACE(index);
        Frame frame;
        show(frames[index].scene, frame);
        const std::optional<FramePacer::Areas> only =
            shown ? FramePacer::changed_areas(*shown, frame.items(), pixels) : std::nullopt;
        ASSERT_EQ(only.has_value(), index > 0);
        renderer.draw(frame.items(), pixels, only);
        shown = frame.items();
        EXPECT_EQ(renderer.kept_below(), frames[index].kept);
        const Bitmap drawn = renderer.read_back(pixels);
        Renderer afresh;
        afresh.draw(frame.items(), pixels);
        EXPECT_TRUE(drawn.pixels == afresh.read_back(pixels).pixels);
    }
}

} // namespace
} // namespace engine
