/*
 * Gives the shop and bag tests their offer ids and the steps they repeat: setting balances,
 * finding a cell by its title, buying, pulling again, and comparing the screen with the server's
 * account. The lookups return an empty Object when nothing matches, so tests use them both to tap
 * and to prove absence.
 */
#pragma once

#include "client/widgets/card_tile.h"
#include "journeys/harness/player.h"

// What the journeys through the shop and the bag share.
namespace journey::shop {

inline constexpr int recruit_pack = 1, hero_pack = 2, royal_pack = 3, bulk_pack = 9, card_slots = 14;
inline constexpr int collectors_box = 20, welcome_offer = 21, premium_pass = 22, stack_of_gold = 30;

inline void with_money(Player& player, int gold, int diamonds) {
    player.with_account([&](server::Account& account) {
        account.gold = gold;
        account.diamonds = diamonds;
    });
}

/// The cell that shows this name; empty when the list has none.
inline Object cell_named(Player& player, const std::string& label, const std::string& name) {
    for (const Object& text : player.find_all(label)) {
        if (text.text() == name) {
            return text.parent();
        }
    }
    return {};
}

// Finds the cell by the offer's translated title, so of two offers with the same title the first
// would be taken.
inline Object offer(Player& player, int id) {
    return cell_named(player, "txt_BoxName", tr(content().shop.at(id).des));
}

inline Object item(Player& player, int id) {
    return cell_named(player, "txt_itemname", tr(content().items.at(id).title));
}

// The offer's cell must be on show. The short wait does not cover a pack's opening; callers wait
// for that themselves.
inline void buy(Player& player, int id) {
    player.tap(offer(player, id)["btn_buy"]);
    player.tap("btn_confirm");
    player.wait(0.3f);
}

inline std::vector<int> units_on_show(Player& player) {
    std::vector<int> units;
    for (const Object& tile : player.find_all("Tile")) {
        units.push_back(tile.get<CardTile>().face().unit_id);
    }
    return units;
}

// Relies on the account appending new units at the end, and needs at least `count` of them.
inline std::vector<int> newest_units(Player& player, size_t count) {
    std::vector<int> units;
    for (const server::Unit& unit : player.account().units) {
        units.push_back(unit.unit_id);
    }
    return {units.end() - count, units.end()};
}

inline void expect_the_servers_balances(Player& player) {
    const server::Account account = player.account();
    EXPECT_EQ(player.text_of("Stats_Gold/Text_Value"), std::to_string(account.gold));
    EXPECT_EQ(player.text_of("Stats_Gem/Text_Value"), std::to_string(account.diamonds));
}

// Returns right after the skip, without waiting for the cards to turn one by one.
inline void pull_again(Player& player) {
    player.tap("btn_again");
    player.wait_for("BoxToOpen");
    player.tap("fastButton");
}

} // namespace journey::shop
