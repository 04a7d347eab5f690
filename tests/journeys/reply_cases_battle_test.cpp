#include <gmock/gmock.h>

#include "client/battle/presentation/flat_board.h"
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

// The round's check on the own king blasts the checking side's king, the one that no frame marks, on the flat
// board of every view of the 3D scene.
TEST(ReplyCasesBattle, TheRoundsCheckBlastFallsOnTheCheckingSidesKingInEveryViewOfThe3DScene) {
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Player player;
        player.options.battle_scene = "Tavrinel3D";
        BattleDriver battle(player);
        battle.skip_lessons();
        battle.resume(mode, [](server::BattleRecord& record) { record.turns = {{13, {4, 5}}, {105, {6, 5}}}; });
        player.network.edit_reply("battleTurn", [](protocol::RootObject& root) {
            protocol::BattleInfo& info = root.data.battledata.battle_info;
            info.battle_chess_to_player_roundbased = 1;
            info.battle_chess_enemy_round = {{110}};
        });
        std::vector<PieceId> blasted;
        player.each_frame = [&] {
            const Object blast = player.find("explosion");
            const FlatBoard& flat = scripts().get<FlatBoard>();
            for (const PieceId king : {5, 113}) {
                if (blast && glm::distance(Vec2(blast.position()), Vec2(flat.panel(king).position())) < 5 &&
                    std::ranges::find(blasted, king) == blasted.end()) {
                    blasted.push_back(king);
                }
            }
        };
        battle.enter({12, {4, 4}});
        battle.wait_for_turn();
        player.each_frame = {};
        EXPECT_THAT(blasted, ::testing::ElementsAre(113));
    }
}
