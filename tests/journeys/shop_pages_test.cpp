/*
 * Plays a user through the shop scene "Laden" and the bag scene "Inventar", and on into the pack
 * opening, the card editor and a battle. Each test builds its own Player, prepares the server
 * account and then enters a scene, so no state passes between tests. Offers and items are found by
 * their translated titles, which is why a test first turns to the tab or page that shows them.
 * Results are checked three ways: the text on screen, the client's user() data and the server's
 * account.
 */
#include <gmock/gmock.h>

#include "journeys/harness/battle_driver.h"
#include "journeys/harness/page_view.h"
#include "journeys/shop_steps.h"

using namespace journey;
using namespace journey::shop;
using ::testing::EndsWith;
using ::testing::HasSubstr;
TEST(Shop, TheTabStripShowsOnePageAtATime) {
    Player player;
    with_money(player, 0, 1000);
    player.start_at("Laden");
    // Three checks for each tab, so a second page left open fails as surely as a missing one. For
    // "Premium" its page and its big title must show, with the small titles of the other two, and
    // nothing else of the strip.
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
    // Counted before the tap, so that the comparison below proves that changing tabs adds no
    // sound.
    const size_t clicks = player.mixer.played.size();
    player.tap("TapTitel_Premium_small");
    expect_tab("Premium");
    EXPECT_EQ(player.mixer.played.size(), clicks);
    player.shot("premium");
    buy(player, stack_of_gold);
    expect_the_servers_balances(player);
    player.tap("TapTitel_InventoryItems_small");
    expect_tab("InventoryItems");
    // The pass has its cell on the items tab too, not just on the "Items" page of the offers.
    EXPECT_TRUE(offer(player, premium_pass));
    player.tap("TapTitel_Player_small");
    expect_tab("Player");
    // Visiting the other tabs, and even buying gold there, leaves the offer pages where they were.
    // Only the item purchase below moves them.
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
    // One step left of the page that the shop opens on lies "Items"; the "right" further down
    // leads back to it.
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
        // The cell is looked up again after the purchase, so a list rebuilt without the offer
        // would fail here.
        EXPECT_TRUE(offer(player, id));
    }
    EXPECT_FALSE(user().has_premium_pass());
    // This needs no profile load, unlike the premium pass, whose flag is still false at this
    // point.
    EXPECT_EQ(user().item_count(royal_pack), 1);
    expect_the_servers_balances(player);
    player.tap("right");
    EXPECT_EQ(player.text_of("pageName"), tr(16));
    // Entering the shop anew stands for the next profile load: now the bought welcome offer is
    // gone and the pass counts.
    player.start_at("Laden");
    player.tap("left");
    EXPECT_FALSE(offer(player, welcome_offer));
    EXPECT_TRUE(user().has_premium_pass());
}

TEST(Shop, ExplainsItselfAndListsTheCollectorsBox) {
    Player player;
    player.with_account([](server::Account& account) { account.box_steps = {{10, 1}, {4, 4}, {6, 2}}; });
    // With T_Laden at 0 the scene starts with its tutorial. Its three pages have to be tapped
    // through and closed with btn_check before the offers are used.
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
    // The 20 in the address is the id of collectors_box, so the page has to belong to the offer
    // whose info is open.
    EXPECT_THAT(shown_page(player), EndsWith("/pull-rates/" + language() + "/20/"));
    player.shot("pull-rates");
    close_page_view(player);

    const Object first = player.find("btn_card_info");
    // Read before the tap, because the tile belongs to the scene that the tap leaves.
    const std::string name = first["player"].get<CardTile>().face().card().name;
    player.tap(first);
    player.wait_for_scene("PlayerEditor");
    EXPECT_EQ(player.text_of("_player_name"), name);
    player.tap("btn_back");
    player.wait_for_scene("Laden");
}

