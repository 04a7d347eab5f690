#include <gtest/gtest.h>

#include "journeys/harness/player.h"
#include "journeys/shop_steps.h"

using namespace journey;

namespace {

constexpr int recruit_pack = 1;

/// Opens a recruit pack from the classic hub's bag.
void open_from_the_hubs_bag(Player& player) {
    player.with_account([](server::Account& account) {
        account.items[recruit_pack] = 1;
        account.gold = 5000;
    });
    player.start_at("HomeScreen");
    player.tap("btn_Inventar");
    for (const Object& name : player.find_all("txt_itemname")) {
        if (name.text() == tr(content().items.at(recruit_pack).title)) {
            player.tap(name.parent());
        }
    }
    player.tap("btnActivate");
    player.wait_for_scene("PlayerPull");
    EXPECT_EQ(user().ShopBoxopenScene, "HomeScreen");
}

/// A pack from the classic hub's bag is opened again in the shop, and the way back leads there.
TEST(BoxAgain, APackFromTheHubsBagIsBoughtAgainInTheShop) {
    Player player;
    open_from_the_hubs_bag(player);
    const std::string animation = user().ShopBoxopenAnimation;
    player.tap("fastButton");
    const size_t sent = player.requests().size();
    player.tap("btn_again");
    player.wait_for("BoxToOpen");
    std::vector<std::string> asked;
    for (size_t i = sent; i < player.requests().size(); ++i) {
        asked.push_back(player.requests()[i].endpoint);
    }
    EXPECT_EQ(asked, std::vector<std::string>{"buyShopItem"});
    EXPECT_EQ(user().ShopBoxopenScene, "Laden");
    EXPECT_EQ(user().ShopBoxopenAnimation, animation);
    EXPECT_EQ(user().Gold, player.account().gold);
    player.tap("fastButton");
    player.tap("btn_leave");
    player.wait_for_scene("Laden");
}

/// Without a second pack bought, the way back from a box of the hub's bag leads home, also from its rebuilt
/// box and after the shop has refused another.
TEST(BoxAgain, APackFromTheHubsBagLeadsHomeWhenNoOtherWasBought) {
    enum class Before { nothing, card_detail, refused_pull };
    for (const Before before : {Before::nothing, Before::card_detail, Before::refused_pull}) {
        SCOPED_TRACE(static_cast<int>(before));
        Player player;
        open_from_the_hubs_bag(player);
        player.tap("fastButton");
        if (before == Before::card_detail) {
            player.tap("Tile");
            player.wait_for_scene("PlayerEditor");
            player.tap("btn_back");
            player.wait_for_scene("PlayerPull");
            player.wait_for("PullAgain");
        } else if (before == Before::refused_pull) {
            player.network.refuse("buyShopItem");
            player.tap("btn_again");
            player.tap("Messagebox/btn_ok");
            EXPECT_FALSE(player.sees("PullAgain"));
        }
        player.tap("btn_leave");
        player.wait_for_scene("MainScreen");
        EXPECT_EQ(user().ShopBoxopenScene, "HomeScreen");
    }
}

/// The cards come up as the reply hands them, also one at another level than the inventory gives it or one
/// that the inventory does not list.
TEST(BoxAgain, APackShowsItsCardsAsTheReplyHandsThem) {
    Player player;
    player.with_account([](server::Account& account) { account.diamonds = 100; });
    player.network.edit_reply("buyShopItem", [](protocol::RootObject& reply) {
        std::vector<protocol::PlayerObj>& drawn = reply.data.new_units;
        drawn.at(0).card_lvl = 2;
        std::erase_if(reply.data.userdata.user_player_inventory,
                      [&](const protocol::PlayerObj& unit) { return unit.unit_id == drawn.at(1).unit_id; });
    });
    player.start_at("Laden");
    player.tap(shop::offer(player, shop::hero_pack)["btn_buy"]);
    player.tap("btn_confirm");
    player.wait_for_scene("PlayerPull");
    player.tap("fastButton");
    const std::vector<protocol::PlayerObj> drawn = user().Box_player_save;
    std::vector<Object> tiles = player.find_all("Tile");
    ASSERT_EQ(tiles.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const CardFace& face = tiles[i].get<CardTile>().face();
        EXPECT_EQ(face.unit_id, drawn[i].unit_id);
        EXPECT_EQ(face.level, drawn[i].card_lvl);
    }
    EXPECT_EQ(drawn.at(0).card_lvl, 2);
}

/// The cards answer a tap while a legendary card holds the stage, as at any other moment of the reveal.
TEST(BoxAgain, ACardAnswersATapWhileALegendaryHoldsTheStage) {
    constexpr int legendary_knight = 4;
    Player player;
    player.with_account([](server::Account& account) { account.diamonds = 100; });
    player.network.edit_reply("buyShopItem", [](protocol::RootObject& reply) {
        protocol::PlayerObj& first = reply.data.new_units.at(0);
        for (protocol::PlayerObj& unit : reply.data.userdata.user_player_inventory) {
            if (unit.unit_id == first.unit_id) {
                unit.card_id = legendary_knight;
                unit.rarity = 4;
            }
        }
        first.card_id = legendary_knight;
        first.rarity = 4;
    });
    player.start_at("Laden");
    player.tap(shop::offer(player, shop::hero_pack)["btn_buy"]);
    player.tap("btn_confirm");
    player.wait_for_scene("PlayerPull");
    player.wait_for("Spotlight");
    player.shot("legendary");
    const Object last = player.find("BoxOpening").children().back();
    const int unit_id = last["Tile"].get<CardTile>().face().unit_id;
    // At once, where the card lies beneath the stage, without waiting for the stage to go.
    ASSERT_TRUE(player.sees("Spotlight"));
    player.tap_at(last["Card"].bounds().centre());
    player.wait_for_scene("PlayerEditor");
    EXPECT_EQ(cards().Player_edit_key, unit_id);
}

} // namespace
