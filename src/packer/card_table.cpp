/*
 * Turns the hand-written level 1 cards into one XML table that spells out every level. Each card
 * is checked first and only then expanded, because the expansion relies on a valid rarity to know
 * how many levels to write. Each unit gets its fixed fields and descriptions, followed by one
 * upgrade element per level. A value that breaks a rule is reported through the element that holds
 * it.
 */
#include "packer/card_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "packer/table_files.h"
#include "packer/xml_file.h"
#include "rules/bonuses.h"
#include "rules/card_levels.h"
#include "rules/names.h"
#include "support/text.h"
#include "tables/cards.h"

namespace packer {
namespace {

using tables::Element;

constexpr std::size_t most_skills = 3;

template <typename Value>
void put(pugi::xml_node parent, const std::string& name, const Value& value) {
    parent.append_child(name.c_str()).text().set(value);
}

/// A value of level 1, raised by `percent`.
int grown(const Element& source, const char* field, int percent) {
    // The percentage applies to the level 1 value, not to that of the level before, so growth does
    // not compound. The range is checked on the result, so a card that is fine at level 1 can
    // still be refused for its top level.
    const int value = rules::raised(source.number(field), percent);
    if (value < 0 || value > std::numeric_limits<std::int16_t>::max()) {
        source.fail("\"" + std::string(field) + "\" must stay between 0 and 32767 at every level");
    }
    return value;
}

template <typename Accepts>
void require_known(const Element& source, const char* field, Accepts accepts) {
    // Takes the test as a parameter, so one wording of the error serves kinds, races, skills and
    // passives.
    if (const std::string value = source.text(field); !accepts(value)) {
        source.fail("unknown " + std::string(field) + " \"" + value + "\"");
    }
}

bool is_kind(const std::string& name) {
    return std::ranges::count(tables::piece_kinds, name) > 0;
}

bool is_race(const std::string& name) {
    return std::ranges::count(tables::races, name) > 0;
}

bool is_passive(const std::string& name) {
    // A name with capitals is refused before parsing, so the packed table holds one spelling
    // whatever the parser accepts.
    return name == support::to_lower(name) && rules::parse_passive(name);
}

/// The castling passives count as skills in battle, but a card cannot cast them.
bool is_skill(const std::string& name) {
    return name == support::to_lower(name) && rules::parse_skill(name) && !is_passive(name);
}

void check_card(const Element& card) {
    require_known(card, "type", is_kind);
    require_known(card, "race", is_race);
    // append_unit passes the rarity to top_level, so it has to be valid before a card is expanded.
    if (!rules::is_rarity(card.number("rarity"))) {
        card.fail("the rarity must be 1 to 5");
    }
    if (card.children("skill").size() > most_skills || card.children("passiv").size() > 1) {
        card.fail("a card has at most three skills and one passive");
    }
    for (const Element& skill : card.children("skill")) {
        require_known(skill, "type", is_skill);
        require_known(skill, "direction", is_kind);
    }
    for (const Element& passive : card.children("passiv")) {
        require_known(passive, "type", is_passive);
        // A passive that also parses as a skill is one of the castling ones, which need a piece
        // that can castle.
        const bool fires_on_castling = rules::parse_skill(passive.text("type")).has_value();
        if (fires_on_castling && card.text("type") != "King" && card.text("type") != "Rook") {
            passive.fail("only kings and rooks castle");
        }
    }
}

void append_upgrade(const Element& card, int level, int growth, pugi::xml_node unit) {
    // Level 1 gets 0 percent. With a growth of 10, level 4 gets 10 * 3 = 30 percent.
    const int percent = growth * (level - 1);
    pugi::xml_node upgrade = unit.append_child("upgrade");
    put(upgrade, "level", level);
    for (const char* stat : {"attack", "health", "energy"}) {
        put(upgrade, stat, grown(card, stat, percent));
    }
    for (const Element& skill : card.children("skill")) {
        // A skill with from="3" is missing from upgrades 1 and 2 and present from 3 on. Its
        // strength still counts growth from level 1, not from the level that unlocks it.
        if (skill.number_or("from") <= level) {
            const pugi::xml_node packed = upgrade.append_child("skill");
            put(packed, "TYPE", skill.text("type").c_str());
            put(packed, "DIRECTION", skill.text("direction").c_str());
            put(packed, "ATT", grown(skill, "value", percent));
            // The cost stays the same at every level; it goes through grown with 0 percent for the
            // range check.
            put(packed, "ECOST", grown(skill, "cost", 0));
        }
    }
    for (const Element& passive : card.children("passiv")) {
        if (passive.number_or("from") <= level) {
            const pugi::xml_node packed = upgrade.append_child("passiv");
            put(packed, "PASSIV_TYPE", passive.text("type").c_str());
            put(packed, "PASSIV_VALUE", grown(passive, "value", percent));
        }
    }
}

void append_unit(const Element& card, int growth, pugi::xml_node cards) {
    const pugi::xml_node unit = cards.append_child("unit");
    for (const char* field : {"id", "type", "name", "race", "rarity"}) {
        put(unit, field, card.text(field).c_str());
    }
    const tables::LocalizedText desc = card.localized("*_desc");
    for (const std::string_view language : tables::languages) {
        put(unit, std::string(language) + "_desc", desc.in(language).c_str());
    }
    // The rarity decides the number of upgrades, and the top level itself is included.
    for (int level = 1; level <= rules::top_level(card.number("rarity")); ++level) {
        append_upgrade(card, level, growth, unit);
    }
}

} // namespace

std::string expand_cards(const std::filesystem::path& content) {
    return with_content_errors([&] {
        pugi::xml_document packed;
        const pugi::xml_node cards = packed.append_child("cards");
        const TableFiles files(content, "cards");
        // The growth sits on the root element, so all cards of one file grow at the same rate.
        for (const Element& root : files.roots()) {
            for (const Element& card : root.children()) {
                check_card(card);
                append_unit(card, root.number("growth"), cards);
            }
        }
        return to_text(packed);
    });
}

} // namespace packer
