/*
 * Filters and sorts card faces by named keys. The table key_groups is the single source of the
 * keys: search_keys() flattens it once, and every lookup by name goes through that list. Choosing
 * a key edits a list of names under the rules of the screen, and apply_search_modes() then runs
 * through that list, dropping cards for filter keys and reordering them for a sort key. Names that
 * are no key are ignored.
 */
#include "client/widgets/card_search.h"

#include <algorithm>

#include "rules/card_levels.h"
#include "rules/skill_facts.h"

namespace client {

namespace {

/// Null for a name that is no key.
const SearchKey* find_key(const std::string& name) {
    const auto found = std::ranges::find(search_keys(), name, &SearchKey::name);
    return found == search_keys().end() ? nullptr : &*found;
}

bool passes(const CardFace& face, const SearchKey& key, const SearchRules& rules) {
    const auto is_meant = [&](const auto& ability) {
        // Abilities may be written with a small first letter, while the keys start with a capital:
        // "bow" matches "Bow".
        return support::FirstLetterToUpper(ability.type) == key.name;
    };
    const auto seen = [](const auto& abilities, size_t count) {
        // The count is capped by the number of abilities, since a span must not reach past the
        // end: with a count of 3, five skills give the first three and two give both.
        return std::span(abilities).first(count == 0 ? abilities.size() : std::min(count, abilities.size()));
    };
    switch (key.group) {
        case SearchGroup::rarity:
            // An owned unit is judged by its own rarity, a catalogue card by the one in the table.
            return rules::rarity_name(face.unit_id != 0 ? face.unit_rarity : face.card().rarity) == key.name;
        case SearchGroup::race:
            return face.card().race == key.name;
        case SearchGroup::kind:
            return face.kind == key.name;
        case SearchGroup::skill:
            return std::ranges::any_of(seen(face.skills, rules.skills_seen), is_meant);
        case SearchGroup::passive:
            if (rules.last_passive_only) {
                return !face.passives.empty() && is_meant(face.passives.back());
            }
            return std::ranges::any_of(face.passives, is_meant);
        case SearchGroup::sort:
            break;
    }
    return true;
}

void sort_inventory_data(std::vector<CardFace>& faces, const std::string& sort, SortOrder order) {
    static const std::map<std::string, int CardFace::*> stats{{"Health", &CardFace::health},
                                                              {"Attack", &CardFace::attack},
                                                              {"Energy", &CardFace::energy},
                                                              {"Level", &CardFace::level}};
    if (order == SortOrder::lowest_first) {
        // Puts the highest unit id first, then the highest card id. The stable sorts below keep
        // this order among equals, so it must come before them.
        std::ranges::sort(faces, std::greater(),
                          [](const CardFace& face) { return std::pair(face.unit_id, face.card_id); });
    }
    if (const auto stat = stats.find(sort); stat != stats.end()) {
        // Negating the value turns the order round without reversing equals: levels 3 and 7
        // compare as -3 and -7, so 7 comes first.
        const int sign = order == SortOrder::lowest_first ? 1 : -1;
        std::ranges::stable_sort(faces, {},
                                 [&](const CardFace& face) { return sign * (face.*stat->second); });
    } else {
        // "Name" is not among the stats and ends up here, where the sign plays no part. Small
        // letters keep capitals from affecting the order.
        std::ranges::stable_sort(faces, {},
                                 [](const CardFace& face) { return support::to_lower(face.card().name); });
    }
}

/// The filter's buttons, group by group, in the order in which the player sees them.
constexpr std::pair<SearchGroup, std::string_view> key_groups[] = {
    {SearchGroup::sort, "Health Attack Energy Level Name"},
    {SearchGroup::rarity, "Common Rare Epic Legendary Mythic"},
    {SearchGroup::race, "Ghost Robot Beast Ytube"},
    {SearchGroup::kind, "Pawns Knight Bishops Rook Queen King"},
    {SearchGroup::skill,
     "Bomb Bow Punch Poison Thunderforce Downgrade "
     "Energykill Heal Shield Statusheal Motivation Energydrink"},
    {SearchGroup::passive,
     "Bodyguard Cheer Intimidate Rage Leech "
     "Recoil Jab Fireblast Poisonshots Groupprotect"}};

// A castling skill is a passive of its card, so the filter finds it among the passives.
static_assert(
    rules::lists_every_skill([](const rules::SkillFacts& facts, std::string_view name) {
        const SearchGroup group = facts.castling ? SearchGroup::passive : SearchGroup::skill;
        // The group's number is used as the index, so the rows of key_groups must stand in the
        // order of the SearchGroup values.
        return rules::holds_word(key_groups[static_cast<int>(group)].second, name);
    }),
    "a skill of rules::skill_facts has no button in key_groups, the card filter's list of keys in "
    "card_search.cpp: a card's skill belongs among the skill keys, a castling one among the passives");

} // namespace

std::span<const SearchKey> search_keys() {
    // Built on the first call and not changed afterwards, which keeps the spans and the pointers
    // from find_key() valid.
    static const std::vector<SearchKey> keys = [] {
        std::vector<SearchKey> all;
        for (const auto& [group, names] : key_groups) {
            for (const std::string& name : support::words(names)) {
                all.push_back({name, group});
            }
        }
        return all;
    }();
    return keys;
}

const SearchRules& search_rules(const std::string& name) {
    if (name == "classic") {
        return classic_search_rules;
    }
    if (name != "shared") {
        throw Error("no search rules are called \"{}\"", name);
    }
    return shared_search_rules;
}

void select_search_mode(SearchModes& modes, const std::string& filter, const SearchRules& rules) {
    const SearchKey* key = find_key(filter);
    // Erasing comes first, so a second choice of the same key merely gives it up. A name that is
    // no key is never added.
    if (std::erase(modes, filter) > 0 || !key) {
        return;
    }
    if (rules.is_exclusive(key->group)) {
        // With the shared rules, choosing "Rare" while "Common" is set leaves "Rare" alone. With
        // the classic rules "Robot" joins "Ghost", because races are not exclusive there.
        std::erase_if(modes, [&](const std::string& mode) {
            const SearchKey* rival = find_key(mode);
            return rival && rival->group == key->group;
        });
    }
    modes.push_back(filter);
}

std::vector<CardFace> apply_search_modes(std::vector<CardFace> faces, const SearchModes& modes,
                                         SortOrder order, const SearchRules& rules) {
    // Filters add up, so two skill keys keep only cards that have both. A sort key may stand
    // anywhere in the list, since dropping cards keeps the order of the rest; without one the
    // cards stay in the order given.
    for (const std::string& mode : modes) {
        if (const SearchKey* key = find_key(mode); key && key->group == SearchGroup::sort) {
            sort_inventory_data(faces, mode, order);
        } else if (key) {
            std::erase_if(faces, [&](const CardFace& face) { return !passes(face, *key, rules); });
        }
    }
    return faces;
}

} // namespace client
