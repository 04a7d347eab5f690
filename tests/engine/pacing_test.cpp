/*
 * Checks how drawing is spared when little on the screen changes. First a world is drawn to see
 * which of its items are marked ambient; the other tests hand-build frame items with and without
 * that mark and give them to FramePacer. They cover whether a frame is wanted, how far ambient
 * items moved in pixels, and which areas have to be drawn again. The pacer that decides on frames
 * keeps state between calls, so its frames must be passed in order, while the measuring functions
 * are static and compare two given frames. Areas are checked from both sides: small enough to be
 * worth it, and large enough to hold everything that changed.
 */
#include "engine/draw/frame_pacer.h"
#include "engine/draw/item_bounds.h"

#include "engine/world_fixture.h"

namespace engine {
namespace {

using Pacing = WorldFixture;
using Change = FramePacer::Change;

// The mark passes down from a backdrop or an ambient loop to the children, as the star and the
// moon show. The nod is the same motion as the sway without the ambient flag, so it is not marked.
TEST_F(Pacing, BackdropsAndAmbientLoopsMarkWhatTheyDrawAndNothingElse) {
    define(R"(<controller name="sway"><state name="sway" length="2" loop="true" ambient="true">
        <track property="y" keys="0: 0; 1: 20; 2: 0"/></state></controller>
      <controller name="nod"><state name="nod" length="2" loop="true">
        <track property="y" keys="0: 0; 1: 20; 2: 0"/></state></controller>)");
    make(R"(<object backdrop="true">
        <object><image name="star" size="10" picture="spark"/></object></object>)");
    make(R"(<image name="planet" size="10" picture="spark" animate="sway">
        <image name="moon" size="5" picture="spark"/></image>)");
    make(R"(<image name="ufo" size="10" picture="spark" animate="nod"/>)");
    // Played at three times its speed, the same ambient loop no longer counts as ambient.
    make(R"(<image name="hand" size="10" picture="spark" animate="sway" animate_speed="3"/>)");
    // Held, a slow loop stands as still as the panel, and may be kept with it.
    make(R"(<image name="held" size="10" picture="spark" animate="sway" animate_speed="0"/>)");
    make(R"(<image name="panel" size="10" picture="spark"/>)");
    play(0.5f);
    Frame frame;
    world().draw(frame);
    std::vector<bool> ambient;
    for (const FlatItem& item : frame.items().canvas) {
        ambient.push_back(item.placement.ambient);
    }
    // In drawing order: star, planet and moon, then ufo, hand, held and panel.
    EXPECT_THAT(ambient, ::testing::ElementsAre(true, true, true, false, false, false, false));
}

// Feeds one pacer a run of frames and checks which of them it wants drawn. The first one is
// wanted, as is one with a new window size though its items are the same. Ambient changes wait:
// those two and three steps after the first frame are held back, and the one after seven is drawn.
// One step later a plain quad has moved too, so that frame may not wait.
TEST(FramePacer, DrawsAmbientChangesAtItsRateAndAllOthersAtOnce) {
    const auto quad = [](float x, bool ambient) {
        return FlatItem{{.transform = compose({x, 0, 0}, no_rotation, Vec3(1)), .ambient = ambient},
                        Quad{.area = Rect::around({0, 0}, {10, 10})}};
    };
    const auto items = [](double time, std::vector<FlatItem> canvas) {
        Frame::Items made;
        made.time = time;
        made.canvas = std::move(canvas);
        return made;
    };
    const double step = 1.0 / 30;
    const glm::ivec2 pixels(200, 100);
    FramePacer pacer;
    // The rows depend on each other, since each answer rests on what was drawn before; a row put
    // in between can change the answers after it.
    const struct {
        Frame::Items next;
        glm::ivec2 pixels;
        bool drawn;
    } frames[] = {
        {items(0, {quad(0, true), quad(0, false)}), pixels, true},
        {items(step, {quad(0, true), quad(0, false)}), pixels, false},
        {items(2 * step, {quad(1, true), quad(0, false)}), pixels, false},
        // A star that drifts off screen is ambient too.
        {items(3 * step, {quad(0, false)}), pixels, false},
        {items(7 * step, {quad(2, true), quad(0, false)}), pixels, true},
        {items(8 * step, {quad(3, true), quad(1, false)}), pixels, true},
        {items(9 * step, {quad(3, true), quad(1, false)}), {300, 100}, true},
        {items(10 * step, {quad(4, true), quad(1, false)}), {300, 100}, false},
    };
    for (size_t index = 0; index < std::size(frames); ++index) {
        EXPECT_EQ(bool(pacer.wants(frames[index].next, frames[index].pixels)), frames[index].drawn) << index;
    }
    // The last row was refused a moment ago; once the pacer has forgotten what it drew, the same
    // frame is wanted.
    pacer.forget();
    EXPECT_TRUE(bool(pacer.wants(frames[7].next, {300, 100})));
    // A vanished star alone is an ambient change. In the second pair both a star and a plain quad
    // moved, and the plain one decides.
    EXPECT_EQ(FramePacer::change_between(frames[0].next, frames[3].next), Change::ambient);
    EXPECT_EQ(FramePacer::change_between(frames[4].next, frames[5].next), Change::other);
}

TEST(FramePacer, MeasuresTheLargestStepOfAmbientMotionInPixels) {
    const auto quad = [](Vec2 at, float turn = 0, float size = 10) {
        return FlatItem{{.transform = compose({at, 0}, from_euler({0, 0, turn}), Vec3(1)),
                         .ambient = true},
                        Quad{.area = Rect::around({0, 0}, Vec2(size))}};
    };
    const auto items = [](std::vector<FlatItem> canvas) {
        Frame::Items made;
        made.visible = {400, 200};
        made.canvas = std::move(canvas);
        return made;
    };
    // Two pixels a canvas unit.
    const glm::ivec2 pixels(800, 400);
    const struct {
        std::vector<FlatItem> before, after;
        float step;
    } cases[] = {
        {{quad({0, 0})}, {quad({0, 0})}, 0},
        {{quad({0, 0})}, {quad({0.5f, 0})}, 1},
        // A turn moves the corners, and the farthest counts.
        {{quad({0, 0}, 0, 100)}, {quad({0, 0}, 1, 100)}, 2 * 50 * std::sqrt(2.f) * glm::radians(1.f)},
        // Each is matched with the nearest of its kind, whatever the order.
        {{quad({0, 0}), quad({100, 0})}, {quad({100.5f, 0}), quad({0, 0})}, 1},
        // A star that comes round again, or one that comes into view, takes no step.
        {{quad({0, 0})}, {quad({150, 0})}, 0},
        {{quad({0, 0})}, {quad({0, 0}), quad({0, 0}, 0, 20)}, 0},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        // The tolerance also covers the turned square, whose expected value is the length of the
        // arc while a corner's straight path is slightly shorter.
        EXPECT_NEAR(FramePacer::ambient_step(items(cases[index].before), items(cases[index].after), pixels),
                    cases[index].step, 1e-3)
            << index;
    }
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Two frames differ only in the brightness of fifty stars, so the areas to draw again have to stay
// near the stars and leave the unchanged backdrop between them alone.
TEST(FramePacer, DrawsAStarFieldWhereItsStarsTwinkleAndNotAcrossTheWindowBetweenThem) {
    const Vec2 visible(1920, 1080);
    const auto field = [&](float brightness) {
        Frame::Items made;
        made.visible = visible;
        // A backdrop under fifty small sparks strewn over the whole window, as the first screen has.
        made.canvas.push_back({{}, Quad{.area = Rect::around({0, 0}, visible)}});
        for (int star = 0; star < 50; ++star) {
            // Multiplying and taking the remainder strews the stars without chance, so each run
            // sees the same field: star 1 lands at (-483, -247). The ranges keep each star wholly
            // inside the window, with 950 + 7 below 960 and 530 + 7 below 540.
            const Vec2 at((star * 467 % 1900) - 950.f, (star * 283 % 1060) - 530.f);
            made.canvas.push_back({{.tint = Color(1, 1, 1, brightness), .ambient = true},
                                   Quad{.area = Rect::around(at, {14, 14})}});
        }
        return made;
    };
    const Frame::Items shown = field(0.5f), next = field(0.8f);
    const std::optional<FramePacer::Areas> areas = FramePacer::changed_areas(shown, next, {1280, 720});
    // An empty result has no areas to look into, so the test stops here instead of going on to
    // dereference it.
    ASSERT_TRUE(areas.has_value());
    EXPECT_LE(areas->size(), 64u);
    float covered = 0;
    for (size_t one = 0; one < areas->size(); ++one) {
        // The sum equals the surface drawn only because the areas may not overlap, which the inner
        // loop checks for each pair.
        covered += (*areas)[one].size().x * (*areas)[one].size().y;
        for (size_t other = one + 1; other < areas->size(); ++other) {
            EXPECT_TRUE((*areas)[one].intersection((*areas)[other]).empty()) << one << " " << other;
        }
    }
    // The stars themselves take 50 * 14 * 14 = 9800 square units, and the limit is 518400, which
    // leaves ample room for joining neighbours but not for one area round them all.
    EXPECT_LT(covered, 0.25f * visible.x * visible.y);
    // Every point of every star lies in one of them.
    for (size_t star = 1; star < next.canvas.size(); ++star) {
        // Item 0 is the backdrop, which did not change, so the loop begins at 1.
        const Rect at = std::get<Quad>(next.canvas[star].content).area;
        // Tries a grid of 25 points, edges included; quarters are exact in a float, so the last
        // one is exactly 1. Points are tested one by one because a star may be split between two
        // areas.
        for (float x = 0; x <= 1; x += 0.25f) {
            for (float y = 0; y <= 1; y += 0.25f) {
                const Vec2 point = at.min + Vec2(x, y) * at.size();
                EXPECT_TRUE(std::ranges::any_of(*areas, [&](const Rect& area) {
                    return glm::all(glm::greaterThanEqual(point, area.min)) &&
                           glm::all(glm::lessThanEqual(point, area.max));
                })) << star;
            }
        }
    }
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Compares screens that differ in the stars' brightness, the caret, the button's pulse or several
// of these, and holds the areas to the sum of what each change needs by itself. A caret that comes
// while the stars twinkle must not make the areas spread over the panel.
TEST(FramePacer, DrawsWhatCameOrWentAmongTwinklingStarsInItsPlaceAndEachStarInItsOwn) {
    const Vec2 visible(1920, 1080);
    // A backdrop, sixty twinkling sparks strewn over it, a panel, a caret that blinks on the panel, and a
    // button of nine framed pieces and a text that pulses below it.
    const auto screen = [&](float brightness, bool caret, float pulse = 1) {
        Frame::Items made;
        made.visible = visible;
        made.canvas.push_back({{}, Quad{.area = Rect::around({0, 0}, visible)}});
        for (int star = 0; star < 60; ++star) {
            const Vec2 at((star * 467 % 1900) - 950.f, (star * 283 % 1060) - 530.f);
            made.canvas.push_back({{.tint = Color(1, 1, 1, brightness), .ambient = true},
                                   Quad{.area = Rect::around(at, {14, 14})}});
        }
        made.canvas.push_back({{}, Quad{.area = Rect::around({400, 0}, {900, 900})}});
        // The caret sits in the middle of the list, so when it comes or goes, the items after it
        // shift by one place. Matching the two frames by index would take all of those for
        // changed.
        if (caret) {
            made.canvas.push_back({{}, Quad{.area = Rect::around({300, 200}, {4, 40})}});
        }
        made.canvas.push_back({{}, Quad{.area = Rect::around({400, 300}, {600, 60})}});
        // The pieces and the text share one placement, so they grow together about (400, -300).
        // The nine pieces form a block of 360 by 120 units, which a pulse of 1.1 makes 396 by 132.
        const Placement pulsing{.transform = compose({400, -300, 0}, no_rotation, Vec3(pulse)), .ambient = true};
        for (int piece = 0; piece < 9; ++piece) {
            const Vec2 at(float(piece % 3 - 1) * 120, float(piece / 3 - 1) * 40);
            made.canvas.push_back({pulsing, Quad{.area = Rect::around(at, {120, 40})}});
        }
        made.canvas.push_back({pulsing, Quad{.area = Rect::around({0, 0}, {200, 50})}});
        return made;
    };
    // Each out to whole pixels, and one more on each side: 1.5 canvas units a pixel.
    const float star_field = 60 * 21 * 21, caret = 10 * 46, button = 400 * 136;
    // The limits are in square canvas units. The caret, for one, spans 298 to 302 across, or 198.7
    // to 201.3 pixels from the centre; that is four whole pixels, six with the margin, so 9 units
    // within the 10 allowed. The star field comes to 26460 of the window's 2073600.
    const struct {
        Frame::Items shown, next;
        float at_most;
    } cases[] = {
        {screen(0.5f, false), screen(0.8f, false), star_field},
        {screen(0.5f, false), screen(0.5f, true), caret},
        {screen(0.5f, true), screen(0.5f, false), caret},
        {screen(0.5f, false), screen(0.8f, true), star_field + caret},
        {screen(0.5f, true), screen(0.8f, false), star_field + caret},
        {screen(0.5f, false), screen(0.8f, false, 1.1f), star_field + button},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        const auto& [shown, next, at_most] = cases[index];
        const std::optional<FramePacer::Areas> areas = FramePacer::changed_areas(shown, next, {1280, 720});
        ASSERT_TRUE(areas.has_value()) << index;
        float covered = 0;
        for (const Rect& area : *areas) {
            covered += area.size().x * area.size().y;
        }
        EXPECT_LE(covered, at_most) << index;
        // Whatever changed, as it was and as it is, lies in them.
        for (const Frame::Items* items : {&shown, &next}) {
            // Both directions count: an item missing from the next frame has to be painted over
            // where it was, and one missing from the shown frame has to be painted where it is.
            const Frame::Items& other = items == &shown ? next : shown;
            for (const FlatItem& item : items->canvas) {
                // Whole items are compared, so a star with a new tint is missing from the other
                // frame in both directions, and its place is checked twice.
                if (std::ranges::find(other.canvas, item) == other.canvas.end()) {
                    const Rect at = *bounds_of(item);
                    EXPECT_TRUE(std::ranges::any_of(*areas, [&](const Rect& area) {
                        // The overlap equals the item's bounds only if the area holds all of it,
                        // so here one single area must contain the whole item.
                        return area.intersection(at) == at;
                    })) << index;
                }
            }
        }
    }
}

} // namespace
} // namespace engine
