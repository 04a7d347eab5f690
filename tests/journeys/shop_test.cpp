#include <gmock/gmock.h>

#include "client/widgets/card_tile.h"
#include "journeys/harness/battle_driver.h"
#include "journeys/harness/page_view.h"

using namespace journey;
using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

constexpr int recruit_pack = 1, hero_pack = 2, royal_pack = 3, bulk_pack = 9, card_slots = 14;
constexpr int collectors_box = 20, welcome_offer = 21, premium_pass = 22, stack_of_gold = 30;

void with_money(Player& player, int gold, int diamonds) {
    player.with_account([&](server::Account& account) {
        account.gold = gold;
        account.diamonds = diamonds;
    });
}

/// The cell that shows this name; empty when the list has none.
Object cell_named(Player& player, const std::string& label, const std::string& name) {
    for (const Object& text : player.find_all(label)) {
        if (text.text() == name) {
            return text.parent();
        }
    }
    return {};
}

Object offer(Player& player, int id) {
    return cell_named(player, "txt_BoxName", tr(content().shop.at(id).des));
}

Object item(Player& player, int id) {
    return cell_named(player, "txt_itemname", tr(content().items.at(id).title));
}

void buy(Player& player, int id) {
    player.tap(offer(player, id)["btn_buy"]);
    player.tap("btn_confirm");
    player.wait(0.3f);
}

std::vector<int> units_on_show(Player& player) {
    std::vector<int> units;
    for (const Object& tile : player.find_all("Tile")) {
        units.push_back(tile.get<CardTile>().face().unit_id);
    }
    return units;
}

std::vector<int> newest_units(Player& player, size_t count) {
    std::vector<int> units;
    for (const server::Unit& unit : player.account().units) {
        units.push_back(unit.unit_id);
    }
    return {units.end() - count, units.end()};
}

void expect_the_servers_balances(Player& player) {
    const server::Account account = player.account();
    EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), std::to_string(account.gold));
    EXPECT_EQ(player.text_of("Stats_Gem/Text_Value"), std::to_string(account.diamonds));
}

void pull_again(Player& player) {
    player.tap("btn_again");
    player.wait_for("BoxToOpen");
    player.tap("fastButton");
}

} // namespace

TEST(Shop, APackIsPaidOnceAndOpenedCardByCard) {
    Player player;
    with_money(player, 5432, 100);
    player.start_at_hub();
    player.tap("btn_shop");
    player.wait_for_scene("Laden");
    player.shot();
    player.tap(offer(player, hero_pack)["btn_buy"]);
    EXPECT_EQ(player.text_of("VAL_AFTER"), "50");
    player.shot("confirm");
    player.network.lose_reply("buyShopItem");
    player.tap("btn_confirm");
    player.tap("btn_retry");

    player.wait_for_scene("PlayerPull");
    player.shot("pack");
    player.wait_for("BoxBurst");
    player.shot("burst", 0.25f);
    for (size_t turned = 1; turned <= 3; ++turned) {
        player.wait_until("the next card", [&] { return units_on_show(player).size() == turned; });
        EXPECT_FALSE(player.sees("PullAgain"));
        if (turned == 2) {
            player.shot("second-card", 0.7f);
        }
    }
    EXPECT_EQ(player.text_of("endval"), "0");
    EXPECT_EQ(units_on_show(player), newest_units(player, 3));
    EXPECT_EQ(player.account().diamonds, 50);
    player.shot();

    pull_again(player);
    EXPECT_EQ(units_on_show(player), newest_units(player, 3));
    EXPECT_FALSE(player.sees("PullAgain"));
    expect_the_servers_balances(player);
    player.tap("btn_leave");
    player.wait_for_scene("Laden");
}

