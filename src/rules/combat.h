#pragma once

#include "rules/hit.h"
#include "rules/moves.h"

namespace rules {

/// A piece as it would enter a hit now.
Fighter fighter(const Battle& battle, PieceId id);

/// What a plain attack or a strike would take from the defender.
int attack_damage(const Battle& battle, PieceId attacker, PieceId defender);

/// Whether a move is an attack that its target would not survive.
bool would_capture(const Battle& battle, const Move& move);

} // namespace rules
