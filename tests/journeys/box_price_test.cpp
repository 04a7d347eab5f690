#include <gtest/gtest.h>

#include "journeys/harness/player.h"
#include "journeys/shop_steps.h"

using namespace journey;
using namespace journey::shop;

namespace {

/// Where a box is opened: bought in the shop, or used from the bag of "Inventar" or of the classic hub.
enum class From { shop, bag, hubs_bag };

struct PriceCase {
    const char* what;
    From from;
    int id;
    /// Before the box is bought or used.
    int gold, diamonds, items;
    const char* subtract;
    const char* endval;
    /// Empty for none.
    const char* icon;
    bool offered;
};

// The price of another box is fixed by the box's id: it is the same from the shop and from either bag, and
// fragments are paid in their own kind. A box without a price keeps the panel as the scene has it.
constexpr PriceCase price_cases[] = {
    {"recruit pack, short by one", From::shop, recruit_pack, 1999, 0, 0, "1000", "-1", "icon_coin", false},
    {"recruit pack, just enough", From::shop, recruit_pack, 2000, 0, 0, "1000", "0", "icon_coin", true},
    {"hero pack", From::shop, hero_pack, 0, 470, 0, "50", "370", "icon_gem", true},
    {"royal pack", From::shop, royal_pack, 0, 820, 0, "400", "20", "icon_gem", true},
    {"bulk pack", From::shop, bulk_pack, 21000, 0, 0, "10000", "1000", "icon_coin", true},
    {"collector's box", From::shop, collectors_box, 0, 600, 0, "300", "0", "icon_gem", true},
    {"recruit pack of the bag", From::bag, recruit_pack, 1500, 0, 2, "1000", "500", "icon_coin", true},
    {"green fragments, hub's bag", From::hubs_bag, 5, 0, 0, 2000, "1000", "0", "Fragment_Green", true},
    {"blue fragments, short by one", From::bag, 6, 0, 0, 1999, "1000", "-1", "Fragment_Blue", false},
    {"violet fragments", From::bag, 7, 0, 0, 2100, "1000", "100", "Fragment_Violet", true},
    {"golden fragments, which have no price", From::bag, 8, 0, 0, 5000, "", "-1", "", false},
};

void open_box(Player& player, const PriceCase& box) {
    player.with_account([&](server::Account& account) {
        account.gold = box.gold;
        account.diamonds = box.diamonds;
        if (box.items > 0) {
            account.items[box.id] = box.items;
        }
        account.card_cap = account.units.size() + 20;
    });
    switch (box.from) {
        case From::shop:
            player.start_at("Laden");
            buy(player, box.id);
            break;
        case From::bag:
            player.start_at("Inventar");
            player.tap(item(player, box.id));
            player.tap("btnActivate");
            break;
        case From::hubs_bag:
            player.start_at("HomeScreen");
            player.tap("btn_Inventar");
            player.tap(item(player, box.id));
            player.tap("btnActivate");
            break;
    }
    player.wait_for_scene("PlayerPull");
}

std::string icon_of(const Object& image) {
    return image.get<Image>().picture.name();
}

TEST(BoxAgain, AnotherBoxIsPricedByItsIdWhereverItWasOpened) {
    for (const PriceCase& box : price_cases) {
        SCOPED_TRACE(box.what);
        Player player;
        open_box(player, box);
        player.wait_for("fastButton");
        player.tap("fastButton");
        const Object offer = player.wait_for("Finished")["PullAgain"];
        EXPECT_EQ(offer["subtract"].text(), box.subtract);
        EXPECT_EQ(offer["endval"].text(), box.endval);
        EXPECT_EQ(icon_of(offer["Image_cur_from"]), box.icon);
        EXPECT_EQ(icon_of(offer["Image_cur_to"]), box.icon);
        EXPECT_EQ(player.sees("PullAgain"), box.offered);

        // Back from a card's detail the box is priced the same.
        player.tap("Tile");
        player.wait_for_scene("PlayerEditor");
        player.tap("btn_back");
        player.wait_for_scene("PlayerPull");
        player.wait_for("Finished");
        EXPECT_EQ(player.find("Finished")["endval"].text(), box.endval);
        EXPECT_EQ(player.sees("PullAgain"), box.offered);
    }
}

} // namespace
