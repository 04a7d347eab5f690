#pragma once

#include <vector>

#include "rules/battle.h"

namespace rules {

/// A move or an attack that chess allows.
struct Move {
    PieceId piece = no_piece;
    Square to{};
    /// The piece that it attacks, or 0.
    PieceId target = no_piece;
    bool rochade = false;

    bool operator==(const Move&) const = default;
};

/// At most one piece from each of the eight lines and eight knight's leaps.
using Attackers = FixedList<PieceId, 16>;

/// The pieces that attack a side's king, in the order of their ids. None when that king has fallen.
Attackers checkers_of(const Battle& battle, Side king_side);

bool in_check(const Battle& battle, Side king_side);

/// Every move that chess would allow a side, each attack counted as a capture, whoever is to move.
std::vector<Move> legal_moves(const Battle& battle, Side side);

/// The same for one piece: the reply's `CARD_Possible_Moves`.
std::vector<Move> legal_moves_of(const Battle& battle, PieceId id);

/// Whether a piece of this kind would stand on its last row as a pawn, and be promoted.
constexpr bool promotes(Kind kind, Side side, Square to) {
    return kind == Kind::Pawns && to.y == home_row(other(side));
}

/// The rook's part in a castling move that takes the king to `king_to`.
constexpr Move castling_rook(Side side, Square king_to) {
    const bool long_side = king_to.x == 3;
    return {king_of(side) + (long_side ? -4 : 3), {king_to.y, long_side ? 4 : 6}};
}

} // namespace rules
