/*
 * Plays a turn on the battle and records what happened in an `Entry`. `play_turn` wraps
 * `resolve_turn`, which runs a `Resolution` and then counts the turn and closes the round when
 * both sides have moved. The steps of a `Resolution` change the same battle and entry, so each
 * sees what the earlier ones did. Once the battle has a result, later strikes and losses are
 * skipped. Legality is not tested here, so the turn must have been checked beforehand.
 */
#include "rules/resolve.h"

#include <cstdlib>

#include "rules/combat.h"
#include "rules/patterns.h"
#include "rules/skills.h"

namespace rules {
namespace {

/// Carries out one turn, step by step, and writes down what happens.
class Resolution {
public:
    Resolution(Battle& battle, const Turn& turn, Entry& entry)
        : battle_(battle),
          turn_(turn),
          entry_(entry),
          mover_(battle.pieces[turn.piece]),
          side_(side_of(turn.piece)) {}

    void run() {
        if (const PieceId defender = battle_.grid.at(turn_.to)) {
            attack(defender);
        } else {
            move_and_cast();
            // Only now is it known what a skill has cleared out of the way.
            check_strike();
            jab();
        }
        // Poison comes first, so a piece that it fells no longer shields its king from the strikes
        // that follow.
        poison_ticks();
        strike(side_, entry_.round_strikes);
    }

private:
    void step_to(PieceId id, Square square) {
        battle_.place(id, square);
        ++battle_.pieces[id].moves_made;
    }

    void promote() {
        if (mover_.alive() && promotes(mover_.kind, side_, mover_.square)) {
            // Neither a pawn nor a king can be chosen, so both become a queen. The entry gets the
            // kind actually taken.
            const bool stray = turn_.promotion == Kind::Pawns || turn_.promotion == Kind::King;
            mover_.kind = stray ? Kind::Queen : turn_.promotion;
            entry_.promotion = mover_.kind;
        }
    }

    void attack(PieceId defender) {
        // Worked out before the blow changes anything; `apply_passives` later reads the same
        // steps.
        const HitSteps steps =
            hit_steps(fighter(battle_, turn_.piece), fighter(battle_, defender), {.passives = true});
        // The attacker takes the square only if the defender falls; otherwise it stays where it
        // was.
        if (battle_.wound(defender, damage_of(steps))) {
            entry_.kill_id = defender;
            step_to(turn_.piece, turn_.to);
            promote();
        } else {
            entry_.hit_id = defender;
        }
        // The playback tells from the check flag whether passives act, so a turn has either them or a strike.
        check_strike();
        if (entry_.check_strikes.empty() && !battle_.result) {
            apply_passives(steps);
        }
    }

    void apply_passives(const HitSteps& steps) {
        int health_change = 0;
        for (const HitStep& step : steps) {
            if (step.type == HitStep::Type::Rage) {
                mover_.attack += step.change;
            } else if (step.type == HitStep::Type::Leech || step.type == HitStep::Type::Recoil) {
                health_change += step.change;
            }
        }
        // The changes are netted into one call, with the sign turned because `wound` takes a loss:
        // changes of 3 and -5 give -2, so a wound of 2.
        battle_.wound(turn_.piece, -health_change);
    }

    void move_and_cast() {
        // Looked up first, since a castling king may have aimed at its rook.
        const PieceId target = turn_.cast ? battle_.grid.at(turn_.cast->target) : no_piece;
        // A king that moves two columns is castling. From column 5 it goes to 3 or 7, and
        // `castling_rook` puts the rook on 4 or 6.
        entry_.rochade = mover_.kind == Kind::King && std::abs(turn_.to.x - entry_.from.x) == 2;
        step_to(turn_.piece, turn_.to);
        if (entry_.rochade) {
            const Move rook = castling_rook(side_, turn_.to);
            step_to(rook.piece, rook.to);
        }
        // The piece casts from its new square and before any promotion. The skill must be one it
        // has, since the lookup gives null otherwise. A castling that carries a cast does not fire
        // the castling passive.
        if (turn_.cast) {
            entry_.skill = cast_skill(battle_, turn_.piece, *mover_.skill(turn_.cast->skill), target);
        } else if (entry_.rochade) {
            entry_.skill = fire_castling_passive(battle_, side_);
        }
        promote();
    }