TEST(Inventory, ItemsAreUsedUpAndPacksOpenAgainFromTheBag) {
    // Ids of items in the bag, a different numbering from the shop ids in shop_steps.h.
    constexpr int violet_fragments = 7, green_fragments = 5, skip_ticket = 12, energy_cell = 13;
    Player player;
    // Pairs of item id and count. The 2100 violet fragments pay for two openings at 1000 each and
    // leave 100; the single energy cell is gone after one use.
    player.with_account([](server::Account& account) {
        account.items = {{1, 2}, {3, 1}, {5, 640}, {6, 120}, {7, 2100}, {12, 5}, {13, 1}, {15, 3}};
    });
    player.start_at_hub();
    player.tap("btn_items");
    player.wait_for_scene("Inventar");
    player.shot();
    player.tap(item(player, skip_ticket));
    // The ticket can be chosen but not activated from the bag.
    EXPECT_FALSE(player.sees("btnActivate"));
    player.tap(item(player, green_fragments));
    player.tap("btnActivate");
    // The 640 green fragments bring up a message instead of an opening. It has to be closed before
    // the next item is tapped.
    EXPECT_EQ(player.text_of("Messagebox/Text_info"), tr(3010));
    player.tap("Messagebox/btn_ok");

    const int energy = user().Battery;
    player.tap(item(player, energy_cell));
    player.shot("chosen");
    player.tap("btnActivate");
    player.wait_for("Advice");
    EXPECT_EQ(user().Battery, energy + 50);
    // item() returns an empty Object once no cell bears the title, so using the last cell must
    // also remove it from the list.
    EXPECT_FALSE(item(player, energy_cell));

    player.tap(item(player, violet_fragments));
    player.tap("btnActivate");
    player.wait_for("Spotlight");
    player.shot("spotlight", 0.8f);
    EXPECT_EQ(user().ShopBoxopenAnimation, "pack_common");
    // These two describe the next opening, not the one just made: the first took 1000 of the 2100,
    // and 1100 - 1000 = 100.
    EXPECT_EQ(player.text_of("subtract"), "1000");
    EXPECT_EQ(player.text_of("endval"), "100");
    player.shot("single");
    pull_again(player);
    // The repeat is paid with fragments from the bag, so it must not go out as a shop purchase.
    // Nothing else in this test buys, hence a plain 0.
    EXPECT_EQ(player.network.count("buyShopItem"), 0);
    EXPECT_EQ(player.account().items.at(violet_fragments), 100);
    player.tap("btn_back");
    player.wait_for_scene("Inventar");
    const Object fragments = item(player, violet_fragments);
    EXPECT_EQ(fragments["txt_itemvalue"].text(), "100");
    EXPECT_EQ(fragments["txt_itemdesc"].text(), tr(content().items.at(violet_fragments).desc));
}

TEST(Shop, APulledCardIsUpgradedFromItsBoxAndThenFightsInTheDeck) {
    Player player;
    BattleDriver battle(player);
    // Exactly two hero packs at 50 diamonds: the first purchase and the repeat after the upgrade.
    with_money(player, 0, 100);
    player.start_at("Laden");
    buy(player, hero_pack);
    player.wait_for("PullAgain");
    // Units and level are noted before the upgrade, as the checks after the return compare against
    // them. The tile that find() returns has to be the first of this list, since pulled.front()
    // stands for the upgraded card from here on.
    const std::vector<int> pulled = units_on_show(player);
    const int pulled_level = player.find("Tile").get<CardTile>().face().level;

    player.tap("Tile");
    player.wait_for_scene("PlayerEditor");
    // In this order: open the upgrade panel, carry out the upgrade, close the panel, and leave the
    // editor for the box.
    for (const char* button :
         {"_player_upgradeButton", "Button_LevelUpUse", "_upgrade/btn_close", "btn_back"}) {
        player.tap(button);
    }
    player.wait_for_scene("PlayerPull");
    player.wait_for("PullAgain");
    // The box shows its cards as it brought them; the card itself has gone up.
    EXPECT_EQ(units_on_show(player), pulled);
    EXPECT_EQ(player.find("Tile").get<CardTile>().face().level, pulled_level);
    EXPECT_EQ(cards().Dic_invenarPlayer.at(pulled.front()).card_lvl, pulled_level + 1);

    pull_again(player);
    EXPECT_EQ(units_on_show(player), newest_units(player, 3));
    EXPECT_NE(units_on_show(player), pulled);
    expect_the_servers_balances(player);

    player.tap("btn_leave");
    player.wait_for_scene("Laden");
    // Back from the shop to the team, where the deck is filled automatically and confirmed. The
    // upgraded card must get into the deck here, or the search on the board below finds nothing.
    for (const char* button : {"btn_back", "btn_team", "btn_auto", "btn_yes"}) {
        player.tap(button);
    }
    player.wait(1);
    battle.start_mission(101, 2);
    // Unit and level must match on the same piece, so a copy of the unit at its old level does not
    // pass.
    const auto upgraded = [&](PieceId id) {
        const protocol::Player& piece = battle.board().piece(id);
        return piece.unit_id == pulled.front() && piece.card_lvl == pulled_level + 1;
    };
    EXPECT_TRUE(std::ranges::any_of(all_pieces(), upgraded));
    battle.autoplay_to_reward();
    battle.leave_reward();
    // The account started with 0 gold, so whatever it holds now has come in since.
    EXPECT_GT(player.account().gold, 0);
    expect_the_servers_balances(player);
}
