/*
 * Legal moves are found by generating each piece's candidates and dropping those that leave its
 * own king attacked. Attacks are searched backwards, from the square in question out to the pieces
 * that could reach it, and the same search serves check, pins and castling. `MoveFinder` notes the
 * king's square and the check once when it is built, then appends to the caller's list piece by
 * piece, so the battle must not change while a finder is in use.
 */
#include "rules/moves.h"

#include <cstdlib>

#include "rules/patterns.h"

namespace rules {
namespace {

/// Whether a piece attacks the square from which it is the first piece in the direction `step`.
bool attacks_along(Kind kind, Side side, Offset step, bool adjacent) {
    const bool diagonal = step.dy != 0 && step.dx != 0;
    switch (kind) {
        case Kind::Queen:
            return true;
        case Kind::Rook:
            return !diagonal;
        case Kind::Bishops:
            return diagonal;
        case Kind::King:
            return adjacent;
        case Kind::Pawns:
            // The step leads from the attacked square to the pawn, against the pawn's advance: a
            // Player pawn on row 4 attacks row 5 and is met from there with dy = -1.
            return adjacent && diagonal && step.dy == -forward(side);
        case Kind::Knight:
            // Knights jump, so they never attack along a line; `find_attackers` looks for them
            // separately.
            break;
    }
    return false;
}

/// Calls `found(id)` for each piece of the side `by` that attacks the square.
template <typename Found>
void find_attackers(const Grid& grid, const Pieces& pieces, Square square, Side by, Found&& found) {
    for (const Offset step : queen_steps) {
        Square next = square + step;
        bool adjacent = true;
        // The first piece met ends the walk and hides whatever stands behind it. A walk that
        // leaves the board ends on a square that reads as empty.
        while (next.on_board() && grid.at(next) == no_piece) {
            next = next + step;
            adjacent = false;
        }
        const PieceId id = grid.at(next);
        if (id != no_piece && side_of(id) == by && attacks_along(pieces[id].kind, by, step, adjacent)) {
            found(id);
        }
    }
    for (const Offset step : knight_steps) {
        const PieceId id = grid.at(square + step);
        if (id != no_piece && side_of(id) == by && pieces[id].kind == Kind::Knight) {
            found(id);
        }
    }
}

bool is_attacked(const Grid& grid, const Pieces& pieces, Square square, Side by) {
    bool attacked = false;
    find_attackers(grid, pieces, square, by, [&](PieceId) { attacked = true; });
    return attacked;
}

/// Collects the legal moves of one side's pieces.
class MoveFinder {
public:
    MoveFinder(const Battle& battle, Side side, std::vector<Move>& moves)
        : battle_(battle),
          side_(side),
          king_(battle.pieces[king_of(side)].square),
          in_check_(in_check(battle, side)),
          moves_(moves) {}

    void add_moves_of(PieceId id) {
        const Piece& piece = battle_.pieces[id];
        if (!piece.alive()) {
            return;
        }
        // This must be set before the piece's moves are added, as `add_if_safe` relies on it. In
        // check any piece's move may fail to help, a king changes the attacked square itself, and
        // a shielding piece may open a line. Moves of the others are added without trying them on
        // a copied grid.
        may_expose_king_ = in_check_ || piece.kind == Kind::King || shields_king(id);
        if (piece.kind == Kind::Pawns) {
            add_pawn_moves(id, piece.square);
            return;
        }
        walk(battle_.grid, piece.square, pattern_of(piece.kind, side_), id, [&](Square to, PieceId occupant) {
            if (occupant == no_piece || side_of(occupant) != side_) {
                add_if_safe({id, to, occupant});
            }
        });
        // A king in check may not castle. The two targets are the king's squares on columns 3 and
        // 7 of its own row.
        if (piece.kind == Kind::King && piece.moves_made == 0 && !in_check_) {
            add_castling({king_.y, 3});
            add_castling({king_.y, 7});
        }
    }

private:
    /// Only a piece that uncovers its king by leaving needs each of its moves tried.
    bool shields_king(PieceId id) const {
        const Square square = battle_.pieces[id].square;
        const int rows = std::abs(square.y - king_.y);
        const int columns = std::abs(square.x - king_.x);
        // A piece that shares no row, column or diagonal with the king cannot be blocking a line
        // to it, which spares the grid copy below.
        if (rows != 0 && columns != 0 && rows != columns) {
            return false;
        }
        Grid without = battle_.grid;
        without.set(square, no_piece);
        // This is reached only when the king is not in check, so an attack found here comes from
        // lifting the piece off the board.
        return is_attacked(without, battle_.pieces, king_, other(side_));
    }

