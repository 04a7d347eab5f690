#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

// A fresh story battle names its bonus by the difficulty the player chose on the mission panel, whatever the
// start reply's reward says: a mission started on "normal" reads "+0%" in both badge texts.
TEST(ReplyCasesBattle, DISABLED_AFreshStoryBadgeFollowsTheChosenDifficulty) {
    Player player;
    BattleDriver battle(player);
    player.network.edit_reply("startBattle", [](protocol::RootObject& root) {
        root.data.battledata.reward.reward_storyTyp = "veryhard";
    });
    player.with_account().preferences.set_int("Animation", 2);
    player.start_at(player.options.battle_scene, [] { battle_load().save_missiondetails(101, "normal"); });
    player.wait_for("StoryBonus_ATT_VAL");
    EXPECT_EQ(player.text_of("StoryBonus_ATT_VAL"), "+0%");
    EXPECT_EQ(player.text_of("StoryBonus_HEALTH_VAL"), "+0%");
}
