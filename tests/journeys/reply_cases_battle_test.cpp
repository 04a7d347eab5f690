#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "server/battle/solo_battle.h"
#include "server/core/call.h"

using namespace journey;

// A fresh story battle names its bonus by the difficulty the player chose on the mission panel, whatever the
// start reply's reward says: a mission started on "normal" reads "+0%" in both badge texts.
TEST(ReplyCasesBattle, AFreshStoryBadgeFollowsTheChosenDifficulty) {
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

// A relay battle that was running when the game stopped comes back as a relay battle, whatever kind of battle
// was prepared last: no story badge, the autoplay button, the quit as in every offline battle, and the reward
// screen leads back to the relay.
TEST(ReplyCasesBattle, AResumedRelayBattleTakesItsKindFromTheRunningBattle) {
    Player player;
    BattleDriver battle(player);
    player.with_account().preferences.set_int("Animation", 2);
    player.server.run_as(player.credentials.user_id, [&](server::Call& call) {
        server::start_solo_battle(call, {.kind = "story",
                                         .difficulty = "normal",
                                         .details = {{"mission", 101}},
                                         .strength = 1,
                                         .record = {server::own_army(call), server::own_army(call), "1"}});
    });
    player.network.edit_reply("getUserProfil", [](protocol::RootObject& root) {
        root.data.battledata.reward.reward_typ = "eventStaffel";
        root.data.battledata.reward.reward_storyTyp = "hard";
        root.data.battledata.battle_info.battle_background = "relay_w2_9_night";
    });
    player.load();
    battle_load().gameTyp = "arena";
    player.tap("StartPANEL");
    player.wait_for_scene(player.options.battle_scene);
    battle.wait_for_turn();
    EXPECT_EQ(player.network.count("startBattle"), 0);
    EXPECT_EQ(battle_load().gameTyp, "eventStaffel");
    EXPECT_FALSE(player.sees("storyBonus"));
    EXPECT_TRUE(player.sees("autoplayButton_on"));

    player.tap("btn_quit");
    player.tap("btn_yes");
    player.tap("btn_continue");
    player.wait_for_scene("Reward");
    std::string quit;
    for (const TestNetwork::Sent& sent : player.requests()) {
        if (sent.endpoint == "endMatch") {
            quit = sent.request.url.substr(sent.request.url.find("/endMatch/"));
        }
    }
    EXPECT_EQ(quit, "/endMatch/" + std::to_string(player.credentials.user_id) + "/" +
                        player.credentials.api_key + "/normal");
    battle.leave_reward();
    player.wait_for_scene("EventStaffel");
}
