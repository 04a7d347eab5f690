#pragma once

#include <gtest/gtest.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/scripted_peer.h"

namespace journey {

inline constexpr Side as_host = Side::Player, as_guest = Side::Enemy;
inline const rules::Turn white_pawn{13, {4, 5}}, black_pawn{105, {5, 5}};

class Online : public ::testing::Test {
protected:
    Online() {
        player.with_account([](server::Account& account) { account.level = 8; });
        player.preferences.set_int("Animation", 2);
    }

    void begin(Side side) {
        if (!std::exchange(started_, true)) {
            player.start_at("Online");
        }
        peer.meet(side);
        side_ = side;
        // The host's clock starts once the devices have shaken hands.
        player.wait_for("PlayerSide/Running");
    }

    void play(const rules::Turn& turn) {
        battle.wait_for_turn();
        battle.enter(turn);
        player.wait(0.1f);
    }

    /// Through the end window and the reward screen, back into the lobby.
    void expect_end(const std::string& result, float within = 30) {
        player.wait_for(result == "Win" ? "anim_victory" : "anim_lose", within);
        EXPECT_FALSE(player.sees(result == "Win" ? "anim_lose" : "anim_victory"));
        EXPECT_FALSE(player.sees("Running"));
        player.tap("btn_continue");
        player.wait_for_scene("Reward");
        rewards = battle_load().Items.size();
        // The host's name stands left on both devices, as in the battle.
        const std::string own = player.account().name, peer_name = "Moonraker";
        EXPECT_EQ(player.text_of("EndValueScreen/player"), side_ == as_host ? own : peer_name);
        EXPECT_EQ(player.text_of("EndValueScreen/enemy"), side_ == as_host ? peer_name : own);
        battle.leave_reward();
        player.wait_for_scene("Online");
    }

    Player player;
    ScriptedPeer peer{player};
    BattleDriver battle{player};
    size_t rewards = 0;

private:
    bool started_ = false;
    Side side_ = as_host;
};

} // namespace journey