    void check_strike() { strike(other(side_), entry_.check_strikes); }

    /// Each piece that attacks a side's king deals it plain damage.
    void strike(Side king_side, Attackers& strikers) {
        const PieceId king = king_of(king_side);
        for (const PieceId checker : checkers_of(battle_, king_side)) {
            // Once a blow has decided the battle, the remaining checkers neither strike nor are
            // listed.
            if (!battle_.result) {
                strikers.push_back(checker);
                battle_.wound(king, attack_damage(battle_, checker, king));
            }
        }
    }

    void jab() {
        int strength = 0;
        for (const Passive& passive : mover_.passives) {
            strength += passive.type == PassiveType::Jab ? passive.value : 0;
        }
        if (strength == 0) {
            return;
        }
        for (const Offset step : straight_steps) {
            const PieceId id = battle_.grid.at(mover_.square + step);
            if (id != no_piece && side_of(id) != side_) {
                // A jab leaves at least 1 health: strength 5 against health 3 takes 2, and against
                // health 1 it takes nothing.
                lose_health(id, std::min(strength, battle_.pieces[id].health - 1), StatsChange::Cause::Jab);
            }
        }
    }

    void poison_ticks() {
        for (const PieceId id : ids_of(side_)) {
            const Piece& piece = battle_.pieces[id];
            if (piece.alive()) {
                // Statusheal only offsets poison: 5 against 2 costs 3 health, while 2 against 5
                // gives a negative loss, which `lose_health` ignores.
                lose_health(id, total(piece.poison) - total(piece.statusheal), StatsChange::Cause::Poison);
            }
        }
    }

    void lose_health(PieceId id, int loss, StatsChange::Cause cause) {
        if (loss > 0 && !battle_.result) {
            entry_.stats_changes.push_back({cause, id, loss, battle_.wound(id, loss)});
        }
    }

    Battle& battle_;
    const Turn& turn_;
    Entry& entry_;
    Piece& mover_;
    const Side side_;
};

// Moves each strength one slot nearer its end and drops slot 0: {1, 2, 3, 4} becomes {2, 3, 4, 0}.
void age(TimedEffect& effect) {
    effect = {effect[1], effect[2], effect[3], 0};
}

/// The side that has kept the larger share of its starting health; on a tie, the one that moved second.
Side healthier_side(const Battle& battle) {
    const auto sum = [&](Side side, int Piece::*value) {
        std::int64_t result = 0;
        for (const PieceId id : ids_of(side)) {
            result += battle.pieces[id].*value;
        }
        return result;
    };
    // Compares the shares by cross-multiplying, which avoids rounding: 30 of 40 against 50 of 80
    // gives 2400 against 2000, so the player wins.
    const std::int64_t player = sum(Side::Player, &Piece::health) * sum(Side::Enemy, &Piece::max_health);
    const std::int64_t enemy = sum(Side::Enemy, &Piece::health) * sum(Side::Player, &Piece::max_health);
    return player > enemy ? Side::Player : Side::Enemy;
}

void end_round(Battle& battle) {
    for (Piece& piece : battle.pieces.values) {
        age(piece.shield);
        age(piece.poison);
        age(piece.statusheal);
    }
    if (battle.turns_played >= 2 * round_limit) {
        battle.result = Result{healthier_side(battle), Ending::RoundLimit};
    }
}

} // namespace

Entry resolve_turn(Battle& battle, const Turn& turn) {
    // The starting square must be saved before the run, which may move the piece; castling is
    // recognised from it.
    Entry entry{.id = turn.piece, .from = battle.pieces[turn.piece].square, .to = turn.to};
    Resolution(battle, turn, entry).run();
    // Counted before `end_round`, which compares the count with two turns for each round.
    ++battle.turns_played;
    if (!battle.result && battle.to_move() == Side::Player) {
        end_round(battle);
    }
    return entry;
}

Entry play_turn(Battle& battle, const Turn& turn) {
    const Entry entry = resolve_turn(battle, turn);
    const bool king_fell = battle.result && battle.result->ending == Ending::KingFell;
    // The side that cannot move loses. This also replaces a result by round limit, but not a
    // fallen king.
    if (!king_fell && legal_moves(battle, battle.to_move()).empty()) {
        battle.result = Result{other(battle.to_move()), Ending::NoLegalMove};
    }
    return entry;
}

} // namespace rules
