#pragma once

#include "journeys/harness/player.h"
#include "rules/battle.h"
#include "rules/turn.h"
#include "testing/server/online_client.h"

namespace journey {

/// The other device of an online match. It shakes hands and answers pings by itself; a test does the rest.
class ScriptedPeer {
public:
    explicit ScriptedPeer(Player& player);
    ~ScriptedPeer() { player_.each_frame = {}; }

    /// From the lobby to the battle scene, with the player on that side.
    void meet(rules::Side players_side);

    /// Sends a message, and lets it reach the player's device if that is listening.
    void say(const std::string& text);
    /// Makes a move without a skill, and signals it with that clock.
    void move(const rules::Turn& turn, int clock = 600);

    /// The match as the server has it.
    rules::Battle state() const;

    testing::OnlineClient client;
    /// Otherwise it neither polls nor answers.
    bool present = true;
    std::vector<std::string> heard;

private:
    void play_along();

    Player& player_;
    bool shook_hands_ = false;
};

} // namespace journey
