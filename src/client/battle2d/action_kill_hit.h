#pragma once

#include "client/battle2d/action_panel.h"

namespace client {

/// One hit, as the action panels tell it.
struct Duel {
    PieceId AttackPlayer = rules::no_piece, DeffenderPlayer = rules::no_piece;
    rules::HitSteps steps;
    /// Empty for a plain attack.
    std::string usedSkill;
    /// Of an action with several hits, between which the attacker's panel stays.
    bool first = true, last = true;
    /// Gives the model a step of the hit, by its place in `steps`, once the panels have counted it: the damage,
    /// then each passive. Without the panels, all of them at once.
    std::function<void(size_t)> strike = {};
};

/// Tells a hit on the two action panels, number by number. It shows nothing while the panels are switched off,
/// but still strikes.
class Battle_ActionKillHit : public Component {
public:
    Routine set_PlayerActionPanels(Duel duel);
    /// A piece that loses health to an effect.
    /// Only in panel mode; `counted` takes the change to the board once the panel has counted it.
    Routine set_only_one_Panel(PieceId DeffenderPlayer, std::string usedSkill, int theValue,
                               std::function<void()> counted);
    void close() const;

    Ref<ActionPanel> PlayerAction_Panel, EnemyAction_Panel;

private:
    Routine tell_damage(Duel duel);
    Routine tell_passives(Duel duel);
    /// The first step of that type from `from` on, if there is one and the duel strikes.
    static void strike(const Duel& duel, rules::HitStep::Type type, size_t from = 0);
    Routine tell_energy(Duel duel);

    /// Marks the piece's square, and puts the panels over the other half of the board.
    void point_out(PieceId id) const;
    ActionPanel& panel_of(PieceId id) const;
    const Battle_FieldPlayers& board() const { return sibling<Battle_FieldPlayers>(); }
};

} // namespace client
