/*
 * Checks how much of a server reply the hub takes over into the state that the game holds. The
 * first two tests take a snapshot with held(), put foreign user data into the reply of one
 * endpoint, cause the request by taps, and compare a second snapshot with the fields that may
 * change. The snapshot and the edit must both come before the tap that sends the request. The last
 * test refuses requests instead, and looks at the message and the marks.
 */
#include <gmock/gmock.h>

#include "client/widgets/hub/hangar.h"
#include "journeys/reply_intake.h"

using namespace journey;

namespace {

Object cell(Player& player, const std::string& list, int index) {
    return player.wait_for(list).get<RecyclingList>().cell_at(index);
}

} // namespace

/// A claim takes what it paid and the list, a deletion the list alone; only a claim moves the hub's mark.
TEST(HubReplies, TheInboxTakesWhatEachRequestBringsAndNoMore) {
    struct Case {
        const char* endpoint;
        int row;
        const char* button;
        std::initializer_list<std::string> takes;
    };
    // `takes` names the fields that may differ afterwards; a foreign value in any other field
    // fails the comparison.
    for (const Case& each :
         {Case{"activateMessage", 1, "m_activate", {"gold", "diamonds", "runes", "items", "messages"}},
          Case{"deleteMessage", 0, "m_delete", {"messages"}}}) {
        SCOPED_TRACE(each.endpoint);
        Player player;
        player.with_account([](server::Account& account) {
            account.inbox = {{.id = 1, .typ = "admin"}, {.id = 2, .rank = 11, .check = true, .typ = "event"}};
        });
        player.start_at_hub();
        player.wait_for("_mark_news");
        // Read only once the news mark is up, so that the hub has had its first news about marks.
        const bool marked = player.sees("_mark_present");
        player.tap("btn_messages");
        player.tap(cell(player, "ScrollerPresents", each.row));
        const Held before = held();
        player.network.edit_reply(each.endpoint, [&](protocol::RootObject& reply) {
            make_foreign(reply.data.userdata);
            // The reply states the opposite of what the hub shows, so a mark that follows the
            // reply must flip and one that ignores it must stay.
            reply.data.activities.activities_messages = !marked;
        });
        player.tap(each.button);
        player.wait_for("choose_message");
        EXPECT_EQ(held(), taking(before, each.takes));
        // The figure on screen has to agree with the account in both cases, whether the gold was
        // taken or not.
        EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), std::to_string(user().Gold));
        EXPECT_EQ(player.sees("_mark_present"),
                  each.endpoint == std::string("activateMessage") ? !marked : marked);
        // The list is the reply's.
        EXPECT_EQ(cell(player, "ScrollerPresents", 0)["theHighscoreRank"].text(), tr(2102, 3));
    }
}

/// A saved choice is the one that was sent, in the hangar and in the classic hub's settings window alike; an
/// ad's replies bring only the tiers.
TEST(HubReplies, TheHangarAndTheVideosTakeNothingFromTheirReplies) {
    struct Case {
        const char* scene;
        const char* endpoint;
        std::function<int(Player&)> act; ///< Returns the pilot chosen, or 0 for no choice.
    };
    const auto pick_pilot = [](Player& player, const char* list) {
        const Object row = cell(player, list, 1);
        // The pilot is read from the row itself, so the test does not depend on which one the list
        // puts second.
        const int pilot = row.get<PlayerProfil_CellView>().player_id;
        player.tap(row);
        return pilot;
    };
    for (const Case& each : {Case{"MainScreen", "setSettings",
                                  [&](Player& player) {
                                      player.tap("_Ufo");
                                      const int pilot = pick_pilot(player, "playerProfilController");
                                      player.tap("btn_save");
                                      return pilot;
                                  }},
                             Case{"HomeScreen", "setSettings",
                                  [&](Player& player) {
                                      player.tap("btn_Menue");
                                      player.tap("titel_player");
                                      const int pilot = pick_pilot(player, "playerProfilController");
                                      player.tap("btn_save");
                                      return pilot;
                                  }},
                             Case{"MainScreen", "getAdStauts",
                                  [](Player& player) {
                                      player.tap("btn_ads");
                                      return 0;
                                  }},
                             Case{"MainScreen", "changeAdStauts", [](Player& player) {
                                      player.tap("btn_ads");
                                      player.tap("btn_watch");
                                      // Gives the request time to go out; the count below fails if
                                      // it has not.
                                      player.wait(6);
                                      return 0;
                                  }}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.scene, each.endpoint));
        Player player;
        player.with_account([](server::Account& account) { account.level = 15; });
        each.scene == std::string("MainScreen") ? player.start_at_hub() : player.start_at(each.scene);
        const Held before = held();
        player.network.edit_reply(each.endpoint,
                                  [](protocol::RootObject& reply) { make_foreign(reply.data.userdata); });
        const int pilot = each.act(player);
        // Lets the reply be taken in first. Compared too early, the state would look untouched
        // whatever the game does with the reply.
        player.wait(0.3f);
        // The count covers the start of the scene as well, so one means that the edited reply
        // belongs to the only request of this endpoint.
        EXPECT_EQ(player.network.count(each.endpoint), 1);
        Held expected = before;
        if (pilot != 0) {
            // The avatar has to be the pilot tapped, not the foreign one in the reply; every other
            // field stays as it was.
            expected.at("avatar") = std::to_string(pilot);
        }
        EXPECT_EQ(held(), expected);
    }
}

/// A refused status or news request tells the player why, and leaves the marks and the news as they were.
TEST(HubReplies, ARefusedStatusOrNewsRequestShowsItsReason) {
    for (const char* endpoint : {"getHomescreenNewsInfo", "setGameNews"}) {
        SCOPED_TRACE(endpoint);
        Player player;
        // The hub asks for getHomescreenNewsInfo while it starts, so that refusal has to be set up
        // beforehand. setGameNews goes out only with the tap on the news button, and can be
        // refused after a normal start.
        if (endpoint == std::string("getHomescreenNewsInfo")) {
            player.network.refuse(endpoint);
            player.start_at_hub();
        } else {
            player.start_at_hub();
            player.wait_for("_mark_news");
            player.network.refuse(endpoint);
            player.tap("btn_news");
        }
        // 1080 is the text id that refuse() gives when none is named.
        EXPECT_EQ(player.wait_for("Messagebox/Text_info").text(), tr(1080)) << endpoint;
        player.tap("Messagebox/btn_ok");
        // Closing the message must not send the request again; a refused request is counted like
        // any other.
        EXPECT_EQ(player.network.count(endpoint), 1);
        if (endpoint == std::string("setGameNews")) {
            // The news window opens despite the refusal, and has to be closed before the hub's
            // mark can be seen.
            player.tap("canvas_news/btn_close");
            EXPECT_TRUE(player.sees("_mark_news"));
        }
    }
}
