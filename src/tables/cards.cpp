#include "tables/cards.h"

#include <set>

namespace tables {
namespace {

constexpr int top_rarity = 5;

// A card or a level is read field by field in table order, so that of two elements of one name the later
// counts.

std::optional<Element> last(const Element& record, const char* field) {
    return record.last_child(field);
}

std::string text_of(const Element& record, const char* field) {
    const std::optional<Element> element = last(record, field);
    return element ? element->text() : record.text_or(field);
}

int number_of(const Element& record, const char* field) {
    const std::optional<Element> element = last(record, field);
    return element ? element->number() : record.number_or(field);
}

int required_number(const Element& record, const char* field) {
    const std::optional<Element> element = last(record, field);
    return element ? element->number() : record.number(field);
}

/// A number of the table, and whether it is written as its plain decimal text.
struct Written {
    int number;
    bool plain;
};

/// Every element of that name, or else the attribute.
std::vector<Written> numbers_of(const Element& record, const char* field) {
    std::vector<Written> numbers;
    for (const Element& element : record.children(field)) {
        numbers.push_back({element.number(), plain_id(element.text()).has_value()});
    }
    if (numbers.empty() && record.has(field)) {
        numbers.push_back({record.number(field), plain_id(record.text_or(field)).has_value()});
    }
    return numbers;
}

LocalizedText descriptions(const Element& unit) {
    LocalizedText desc;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string field = std::string(languages[i]) + "_desc";
        if (unit.has(field.c_str())) {
            desc.translations[i] = text_of(unit, field.c_str());
            desc.given |= 1u << i;
        }
    }
    return desc;
}

GameStart_Carddata_Skill read_skill(const Element& skill) {
    return {.type = text_of(skill, "TYPE"),
            .direction = text_of(skill, "DIRECTION"),
            .attack = number_of(skill, "ATT"),
            .ecost = number_of(skill, "ECOST"),
            .attack_text = text_of(skill, "ATT"),
            .ecost_text = text_of(skill, "ECOST")};
}

GameStart_Carddata_Passiv read_passive(const Element& passive) {
    return {.type = text_of(passive, "PASSIV_TYPE"),
            .value = number_of(passive, "PASSIV_VALUE"),
            .value_text = text_of(passive, "PASSIV_VALUE")};
}

GameStart_Carddata_Upgrade read_upgrade(const Element& upgrade) {
    return {.level = number_of(upgrade, "level"),
            .plain_level = plain_id(text_of(upgrade, "level")).has_value(),
            .attack = number_of(upgrade, "attack"),
            .health = number_of(upgrade, "health"),
            .energy = number_of(upgrade, "energy"),
            .attack_text = text_of(upgrade, "attack"),
            .health_text = text_of(upgrade, "health"),
            .energy_text = text_of(upgrade, "energy"),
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

GameStart_Carddata_Info read_card(const Element& unit) {
    return {.type = text_of(unit, "type"),
            .name = text_of(unit, "name"),
            .id = required_number(unit, "id"),
            .desc = descriptions(unit),
            .rarity = number_of(unit, "rarity"),
            .race = text_of(unit, "race"),
            .upgrades = read_upgrades(unit)};
}

/// Lays over `row` the prices that `entry` names.
void merge_prices(GameStart_Carddata_SaleInfo& row, const Element& entry) {
    if (entry.has("cost")) {
        // An empty cost prices nothing: the step is not for sale.
        row.cost_text = text_of(entry, "cost");
        row.priced = !row.cost_text.empty();
        row.cost = row.priced ? number_of(entry, "cost") : 0;
    }
    if (entry.has("sale")) {
        row.sale = number_of(entry, "sale");
        row.sale_text = text_of(entry, "sale");
        if (!row.first_sale) {
            const std::vector<Element> sales = entry.children("sale");
            row.first_sale = sales.empty() ? row.sale : sales.front().number();
        }
    }
    if (entry.has("prestige_time")) {
        row.prestige_time = number_of(entry, "prestige_time");
        row.timed = true;
    }
    if (entry.has("prestige_lvl")) {
        row.prestige_lvl = number_of(entry, "prestige_lvl");
    }
}

} // namespace

void add_card(Cards& cards, const Element& unit) {
    GameStart_Carddata_Info card = read_card(unit);
    // Cards are looked up by the decimal text of their id, which a unit numbered "007" never matches.
    if (!plain_id(text_of(unit, "id"))) {
        return;
    }
    // The screens that look a card up walk the whole table, so the last card of an id is the one they keep.
    const int id = card.id;
    cards.put(id, std::move(card));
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
    // An entry may name several rarities and several levels: each of its levels of each of its rarities costs
    // the same. A rarity outside 1 to 5 adds nothing. Of the entries of one rarity and level, those that
    // write both plainly make the row, else all of them; in either case each field as the last of them that
    // names it.
    std::map<std::pair<int, int>, GameStart_Carddata_SaleInfo> rows;
    std::set<std::pair<int, int>> seen;
    for (const Element& entry : root.children()) {
        for (const Written rarity : numbers_of(entry, "rarity")) {
            if (rarity.number < 1 || rarity.number > top_rarity) {
                continue;
            }
            for (const Written level : numbers_of(entry, "level")) {
                const std::pair key{rarity.number, level.number};
                levels.repeated |= !seen.insert(key).second;
                const bool plain = rarity.plain && level.plain;
                auto [row, added] = rows.try_emplace(key);
                if (plain && !row->second.plainly_written) {
                    row->second = {.plainly_written = true};
                } else if (!plain && row->second.plainly_written) {
                    continue;
                }
                merge_prices(row->second, entry);
            }
        }
    }
    for (auto& [key, row] : rows) {
        if (row.first_sale == row.sale) {
            row.first_sale.reset();
        }
        levels.dic_sale[key.first].dic_lvlsale.put(key.second, std::move(row));
    }
    return levels;
}

} // namespace tables
