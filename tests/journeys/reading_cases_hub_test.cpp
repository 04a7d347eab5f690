#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/player.h"
#include "protocol/json.h"
#include "protocol/request_bodies.h"
#include "support/crypto.h"
#include "testing/server/api_client.h"

using namespace journey;

namespace {

int news_shown(Player& player) {
    player.wait(0.3f);
    return player.wait_for("ScrollerNews").get<RecyclingList>().count();
}

} // namespace

// A refused news request tells why and leaves the news on show, even when the reply carries a list; an
// accepted one without news empties the window and puts the news mark out.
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
    player.network.edit_reply("setGameNews",
                              [](protocol::RootObject& reply) { reply.data.game_news.clear(); });
    player.tap("btn_news");
    EXPECT_EQ(news_shown(player), 0);
    player.tap("canvas_news/btn_close");
    EXPECT_FALSE(player.sees("_mark_news"));
}

// A joining that the server answers with another clan shows that clan, and asks for its members by its id.
TEST(ReadingCasesHub, AJoinFollowsTheClanOfTheReply) {
    Player player;
    {
        ::testing::ApiClient leader(player.server.url(), player.server.create_account("Prospero"));
        const protocol::ClanBody body{support::base64_encode("Star Rooks"),
                                      support::base64_encode("At dawn."), 4, 1};
        leader.ask(ApiLinks::CreateClan, {}, protocol::to_json(body));
    }
    player.start_at("Clan");
    player.network.edit_reply("joinClan", [](protocol::RootObject& reply) {
        reply.data.userdata.clan_id = 34;
        reply.data.userdata.clan_name = support::base64_encode("Schach");
        reply.data.clan.clan_icon = 5;
    });
    player.network.hold("getClanInfo");
    player.wait(0.3f);
    player.tap(player.wait_for("clanScroller").get<RecyclingList>().cell_at(0)["btn_join"]);
    player.wait(0.3f);
    const std::string account =
        "/" + player.preferences.get_text("GameID") + "/" + player.preferences.get_text("ApiKey");
    const auto joined = std::ranges::find(player.requests(), "joinClan", &TestNetwork::Sent::endpoint);
    ASSERT_NE(joined, player.requests().end());
    EXPECT_THAT(joined->request.url, ::testing::EndsWith("/joinClan" + account + "/1"));
    EXPECT_EQ(player.requests().back().endpoint, "getClanInfo");
    EXPECT_THAT(player.requests().back().request.url, ::testing::EndsWith("/getClanInfo" + account + "/34"));
    EXPECT_EQ(player.text_of("clanName"), "Schach");
}

// With just the 50 diamonds that a clan costs, the founding goes out with its fields written as the server
// reads them, the "/" of the description's code as it is, and the diamonds come from the reply.
TEST(ReadingCasesHub, AFoundingWithFiftyDiamondsSendsItsFormAsWritten) {
    Player player;
    player.with_account([](server::Account& account) { account.diamonds = 50; });
    player.start_at("Clan");
    player.tap("btn_found");
    player.type("inputClanName", "Élan");
    player.type("inputClanDesc", "ü?");
    player.tap("planet_7");
    player.tap("btn_invite");
    player.tap("btn_create");
    player.wait(0.3f);
    const auto founded = std::ranges::find(player.requests(), "createClan", &TestNetwork::Sent::endpoint);
    ASSERT_NE(founded, player.requests().end());
    EXPECT_EQ(founded->request.body,
              R"({"clan_name":"w4lsYW4=","clan_Desc": "w7w/","clan_Icon": 7,"clan_Status": 2})");
    EXPECT_EQ(user().Diamand, 0);
}

// A watched video whose reply names a lower level leaves the tiers already watched out of view; a level above
// the five tiers takes them all away.
TEST(ReadingCasesHub, AdTiersOnlyGoOutOfView) {
    const auto tiers_in_view = [](Player& player) {
        std::vector<bool> shown;
        for (int tier = 1; tier <= 5; ++tier) {
            shown.push_back(player.sees(fmt::format("adblock_{}", tier)));
        }
        return shown;
    };
    {
        Player player;
        player.with_account([](server::Account& account) { account.level = 15; });
        player.start_at_hub();
        player.network.edit_reply("getAdStauts",
                                  [](protocol::RootObject& reply) { reply.data.ad_data.ad_lvl = 3; });
        player.tap("btn_ads");
        player.wait(0.3f);
        EXPECT_EQ(tiers_in_view(player), std::vector<bool>({false, false, false, true, true}));
        player.network.edit_reply("changeAdStauts", [](protocol::RootObject& reply) {
            reply.data.ad_data.ad_lvl = 1;
            reply.data.ad_data.ad_end = "2025-03-02 00:00:00";
        });
        player.tap("btn_watch");
        player.wait(6);
        ASSERT_EQ(player.network.count("changeAdStauts"), 1);
        EXPECT_EQ(tiers_in_view(player), std::vector<bool>({false, false, false, true, true}));
        EXPECT_EQ(player.text_of("news_windowInfo_end"), "2025-03-02 00:00:00 UTC");
    }
    Player player;
    player.with_account([](server::Account& account) { account.level = 15; });
    player.start_at_hub();
    player.network.edit_reply("getAdStauts",
                              [](protocol::RootObject& reply) { reply.data.ad_data.ad_lvl = 9; });
    player.tap("btn_ads");
    player.wait(0.3f);
    EXPECT_EQ(tiers_in_view(player), std::vector<bool>(5, false));
}

// The search for an opponent names the first deck, whichever deck is active.
TEST(ReadingCasesHub, TheSearchForAnOpponentNamesTheFirstDeck) {
    Player player;
    player.with_account([](server::Account& account) {
        account.deck(3).units = account.deck(1).units;
        account.active_deck = 3;
    });
    player.start_at("Online");
    ASSERT_EQ(user().Team_selected, 3);
    player.tap("btn_equal");
    player.wait(0.3f);
    const auto asked =
        std::ranges::find(player.requests(), "searchOnlineMatch", &TestNetwork::Sent::endpoint);
    ASSERT_NE(asked, player.requests().end());
    const std::string account =
        "/" + player.preferences.get_text("GameID") + "/" + player.preferences.get_text("ApiKey");
    EXPECT_THAT(asked->request.url,
                ::testing::ContainsRegex("/searchOnlineMatch" + account + "/1/[A-Za-z]+$"));
}

// A battle given up on the device shows a defeat without rewards, whatever the server's answer to the quit
// lists, and the balances stay the device's.
TEST(ReadingCasesHub, AQuitTakesNoRewardFromItsReply) {
    Player player;
    BattleDriver battle(player);
    battle.start_mission(101, 2);
    battle.wait_for_turn();
    const int gold = user().Gold;
    player.network.edit_reply("endMatch", [](protocol::RootObject& reply) {
        reply.data.battledata.reward.items = {{"COIN", 0, 300}};
        reply.data.userdata.user_gold = 9999;
    });
    player.tap("btn_quit");
    player.tap("btn_yes");
    player.tap("btn_continue");
    player.wait_for_scene("Reward");
    EXPECT_EQ(player.network.count("endMatch"), 1);
    EXPECT_TRUE(player.find_all("scroller/value").empty());
    EXPECT_EQ(user().Gold, gold);
}
