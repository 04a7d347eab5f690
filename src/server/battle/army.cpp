#include "server/battle/army.h"

#include "rules/bonuses.h"
#include "rules/names.h"
#include "server/account/belongings.h"
#include "server/core/refusal.h"
#include "support/text.h"

#include <algorithm>

namespace server {
namespace {

bool is_target(const tables::GameStart_Carddata_Info& card, const std::string& target) {
    const bool limits =
        std::ranges::count(tables::races, target) + std::ranges::count(tables::piece_kinds, target) > 0;
    return !limits || card.race == target || card.type == target;
}

void boost_soldier(Soldier& soldier, const std::string& effect, int percent) {
    const auto raise = [&](std::string_view name, int& value) {
        if (name == effect) {
            value = rules::raised(value, percent);
        }
    };
    raise("Attack", soldier.attack);
    raise("Health", soldier.health);
    raise("Energy", soldier.energy);
    for (rules::Skill& skill : soldier.skills) {
        raise(rules::name_of(skill.type), skill.value);
    }
    for (rules::Passive& passive : soldier.passives) {
        raise(rules::name_of(passive.type), passive.value);
    }
}

rules::Card card_of(const Soldier& soldier) {
    rules::Card card{soldier.attack, soldier.health, soldier.energy};
    std::ranges::copy(soldier.skills, std::back_inserter(card.skills));
    std::ranges::copy(soldier.passives, std::back_inserter(card.passives));
    return card;
}

} // namespace

const Soldier& Army::playing(rules::PieceId id) const {
    // Decks and the ids 1-16 begin with the officers, the ids 101-116 with the pawns.
    const int slot = rules::side_of(id) == rules::Side::Player ? id - 1 : (id - 101 + 8) % 16;
    return soldiers.at(static_cast<std::size_t>(slot));
}

Soldier enlist(const Unit& unit, const tables::Tables& tables) {
    const auto& level = tables.cards.at(unit.card_id).upgrades.at(unit.card_lvl);
    Soldier soldier{unit, level.attack, level.health, level.energy};
    for (const auto& skill : level.skills) {
        soldier.skills.push_back({rules::parse_skill(skill.type).value(),
                                  rules::parse_kind(skill.direction).value(), skill.attack, skill.ecost});
    }
    for (const auto& passive : level.passiv) {
        soldier.passives.push_back({rules::parse_passive(passive.type).value(), passive.value});
    }
    return soldier;
}

Army army_of(const Account& account, const tables::Tables& tables) {
    Army army{account.name, account.avatar};
    std::ranges::transform(account.deck(account.active_deck).units, army.soldiers.begin(), [&](int unit_id) {
        const Unit* unit = find_unit(account, unit_id);
        require(unit, refusal::incomplete_deck);
        return enlist(*unit, tables);
    });
    return army;
}

Army army_from(const tables::Deck& deck, int leader_card, const tables::Tables& tables) {
    Army army{tables.cards.at(leader_card).name, leader_card};
    std::ranges::transform(deck, army.soldiers.begin(), [&](const tables::DeckCard& card) {
        return enlist({0, card.card_id, card.level, tables.cards.at(card.card_id).rarity}, tables);
    });
    return army;
}

void name_after_king(Army& army, const tables::Tables& tables) {
    army.avatar = army.playing(rules::king_of(rules::Side::Enemy)).unit.card_id;
    army.name = tables.cards.at(army.avatar).name;
}

void apply_bonus(Army& army, const protocol::EventBonus& bonus, const tables::Tables& tables) {
    for (Soldier& soldier : army.soldiers) {
        if (is_target(tables.cards.at(soldier.unit.card_id), bonus.target)) {
            boost_soldier(soldier, support::FirstLetterToUpper(bonus.effect), bonus.value);
        }
    }
}

rules::Army cards_of(const Army& army, rules::Side side) {
    rules::Army cards;
    std::ranges::transform(rules::ids_of(side), cards.begin(),
                           [&](rules::PieceId id) { return card_of(army.playing(id)); });
    return cards;
}

protocol::Player card_snapshot(const Soldier& soldier, const tables::Tables& tables) {
    const tables::GameStart_Carddata_Info& card = tables.cards.at(soldier.unit.card_id);
    protocol::Player snapshot{.unit_id = soldier.unit.unit_id,
                              .rarity = card.rarity,
                              .CARD_ASSETBUNDLE = "player_" + std::to_string(card.id),
                              .card_id = card.id,
                              .CARD_RARITY = card.rarity,
                              .card_lvl = soldier.unit.card_lvl,
                              .CARD_NAME = card.name,
                              .CARD_RACE = card.race,
                              .CARD_DESC = card.desc.in("en"),
                              .CARD_TYPE = card.type,
                              .CARD_IMG = "Player_" + std::to_string(card.id),
                              .CARD_MAX_HEALTH = soldier.health,
                              .CARD_HEALTH = soldier.health,
                              .CARD_ENERGY = soldier.energy,
                              .CARD_ATTACK = soldier.attack};
    for (const rules::Skill& skill : soldier.skills) {
        snapshot.CARD_Skills.push_back({std::string(name_of(skill.type)),
                                        std::string(name_of(skill.direction)), skill.value, skill.energy});
    }
    for (const rules::Passive& passive : soldier.passives) {
        snapshot.CARD_PASSIV.push_back({std::string(name_of(passive.type)), passive.value});
    }
    return snapshot;
}

} // namespace server
