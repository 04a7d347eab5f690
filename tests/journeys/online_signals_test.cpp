#include <gtest/gtest.h>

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
