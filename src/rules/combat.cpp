/*
 * Pieces of a running battle are turned into fighters, auras included, so that the hit arithmetic
 * can forecast an attack without changing the battle.
 */
#include "rules/combat.h"

namespace rules {

Fighter fighter(const Battle& battle, PieceId id) {
    const Piece& piece = battle.pieces[id];
    return {piece.attack, piece.health, piece.max_health, effects_on(battle, id),
            PassiveList(piece.passives.begin(), piece.passives.end())};
}

int attack_damage(const Battle& battle, PieceId attacker, PieceId defender) {
    return damage_of(hit_steps(fighter(battle, attacker), fighter(battle, defender), {}));
}

bool would_capture(const Battle& battle, const Move& move) {
    // The empty target must be ruled out first, since 0 is no valid index into `pieces`.
    return move.target != no_piece &&
           attack_damage(battle, move.piece, move.target) >= battle.pieces[move.target].health;
}

} // namespace rules
