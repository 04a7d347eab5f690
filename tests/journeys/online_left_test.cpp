// A match that the player leaves by ending the game, and the next start that says why it was lost.

#include <gmock/gmock.h>

#include "journeys/online_fixture.h"
#include "server/core/call.h"
#include "server/online/match.h"

using namespace journey;
using ::testing::ElementsAreArray;

namespace {

constexpr int text_left_match = 2413;

/// The endpoints asked since the `from`th request.
std::vector<std::string> asked_since(const Player& player, size_t from) {
    std::vector<std::string> endpoints;
    for (size_t i = from; i < player.requests().size(); ++i) {
        endpoints.push_back(player.requests()[i].endpoint);
    }
    return endpoints;
}

/// Ends the game as if killed, starts it again and waits at the hub; the endpoints that the start asked.
std::vector<std::string> start_again(Player& player) {
    const size_t before = player.requests().size();
    player.start_at_hub();
    player.wait(2);
    return asked_since(player, before);
}

} // namespace

TEST_F(Online, AMatchLeftByEndingTheGameIsToldOnceAtTheNextStartAndIsLostOnTime) {
    begin(as_host);
    play(white_pawn);
    peer.move(black_pawn);
    battle.wait_for_turn();

    // The player ends the game while it is to move.
    const std::vector<std::string> telling = start_again(player);
    ASSERT_TRUE(player.sees("Messagebox"));
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(text_left_match));
    player.shot("left-match");
    player.tap("Messagebox/btn_ok");
    EXPECT_FALSE(player.sees("Messagebox"));

    // The opponent's device claims the time of a player who no longer listens.
    player.wait(6);
    EXPECT_EQ(peer.client.ask_match(ApiLinks::EndMatchBecauseOfTime).Authentication,
              protocol::accepted);

    // The start after that says nothing, and both ask the server the same.
    EXPECT_THAT(start_again(player), ElementsAreArray(telling));
    EXPECT_FALSE(player.sees("Messagebox"));
    player.start_at("Online");
    EXPECT_EQ(player.text_of("onlineLost"), "1");
}

TEST_F(Online, AMatchThatEndsInTheSceneOrNeverBeginsLeavesNothingToTell) {
    const struct {
        const char* how;
        Side side;
        std::function<void()> end;
    } cases[] = {
        {"given up", as_guest,
         [&] {
             player.tap("btn_quit");
             player.tap("btn_yes");
             player.wait_for("anim_lose");
         }},
        {"won on time", as_host,
         [&] {
             // The guest, to move long after it has seen the host's move, concedes.
             play(white_pawn);
             player.wait(11);
             peer.client.status();
             peer.client.ask_match(ApiLinks::EndMatchBecauseOfTime);
             peer.say("HPW_0");
             player.wait_for("anim_victory");
         }},
        {"won as the opponent gave up", as_guest,
         [&] {
             peer.client.ask(ApiLinks::EndMatch, {{"TYP", "online"}});
             peer.say("TPWQ_600");
             player.wait_for("anim_victory");
         }},
        {"lost on the board", as_host,
         [&] {
             // A king with 1 left falls to the queen's check.
             player.server.run_as(player.credentials.user_id, [](server::Call& call) {
                 server::Match match = server::current_match(call).value();
                 match.record.player.soldiers[4].health = 1;
                 server::save_match(call, match);
             });
             play({14, {3, 6}});
             peer.move({105, {6, 5}});
             play({9, {3, 1}});
             peer.move({112, {4, 8}});
             player.wait_for("anim_lose");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        player.start_at("Online");
        begin(c.side);
        c.end();
        // The match has ended in the scene, even if the game ends before its end window is left.
        start_again(player);
        EXPECT_FALSE(player.sees("Messagebox"));
    }

    // Nor does a match whose handshake never ends, left before it is called off or after.
    peer.present = false;
    for (const bool waits_for_calling_off : {false, true}) {
        SCOPED_TRACE(waits_for_calling_off ? "called off" : "left during the handshake");
        player.start_at("Online");
        peer.meet(as_host);
        if (waits_for_calling_off) {
            player.wait_for("btn_ok", 40);
            player.tap("btn_ok");
            player.wait_for_scene("Online");
        } else {
            player.wait(5);
        }
        start_again(player);
        EXPECT_FALSE(player.sees("Messagebox"));
    }
}
