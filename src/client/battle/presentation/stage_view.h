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
    Routine strike_king(Check check, int damage) override;
    Routine show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side mover) override;
    Routine bury(std::vector<PieceId> fallen, std::string cause) override;
    void settle() override;

    Object ChessBoard3D, ChessBoard3DGravePlayer, ChessBoard3DGraveEnemy;
    /// Effects and popups.
    Object StageEffects;
    Object cartoonbox;

private:
    void on_late_frame() override;

    Object figure(PieceId id) const;
    Vec3 grave_of(PieceId id) const;
    int card_of(PieceId id) const { return board().piece(id).card_id; }
    FlatView& flat() const { return sibling<FlatView>(); }
    const Tavrinel_CameraHandler& camera() const { return sibling<Tavrinel_CameraHandler>(); }

    /// The card's character, standing on its figure.
    void show_card(PieceId id, const Controller& motion) const;
    void hide_cards() const;
    void show_cartoon_box(PieceId id, const Controller& motion) const;
    void back_to_flat_board();

    Routine walk_leg(PieceId id, Vec3 target, float hop = 0);
    Routine TextPopups(PieceId id, std::vector<Popup> popups);
    Routine fly(SkillCast cast, Square target);
    Routine MoveToGraveyard(PieceId id, std::string cause);

    /// Figures on their way to the graveyard, which goes on beside whatever comes next.
    rules::PerPiece<Running> burials_;
    int shown_revision_ = 0;
};

} // namespace client
