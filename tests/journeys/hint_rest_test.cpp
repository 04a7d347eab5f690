#include <gmock/gmock.h>

#include "journeys/harness/hint_rest.h"

using namespace journey;
using ::testing::IsEmpty;

namespace {

constexpr Vec2 window_shapes[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

} // namespace

TEST(HintRest, TheHintsOfTheHubAndTheStoryStayWhereTheyArePutInEveryWindowShape) {
    for (const Vec2 window : window_shapes) {
        SCOPED_TRACE(fmt::format("a window of {}x{}", window.x, window.y));
        Player player;
        player.window_size = window;
        player.wants_hints = true;
        player.with_account([](server::Account& account) { account.calendar = {}; });
        player.start_at_hub();
        player.wait_until("the hub's first hint", [&] { return player.sees("Panel_Tutorial_STEP/Text"); });
        EXPECT_THAT(hint_moves_at_rest(player), IsEmpty());
        player.tap("hint_fight");
        player.wait_until("the hub's second hint", [&] { return player.sees("hint_story"); });
        EXPECT_THAT(hint_moves_at_rest(player), IsEmpty());
        player.tap("hint_story");
        player.wait_for_scene("StoryMissionen");
        player.wait_until("the story's first hint", [&] { return player.sees("Panel_Tutorial_STEP/Text"); });
        EXPECT_THAT(hint_moves_at_rest(player), IsEmpty());
        player.shot(fmt::format("hint-{}x{}", window.x, window.y));
    }
}
