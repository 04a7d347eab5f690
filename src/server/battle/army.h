#pragma once

#include "protocol/battledata.h"
#include "rules/battle.h"
#include "server/account/account.h"
#include "tables/tables.h"

namespace rules {
BOOST_DESCRIBE_STRUCT(Skill, (), (type, direction, value, energy))
BOOST_DESCRIBE_STRUCT(Passive, (), (type, value))
} // namespace rules

namespace server {

/// A card with the values that it takes into a battle, bonuses included.
struct Soldier {
    Unit unit;
    int attack = 0;
    int health = 0;
    int energy = 0;
    std::vector<rules::Skill> skills;
    std::vector<rules::Passive> passives;
};
BOOST_DESCRIBE_STRUCT(Soldier, (), (unit, attack, health, energy, skills, passives))

/// One side of a battle.
struct Army {
    std::string name;
    int avatar = 0; ///< A card id; 0 shows no picture.
    /// In the order of a deck's slots, whichever side the army plays.
    std::array<Soldier, rules::army_size> soldiers;

    /// The soldier that plays this piece, of either side.
    const Soldier& playing(rules::PieceId id) const;
};
BOOST_DESCRIBE_STRUCT(Army, (), (name, avatar, soldiers))

Soldier enlist(const Unit& unit, const tables::Tables& tables);

/// An account's active deck, without bonuses. Refuses an incomplete one.
Army army_of(const Account& account, const tables::Tables& tables);

/// A ready-made deck, under the name and picture of the card that leads it.
Army army_from(const tables::Deck& deck, int leader_card, const tables::Tables& tables);

/// Puts an army under the name and picture of its king, whom the match-up of a battle shows as the opponent.
void name_after_king(Army& army, const tables::Tables& tables);

/// Applies a bonus as its badge reads. The effect is "Attack", "Health", "Energy" or the name of a skill or
/// passive; a target that is a race or a piece kind limits it to those cards.
void apply_bonus(Army& army, const protocol::EventBonus& bonus, const tables::Tables& tables);

/// The army as the rules see it on that side.
rules::Army cards_of(const Army& army, rules::Side side);

/// A soldier as a deck shows it, and as it stands before the first turn.
protocol::Player card_snapshot(const Soldier& soldier, const tables::Tables& tables);

} // namespace server
