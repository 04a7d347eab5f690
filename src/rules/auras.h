#pragma once

#include "rules/piece.h"

namespace rules {

constexpr bool is_aura(EffectType type) {
    return type == EffectType::Bodyguard || type == EffectType::Cheer || type == EffectType::Intimidate;
}

/// Adds to the entry of that type, or appends one.
void editEffekt(Effects& effects, EffectType typ, int value);

/// Removes the aura entries; the others keep their order.
void F_deletePassiveStats(Effects& effects);

/// Adds the auras that reach the piece on `square`, carrier by carrier in grid order. Of `pieces` only the
/// passives are read. Bodyguard covers its carrier and the friends straight next to it, Cheer the friends
/// round its carrier, Intimidate the enemies round it.
void F_loadPassivStats(Effects& effects, const Grid& grid, const Pieces& pieces, Square square);

} // namespace rules
