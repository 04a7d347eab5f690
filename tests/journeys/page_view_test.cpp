#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "journeys/harness/page_view.h"
#include "server/core/call.h"
#include "server/progression/periods.h"

using namespace journey;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

/// The texts that the page shows, from top to bottom.
std::vector<Object> page_texts(Player& player) {
    std::vector<Object> texts;
    for (const Object& mark : player.wait_for("PageView")["Content"].children()) {
        if (mark.find_component<engine::Text>()) {
            texts.push_back(mark);
        }
    }
    return texts;
}

/// Taps the word at the start of a text, whose box runs on to the end of its line.
void tap_word(Player& player, const Object& text) {
    const Rect box = text.bounds();
    player.tap_at({box.min.x + 20, box.centre().y});
}

/// Opens a page of the game as a player would and checks that it shows inside, in the player's language.
void expect_page(Player& player, const std::string& button, const std::string& path,
                 const std::string& shot) {
    player.tap(button);
    EXPECT_THAT(shown_page(player), EndsWith(path + "#" + language()));
    EXPECT_GT(page_texts(player).size(), 3u);
    player.shot(shot);
}

/// Comes back with Back, to the scene as it was.
void leave_page(Player& player, const std::string& scene, const std::string& button) {
    player.tap("btn_page_back");
    player.wait_until("the view to close", [&] { return !player.sees("PageView"); });
    EXPECT_EQ(world().scene_name(), scene);
    player.frame();
    EXPECT_TRUE(player.can_reach(player.find(button))) << top_target().path();
}

} // namespace

TEST(PageView, OurPagesOpenInsideTheGameAndLinksBetweenThemStayThere) {
    Player player;
    player.with_account();
    player.server.run_as(player.credentials.user_id, [](server::Call& call) {
        server::Account& account = call.account();
        account.level = 10;
        server::today(call, account);
        server::this_week(call, account);
    });
    player.start_at("Settings");
    expect_page(player, "btn_privacy", "/datenschutz/", "privacy");

    // The privacy page ends with a link to the terms, in the same language.
    const Object view = player.find("PageView");
    view["Page"].get<engine::Scroller>().scroll_to(1e6f);
    player.frame();
    const Object terms_link = page_texts(player).back();
    player.shot("privacy-end");
    tap_word(player, terms_link);
    EXPECT_THAT(shown_page(player), EndsWith("/tos/#" + language()));
    player.shot("terms-by-link");
    player.tap("btn_page_back");
    EXPECT_THAT(shown_page(player), EndsWith("/datenschutz/#" + language()));
    leave_page(player, "Settings", "btn_privacy");

    expect_page(player, "btn_terms", "/tos/", "terms");
    // The languages above the page lead to its other sections, inside the view too.
    tap_word(player, page_texts(player).front());
    EXPECT_THAT(shown_page(player), EndsWith("/tos/#en"));
    player.tap("btn_page_back");
    EXPECT_THAT(shown_page(player), EndsWith("/tos/#" + language()));
    leave_page(player, "Settings", "btn_terms");
    // The mail link alone goes to the system.
    player.tap("btn_support");
    EXPECT_THAT(player.links.opened, ElementsAre(HasSubstr("mailto:")));
    EXPECT_FALSE(player.sees("PageView"));

    player.start_at_hub();
    player.tap("_EventStep");
    player.wait_for_scene("Event");
    expect_page(player, "btn_info", "/info/stages/", "event-info");
    leave_page(player, "Event", "btn_info");

    player.start_at_hub();
    player.tap("btn_news");
    player.tap(player.wait_for("ScrollerNews").get<RecyclingList>().cell_at(0));
    const std::string article = shown_page(player);
    EXPECT_THAT(article, HasSubstr("/news/"));
    EXPECT_THAT(article, EndsWith("#" + language()));
    player.shot("news");
    // The news window stays open behind the article.
    leave_page(player, "MainScreen", "Tap_Events");
    EXPECT_EQ(player.links.opened.size(), 1u);
}

TEST(PageView, APageThatCannotBeFetchedIsToldAndTheViewLeaves) {
    Player player;
    player.with_account();
    player.start_at("Settings");
    player.network.lose_reply("datenschutz");
    player.tap("btn_privacy");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(1089));
    EXPECT_FALSE(player.sees("PageView"));
    player.shot("page-failed");
}

TEST(PageView, OtherSitesGoToTheSystemAndAMissingBrowserIsTold) {
    Player player;
    player.start_at_hub();
    player.network.edit_reply("setGameNews", [](protocol::RootObject& reply) {
        for (protocol::GameNews& item : reply.data.game_news) {
            item.news_url = "aHR0cHM6Ly9lbHNld2hlcmUuZXhhbXBsZS9uZXdzLw=="; // https://elsewhere.example/news/
        }
    });
    player.tap("btn_news");
    const auto article = [&] { return player.wait_for("ScrollerNews").get<RecyclingList>().cell_at(0); };
    player.tap(article());
    EXPECT_THAT(player.links.opened, ElementsAre(StartsWith("https://elsewhere.example/news/")));
    EXPECT_FALSE(player.sees("PageView"));

    // Without a browser the player is told so, whether the opener cannot start or gives up later.
    const std::string no_browser = tr(1081);
    player.links.starts = false;
    player.tap(article());
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), no_browser);
    player.shot("no-browser");
    player.tap("Messagebox/btn_ok");
    player.links.starts = true;
    player.links.late_failures = 1;
    player.wait(0.1f);
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), no_browser);
    player.tap("Messagebox/btn_ok");
    player.wait(0.1f);
    EXPECT_FALSE(player.sees("Messagebox"));
}

TEST(PageView, ATapOpensEveryAnnouncementOfItsIdInListOrder) {
    Player player;
    player.start_at_hub();
    player.network.edit_reply("setGameNews", [](protocol::RootObject& reply) {
        // A second row of the newest announcement's id, a day older, and a third of another id.
        protocol::GameNews newest = reply.data.game_news.back();
        newest.news_date = "2099-01-02 09:00:00";
        newest.news_url = "aHR0cHM6Ly9lbHNld2hlcmUuZXhhbXBsZS9hLw=="; // https://elsewhere.example/a/
        reply.data.game_news.back() = newest;
        protocol::GameNews older = newest;
        older.news_url = "aHR0cHM6Ly9lbHNld2hlcmUuZXhhbXBsZS9iLw=="; // https://elsewhere.example/b/
        older.news_date = "2099-01-01 09:00:00";
        reply.data.game_news.insert(reply.data.game_news.begin(), older);
        older.news_id = newest.news_id + 1;
        older.news_url = "aHR0cHM6Ly9lbHNld2hlcmUuZXhhbXBsZS9jLw=="; // https://elsewhere.example/c/
        reply.data.game_news.insert(reply.data.game_news.begin(), older);
    });
    player.tap("btn_news");
    const RecyclingList& list = player.wait_for("ScrollerNews").get<RecyclingList>();
    player.tap(list.cell_at(0));
    EXPECT_THAT(player.links.opened, ElementsAre(StartsWith("https://elsewhere.example/a/"),
                                                 StartsWith("https://elsewhere.example/b/")));
}
