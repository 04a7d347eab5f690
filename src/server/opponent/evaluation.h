#pragma once

#include "rules/battle.h"

namespace opponent {

/// Judges positions of one battle, in hundredths of an average pawn. It measures attack and health against
/// the armies at hand, so it suits cards of any level.
class Evaluation {
public:
    explicit Evaluation(const rules::Battle& start);

    /// How good a running battle looks for the side to move.
    int score(const rules::Battle& battle) const;

    /// What a living piece's side would lose if it took that much damage.
    int loss(rules::Piece piece, int damage) const;

private:
    /// What a living piece is worth to its side, wherever it stands.
    float worth(const rules::Piece& piece) const;
    float army_score(const rules::Battle& battle, rules::Side side) const;

    /// The health and the attack of an average piece, inverted.
    float per_health_ = 1;
    float per_attack_ = 1;
    /// How far each side has got in clearing the board, from 0 to 1; the leader goes after the king.
    std::array<float, 2> eagerness_{};
};

} // namespace opponent
