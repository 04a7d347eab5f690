#pragma once

#include <optional>

#include "rules/entry.h"

namespace rules {

/// Pays for a skill and applies it to the target and to whoever else it hits. The caster has already moved.
SkillMove cast_skill(Battle& battle, PieceId caster, const Skill& skill, PieceId target);

/// Fires the first castling passive of a king that has just castled, or else of its rook, if they have one.
std::optional<SkillMove> fire_castling_passive(Battle& battle, Side side);

} // namespace rules
