/*
 * Checks that a ranking and the player's own line are filled even from a reply that is a refusal.
 * A table of cases names what to open and picks the reply's fields that the screen should read.
 * Each case is refused twice: first with a ranking in the reply, then without one, after which the
 * first ranking must still stand.
 */
#include <gtest/gtest.h>

#include "journeys/progression_steps.h"
#include "support/crypto.h"

using namespace journey;
using namespace journey::progression;

namespace {

/// One ranking as a reply brings it.
struct Section {
    // These pointers lead into the reply being edited, so writing through them changes that reply,
    // and they must not outlive the edit.
    std::vector<protocol::Highscore>* best;
    int* own_rank;
    int* own_score;
};

struct Case {
    const char* scene;
    const char* panel;
    const char* request;
    // Decides which of the two lists in the arena's reply is expected: at 5 the event's fields, at
    // 17 the others.
    int arena_rank;
    std::function<Section(protocol::Data&)> section;
};

const std::vector<Case> cases{
    {"Arena", "arenaHighscore", "getArenaHighScore", 5,
     [](protocol::Data& data) {
         auto& arena = data.arenadata;
         return Section{&arena.arena_eventhighscore, &arena.arena_eventrank, &arena.arena_eventscre};
     }},
    {"Arena", "arenaHighscore", "getArenaHighScore", 17,
     [](protocol::Data& data) {
         auto& arena = data.arenadata;
         return Section{&arena.arena_highscore, &arena.arena_userrank, &arena.arena_userscore};
     }},
    {"Event", "eventHighscore", "getEventHighScore", 1,
     [](protocol::Data& data) {
         auto& event = data.eventdata;
         return Section{&event.event_highscore, &event.event_userrank, &event.event_userscore};
     }},
};

} // namespace

/// A ranking stands as its reply brings it, whether or not the reply calls itself accepted; the refusal is
/// told first. A reply without the ranking leaves the one on show as it was.
TEST(Rankings, AreReadFromTheirReplyWhateverItSaysOfItsAcceptance) {
    for (const Case& ranking : cases) {
        SCOPED_TRACE(std::string(ranking.request) + " at rank " + std::to_string(ranking.arena_rank));
        Player player;
        prepare(player, [&](Account& account) { account.arena_rank = ranking.arena_rank; });
        player.start_at(ranking.scene);
        player.network.edit_reply(ranking.request, [&](protocol::RootObject& reply) {
            // Emptied before the ranking is written, so the arena's other list stays empty and a
            // screen reading the wrong one fails the row checks.
            reply.data = {};
            reply.data.Authentication = "denied";
            reply.data.error.info = "Ranking closed";
            const Section section = ranking.section(reply.data);
            *section.best = {{support::base64_encode("Mira"), "0900"},
                             {support::base64_encode("Ödön"), "0900"}};
            *section.own_rank = 4;
            *section.own_score = 12;
        });
        player.tap("btn_ranking");
        EXPECT_EQ(player.text_of("Messagebox/Text_info"), "Ranking closed");
        player.tap("Messagebox/btn_ok");
        player.shot(std::string("refused-") + ranking.request);
        for (const auto& [row, name] : {std::pair{0, "Mira"}, {1, "Ödön"}}) {
            const Object line = cell(player, "ranking_rows", row);
            // The rank follows the row, not the score: both entries hold "0900", yet row 0 reads
            // #1 and row 1 reads #2.
            EXPECT_EQ(line["txt_rank"].text(), "#" + std::to_string(row + 1));
            EXPECT_EQ(line["txt_name"].text(), name);
            EXPECT_EQ(line["txt_score"].text(), "0900");
        }
        EXPECT_EQ(player.text_of("own_line/txt_rank"), "#4");
        EXPECT_EQ(player.text_of("own_line/txt_score"), "12");

        player.network.refuse(ranking.request);
        // Closing and reopening the panel makes it ask again, this time meeting the refusal set
        // above.
        player.tap(std::string(ranking.panel) + "/btn_close");
        player.tap("btn_ranking");
        player.tap("Messagebox/btn_ok");
        EXPECT_EQ(cell(player, "ranking_rows", 1)["txt_name"].text(), "Ödön");
        EXPECT_EQ(player.text_of("own_line/txt_rank"), "#4");
    }
}
