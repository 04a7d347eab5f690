#pragma once

#include "client/battle/presentation/flat_view.h"
#include "client/battle2d/action_kill_hit.h"
#include "client/battle2d/battle_tutorial.h"

namespace client {

/// The flat scene's playback: the flat board's, with action panels, first-time pages and timings of its own.
class NarratedView : public FlatView {
public:
    Routine begin_entry(Walk walk) override;
    Routine foretell_attack(Walk attack, rules::HitSteps steps, std::function<void(size_t)> strike) override;
    Routine launch_skill(SkillCast cast) override;
    Routine end_move(Walk walk, std::optional<SkillCast> cast) override;
    Routine announce_check(Check check) override;
    Routine strike_king(Check check, size_t striker, rules::HitSteps steps,
                        std::function<void(size_t)> strike) override;
    Routine end_check(Check check) override;
    Routine foretell_stat_change(protocol::STATS_CHANGE change, std::function<void()> counted) override;
    Routine end_unknown_skill(PieceId caster, std::string name) override;
    Routine show_stat_changes(std::vector<protocol::STATS_CHANGE>, Side) override { co_return; }
    Routine end_entry(Side mover) override;
    bool buries_skill_kills_first() const override { return true; }
    bool tells_stat_changes_one_by_one() const override { return true; }
    bool strikes_check_one_by_one() const override { return true; }
    void settle() override;

    /// The banner of a piece that answers a check for its king.
    Object pnl_ChessRelease;

private:
    bool quick() const override { return false; }
    FlatScene scene() const override { return FlatScene::narrated; }
    Routine blow(SkillCast cast, size_t index, bool bounced) override;

    Routine show_release(PieceId mover);
    Routine explain_passives(PieceId mover);
    Routine explain_ability(PieceId owner, std::string type);
    bool& in_check(Side side) { return in_check_[side == Side::Enemy]; }
    Battle_ActionKillHit& panels() const { return sibling<Battle_ActionKillHit>(); }
    BattleTutorial& tutorial() const { return sibling<BattleTutorial>(); }

    /// A check on that side's king has been shown, and its answer has not.
    std::array<bool, 2> in_check_{};
    Side mover_ = Side::Player;
};

} // namespace client
