// Upgrading and selling cards.

#include "server/cards/collection.h"

#include "protocol/request_bodies.h"
#include "rules/card_levels.h"
#include "server/account/belongings.h"
#include "server/core/call.h"
#include "server/core/number_list.h"

namespace server {

namespace {

constexpr int level_not_for_sale = 3200;
constexpr int unit_stands_in_a_deck = 3201;

void upgrade_card(Call& call) {
    Account& account = call.account();
    Unit& unit = owned_unit(account, call.number("INCardID"));
    require(rules::check_update_option(unit.card_lvl, unit.rarity), level_not_for_sale);
    pay(account.runes, call.tables.levels.at(unit.rarity, unit.card_lvl).cost, refusal::not_enough_runes);
    ++unit.card_lvl;
    call.happened(account, {"upgrade"});
}

void recycle_units(Call& call) {
    std::vector<int> unit_ids;
    for (const protocol::UnitToSell& unit : call.body<protocol::RecycleBody>()) {
        unit_ids.push_back(unit.id);
    }
    sell_units(call, unit_ids);
}

/// The classic team screen also sends an empty tray.
void recycle_unit(Call& call) {
    if (const std::vector<int> unit_ids = number_list(call, "UnitArray"); !unit_ids.empty()) {
        sell_units(call, unit_ids);
    }
}

} // namespace

Unit take_spare_unit(Account& account, int unit_id) {
    const Unit unit = owned_unit(account, unit_id);
    for (const Deck& deck : account.decks) {
        require(std::ranges::count(deck.units, unit_id) == 0, unit_stands_in_a_deck);
    }
    std::erase(account.units, unit);
    return unit;
}

void sell_units(Call& call, const std::vector<int>& unit_ids) {
    require(!unit_ids.empty(), refusal::bad_request);
    Account& account = call.account();
    for (const int unit_id : unit_ids) {
        const Unit unit = take_spare_unit(account, unit_id);
        credit(account.runes, call.tables.levels.at(unit.rarity, unit.card_lvl).sale);
    }
    call.happened(account, {"sell", "", static_cast<int>(unit_ids.size())});
}

void add_collection(Features& features) {
    features.on(ApiLinks::UpgradeCard, upgrade_card);
    features.on(ApiLinks::RecycleUnit, recycle_unit);
    features.on(ApiLinks::RecycleUnits, recycle_units);
}

} // namespace server
