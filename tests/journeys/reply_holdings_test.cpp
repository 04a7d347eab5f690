/*
 * Buys two offers after the server's account has changed without the client knowing, and checks
 * that the client takes over the diamonds both times, the gold only with the gold offer, and
 * neither the new name nor the new arena rank.
 */
#include <gtest/gtest.h>

#include "journeys/shop_steps.h"

using namespace journey;
using namespace journey::shop;

namespace {

constexpr int energy_cell_offer = 10;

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
    // The scene has already started, so the client still holds 5000 gold while the server now has
    // 777.
    player.with_account([](server::Account& account) {
        account.name = "Renamed";
        account.arena_rank = 9;
        account.gold = 777;
    });

    struct Case {
        int offer;
        bool takes_gold;
    };
    // The energy cell has to come first: once the gold offer has brought both sides to the same
    // gold, a value wrongly taken over would no longer show.
    for (const auto& [id, takes_gold] : {Case{energy_cell_offer, false}, Case{stack_of_gold, true}}) {
        const int gold = user().Gold;
        player.tap("left");
        buy(player, id);
        const server::Account account = player.account();
        EXPECT_EQ(user().Gold, takes_gold ? account.gold : gold) << id;
        EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), std::to_string(user().Gold)) << id;
        EXPECT_EQ(user().Diamand, account.diamonds) << id;
        EXPECT_EQ(user().Nickname, nickname) << id;
        EXPECT_EQ(user().ArenaRank, rank) << id;
    }
}

} // namespace
