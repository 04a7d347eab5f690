/*
 * A battle is set up from two armies and then changed through `place`, `fell` and `wound`, which
 * update a piece and the grid together. Damage goes through `wound`, which calls `fell` when no
 * life is left, and `fell` sets the result once a king is gone. `effects_on` reads this state
 * without changing it.
 */
#include "rules/battle.h"

#include <type_traits>

#include "rules/auras.h"

namespace rules {

static_assert(std::is_trivially_copyable_v<Battle>,
              "the opponent's search copies a battle for every turn it tries");

void Battle::place(PieceId id, Square square) {
    Piece& piece = pieces[id];
    // A fresh piece has no square yet, and clearing the default square would index outside the
    // grid.
    if (piece.square.on_board()) {
        grid.set(piece.square, no_piece);
    }
    piece.square = square;
    grid.set(square, id);
}

void Battle::fell(PieceId id) {
    Piece& piece = pieces[id];
    // The grid must be cleared while the piece still knows its square; the next line resets it to
    // one off the board.
    grid.set(piece.square, no_piece);
    piece.square = {};
    piece.health = 0;
    graveyard.push_back(id);
    if (id == king_of(side_of(id))) {
        result = Result{other(side_of(id)), Ending::KingFell};
    }
}

bool Battle::wound(PieceId id, int damage) {
    pieces[id].health -= damage;
    if (pieces[id].alive()) {
        return false;
    }
    fell(id);
    return true;
}

Piece make_piece(const Card& card, Kind kind) {
    // A card with zero or negative health still enters the battle with 1.
    const int health = std::max(card.health, 1);
    return {.kind = kind,
            .attack = card.attack,
            .health = health,
            .max_health = health,
            .energy = card.energy,
            .skills = card.skills,
            .passives = card.passives};
}

Battle start_battle(const Army& player, const Army& enemy) {
    Battle battle;
    for (const Side side : {Side::Player, Side::Enemy}) {
        const Army& army = side == Side::Player ? player : enemy;
        for (std::size_t slot = 0; slot < army_size; ++slot) {
            const PieceId id = ids_of(side)[slot];
            // The new piece overwrites the whole slot, so its square is set only afterwards, by
            // `place`.
            battle.pieces[id] = make_piece(army[slot], start_kind(id));
            battle.place(id, start_square(id));
        }
    }
    return battle;
}

Effects effects_on(const Battle& battle, PieceId id) {
    const Piece& piece = battle.pieces[id];
    Effects effects;
    if (!piece.alive()) {
        return effects;
    }
    for (const Effect effect :
         {Effect{EffectType::Shield, total(piece.shield)}, Effect{EffectType::Poison, total(piece.poison)},
          Effect{EffectType::Statusheal, total(piece.statusheal)}}) {
        // Only effects with something left are listed, so an unshielded piece has no Shield entry
        // rather than one of 0.
        if (effect.value > 0) {
            effects.push_back(effect);
        }
    }
    F_loadPassivStats(effects, battle.grid, battle.pieces, piece.square);
    return effects;
}

} // namespace rules
