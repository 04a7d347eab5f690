#pragma once

#include "client/battle/presentation/flat_board.h"
#include "client/battle/presentation/skill_looks.h"

namespace client {

/// Plays a turn on the flat board: with skill overlays in animation mode 1, with mere marks in mode 2.
class FlatView : public BattleView {
public:
    Routine walk(Walk walk) override;
    Routine castle(Walk king, Walk rook) override;
    Routine show_damage(Walk attack, rules::HitSteps steps) override;
    Routine end_attack(Walk attack, bool captured, rules::HitSteps steps) override;
    Routine launch_skill(SkillCast cast) override;
    Routine show_skill_values(SkillCast cast) override;
    Routine end_move(Walk walk, std::optional<SkillCast> cast) override;
    Routine announce_check(Check check) override;
    Routine strike_king(Check check, int damage) override;
    Routine show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side mover) override;
    Routine bury(std::vector<PieceId> fallen, std::string cause) override;
    void settle() override;

    /// Marks where a move came from and went, or what its skill hit, for some seconds.
    Routine show_marks(Walk walk, std::optional<SkillCast> cast, float seconds);

    /// Holds popups, and, scaled down from the 3D board, effects.
    Object pnl_AnimationField, Effects;
    Object graveyard_Player, graveyard_Enemy, pnl_Chess, ChessThunder;
    Template check_frame;

protected:
    /// The way of one missile.
    struct Flight {
        Square from, to;
    };

    /// Whether skills, passives and ticks go without overlays and pauses just now.
    virtual bool quick() const;
    virtual SkillLook flat_look(rules::SkillType type) const;
    virtual std::vector<Flight> flights_of(const SkillCast& cast) const;
    Routine fly(rules::SkillType type, Flight flight);
    const FlatBoard& flat() const { return sibling<FlatBoard>(); }

private:
    Routine slide(Object object, Vec3 target);
    void pop(const Popup& popup, PieceId on) const;

    /// Whether the skill in play is shown with overlays.
    bool overlays_ = false;
};

} // namespace client
