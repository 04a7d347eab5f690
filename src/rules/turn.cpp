/*
 * Decides which turns the side to move may play. `check_turn` judges a single proposed turn and
 * `legal_turns` lists them all; both rely on `possible_casts` for the skills, so the two agree on
 * which casts go with a move. Nothing here changes the battle.
 */
#include "rules/turn.h"

#include "rules/skill_reach.h"

namespace rules {
namespace {

// The checks run from the particular to the general. `possible_casts` also leaves out casts after
// an attack or without enough energy, so those must be tested first to give their own reason: with
// 3 energy and a cost of 4 the answer is NotEnoughEnergy, not TargetOutOfReach.
std::optional<TurnError> check_cast(const Battle& battle, const Move& move, const Cast& cast) {
    const Piece& caster = battle.pieces[move.piece];
    const Skill* skill = caster.skill(cast.skill);
    if (skill == nullptr) {
        return TurnError::UnknownSkill;
    }
    if (move.target != no_piece) {
        return TurnError::SkillAfterAttack;
    }
    if (caster.energy < skill->energy) {
        return TurnError::NotEnoughEnergy;
    }
    const auto casts = possible_casts(battle, move);
    if (std::ranges::find(casts, cast) == casts.end()) {
        return TurnError::TargetOutOfReach;
    }
    return std::nullopt;
}

} // namespace

std::optional<TurnError> check_turn(const Battle& battle, const Turn& turn) {
    if (battle.result) {
        return TurnError::BattleOver;
    }
    // The id must be known to be valid before `side_of` or the list of pieces is used with it.
    if (!is_piece_id(turn.piece) || side_of(turn.piece) != battle.to_move()) {
        return TurnError::NotYourPiece;
    }
    const std::vector<Move> moves = legal_moves_of(battle, turn.piece);
    const auto move = std::ranges::find(moves, turn.to, &Move::to);
    if (move == moves.end()) {
        return TurnError::IllegalMove;
    }
    return turn.cast ? check_cast(battle, *move, *turn.cast) : std::nullopt;
}

FixedList<Cast, 24> possible_casts(const Battle& battle, const Move& move) {
    FixedList<Cast, 24> casts;
    if (move.target != no_piece) {
        return casts;
    }
    const Piece& caster = battle.pieces[move.piece];
    for (const Skill& skill : caster.skills) {
        // A cast names its skill by type alone, so of two skills with one type only the one that
        // `Piece::skill` finds can be cast. The test compares addresses, which is why the loop
        // must take each skill by reference.
        if (caster.energy < skill.energy || caster.skill(skill.type) != &skill) {
            continue;
        }
        // Reach is measured from the square moved to, while the grid still shows the board before
        // the move.
        const SkillReach reach =
            F_CalculatePossibleSkillMoves(battle.grid, move.to, skill.direction, skill.type, move.piece);
        for (const ReachedSquare& target : reach.possibleSkillMovesCalc_After_Edit) {
            casts.push_back({skill.type, target.square});
        }
    }
    return casts;
}

std::vector<Turn> legal_turns(const Battle& battle) {
    std::vector<Turn> turns;
    if (battle.result) {
        return turns;
    }
    for (const Move& move : legal_moves(battle, battle.to_move())) {
        const auto casts = possible_casts(battle, move);
        for (const Kind promotion : {Kind::Queen, Kind::Rook, Kind::Bishops, Kind::Knight}) {
            turns.push_back({move.piece, move.to, std::nullopt, promotion});
            for (const Cast& cast : casts) {
                turns.push_back({move.piece, move.to, cast, promotion});
            }
            // Asked after the first round, so an ordinary move is listed once, with a queen as in
            // a default Turn. With two casts that makes 3 turns, and 12 for a promoting pawn.
            if (!promotes(battle.pieces[move.piece].kind, battle.to_move(), move.to)) {
                break;
            }
        }
    }
    return turns;
}

} // namespace rules