TEST(Shop, RevealingAllInMidCardEndsQuietlyAndARefusalLeavesTheBoxAsItIs) {
    Player player;
    with_money(player, 0, 800);
    player.with_account([](server::Account& account) { account.card_cap = account.units.size() + 19; });
    player.start_at("Laden");
    buy(player, royal_pack);
    player.wait_until("the third card", [&] { return units_on_show(player).size() == 3; });
    player.shot("ten-turning", 0.1f);
    player.tap("fastButton");
    EXPECT_EQ(units_on_show(player), newest_units(player, 10));
    const size_t sounds = player.mixer.played.size();
    player.shot("ten", 4);
    EXPECT_EQ(player.mixer.played.size(), sounds);

    player.tap("fastButton");
    EXPECT_TRUE(player.sees("fastButton"));
    EXPECT_TRUE(player.sees("PullAgain"));

    player.tap("btn_again");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(3252));
    player.tap("Messagebox/btn_ok");
    EXPECT_EQ(units_on_show(player), newest_units(player, 10));
    EXPECT_FALSE(player.sees("PullAgain"));
    EXPECT_FALSE(player.sees("fastButton"));
    EXPECT_TRUE(player.sees("btn_leave"));
    EXPECT_EQ(player.account().diamonds, 400);
}

TEST(Shop, APackKeepsItsBeatWhateverItsCards) {
    Player player;
    with_money(player, 0, 800);
    player.with_account([](server::Account& account) { account.card_cap = account.units.size() + 19; });
    player.start_at("Laden");
    // Seconds since the scene began, at which each thing was first seen.
    double start = -1, box = -1, box_gone = -1, fast = -1, offer = -1;
    std::vector<double> turned;
    player.each_frame = [&] {
        const double now = world().time.game;
        if (world().scene_name() != "PlayerPull") {
            return;
        }
        const auto first = [&](double& moment, bool seen) {
            if (moment < 0 && seen) {
                moment = now - start;
            }
        };
        if (start < 0) {
            start = now;
        }
        first(box, player.sees("BoxToOpen"));
        first(box_gone, box >= 0 && !player.sees("BoxToOpen"));
        first(fast, player.sees("fastButton"));
        first(offer, player.sees("PullAgain"));
        const size_t panels = player.find("BoxOpening").children().size();
        const size_t backs = player.find_all("playercard_back").size();
        while (turned.size() < panels - backs) {
            turned.push_back(now - start);
        }
    };
    buy(player, royal_pack);
    player.wait_for("PullAgain", 40);
    player.each_frame = {};

    constexpr double frame = 1.0 / 30 + 1e-6;
    EXPECT_NEAR(box, 1.2, frame);
    EXPECT_NEAR(box_gone, 1.6, frame);
    EXPECT_NEAR(fast, 1.6, frame);
    ASSERT_EQ(turned.size(), 10u);
    for (size_t card = 0; card < turned.size(); ++card) {
        EXPECT_NEAR(turned[card], 1.8 + 1.7 * card, 2 * frame) << "card " << card;
    }
    EXPECT_NEAR(offer, 1.6 + 1.7 * 10, 2 * frame);
}

TEST(Shop, TheBulkPackFollowsTheGold) {
    Player player;
    with_money(player, 999, 125);
    player.start_at("Laden");
    EXPECT_FALSE(offer(player, bulk_pack));
    player.tap(offer(player, recruit_pack)["btn_buy"]);
    EXPECT_EQ(player.text_of("VAL_AFTER"), "-1");
    player.tap("btn_confirm");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(3006));
    player.tap("Messagebox/btn_ok");

    player.tap("right");
    player.shot("gems");
    player.tap("right");
    buy(player, stack_of_gold);
    player.shot("coins", 0.1f);
    buy(player, stack_of_gold + 1);
    expect_the_servers_balances(player);

    player.tap("right");
    player.tap("right");
    EXPECT_EQ(offer(player, bulk_pack)["txt_BoxPrice"].text(), "6000");
    player.tap(offer(player, bulk_pack)["btn_buy"]);
    EXPECT_THAT(player.text_of("BuyPlayerPack/txt_info"), HasSubstr(": 6."));
    player.tap("btn_cancel");
    player.tap(offer(player, bulk_pack)["btn_info"]);
    EXPECT_THAT(player.text_of("PlayerPackInfo/txt_info"), HasSubstr(": 6."));
    EXPECT_EQ(player.text_of("PlayerPackInfo/txt_mythic"), "0.3%");
    player.shot("info");
}

