#pragma once

#include <array>
#include <optional>

#include "rules/piece.h"

namespace rules {

inline constexpr int round_limit = 100;

/// Why a battle is over.
enum class Ending : std::uint8_t { KingFell, NoLegalMove, RoundLimit };

/// How a battle ended. There is no draw.
struct Result {
    Side winner = Side::Player;
    Ending ending = Ending::KingFell;

    bool operator==(const Result&) const = default;
};

/// The whole state of a battle: a plain value without pointers, cheap to copy.
struct Battle {
    /// Mirrors the pieces' squares; `place` and `fell` keep the two in step.
    Grid grid{};
    Pieces pieces{};
    /// The fallen of both sides, in the order in which they fell.
    FixedList<PieceId, 2 * army_size> graveyard{};
    /// Two turns make a round.
    int turns_played = 0;
    /// Empty while the battle runs.
    std::optional<Result> result{};

    Side to_move() const { return turns_played % 2 == 0 ? Side::Player : Side::Enemy; }

    /// Puts a piece on an empty square, and takes it off the one it stood on.
    void place(PieceId id, Square square);

    /// Sends a piece to the graveyard. The side that loses its king loses the battle.
    void fell(PieceId id);

    /// Takes health from a piece and fells it when none is left. True when it fell.
    bool wound(PieceId id, int damage);

    bool operator==(const Battle&) const = default;
};

/// A side's cards in the order of its ids: 1-16 (officers first) or 101-116 (pawns first).
using Army = std::array<Card, army_size>;

/// A card as a fresh piece that is not yet on the board.
Piece make_piece(const Card& card, Kind kind);

/// The opening position.
Battle start_battle(const Army& player, const Army& enemy);

/// What lies on a piece now, its timed effects and then its auras: the reply's `CARD_EFFECTS`.
Effects effects_on(const Battle& battle, PieceId id);

} // namespace rules
