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

// The opponent's name is the UTF-8 text of its Base64, "/" and all, and a win of no points still reads "+0";
// a refused reply, whatever it holds, shows no opponent and leaves the rank.
TEST(ProgressionReplies, TheArenaTakesItsOpponentOnlyFromAnAcceptedReply) {
    Player player;
    prepare(player);
    player.network.edit_reply("getArenaTarget", [](protocol::RootObject& reply) {
        protocol::Arenadata& arena = reply.data.arenadata;
        arena.arena_target_name = "Wm/Dqw==";
        arena.arena_points_win = 0;
        arena.arena_target_profil = "33";
        arena.arena_points = 120;
        arena.arena_points_max = 300;
    });
    player.start_at("Arena");
    player.wait(0.5f);
    EXPECT_EQ(player.text_of("target_name"), "Zo\xc3\xab");
    EXPECT_EQ(player.text_of("winValue"), "+0");
    EXPECT_EQ(player.text_of("arenaPoints"), "120/300");
    EXPECT_EQ(battle_load().arena_target_pic_id, 33);

    const int rank = user().ArenaRank;
    player.network.edit_reply("getArenaTarget", [rank](protocol::RootObject& reply) {
        reply.data.Authentication = "refused";
        reply.data.arenadata.arena_rank = rank + 1;
        reply.data.arenadata.arena_target_name = "QWxp";
    });
    player.start_at("Arena");
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(user().ArenaRank, rank);
    EXPECT_EQ(player.text_of("target_name"), "");
    EXPECT_EQ(player.text_of("winValue"), "");
}

} // namespace
