#include "tables/cards.h"

namespace tables {
namespace {

constexpr int top_rarity = 5;

GameStart_Carddata_Skill read_skill(const Element& skill) {
    return {.type = skill.text("TYPE"),
            .direction = skill.text("DIRECTION"),
            .attack = skill.number_or("ATT"),
            .ecost = skill.number_or("ECOST")};
}

GameStart_Carddata_Passiv read_passive(const Element& passive) {
    return {.type = passive.text("PASSIV_TYPE"), .value = passive.number_or("PASSIV_VALUE")};
}

GameStart_Carddata_Upgrade read_upgrade(const Element& upgrade) {
    return {.level = upgrade.number_or("level"),
            .attack = upgrade.number_or("attack"),
            .health = upgrade.number_or("health"),
            .energy = upgrade.number_or("energy"),
            .skills = read_list(upgrade.children("skill"), read_skill),
            .passiv = read_list(upgrade.children("passiv"), read_passive)};
}

/// An upgrade that names no level is level 0.
Table<GameStart_Carddata_Upgrade> read_upgrades(const Element& unit) {
    Table<GameStart_Carddata_Upgrade> upgrades;
    for (const Element& upgrade : unit.children("upgrade")) {
        GameStart_Carddata_Upgrade read = read_upgrade(upgrade);
        const int level = read.level;
        upgrades.add(upgrade, level, std::move(read));
    }
    return upgrades;
}

/// An entry of the levels table may name several levels, which then cost the same.
std::vector<int> levels_of(const Element& entry) {
    std::vector<int> levels;
    for (const Element& level : entry.children("level")) {
        levels.push_back(level.number());
    }
    if (levels.empty() && entry.has("level")) {
        levels.push_back(entry.number("level"));
    }
    return levels;
}

GameStart_Carddata_Info read_card(const Element& unit) {
    return {.type = unit.text_or("type"),
            .name = unit.text_or("name"),
            .id = unit.number("id"),
            .desc = unit.localized("*_desc"),
            .rarity = unit.number_or("rarity"),
            .race = unit.text_or("race"),
            .upgrades = read_upgrades(unit)};
}

GameStart_Carddata_SaleInfo read_prices(const Element& entry) {
    return {.cost = entry.number_or("cost"),
            .sale = entry.number_or("sale"),
            .prestige_time = entry.number_or("prestige_time"),
            .prestige_lvl = entry.number_or("prestige_lvl")};
}

} // namespace

void add_card(Cards& cards, const Element& unit) {
    cards.add(unit, unit.number("id"), read_card(unit));
}

Cards read_cards(const Element& root) {
    Cards cards;
    for (const Element& unit : root.children("unit")) {
        add_card(cards, unit);
    }
    return cards;
}

CardLevels read_card_levels(const Element& root) {
    CardLevels levels;
    for (int rarity = 1; rarity <= top_rarity; ++rarity) {
        levels.dic_sale.try_emplace(rarity);
    }
    for (const Element& entry : root.children()) {
        const auto sale = levels.dic_sale.find(entry.number_or("rarity"));
        if (sale == levels.dic_sale.end()) {
            continue;
        }
        for (const int level : levels_of(entry)) {
            sale->second.dic_lvlsale.add(entry, level, read_prices(entry));
        }
    }
    return levels;
}

} // namespace tables
