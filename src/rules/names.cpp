#include "rules/names.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace rules {
namespace {

// Each list is in the order of its enumeration.
constexpr std::string_view kind_names[] = {"Pawns", "Rook", "Knight", "Bishops", "Queen", "King"};
constexpr std::string_view skill_names[] = {
    "Bow",    "Punch",      "Bomb",       "Thunderforce", "Poison",      "Downgrade", "Energykill",  "Heal",
    "Shield", "Statusheal", "Motivation", "Energydrink",  "Poisonshots", "Fireblast", "Groupprotect"};
constexpr std::string_view passive_names[] = {"Bodyguard", "Cheer",       "Intimidate", "Leech",
                                              "Rage",      "Recoil",      "Jab",        "Poisonshots",
                                              "Fireblast", "Groupprotect"};
constexpr std::string_view effect_names[] = {"Shield",    "Poison", "Statusheal",
                                             "Bodyguard", "Cheer",  "Intimidate"};

template <typename Enum>
std::optional<Enum> parse(std::span<const std::string_view> names, std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    const int initial = std::toupper(static_cast<unsigned char>(name.front()));
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index].front() == initial && names[index].substr(1) == name.substr(1)) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

template <typename Enum>
std::optional<Enum> exactly(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

} // namespace

std::string_view name_of(Kind kind) {
    return kind_names[static_cast<std::size_t>(kind)];
}

std::string_view name_of(SkillType type) {
    return skill_names[static_cast<std::size_t>(type)];
}

std::string_view name_of(PassiveType type) {
    return passive_names[static_cast<std::size_t>(type)];
}

std::string_view name_of(EffectType type) {
    return effect_names[static_cast<std::size_t>(type)];
}

std::optional<Kind> parse_kind(std::string_view name) {
    return parse<Kind>(kind_names, name);
}

std::optional<SkillType> parse_skill(std::string_view name) {
    return parse<SkillType>(skill_names, name);
}

std::optional<PassiveType> parse_passive(std::string_view name) {
    return parse<PassiveType>(passive_names, name);
}

std::optional<EffectType> parse_effect(std::string_view name) {
    return parse<EffectType>(effect_names, name);
}

std::optional<Kind> kind_named(std::string_view name) {
    return exactly<Kind>(kind_names, name);
}

std::optional<SkillType> skill_named(std::string_view name) {
    return exactly<SkillType>(skill_names, name);
}

std::optional<PassiveType> passive_named(std::string_view name) {
    return exactly<PassiveType>(passive_names, name);
}

std::optional<EffectType> effect_named(std::string_view name) {
    return exactly<EffectType>(effect_names, name);
}

} // namespace rules
