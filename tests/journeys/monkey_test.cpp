#include <gmock/gmock.h>

#include "journeys/harness/monkey.h"

using namespace journey;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class MonkeyRound : public ::testing::TestWithParam<std::string> {};

/// A short seeded round from each scene: no crash, no logged error, no dead end, and balances that end as
/// the server has them.
TEST_P(MonkeyRound, LeavesTheGameWhole) {
    const std::string& scene = GetParam();
    Player player;
    enter_scene(player, scene);
    Monkey monkey(player,
                  static_cast<unsigned>(std::ranges::find(all_scenes(), scene) - all_scenes().begin()) + 1);
    monkey.play(60);
    monkey.calm_down();
    EXPECT_TRUE(monkey.visited().contains(scene));
    if (player.credentials.user_id != 0) {
        EXPECT_THAT(monkey.balance_differences(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyRound, ::testing::ValuesIn(all_scenes()),
                         [](const auto& scene) { return scene.param; });

/// A late reply may end a scene while a field in it is being tapped: the monkey goes on, a scripted step says
/// what happened.
TEST(Typing, IntoAFieldThatGoesWithItsTapIsLeftOrReported) {
    Player player;
    for (const bool scripted : {false, true}) {
        SCOPED_TRACE(scripted);
        enter_scene(player, "Clan");
        const Object field = player.wait_for("searchValue");
        player.each_frame = [] {
            if (world().pointer().pressed && world().scene_name() == "Clan") {
                world().load_scene("MainScreen");
            }
        };
        if (scripted) {
            try {
                player.type(field, "Nova");
                ADD_FAILURE() << "typed into a field that has gone";
            } catch (const std::exception& failure) {
                EXPECT_THAT(failure.what(), HasSubstr("searchValue went with the tap"));
            }
        } else {
            EXPECT_FALSE(player.type_unless_gone(field, "Nova"));
        }
        player.each_frame = {};
    }
}

class SpoiledReplies : public ::testing::TestWithParam<std::string> {};

/// Replies that come back damaged in all sorts of ways are refused or read, but never crash the game.
TEST_P(SpoiledReplies, NeverCrashTheGame) {
    Player player;
    enter_scene(player, GetParam());
    Monkey monkey(player, 15);
    monkey.mutates_replies = true;
    monkey.trouble_odds = 3;
    monkey.play(40);
}

INSTANTIATE_TEST_SUITE_P(SomeScenes, SpoiledReplies,
                         ::testing::Values("MainScreen", "Tavrinel3D", "Laden", "PlayerDatabase", "Arena",
                                           "Clan"),
                         [](const auto& scene) { return scene.param; });

} // namespace
