#pragma once

#include <optional>
#include <string_view>

#include "rules/moves.h"

namespace rules {

/// A piece that a skill hit, and the square on which it stood.
struct SkillHit {
    PieceId id = no_piece;
    Square square{};
    bool kill = false;

    bool operator==(const SkillHit&) const = default;
};

/// The skill of a turn, as it came out.
struct SkillMove {
    SkillType type = SkillType::Bow;
    /// Its strength before any reduction.
    int value = 0;
    int energy = 0;
    /// The square of the first hit; the king's own for a castling passive that hit nobody.
    Square target{};
    FixedList<SkillHit, 9> hits{};

    bool operator==(const SkillMove&) const = default;
};

/// Health that a piece lost at the end of a turn.
struct StatsChange {
    enum class Cause : std::uint8_t { Jab, Poison };

    Cause cause = Cause::Poison;
    PieceId id = no_piece;
    /// Always positive.
    int value = 0;
    bool kill = false;

    bool operator==(const StatsChange&) const = default;
};

constexpr std::string_view name_of(StatsChange::Cause cause) {
    return cause == StatsChange::Cause::Jab ? "Jab" : "Poison";
}

/// What happened in one turn: an entry of `move_history`, with the strikes that `battle_info` reports for it.
struct Entry {
    PieceId id = no_piece;
    Square from{};
    /// The square reached, or the one attacked when the attack only hit.
    Square to{};
    /// The piece captured, or 0.
    PieceId kill_id = no_piece;
    /// The piece that was attacked and survived, or 0.
    PieceId hit_id = no_piece;
    bool rochade = false;
    std::optional<SkillMove> skill{};
    /// The kind that a pawn became.
    std::optional<Kind> promotion{};
    /// The mover's pieces that struck the other king: `battle_chess_player` or `battle_chess_enemy`.
    Attackers check_strikes{};
    FixedList<StatsChange, 4 + army_size> stats_changes{};
    /// The other side's pieces that struck the mover's king: `battle_chess_enemy_round` or
    /// `..._player_round`.
    Attackers round_strikes{};

    bool operator==(const Entry&) const = default;
};

} // namespace rules