TEST(Shop, TheTabStripShowsOnePageAtATime) {
    Player player;
    with_money(player, 0, 1000);
    player.start_at("Laden");
    const auto expect_tab = [&](const std::string& chosen) {
        for (const auto& [tab, page] : {std::pair("Player", "TabPage_Player"),
                                        {"Premium", "TabPage_PremiumCurrenzy"},
                                        {"InventoryItems", "TabPage_InventoryItems"}}) {
            EXPECT_EQ(player.sees(page), tab == chosen) << page;
            EXPECT_EQ(player.sees(fmt::format("TapTitel_{}_big", tab)), tab == chosen) << tab;
            EXPECT_EQ(player.sees(fmt::format("TapTitel_{}_small", tab)), tab != chosen) << tab;
        }
    };
    expect_tab("Player");
    const size_t clicks = player.mixer.played.size();
    player.tap("TapTitel_Premium_small");
    expect_tab("Premium");
    EXPECT_EQ(player.mixer.played.size(), clicks);
    player.shot("premium");
    buy(player, stack_of_gold);
    expect_the_servers_balances(player);
    player.tap("TapTitel_InventoryItems_small");
    expect_tab("InventoryItems");
    EXPECT_TRUE(offer(player, premium_pass));
    player.tap("TapTitel_Player_small");
    expect_tab("Player");
    EXPECT_EQ(player.text_of("pageName"), tr(16));

    // An item bought on its own tab turns the offer pages to the items.
    player.tap("TapTitel_InventoryItems_small");
    buy(player, card_slots);
    player.tap("TapTitel_Player_small");
    EXPECT_EQ(player.text_of("pageName"), "Items");
}

TEST(Shop, ItemsTakeEffectAtOnce) {
    Player player;
    with_money(player, 0, 1000);
    player.start_at("Laden");
    player.tap("left");
    EXPECT_EQ(player.text_of("pageName"), "Items");
    player.shot("items");
    player.tap(offer(player, premium_pass)["btn_info"]);
    player.shot("item-info");
    player.tap("PlayerPackInfo/btn_close");

    buy(player, card_slots);
    EXPECT_EQ(offer(player, card_slots)["txt_BoxPrice"].text(), "100");
    // A purchase does not renew the one-time offers bought nor the premium pass; the next profile load does.
    for (const int id : {premium_pass, welcome_offer}) {
        buy(player, id);
        EXPECT_TRUE(offer(player, id));
    }
    EXPECT_FALSE(user().has_premium_pass());
    EXPECT_EQ(user().item_count(royal_pack), 1);
    expect_the_servers_balances(player);
    player.tap("right");
    EXPECT_EQ(player.text_of("pageName"), tr(16));
    player.start_at("Laden");
    player.tap("left");
    EXPECT_FALSE(offer(player, welcome_offer));
    EXPECT_TRUE(user().has_premium_pass());
}

TEST(Shop, ExplainsItselfAndListsTheCollectorsBox) {
    Player player;
    player.with_account([](server::Account& account) { account.box_steps = {{10, 1}, {4, 4}, {6, 2}}; });
    player.start_at("Laden", [&] { player.preferences.set_int("T_Laden", 0); });
    for (const std::string page : {"1", "2", "3"}) {
        player.shot("tutorial-" + page);
        player.tap("btn_next");
    }
    player.tap("btn_check");
    player.tap(offer(player, collectors_box)["btn_info"]);
    EXPECT_EQ(player.text_of("boxstatus_info"), "1 / 4");
    player.shot("box");
    player.tap("btn_pull_rate");
    EXPECT_THAT(shown_page(player), EndsWith("/pull-rates/" + language() + "/20/"));
    player.shot("pull-rates");
    close_page_view(player);

    const Object first = player.find("btn_card_info");
    const std::string name = first["player"].get<CardTile>().face().card().name;
    player.tap(first);
    player.wait_for_scene("PlayerEditor");
    EXPECT_EQ(player.text_of("_player_name"), name);
    player.tap("btn_back");
    player.wait_for_scene("Laden");
}