    void add_if_safe(const Move& move) {
        if (may_expose_king_) {
            Grid after = battle_.grid;
            after.set(battle_.pieces[move.piece].square, no_piece);
            // The mover overwrites a captured piece, so the latter no longer attacks in this
            // trial, and taking a lone checking piece counts as a way out. This assumes that the
            // attack captures, even if the target would survive it.
            after.set(move.to, move.piece);
            // `king_` still holds the old square, so for a king's own move the destination is
            // tested instead.
            if (is_attacked(after, battle_.pieces, move.piece == king_of(side_) ? move.to : king_,
                            other(side_))) {
                return;
            }
        }
        moves_.push_back(move);
    }

    void add_pawn_moves(PieceId id, Square from) {
        const Offset ahead{forward(side_), 0};
        if (is_free(from + ahead)) {
            add_if_safe({id, from + ahead});
            // Pawns start one row ahead of the home row, on row 2 or 7. The double step is nested
            // in the single one because both squares must be free.
            if (from.y == home_row(side_) + ahead.dy && is_free(from + ahead + ahead)) {
                add_if_safe({id, from + ahead + ahead});
            }
        }
        for (const int dx : {-1, 1}) {
            const Square to = from + Offset{ahead.dy, dx};
            const PieceId occupant = battle_.grid.at(to);
            // A pawn moves diagonally only onto an enemy; past the edge the square reads as empty
            // and is skipped.
            if (occupant != no_piece && side_of(occupant) != side_) {
                add_if_safe({id, to, occupant});
            }
        }
    }

    void add_castling(Square to) {
        const Move rook_move = castling_rook(side_, to);
        const Piece& rook = battle_.pieces[rook_move.piece];
        // The rook may have fallen or moved even though the king has not.
        if (!rook.alive() || rook.moves_made != 0) {
            return;
        }
        // Only the squares strictly between the two must be free: with the king on column 5, these
        // are 2 to 4 for a rook on column 1 and 6 to 7 for one on column 8.
        for (int x = std::min(king_.x, rook.square.x) + 1; x < std::max(king_.x, rook.square.x); ++x) {
            if (!is_free({king_.y, x})) {
                return;
            }
        }
        // The rook's destination is the square that the king crosses, which must not be attacked.
        // The king's own destination is tested by `add_if_safe`, as `may_expose_king_` is set for
        // a king.
        if (!is_attacked(battle_.grid, battle_.pieces, rook_move.to, other(side_))) {
            add_if_safe({king_of(side_), to, no_piece, true});
        }
    }

    bool is_free(Square square) const { return square.on_board() && battle_.grid.at(square) == no_piece; }

    const Battle& battle_;
    const Side side_;
    const Square king_;
    const bool in_check_;
    bool may_expose_king_ = false;
    std::vector<Move>& moves_;
};

} // namespace

Attackers checkers_of(const Battle& battle, Side king_side) {
    Attackers checkers;
    const Piece& king = battle.pieces[king_of(king_side)];
    if (king.alive()) {
        find_attackers(battle.grid, battle.pieces, king.square, other(king_side),
                       [&](PieceId id) { checkers.push_back(id); });
        // Sorting by id makes the order independent of the directions in which the search runs.
        std::ranges::sort(checkers);
    }
    return checkers;
}

bool in_check(const Battle& battle, Side king_side) {
    const Piece& king = battle.pieces[king_of(king_side)];
    // A fallen king has no square and is never in check.
    return king.alive() && is_attacked(battle.grid, battle.pieces, king.square, other(king_side));
}

std::vector<Move> legal_moves(const Battle& battle, Side side) {
    // This only saves reallocations; the list may grow beyond it.
    constexpr std::size_t usual_count = 48;
    std::vector<Move> moves;
    moves.reserve(usual_count);
    MoveFinder finder(battle, side, moves);
    for (const PieceId id : ids_of(side)) {
        finder.add_moves_of(id);
    }
    return moves;
}

std::vector<Move> legal_moves_of(const Battle& battle, PieceId id) {
    std::vector<Move> moves;
    MoveFinder(battle, side_of(id), moves).add_moves_of(id);
    return moves;
}

} // namespace rules
