/*
 * Follows the hints from the hub into the story in several window shapes, with a new player for
 * each, and checks at every stop that the hint rests and its bubble is near its target.
 */
#include <gmock/gmock.h>

#include "journeys/harness/hint_rest.h"

using namespace journey;
using ::testing::IsEmpty;

namespace {

// In turn 16:9, 4:3, 20:9 and an upright 9:16.
constexpr Vec2 window_shapes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {720, 1280}};

/// How far a bubble may stand from what it points at: less than the hub's buttons are tall.
constexpr float beside = 100;

} // namespace

TEST(HintRest, TheHintsOfTheHubAndTheStoryStandBesideWhatTheyPointAtAndStayThereInEveryWindowShape) {
    for (const Vec2 window : window_shapes) {
        SCOPED_TRACE(fmt::format("a window of {}x{}", window.x, window.y));
        Player player;
        // Set before the start, so that the hub is laid out in this shape from its first frame.
        player.window_size = window;
        player.wants_hints = true;
        player.with_account([](server::Account& account) { account.calendar = {}; });
        player.start_at_hub();
        player.wait_until("the hub's first hint", [&] { return player.sees("Panel_Tutorial_STEP/Text"); });
        EXPECT_THAT(hint_moves_at_rest(player), IsEmpty());
        EXPECT_LE(bubble_apart(player, {"hint_fight", "Arrow"}), beside);
        // Tapping the hinted button is what brings up the next hint, so the stops can only be
        // checked in this order.
        player.tap("hint_fight");
        player.wait_until("the hub's second hint", [&] { return player.sees("hint_story"); });
        EXPECT_THAT(hint_moves_at_rest(player), IsEmpty());
        EXPECT_LE(bubble_apart(player, {"hint_story", "Panel_Tutorial_STEP/Finger"}), beside);
        player.tap("hint_story");
        player.wait_for_scene("StoryMissionen");
        player.wait_until("the story's first hint", [&] { return player.sees("Panel_Tutorial_STEP/Text"); });
        EXPECT_THAT(hint_moves_at_rest(player), IsEmpty());
        EXPECT_LE(bubble_apart(player, {"Panel_Tutorial_STEP/Finger"}), beside);
        player.shot(fmt::format("hint-{}x{}", window.x, window.y));
    }
}
