#include <gtest/gtest.h>

#include "journeys/harness/player.h"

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

} // namespace
