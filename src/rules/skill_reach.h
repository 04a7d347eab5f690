#pragma once

#include "rules/piece.h"
#include "rules/skill_facts.h"

namespace rules {

/// A square that a skill reaches, with the piece on it or 0.
struct ReachedSquare {
    PieceId playerid = no_piece;
    Square square{};

    bool operator==(const ReachedSquare&) const = default;
};

using SkillTargets = FixedList<ReachedSquare, 8>;

/// What one skill reaches from one square, in the order of its pattern.
struct SkillReach {
    /// The pieces within reach, of both sides.
    SkillTargets PossibleSkillMovesCalc;
    /// The empty squares within reach.
    FixedList<ReachedSquare, 27> FieldsThatSkillReach;
    /// The pieces at which this skill may be aimed.
    SkillTargets possibleSkillMovesCalc_After_Edit;
};

/// The reach of a skill that the piece `player` casts from `moveField`. The grid shows the board before the
/// move; the caster's old square counts as empty. The "Pawns" pattern points the way the caster's side
/// advances.
SkillReach F_CalculatePossibleSkillMoves(const Grid& grid, Square moveField, Kind Direction,
                                         SkillType SkillTyp, PieceId player);
/// The same for a skill that is known only by whether it is aimed at friends.
SkillReach F_CalculatePossibleSkillMoves(const Grid& grid, Square moveField, Kind Direction, bool supportive,
                                         PieceId player);

/// Keeps the pieces at which the acting side may aim the skill.
SkillTargets F_Sort_Possible_Skill_Movements_on_SKILL(const SkillTargets& pieces, SkillType SKILL,
                                                      Side acting);
SkillTargets F_Sort_Possible_Skill_Movements_on_SKILL(const SkillTargets& pieces, bool supportive,
                                                      Side acting);

} // namespace rules