TEST(Inventory, ItemsAreUsedUpAndPacksOpenAgainFromTheBag) {
    constexpr int golden_fragments = 8, green_fragments = 5, skip_ticket = 12, energy_cell = 13;
    Player player;
    player.with_account([](server::Account& account) {
        account.items = {{1, 2}, {3, 1}, {5, 640}, {6, 120}, {8, 2100}, {12, 5}, {13, 1}, {15, 3}};
    });
    player.start_at_hub();
    player.tap("btn_items");
    player.wait_for_scene("Inventar");
    player.shot();
    player.tap(item(player, skip_ticket));
    EXPECT_FALSE(player.sees("btnActivate"));
    player.tap(item(player, green_fragments));
    player.tap("btnActivate");
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(3010));
    player.tap("Messagebox/btn_ok");

    const int energy = user().Battery;
    player.tap(item(player, energy_cell));
    player.shot("chosen");
    player.tap("btnActivate");
    player.wait_for("Advice");
    EXPECT_EQ(user().Battery, energy + 50);
    EXPECT_FALSE(item(player, energy_cell));

    player.tap(item(player, golden_fragments));
    player.tap("btnActivate");
    player.wait_for("Spotlight");
    player.shot("spotlight", 0.8f);
    EXPECT_EQ(user().ShopBoxopenAnimation, "pack_common");
    EXPECT_EQ(player.text_of("endval"), "100");
    player.shot("single");
    pull_again(player);
    EXPECT_EQ(player.network.count("buyShopItem"), 0);
    EXPECT_EQ(player.account().items.at(golden_fragments), 100);
    player.tap("btn_back");
    player.wait_for_scene("Inventar");
    const Object fragments = item(player, golden_fragments);
    EXPECT_EQ(fragments["txt_itemvalue"].text(), "100");
    EXPECT_EQ(fragments["txt_itemdesc"].text(), tr(content().items.at(golden_fragments).desc));
}

TEST(Shop, APulledCardIsUpgradedFromItsBoxAndThenFightsInTheDeck) {
    Player player;
    BattleDriver battle(player);
    with_money(player, 0, 100);
    player.start_at("Laden");
    buy(player, hero_pack);
    player.wait_for("PullAgain");
    const std::vector<int> pulled = units_on_show(player);

    player.tap("Tile");
    player.wait_for_scene("PlayerEditor");
    for (const char* button :
         {"_player_upgradeButton", "Button_LevelUpUse", "_upgrade/btn_close", "btn_back"}) {
        player.tap(button);
    }
    player.wait_for_scene("PlayerPull");
    player.wait_for("PullAgain");
    EXPECT_EQ(units_on_show(player), pulled);
    EXPECT_EQ(player.find("Tile").get<CardTile>().face().level, 2);

    pull_again(player);
    EXPECT_EQ(units_on_show(player), newest_units(player, 3));
    EXPECT_NE(units_on_show(player), pulled);
    expect_the_servers_balances(player);

    player.tap("btn_leave");
    player.wait_for_scene("Laden");
    for (const char* button : {"btn_back", "btn_team", "btn_auto", "btn_yes"}) {
        player.tap(button);
    }
    player.wait(1);
    battle.start_mission(101, 2);
    EXPECT_TRUE(std::ranges::any_of(
        all_pieces(), [&](PieceId id) { return battle.board().piece(id).unit_id == pulled.front(); }));
    battle.autoplay_to_reward();
    battle.leave_reward();
    EXPECT_GT(player.account().gold, 0);
    expect_the_servers_balances(player);
}
