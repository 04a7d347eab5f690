#include <gtest/gtest.h>

#include "journeys/progression_steps.h"

using namespace journey;
using namespace journey::progression;

namespace {

// A ranking numbers its rows by their places and shows each score as the reply writes it; an empty one still
// fills the player's own line.
TEST(ProgressionReplies, ARankingNumbersItsRowsAndShowsTheirScoresAsWritten) {
    Player player;
    prepare(player);
    player.start_at("Event");
    player.network.edit_reply("getEventHighScore", [](protocol::RootObject& reply) {
        protocol::EventData& event = reply.data.eventdata;
        event.event_highscore = {{"QW5h", "0180"}, {"Qm9i", " 95"}};
        event.event_userrank = 7;
        event.event_userscore = 12;
    });
    player.tap("btn_ranking");
    player.wait(0.5f);
    for (const auto& [row, rank, name, score] :
         {std::tuple{0, "#1", "Ana", "0180"}, std::tuple{1, "#2", "Bob", " 95"}}) {
        const Object line = cell(player, "ranking_rows", row);
        EXPECT_EQ(line["txt_rank"].text(), rank);
        EXPECT_EQ(line["txt_name"].text(), name);
        EXPECT_EQ(line["txt_score"].text(), score);
    }
    const Object own = player.find("own_line");
    EXPECT_EQ(own["txt_rank"].text(), "#7");
    EXPECT_EQ(own["txt_name"].text(), user().Nickname);
    EXPECT_EQ(own["txt_score"].text(), "12");

    player.tap("eventHighscore/btn_close");
    player.network.edit_reply("getEventHighScore", [](protocol::RootObject& reply) {
        reply.data.eventdata.event_highscore.clear();
        reply.data.eventdata.event_userrank = 0;
        reply.data.eventdata.event_userscore = 0;
    });
    player.tap("btn_ranking");
    player.wait(0.5f);
    EXPECT_FALSE(cell(player, "ranking_rows", 0));
    EXPECT_EQ(player.find("own_line")["txt_rank"].text(), "#0");
    EXPECT_EQ(player.find("own_line")["txt_score"].text(), "0");
}

} // namespace
