#include <gtest/gtest.h>

#include "journeys/harness/player.h"

using namespace journey;

namespace {

constexpr int energy_cell_offer = 10, stack_of_gold = 30;

Object offer(Player& player, int id) {
    for (const Object& name : player.find_all("txt_BoxName")) {
        if (name.text() == tr(content().shop.at(id).des)) {
            return name.parent();
        }
    }
    player.give_up(fmt::format("no offer {}", id));
}

/// A reply takes over only what its request changes; what else the server has changed meanwhile waits for the
/// reply that brings it.
TEST(Replies, APurchaseTakesOverWhatItBoughtAndKeepsTheRest) {
    Player player;
    player.with_account([](server::Account& account) {
        account.gold = 5000;
        account.diamonds = 1000;
    });
    player.start_at("Laden");
    const std::string nickname = user().Nickname;
    const int rank = user().ArenaRank;
    player.with_account([](server::Account& account) {
        account.name = "Renamed";
        account.arena_rank = 9;
        account.gold = 777;
    });

    struct Case {
        int offer;
        bool takes_gold;
    };
    for (const auto& [id, takes_gold] : {Case{energy_cell_offer, false}, Case{stack_of_gold, true}}) {
        const int gold = user().Gold;
        player.tap("left");
        player.tap(offer(player, id)["btn_buy"]);
        player.tap("btn_confirm");
        player.wait(0.3f);
        const server::Account account = player.account();
        EXPECT_EQ(user().Gold, takes_gold ? account.gold : gold) << id;
        EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), std::to_string(user().Gold)) << id;
        EXPECT_EQ(user().Diamand, account.diamonds) << id;
        EXPECT_EQ(user().Nickname, nickname) << id;
        EXPECT_EQ(user().ArenaRank, rank) << id;
    }
}

} // namespace
