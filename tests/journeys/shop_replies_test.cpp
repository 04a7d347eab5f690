#include <gtest/gtest.h>

#include "journeys/shop_steps.h"

using namespace journey;
using namespace journey::shop;

/// A purchase goes by what the reply says it bought: a pack opens in the picture of the offer that was
/// confirmed, and is offered again by the id that the reply names; a reply that bought none of the three
/// kinds changes nothing on show.
TEST(Shop, APurchaseGoesByWhatItsReplySaysItBought) {
    Player player;
    with_money(player, 5000, 1000);
    player.start_at("Laden");
    player.network.edit_reply("buyShopItem",
                              [](protocol::RootObject& reply) { reply.data.shopdata.item = royal_pack; });
    buy(player, recruit_pack);
    player.wait_for_scene("PlayerPull");
    EXPECT_EQ(user().ShopBoxopenAnimation, content().shop.at(recruit_pack).image);
    player.wait_for("fastButton");
    player.tap("fastButton");
    EXPECT_EQ(player.text_of("subtract"), "400");
    player.tap("btn_leave");
    player.wait_for_scene("Laden");

    player.tap("right");
    player.tap("right");
    const int gold = user().Gold;
    player.network.edit_reply("buyShopItem",
                              [](protocol::RootObject& reply) { reply.data.shopdata.typ = "gift"; });
    buy(player, stack_of_gold);
    EXPECT_FALSE(player.sees("img_goods"));
    EXPECT_EQ(user().Gold, gold);
}
