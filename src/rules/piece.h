#pragma once

#include <array>
#include <cstdint>

#include <boost/describe/enum.hpp>

#include "rules/board.h"
#include "rules/fixed_list.h"
#include "rules/passive_type.h"
#include "rules/skill_facts.h"

namespace rules {

/// What can lie on a piece: three effects that wear off, and the three auras.
BOOST_DEFINE_FIXED_ENUM_CLASS(EffectType, std::uint8_t, Shield, Poison, Statusheal, Bodyguard, Cheer,
                              Intimidate)

/// An active skill of a card.
struct Skill {
    SkillType type = SkillType::Bow;
    Kind direction = Kind::King;
    int value = 0;
    int energy = 0;

    bool operator==(const Skill&) const = default;
};

/// A passive of a card.
struct Passive {
    PassiveType type = PassiveType::Bodyguard;
    int value = 0;

    bool operator==(const Passive&) const = default;
};

/// The summed strength of all effects of one name on a piece.
struct Effect {
    EffectType type = EffectType::Shield;
    int value = 0;

    bool operator==(const Effect&) const = default;
};

using Skills = FixedList<Skill, 3>;
using Passives = FixedList<Passive, 3>;
using Effects = FixedList<Effect, 6>;

/// A card at one level, as it enters a battle.
struct Card {
    int attack = 0;
    int health = 1;
    int energy = 0;
    Skills skills{};
    Passives passives{};
};

/// Effects of one name that wear off. Slot n holds the strength that outlasts n more ends of a round.
using TimedEffect = std::array<int, 4>;

constexpr int total(const TimedEffect& effect) {
    return effect[0] + effect[1] + effect[2] + effect[3];
}

/// A card in play. A fallen piece has no health and stands off the board.
struct Piece {
    Kind kind = Kind::Pawns;
    Square square{};
    /// How often it has changed its square; an attack that only hits does not count.
    int moves_made = 0;
    int attack = 0;
    int health = 0;
    int max_health = 0;
    int energy = 0;
    Skills skills{};
    Passives passives{};
    TimedEffect shield{};
    TimedEffect poison{};
    TimedEffect statusheal{};

    constexpr bool alive() const { return health > 0; }

    /// The skill that a turn means by this name: the last of that type, or null.
    constexpr const Skill* skill(SkillType type) const {
        const Skill* found = nullptr;
        for (const Skill& candidate : skills) {
            if (candidate.type == type) {
                found = &candidate;
            }
        }
        return found;
    }

    bool operator==(const Piece&) const = default;
};

using Pieces = PerPiece<Piece>;

} // namespace rules
