#include <gtest/gtest.h>

#include "journeys/progression_steps.h"
#include "support/crypto.h"

using namespace journey;
using namespace journey::progression;

namespace {

// Below the dome the arena's ranking opens on the event's list and fills the player's line from the event's
// rank and score, never from the dome's; the dome's tab stays shut and leaves the list as it was.
TEST(ReadingCasesProgression, BelowTheDomeTheRankingShowsTheEventAndItsOwnLine) {
    Player player;
    prepare(player, [](Account& account) { account.arena_rank = 16; });
    player.start_at("Arena");
    player.wait(0.5f);
    player.network.edit_reply("getArenaHighScore", [](protocol::RootObject& reply) {
        protocol::Arenadata& arena = reply.data.arenadata;
        arena.arena_highscore = {{support::base64_encode("Nebula"), "1230"},
                                 {support::base64_encode("Cometa"), "1100"},
                                 {support::base64_encode("Orbiter"), "990"}};
        arena.arena_eventhighscore = {{support::base64_encode("Pawnstar"), "77"}};
        arena.arena_userrank = 3;
        arena.arena_userscore = 900;
        arena.arena_eventrank = 12;
        arena.arena_eventscre = 40;
    });
    player.tap("btn_ranking");
    player.wait(0.5f);
    const auto shows_the_event = [&] {
        EXPECT_EQ(cell(player, "ranking_rows", 0)["txt_name"].text(), "Pawnstar");
        EXPECT_FALSE(cell(player, "ranking_rows", 1));
        EXPECT_EQ(player.text_of("own_line/txt_rank"), "#12");
        EXPECT_EQ(player.text_of("own_line/txt_score"), "40");
        EXPECT_TRUE(player.sees("Top_Highscore_Event/Focus"));
        EXPECT_FALSE(player.sees("Top_Highscore/Focus"));
    };
    shows_the_event();
    player.tap("Top_Highscore");
    player.wait(0.5f);
    shows_the_event();
}

} // namespace
