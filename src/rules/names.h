#pragma once

#include <optional>
#include <string_view>

#include "rules/piece.h"

namespace rules {

/// Names as battle replies write them: "Bishops", "Thunderforce", "Leech", "Shield".
std::string_view name_of(Kind kind);
std::string_view name_of(SkillType type);
std::string_view name_of(PassiveType type);
std::string_view name_of(EffectType type);

/// These also take the tables' spelling, with a small first letter. An unknown name gives nothing.
std::optional<Kind> parse_kind(std::string_view name);
std::optional<SkillType> parse_skill(std::string_view name);
std::optional<PassiveType> parse_passive(std::string_view name);
std::optional<EffectType> parse_effect(std::string_view name);

/// Only the replies' own spelling, letter case included: "bow" and "cheer" name nothing.
std::optional<Kind> kind_named(std::string_view name);
std::optional<SkillType> skill_named(std::string_view name);
std::optional<PassiveType> passive_named(std::string_view name);
std::optional<EffectType> effect_named(std::string_view name);

} // namespace rules
