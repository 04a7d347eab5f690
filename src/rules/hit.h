#pragma once

#include <optional>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "rules/piece.h"

namespace rules {

/// A card's passives, however many it lists; a card of ours has at most `Passives::capacity`.
using PassiveList = boost::container::small_vector<Passive, Passives::capacity>;

/// What the arithmetic of a hit needs to know of a piece. The effects include the auras, one entry for each
/// name with the sum of its values.
struct Fighter {
    int attack = 0;
    int health = 0;
    int max_health = 0;
    Effects effects{};
    PassiveList passives{};
};

/// How a hit is dealt. The default is a plain attack without passives, as a strike on a king in check.
struct Hit {
    /// Empty for a plain attack.
    std::optional<SkillType> skill{};
    int skill_value = 0;
    /// Whether Leech, Rage and Recoil follow a plain attack. They rest while the attacker's side gives check.
    bool passives = false;
};

/// One thing that happens in a hit; a value popup of the playback shows one.
struct HitStep {
    enum class Type : std::uint8_t {
        Base,
        Cheer,
        Intimidate,
        Shield,
        Bodyguard,
        Damage,
        Leech,
        Rage,
        Recoil
    };

    Type type = Type::Base;
    /// The strength as the card or effect states it.
    int value = 0;
    /// What it adds, with its sign: Base to Bodyguard to the damage being built, Damage to the defender's
    /// health, Leech and Recoil to the attacker's health, Rage to its attack.
    int change = 0;

    bool operator==(const HitStep&) const = default;
};

/// As long as the passives make it; in place for every hit of our own cards.
using HitSteps = boost::container::small_vector<HitStep, 16>;

/// A hit's steps in order: Base, the effects that change it, exactly one Damage, then the passives.
/// The server resolves a hit with these steps and the client plays it back with them.
HitSteps hit_steps(const Fighter& attacker, const Fighter& defender, const Hit& hit);

/// The health that the defender loses; never negative.
int damage_of(const HitSteps& steps);

/// The name of a step's icon: "Cheer", "Leech" and so on, and "Attack" for Base and Damage.
std::string_view name_of(HitStep::Type type);

} // namespace rules
