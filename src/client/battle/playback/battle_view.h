#pragma once

#include "client/battle/model/field_players.h"

namespace client {

/// A piece on its way. An attacker stops before `to`.
struct Walk {
    PieceId piece = rules::no_piece;
    Square from, to;
    /// The piece that it attacks.
    PieceId defender = rules::no_piece;
};

/// A skill with the arithmetic of each of its hits.
struct SkillCast {
    struct Hit {
        PieceId piece;
        Square square;
        /// Empty for a skill that does no damage.
        rules::HitSteps steps;
    };

    PieceId caster = rules::no_piece;
    Square from, target;
    rules::SkillType type{};
    int value = 0;
    std::vector<Hit> hits;
    std::vector<PieceId> kills;
    /// The reply's name of a skill that the game does not know: such a cast only marks its target square.
    std::string unknown = {};
    /// Which of the hits on the target square this run of the skill aims at, in list order, for a view that
    /// plays a skill once for each of them.
    int aimed = 0;

    bool known() const { return unknown.empty(); }
};

/// The pieces that strike a king in check.
struct Check {
    PieceId king = rules::no_piece;
    std::vector<PieceId> checkers;
    /// Whether the king counts as fallen before the first piece strikes: after a move when the board leaves
    /// it without life, whatever the reply says; after the round when the reply's graveyard of its side lists
    /// it. In a view whose pieces strike one by one (`BattleView::strikes_check_one_by_one`) a king that a
    /// strike leaves without life falls after the next one.
    bool king_falls = false;
    /// The check that the round leaves, rather than the move's.
    bool round = false;
};

/// A way of showing what the server decided. The step controller calls these in the order in which things
/// happen, and changes the board model between the calls.
class BattleView : public Component {
public:
    virtual Routine walk(Walk walk) = 0;
    virtual Routine castle(Walk king, Walk rook) = 0;

    // An attack, after its walk.
    virtual Routine show_damage(Walk attack, rules::HitSteps steps) = 0;
    /// The attacker takes the square, or goes back. Then Leech, Rage and Recoil are shown.
    virtual Routine end_attack(Walk attack, bool captured, rules::HitSteps steps) = 0;

    // A skill, before and after it has changed the board.
    virtual Routine launch_skill(SkillCast cast) = 0;
    virtual Routine show_skill_values(SkillCast cast) = 0;
    /// The move and its skill, if any, are done.
    virtual Routine end_move(Walk walk, std::optional<SkillCast> cast) = 0;

    // A check: shown, then each of its pieces strikes in turn, and the model takes the damage of `steps` as
    // the view tells it, and its frame goes, with the king's before the king falls. Then the check is over.
    virtual Routine announce_check(Check check) = 0;
    /// `strike` gives the model a step of the strike, by its place in the steps, once the view has told it.
    virtual Routine strike_king(Check, size_t /*striker*/, rules::HitSteps steps,
                                std::function<void(size_t)> strike) {
        for (size_t i = 0; i < steps.size(); ++i) {
            strike(i);
        }
        co_return;
    }
    virtual void unframe_check(size_t /*striker*/, bool /*with_king*/) {}
    virtual Routine end_check(Check) { co_return; }

    virtual Routine show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side mover) = 0;

    /// Takes pieces off the board. `cause` is "Normal", "Checkmate" or the name of a skill or effect.
    virtual Routine bury(std::vector<PieceId> fallen, std::string cause) = 0;
    /// Takes the kills of an entry's skill record off the board, `cause` being the record's skill name.
    virtual Routine bury_skill_kills(std::vector<PieceId> fallen, std::string cause) {
        return bury(std::move(fallen), std::move(cause));
    }

    // For a view that comments on an entry. The two `foretell`s come before the model changes; an attack's
    // may give the model each step of the blow as it tells it, by the step's place, and the rest follow after.
    virtual Routine begin_entry(Walk) { co_return; }
    virtual Routine foretell_attack(Walk, rules::HitSteps, std::function<void(size_t)>) { co_return; }
    /// Tells one change of the round, and calls `counted` once its count has reached the piece's life.
    virtual Routine foretell_stat_change(protocol::STATS_CHANGE, std::function<void()> counted) {
        counted();
        co_return;
    }
    /// After the move of an entry whose skill has a name that this game does not know, which shows nothing.
    virtual Routine end_unknown_skill(PieceId, std::string) { co_return; }
    virtual Routine end_entry(Side) { co_return; }

    /// How often the skill plays, from `launch_skill` to `show_skill_values`; the model takes it once.
    virtual int skill_runs(const SkillCast&) const { return 1; }
    /// Whether a skill's kills drop to a life of 0 as they leave, rather than keep what its damage left them.
    virtual bool zeroes_skill_kills(const SkillCast&) const { return true; }
    /// Whether a skill's kills leave before `end_move`, rather than after it.
    virtual bool buries_skill_kills_first() const { return false; }
    /// Whether each stat change that kills buries its piece before the next one is foretold.
    virtual bool tells_stat_changes_one_by_one() const { return false; }
    /// Whether the pieces that give check strike the king one after the other, so that a king that one of
    /// them leaves without life falls after the next, rather than only one that has none before the first
    /// strikes.
    virtual bool strikes_check_one_by_one() const { return false; }

    /// Puts every piece where the model has it and clears away whatever was being shown.
    virtual void settle() = 0;

protected:
    const Battle_FieldPlayers& board() const { return sibling<Battle_FieldPlayers>(); }
};

} // namespace client
