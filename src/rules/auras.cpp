/*
 * Auras are gathered from the receiver's side: the nine squares round a piece are read from the
 * grid, and each carrier found there adds its fitting passives to the receiver's list. Entries of
 * one type merge into a sum, so two friends giving Cheer 2 and 3 leave a single Cheer 5. Loading
 * adds to what the list holds already, so the old aura entries must be deleted before a reload or
 * they count twice.
 */
#include "rules/auras.h"

#include <cstdlib>

namespace rules {
namespace {

/// Adds what one carrier gives to a piece that stands `steps` straight steps from it (2 is diagonal).
void setEffektToPlayer(Effects& effects, const Passives& passiv, bool is_friend, int steps) {
    for (const auto [type, value] : passiv) {
        // The carrier itself is at 0 steps, so this test includes it while Cheer's `steps > 0`
        // leaves it out.
        if (type == PassiveType::Bodyguard && is_friend && steps <= 1) {
            editEffekt(effects, EffectType::Bodyguard, value);
        } else if (type == PassiveType::Cheer && is_friend && steps > 0) {
            editEffekt(effects, EffectType::Cheer, value);
        } else if (type == PassiveType::Intimidate && !is_friend) {
            editEffekt(effects, EffectType::Intimidate, value);
        }
    }
}

} // namespace

void editEffekt(Effects& effects, EffectType typ, int value) {
    const auto entry = std::ranges::find(effects, typ, &Effect::type);
    if (entry == effects.end()) {
        effects.push_back({typ, value});
    } else {
        entry->value += value;
    }
}

void F_deletePassiveStats(Effects& effects) {
    Effects kept;
    for (const Effect& effect : effects) {
        if (!is_aura(effect.type)) {
            kept.push_back(effect);
        }
    }
    effects = kept;
}

void F_loadPassivStats(Effects& effects, const Grid& grid, const Pieces& pieces, Square square) {
    const PieceId receiver = grid.at(square);
    if (receiver == no_piece) {
        return;
    }
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Squares past the edge read as 0 and are skipped, so a receiver in a corner needs no
            // special case.
            if (const PieceId carrier = grid.at(square + Offset{dy, dx})) {
                const bool is_friend = side_of(carrier) == side_of(receiver);
                setEffektToPlayer(effects, pieces[carrier].passives, is_friend, std::abs(dy) + std::abs(dx));
            }
        }
    }
}

} // namespace rules
