/*
 * Sells cards through the recycle request and checks that a list is taken whole or refused whole,
 * with the units unchanged after a refusal and the sale value paid for a valid list.
 */
#include "server/account/belongings.h"
#include "server_test.h"

namespace server {
namespace {

using RecycleUnit = ServerTest;

TEST_F(RecycleUnit, SellsAllOfAListOrNothing) {
    int spare = 0;
    edit([&](Account& account) { spare = give_card(account, content(), 1, 2).unit_id; });
    const Account before = account();
    const auto sell = [&](const std::string& list) {
        return player.ask(ApiLinks::RecycleUnit, {{"UnitArray", list}});
    };

    const std::string id = std::to_string(spare), in_deck = std::to_string(before.decks[0].units[0]);
    // In order: an id without brackets, a trailing comma, the same card twice, and the spare card
    // beside one from the first deck.
    for (const std::string& list :
         {id, "[" + id + ",]", "[" + id + "," + id + "]", "[" + id + "," + in_deck + "]"}) {
        EXPECT_THAT(sell(list), ::testing::Not(Accepted())) << list;
    }
    EXPECT_THAT(sell("[]"), Accepted());
    EXPECT_EQ(account().units, before.units);

    const protocol::Data reply = sell("[" + id + "]");
    EXPECT_EQ(reply.userdata.user_rune, before.runes + content().levels.at(1, 2).sale);
    EXPECT_EQ(reply.userdata.user_player_inventory.size(), before.units.size() - 1);
}

} // namespace
} // namespace server
