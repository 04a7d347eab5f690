#pragma once

#include <optional>
#include <vector>

#include "rules/moves.h"

namespace rules {

/// A skill and the square of its target on the board before the move.
struct Cast {
    SkillType skill = SkillType::Bow;
    Square target{};

    bool operator==(const Cast&) const = default;
};

/// All that a side decides in one turn.
struct Turn {
    PieceId piece = no_piece;
    Square to{};
    std::optional<Cast> cast{};
    /// What a pawn becomes on its last row: a queen for "Pawns" and "King" too. Any other turn ignores it.
    Kind promotion = Kind::Queen;

    bool operator==(const Turn&) const = default;
};

/// Why a turn is not allowed.
enum class TurnError : std::uint8_t {
    BattleOver,
    NotYourPiece,
    IllegalMove,
    UnknownSkill,
    SkillAfterAttack,
    NotEnoughEnergy,
    TargetOutOfReach,
};

/// Nothing when the side to move may play the turn. Safe for any numbers that a request may carry.
std::optional<TurnError> check_turn(const Battle& battle, const Turn& turn);

/// Every skill and target that may go with a legal move.
FixedList<Cast, 24> possible_casts(const Battle& battle, const Move& move);

/// Every turn that the side to move may play: each move alone and with each cast, and all four promotions.
std::vector<Turn> legal_turns(const Battle& battle);

} // namespace rules
