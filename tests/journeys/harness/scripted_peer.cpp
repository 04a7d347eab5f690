/*
 * Plays a second account against the player from within the player's own frames. Meeting finds the
 * match, the frame hook then answers the short texts of the handshake, and moves go to the server
 * first and are announced afterwards. It takes the player's single `each_frame` hook for itself.
 */
#include "journeys/harness/scripted_peer.h"

#include "server/core/call.h"
#include "server/online/match.h"

namespace journey {

ScriptedPeer::ScriptedPeer(Player& player)
    : client(player.server.url(), testing::create_online_account(player.server, "Moonraker")),
      player_(player) {
    player.server.edit_account(client.id(), [](server::Account& account) { account.avatar = 26; });
    player.each_frame = [this] { play_along(); };
}

// Clearing the match first keeps the hook quiet until a search has set a new one. The sides follow
// from who searches first: for `Side::Player` the peer searches before the tap and again after it,
// otherwise only after.
void ScriptedPeer::meet(rules::Side players_side) {
    shook_hands_ = false;
    client.match = 0;
    if (players_side == rules::Side::Player) {
        client.search();
    }
    player_.tap("btn_search");
    player_.wait(0.5f);
    client.search();
    if (client.is_host && present) {
        client.ask_match(ApiLinks::StartOnlineBattle);
    }
    player_.wait_for_scene(player_.options.battle_scene);
}

void ScriptedPeer::say(const std::string& text) {
    client.say(text);
    // A long poll does not hold virtual time, which would otherwise run far ahead of its reply.
    player_.network.wait(std::chrono::milliseconds(50));
}

// The turn is announced only once the server has accepted it; a host with the clock at 30 says
// "TP_30".
void ScriptedPeer::move(const rules::Turn& turn, int clock) {
    const protocol::Data reply = client.move(turn.piece, turn.to.y, turn.to.x);
    if (reply.Authentication != protocol::accepted) {
        throw std::runtime_error("the peer's move was refused: " + reply.error.info);
    }
    say(fmt::format("{}_{}", client.is_host ? "TP" : "HP", clock));
}

rules::Battle ScriptedPeer::state() const {
    rules::Battle state;
    player_.server.run_as(client.id(), [&](server::Call& call) {
        state = server::Battle::replay(server::current_match(call).value().record)->state();
    });
    return state;
}

void ScriptedPeer::play_along() {
    // Listens on every 15th frame only.
    if (!present || client.match == 0 || world().time.frame % 15 != 0) {
        return;
    }
    for (const std::string& text : client.listen()) {
        heard.push_back(text);
        if (text == "S" && !shook_hands_) {
            say("HP");
        } else if (text == "TH" || text == "HH") {
            say(text == "TH" ? "TR" : "HR");
        }
        shook_hands_ |= text == "S" || text == "HP";
    }
    // The host repeats "S" until it hears "HP".
    if (client.is_host && !shook_hands_) {
        say("S");
    }
}

} // namespace journey
