#pragma once

#include "client/battle/presentation/flat_board.h"
#include "client/battle/presentation/skill_looks.h"

namespace client {

/// Plays a turn on the flat board: with skill overlays in animation mode 1, with mere marks in mode 2.
class FlatView : public BattleView {
public:
    Routine walk(Walk walk) override;
    Routine castle(Walk king, Walk rook) override;
    Routine show_damage(Walk, rules::HitSteps) override { co_return; }
    Routine end_attack(Walk attack, bool captured, rules::HitSteps steps) override;
    Routine launch_skill(SkillCast cast) override;
    Routine show_skill_values(SkillCast cast) override;
    Routine end_move(Walk, std::optional<SkillCast>) override { co_return; }
    Routine announce_check(Check check) override;
    void unframe_check(size_t striker, bool with_king) override;
    Routine end_check(Check check) override;
    Routine show_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side mover) override;
    Routine bury(std::vector<PieceId> fallen, std::string cause) override;
    /// With overlays only the kills of a blow or an arrow drop to 0; the others keep what the damage left.
    bool zeroes_skill_kills(const SkillCast& cast) const override;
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

    /// Whether skills and ticks go without overlays and pauses just now.
    virtual bool quick() const;
    virtual FlatScene scene() const { return FlatScene::overlays; }
    /// One hit of a skill that strikes its hits one by one, after its missile has reached it.
    virtual Routine blow(SkillCast, size_t, bool) { co_return; }
    Routine fly(rules::SkillType type, Flight flight);
    FlatBoard& flat() const { return sibling<FlatBoard>(); }
    /// The king's sound of a check, and of its release.
    void play_king_sound(PieceId king, const char* clip) const;

    /// The frames of a check around each checking piece, in the order of the check, and around the king.
    std::vector<Object> check_frames_;
    Object king_frame_;

private:
    Routine slide(Object object, Vec3 target);
    /// A popup over `over`, but never so high that it rises out of the picture.
    Object pop(const Popup& popup, Vec3 over, PopupEnd end = PopupEnd::by_itself) const;
    /// Whether a later beat takes the popups of this pass away, before another pass comes.
    bool unpopped_later() const;
    void launch(const SkillCast& cast);
    /// Plays the skill's beats from the next one on, up to `health` or to the end.
    Routine play_beats(const SkillCast& cast);
    Routine play(const SkillCast& cast, const Beat& beat);
    Routine pass(const SkillCast& cast, const Beat& beat);
    void drop_missiles();

    /// Whether the skill in play is shown with overlays.
    bool overlays_ = false;
    FlatScript script_{};
    size_t next_beat_ = 0;
    std::vector<Object> missiles_, impacts_;
    /// The popups that wait for an unpop beat; all others go as they have risen.
    std::vector<Object> popups_;
    std::vector<Running> flights_;
};

/// Destroys those that have not gone by themselves, and forgets them all.
void destroy_all(std::vector<Object>& objects);

/// Each hit's popups of an effect, "Bodyguard" or "Shield", by the model's effect lists: "-" and its value.
std::vector<std::pair<PieceId, Popup>> effect_popups(const Battle_FieldPlayers& board, const SkillCast& cast,
                                                     const std::string& effect);

} // namespace client
