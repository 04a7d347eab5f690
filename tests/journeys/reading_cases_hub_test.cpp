#include <gmock/gmock.h>

#include "journeys/harness/player.h"

using namespace journey;

namespace {

int news_shown(Player& player) {
    player.wait(0.3f);
    return player.wait_for("ScrollerNews").get<RecyclingList>().count();
}

} // namespace

// A refused news request tells why and leaves the news on show, even when the reply carries a list; an accepted
// one without news empties the window and puts the news mark out.
TEST(ReadingCasesHub, OnlyAnAcceptedNewsReplyChangesTheNews) {
    {
        Player player;
        player.start_at_hub();
        player.tap("btn_news");
        const int shown = news_shown(player);
        ASSERT_GT(shown, 1);
        player.tap("canvas_news/btn_close");
        player.network.edit_reply("setGameNews", [](protocol::RootObject& reply) {
            reply.data.Authentication = "refused";
            reply.data.error.info = "Later";
            reply.data.game_news.resize(1);
        });
        player.tap("btn_news");
        EXPECT_EQ(player.wait_for("Messagebox/Text_info").text(), "Later");
        player.tap("Messagebox/btn_ok");
        EXPECT_EQ(news_shown(player), shown);
    }
    Player player;
    player.start_at_hub();
    player.wait_for("_mark_news");
    player.network.edit_reply("setGameNews", [](protocol::RootObject& reply) { reply.data.game_news.clear(); });
    player.tap("btn_news");
    EXPECT_EQ(news_shown(player), 0);
    player.tap("canvas_news/btn_close");
    EXPECT_FALSE(player.sees("_mark_news"));
}
