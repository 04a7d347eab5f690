#pragma once

#include "client/battle/presentation/camera_rig.h"
#include "client/battle/presentation/flat_view.h"

namespace client {

/// Plays a turn on the 3D board, in animation mode 0: camera flights, walks, duels and skill effects.
class Tavrinel_Move_Normal : public BattleView {
public:
    Routine walk(Walk walk) override;
    Routine castle(Walk king, Walk rook) override;
    Routine show_damage(Walk attack, rules::HitSteps steps) override;
    Routine end_attack(Walk attack, bool captured, rules::HitSteps steps) override;
    Routine launch_skill(SkillCast cast) override;
    Routine show_skill_values(SkillCast cast) override;
    Routine end_move(Walk walk, std::optional<SkillCast> cast) override;
    Routine announce_check(Check check) override;
    void unframe_check(size_t striker, bool with_king) override;
    Routine end_check(Check check) override;
    Routine show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side mover) override;
    Routine bury(std::vector<PieceId> fallen, std::string cause) override;
    /// Those that no skill effect has sent off walk nowhere: their panels lie on their graveyards at once,
    /// and their figures go to their places as the board is settled after the entry.
    Routine bury_skill_kills(std::vector<PieceId> fallen, std::string cause) override;
    Routine begin_entry(Walk walk) override;
    /// Once for each hit on the target square, and a castling skill once.
    int skill_runs(const SkillCast& cast) const override;
    void settle() override;

    Object cartoonbox;

private:
    StageBoard& stage() const { return sibling<StageBoard>(); }
    StageFigure& figure(PieceId id) const { return stage().figure(id); }
    Vec3 place_of(PieceId id) const { return figure(id).object().position(); }
    int card_of(PieceId id) const { return board().piece(id).card_id; }
    FlatView& flat() const { return sibling<FlatView>(); }
    Tavrinel_CameraHandler& camera() const { return sibling<Tavrinel_CameraHandler>(); }

    /// Puts these pieces in focus. Coming from the flat board, the view starts at that side's top camera.
    void enter_stage(Side side, std::vector<PieceId> focus);
    void back_to_flat_board();
    /// The room that a piece takes at a place, with its card and a popup.
    Pillar room_for(PieceId id, Vec3 place) const;
    /// The best view of these pieces where they stand.
    CameraPose view_of(const std::vector<PieceId>& ids) const;

    void show_idle_card(PieceId id) const;
    /// The character on its figure and in the cartoon box.
    void show_mover(PieceId id, const Controller& motion, Vec3 towards) const;
    void hide_cards() const;

    Routine walk_leg(PieceId id, Vec3 target, float seconds, float hop = 0);
    /// Walks or, if it is a knight, leaps.
    Routine stride(PieceId id, Vec3 target);
    Routine TextPopups(PieceId id, std::vector<Popup> popups, PopupClock clock = {});
    Routine MoveToGraveyard(PieceId id, std::string cause);
    /// Starts its way to the graveyard, once in an entry, beside whatever comes next.
    void send_off(PieceId id, const std::string& cause);
    bool is_sent_off(PieceId id) const { return std::ranges::find(sent_off_, id) != sent_off_.end(); }

    // In stage_skills.cpp.
    Routine fly(SkillCast cast, Vec3 target);
    Routine show_impact(SkillCast cast);
    void end_impacts();
    std::vector<Popup> stage_popups(const SkillCast& cast, const SkillCast::Hit& hit) const;

    /// Each leg of a walk to the graveyard, and of a step across the board.
    static constexpr float leg_seconds = 1.5f;

    /// Figures on their way to the graveyard.
    rules::PerPiece<Running> burials_;
    /// Those that set off in this entry, before the model let them fall.
    std::vector<PieceId> sent_off_;
    /// The entry is a castling, after which a skill starts where the walk left off.
    bool castled_ = false;
    /// The running skill's impact effects.
    std::vector<Object> impacts_;
};

} // namespace client
