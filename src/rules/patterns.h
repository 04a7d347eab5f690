#pragma once

#include <span>

#include "rules/board.h"

namespace rules {

// The order of the steps is the order in which a skill's targets are offered to the player.
inline constexpr Offset queen_steps[] = {{-1, 0}, {1, 0}, {0, 1},  {0, -1},
                                         {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
inline constexpr Offset king_steps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
inline constexpr Offset knight_steps[] = {{2, 1},  {2, -1},  {-2, 1}, {-2, -1},
                                          {1, -2}, {-1, -2}, {1, 2},  {-1, 2}};
inline constexpr Offset player_pawn_steps[] = {{1, 0}, {1, -1}, {1, 1}};
inline constexpr Offset enemy_pawn_steps[] = {{-1, 0}, {-1, -1}, {-1, 1}};
inline constexpr std::span<const Offset> straight_steps = std::span(queen_steps).first(4);
inline constexpr std::span<const Offset> diagonal_steps = std::span(queen_steps).last(4);

/// The directions of a kind, and whether it slides along them until something is in the way.
struct Pattern {
    std::span<const Offset> steps;
    bool slides = false;
};

/// A pawn's pattern is the three squares ahead of it, as its skills reach; its moves are narrower.
constexpr Pattern pattern_of(Kind kind, Side side) {
    switch (kind) {
        case Kind::Pawns:
            return {side == Side::Player ? player_pawn_steps : enemy_pawn_steps, false};
        case Kind::Rook:
            return {straight_steps, true};
        case Kind::Knight:
            return {knight_steps, false};
        case Kind::Bishops:
            return {diagonal_steps, true};
        case Kind::Queen:
            return {queen_steps, true};
        case Kind::King:
            break;
    }
    return {king_steps, false};
}

/// Calls `visit(square, occupant)` for each square that the pattern reaches, up to and including the first
/// piece in each direction. The piece `walker` is leaving its square, which therefore counts as empty.
template <typename Visit>
constexpr void walk(const Grid& grid, Square from, Pattern pattern, PieceId walker, Visit&& visit) {
    for (const Offset step : pattern.steps) {
        for (Square square = from + step; square.on_board(); square = square + step) {
            const PieceId occupant = grid.at(square) == walker ? no_piece : grid.at(square);
            visit(square, occupant);
            if (occupant != no_piece || !pattern.slides) {
                break;
            }
        }
    }
}

} // namespace rules
