#include <gtest/gtest.h>

#include "journeys/shop_steps.h"

using namespace journey;
using namespace journey::shop;

namespace {

constexpr int unknown_item = 99, skip_ticket = 12, energy_cell = 13;

Object stack_of(Player& player, int id) {
    return cell_named(player, "txt_itemid", std::to_string(id));
}

} // namespace

/// The bag lists every stack that the profile brings, also an empty one and one of an item that the tables
/// lack; only the skip ticket, which a mission spends, cannot be used from the bag of the hub.
TEST(Inventory, EveryStackIsListedAndAllButTheSkipTicketOffersItsUse) {
    for (const char* scene : {"Inventar", "HomeScreen"}) {
        SCOPED_TRACE(scene);
        Player player;
        player.network.edit_reply("getUserProfil", [](protocol::RootObject& reply) {
            reply.data.userdata.user_item_inventory = {{unknown_item, 4}, {energy_cell, 0}, {skip_ticket, 3}};
        });
        player.start_at(scene);
        if (std::string(scene) == "HomeScreen") {
            player.tap("btn_Inventar");
        }
        player.shot("stacks");

        const Object unknown = stack_of(player, unknown_item);
        ASSERT_TRUE(unknown);
        EXPECT_EQ(unknown["txt_itemvalue"].text(), "4");
        EXPECT_EQ(unknown["txt_itemname"].text(), "");
        EXPECT_EQ(unknown["txt_itemdesc"].text(), "");
        EXPECT_FALSE(unknown["img_item"].get<Image>().picture);
        EXPECT_EQ(stack_of(player, energy_cell)["txt_itemvalue"].text(), "0");

        player.tap(unknown);
        player.shot("unknown");
        EXPECT_TRUE(player.sees("Info"));
        EXPECT_EQ(player.text_of("Selected_Item_Name"), "");
        EXPECT_FALSE(player.find("Selected_Item_img").get<Image>().picture);
        EXPECT_TRUE(player.sees("btnActivate"));

        player.tap(stack_of(player, skip_ticket));
        EXPECT_EQ(player.text_of("Selected_Item_Name"), tr(content().items.at(skip_ticket).title));
        EXPECT_EQ(player.sees("btnActivate"), std::string(scene) == "HomeScreen");
        player.tap(stack_of(player, energy_cell));
        EXPECT_TRUE(player.sees("btnActivate"));
    }
}
