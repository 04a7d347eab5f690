#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "rules/passive_type.h"

// Each skill, and what it is: its enumerator and its row below. A new skill adds one of each, at the end.

namespace rules {

/// A skill; its enumerators stand with their rows of facts below.
enum class SkillType : std::uint8_t;

/// What a skill does to each piece that it hits.
enum class SkillEffect : std::uint8_t {
    damage,
    heal,
    poison,
    shield,
    statusheal,
    /// A Shield and a Statusheal of its value.
    protection,
    raise_attack,
    lower_attack,
    raise_energy,
    lower_energy,
};

/// Which pieces of the aimed side it hits besides its target.
enum class SkillArea : std::uint8_t {
    target,
    /// The one on the square behind the target, seen from the caster.
    behind,
    /// Those on the eight squares around the target.
    around,
    /// The two nearest within two squares of the target.
    chain,
    /// The two nearest wounded ones around the target.
    wounded_chain,
    /// Of a castling: the first piece up each of the three files of the king's wing, from the home row.
    wing_files,
    /// Of a castling: the two front rows of the three files of the king's wing.
    wing_rows,
};

/// What a skill is, for the rules and for every board that shows it.
struct SkillFacts {
    SkillType type;
    SkillEffect effect;
    SkillArea area = SkillArea::target;
    /// Aimed at the caster's own side rather than at the other.
    bool supportive = false;
    /// Whether a Shield, and whether a Bodyguard, of a piece that it hits takes off its damage.
    bool shield_blocks = false, bodyguard_blocks = false;
    /// The passive that fires it as the skill of a castling move; the others are the cards' own.
    std::optional<PassiveType> castling = std::nullopt;

    constexpr bool damages() const { return effect == SkillEffect::damage; }
    constexpr bool hits_beyond_target() const { return area != SkillArea::target; }
};

/// The skills of the cards, then the passives that fire as the skill of a castling move. Its name is the
/// replies' and the tables' spelling. Stored battles keep it by name; those stored by number read
/// it in this order, so a new one goes at the end.
BOOST_DEFINE_FIXED_ENUM_CLASS(SkillType, std::uint8_t, Bow, Punch, Bomb, Thunderforce, Poison, Downgrade,
                              Energykill, Heal, Shield, Statusheal, Motivation, Energydrink, Poisonshots,
                              Fireblast, Groupprotect)

/// One row for each skill, in the order of the enumerators.
inline constexpr SkillFacts skill_facts[] = {
    {SkillType::Bow, SkillEffect::damage, SkillArea::target, false, true, true},
    {SkillType::Punch, SkillEffect::damage, SkillArea::behind, false, true, true},
    {SkillType::Bomb, SkillEffect::damage, SkillArea::around, false, true, true},
    {SkillType::Thunderforce, SkillEffect::damage, SkillArea::chain, false, true, true},
    {SkillType::Poison, SkillEffect::poison},
    {SkillType::Downgrade, SkillEffect::lower_attack},
    {SkillType::Energykill, SkillEffect::lower_energy},
    {SkillType::Heal, SkillEffect::heal, SkillArea::wounded_chain, true},
    {SkillType::Shield, SkillEffect::shield, SkillArea::target, true},
    {SkillType::Statusheal, SkillEffect::statusheal, SkillArea::target, true},
    {SkillType::Motivation, SkillEffect::raise_attack, SkillArea::target, true},
    {SkillType::Energydrink, SkillEffect::raise_energy, SkillArea::target, true},
    {SkillType::Poisonshots, SkillEffect::poison, SkillArea::wing_files, false, false, false,
     PassiveType::Poisonshots},
    {SkillType::Fireblast, SkillEffect::damage, SkillArea::wing_rows, false, false, true,
     PassiveType::Fireblast},
    {SkillType::Groupprotect, SkillEffect::protection, SkillArea::wing_rows, true, false, false,
     PassiveType::Groupprotect},
};

inline constexpr std::size_t skill_count =
    boost::mp11::mp_size<boost::describe::describe_enumerators<SkillType>>::value;

static_assert(std::size(skill_facts) == skill_count, "every skill has its row of facts");
static_assert(
    [] {
        for (std::size_t index = 0; index < skill_count; ++index) {
            if (skill_facts[index].type != static_cast<SkillType>(index)) {
                return false;
            }
        }
        return true;
    }(),
    "the rows of facts stand in the order of the skills");

/// The skills' names, in the order of the enumerators.
inline constexpr auto skill_names =
    []<template <class...> class List, class... Enumerators>(List<Enumerators...>) {
        return std::array<std::string_view, sizeof...(Enumerators)>{Enumerators::name...};
    }(boost::describe::describe_enumerators<SkillType>());

/// Whether `words`, names parted by white space, holds `word` as one of them.
constexpr bool holds_word(std::string_view words, std::string_view word) {
    constexpr std::string_view space = " \t\r\n";
    for (std::size_t start = words.find_first_not_of(space); start != std::string_view::npos;) {
        const std::size_t end = std::min(words.find_first_of(space, start), words.size());
        if (words.substr(start, end - start) == word) {
            return true;
        }
        start = words.find_first_not_of(space, end);
    }
    return false;
}

/// Whether `listed(facts, name)` holds for every skill: a list that names the skills in an order of its own
/// checks with this, in a `static_assert` that names the list, that it has not fallen behind the skills.
template <class Listed>
constexpr bool lists_every_skill(Listed listed) {
    for (std::size_t index = 0; index < skill_count; ++index) {
        if (!listed(skill_facts[index], skill_names[index])) {
            return false;
        }
    }
    return true;
}

/// Skills that a card table may give and that these rules do not play: a board aims them at enemies, and the
/// server refuses them.
inline constexpr std::string_view unplayed_offensive_skills[] = {"IceStaff", "FireBook", "IceBook",
                                                                 "FireStaff"};

constexpr const SkillFacts& facts_of(SkillType type) {
    return skill_facts[static_cast<std::size_t>(type)];
}

/// True for a skill that is aimed at friends, false for one that is aimed at enemies.
constexpr bool is_supportive(SkillType type) {
    return facts_of(type).supportive;
}

constexpr bool is_castling_skill(SkillType type) {
    return facts_of(type).castling.has_value();
}

} // namespace rules
