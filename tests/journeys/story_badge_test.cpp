// The story badge of a battle: a new battle tells the bonus of the difficulty chosen, a resumed one the
// smaller bonus of the difficulty that the profile names.

#include <gtest/gtest.h>

#include "journeys/harness/battle_driver.h"

using namespace journey;

TEST(StoryBadge, ANewBattleTellsTheDifficultyChosenAndAResumedOneItsOwnSmallerBonus) {
    {
        Player player;
        BattleDriver battle(player);
        battle.skip_lessons();
        player.network.edit_reply("startBattle", [](protocol::RootObject& reply) {
            reply.data.battledata.reward.reward_storyTyp = "extreme";
        });
        battle.start_mission(101, 2);
        EXPECT_EQ(player.text_of("StoryBonus_ATT_VAL"), "+0%");
        EXPECT_EQ(player.text_of("StoryBonus_HEALTH_VAL"), "+0%");
    }
    Player player;
    BattleDriver battle(player);
    battle.skip_lessons();
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& reply) {
        reply.data.battledata.reward.reward_storyTyp = "hard";
    });
    battle.resume(2, [](server::BattleRecord&) {});
    EXPECT_EQ(player.text_of("StoryBonus_ATT_VAL"), "+5%");
    EXPECT_EQ(player.text_of("StoryBonus_HEALTH_VAL"), "+5%");
}
