/*
 * Picks computer-led opponents from the card tables. `kings` filters the order that `roster`
 * builds, and `rival_army` turns one leader into a deck, then into an army. The deck rests on the
 * tables, the leader and the level, with the leader's id as the seed.
 */
#include "server/progression/rivals.h"

#include <algorithm>
#include <random>
#include <utility>

namespace server {
namespace {

using Card = tables::GameStart_Carddata_Info;

/// From this level on every slot holds the rarest card of its kind.
constexpr unsigned finest_level = 12;

// Throws through `at` when the race has no card of this kind.
const Card& recruit(const tables::Tables& tables, const std::string& race, std::string_view kind, bool rare) {
    std::vector<const Card*> fitting;
    for (const Card& card : tables.cards) {
        if (card.race == race && card.type == kind) {
            fitting.push_back(&card);
        }
    }
    std::ranges::stable_sort(fitting, {}, &Card::rarity);
    return *fitting.at(rare ? fitting.size() - 1 : 0);
}

} // namespace

std::vector<int> roster(const tables::Tables& tables) {
    std::map<std::pair<int, std::string>, int> taken;
    std::multimap<std::pair<int, int>, int> ordered;
    for (const Card& card : tables.cards) {
        // Two cards of race A and one of B, all of rarity 1, get places (1,1), (1,2) and (1,1), so
        // they come out A, B, A.
        ordered.emplace(std::pair(card.rarity, ++taken[{card.rarity, card.race}]), card.id);
    }
    std::vector<int> ids;
    for (const auto& [place, id] : ordered) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<int> kings(const tables::Tables& tables) {
    std::vector<int> ids = roster(tables);
    std::erase_if(ids, [&](int id) { return tables.cards.at(id).type != "King"; });
    return ids;
}

Army rival_army(const tables::Tables& tables, int leader_card, int level, int percent) {
    const Card& leader = tables.cards.at(leader_card);
    const auto leader_slot = std::ranges::find(tables::slot_kinds, leader.type) - tables::slot_kinds.begin();
    std::mt19937 random(static_cast<unsigned>(leader_card));
    tables::Deck deck;
    for (std::size_t slot = 0; slot < deck.size(); ++slot) {
        // Level 3 accepts remainders 0 to 2, a quarter of the twelve. The leader's slot uses up a
        // number too, so a slot keeps its remainder at each level.
        const bool rare = random() % finest_level < static_cast<unsigned>(level);
        const Card& card = std::cmp_equal(slot, leader_slot)
                               ? leader
                               : recruit(tables, leader.race, tables::slot_kinds[slot], rare);
        deck[slot] = {card.id, std::min(level, card.top_level())};
    }
    Army army = army_from(deck, leader_card, tables);
    for (const char* effect : {"Attack", "Health"}) {
        apply_bonus(army, {.effect = effect, .value = percent}, tables);
    }
    return army;
}

} // namespace server
