#include <gmock/gmock.h>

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
        const bool marked = player.sees("_mark_present");
        player.tap("btn_messages");
        player.tap(cell(player, "ScrollerPresents", each.row));
        const Held before = held();
        player.network.edit_reply(each.endpoint, [&](protocol::RootObject& reply) {
            make_foreign(reply.data.userdata);
            reply.data.activities.activities_messages = !marked;
        });
        player.tap(each.button);
        player.wait_for("choose_message");
        EXPECT_EQ(held(), taking(before, each.takes));
        EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), std::to_string(user().Gold));
        EXPECT_EQ(player.sees("_mark_present"),
                  each.endpoint == std::string("activateMessage") ? !marked : marked);
        // The list is the reply's.
        EXPECT_EQ(cell(player, "ScrollerPresents", 0)["theHighscoreRank"].text(), tr(2102, 3));
    }
}
