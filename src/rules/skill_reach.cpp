/*
 * Finds what a skill reaches from a square and which of the pieces there it may be aimed at. The
 * walk along the pattern sorts squares into empty and occupied, and the occupied ones are then
 * filtered by side. The overloads that take a skill type only look up whether it is supportive and
 * pass that on.
 */
#include "rules/skill_reach.h"

#include "rules/patterns.h"

namespace rules {

SkillReach F_CalculatePossibleSkillMoves(const Grid& grid, Square moveField, Kind Direction,
                                         SkillType SkillTyp, PieceId player) {
    return F_CalculatePossibleSkillMoves(grid, moveField, Direction, is_supportive(SkillTyp), player);
}

SkillReach F_CalculatePossibleSkillMoves(const Grid& grid, Square moveField, Kind Direction, bool supportive,
                                         PieceId player) {
    const Side acting = side_of(player);
    SkillReach reach;
    // The caster's old square counts as empty, so the caster is never its own target. Each
    // direction ends at its first piece, so eight directions give at most eight pieces.
    walk(grid, moveField, pattern_of(Direction, acting), player, [&](Square square, PieceId occupant) {
        if (occupant == no_piece) {
            reach.FieldsThatSkillReach.push_back({no_piece, square});
        } else {
            reach.PossibleSkillMovesCalc.push_back({occupant, square});
        }
    });
    reach.possibleSkillMovesCalc_After_Edit =
        F_Sort_Possible_Skill_Movements_on_SKILL(reach.PossibleSkillMovesCalc, supportive, acting);
    return reach;
}

SkillTargets F_Sort_Possible_Skill_Movements_on_SKILL(const SkillTargets& pieces, SkillType SKILL,
                                                      Side acting) {
    return F_Sort_Possible_Skill_Movements_on_SKILL(pieces, is_supportive(SKILL), acting);
}

SkillTargets F_Sort_Possible_Skill_Movements_on_SKILL(const SkillTargets& pieces, bool supportive,
                                                      Side acting) {
    // Keeps the order of the input.
    const Side aimed_at = supportive ? acting : other(acting);
    SkillTargets targets;
    for (const ReachedSquare& piece : pieces) {
        if (side_of(piece.playerid) == aimed_at) {
            targets.push_back(piece);
        }
    }
    return targets;
}

} // namespace rules
