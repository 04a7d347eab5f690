#include <gmock/gmock.h>

#include "journeys/harness/scripted_peer.h"

using namespace journey;

TEST(OnlineSignals, TheGuestsFirstWordShakesHandsEvenWithAClockAndIsNoMove) {
    Player player;
    player.with_account([](server::Account& account) { account.level = 8; });
    player.preferences.set_int("Animation", 2);
    ScriptedPeer peer(player);
    player.start_at("Online");
    peer.present = false;
    peer.meet(rules::Side::Player);
    player.wait(2);
    const int fetched = player.network.count("getOnlineBattleStatus");
    peer.say("HP_600");
    // The host's clock starts once the devices have shaken hands.
    player.wait_for("PlayerSide/Running", 10);
    EXPECT_EQ(player.network.count("getOnlineBattleStatus"), fetched);
    peer.present = true;
}

// A handshake that finds no opponent calls the match off once, 3 s after its 24th attempt; when the server keeps
// the match, the guest tells why and goes on shaking hands, and a host that comes late still begins it.
TEST(OnlineSignals, AHandshakeGoesOnWhenTheServerKeepsTheMatch) {
    Player player;
    player.with_account([](server::Account& account) { account.level = 8; });
    player.preferences.set_int("Animation", 2);
    ScriptedPeer peer(player);
    player.start_at("Online");
    peer.present = false;
    peer.meet(rules::Side::Enemy);
    peer.client.ask_match(ApiLinks::StartOnlineBattle);
    player.network.refuse("deleteOnlineBattle");
    player.wait_for("Messagebox", 60);
    EXPECT_EQ(player.network.count("deleteOnlineBattle"), 1);
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(1080));
    player.tap("btn_ok");
    player.wait(5);
    EXPECT_EQ(world().scene_name(), player.options.battle_scene);
    peer.present = true;
    player.wait_for("PlayerSide/Running", 10);
    EXPECT_EQ(player.network.count("deleteOnlineBattle"), 1);
    EXPECT_THAT(peer.heard, ::testing::Contains("HP"));
}
