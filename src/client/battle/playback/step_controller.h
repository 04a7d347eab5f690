#pragma once

#include "client/battle/playback/battle_view.h"

namespace client {

/// Plays back what the server decided in a turn: one entry of the history after another, in fixed phases.
class Tavrinel_BattleStepController : public Component {
public:
    /// Plays the reply's new entries and leaves the board as the reply has it, also when playback fails.
    Routine animationStart(Reply reply);

    /// Shows the board as the model has it, in every view.
    void settle() const;
    /// The scene has a 3D board, and the player has chosen it.
    bool plays_in_3d() const;
    /// For a view that tells a skill's hits one by one: the hit's damage reaches the model now, once.
    void strike(const SkillCast& cast, size_t hit);

private:
    void on_create() override;

    Routine PlayTheMoveForTeam(protocol::move_history entry);
    /// Plays an entry that the board already shows once more, from the board as it stood before it, and then
    /// leaves the board as it found it.
    Routine replay(protocol::move_history entry);
    /// For an entry without the board from before it: its mover, a castled rook and what it took go back to
    /// where they stood.
    void rewind(const protocol::move_history& entry) const;
    Routine play_move(Walk walk, bool castles);
    /// `taken` is the piece that the entry names as taken, 0 when none.
    Routine play_attack(Walk attack, bool captured, int taken);
    Routine play_skill(SkillCast cast);
    /// `round` for the check after the round's stat changes, rather than after the move.
    Routine play_check(PieceId king, int flag, std::vector<protocol::Battle_chess> checkers, bool round);
    Routine play_stat_changes(std::vector<protocol::STATS_CHANGE> changes, Side mover);
    /// Takes them off the board, with a life of 0 unless `keep_lives`.
    Routine bury(std::vector<PieceId> fallen, std::string cause, bool keep_lives = false);
    /// The same for the kills of the entry's skill record, which the view may have sent off already.
    Routine bury_skill_kills(std::vector<PieceId> fallen, std::string cause, bool keep_lives);
    void let_fall(const std::vector<PieceId>& fallen, bool keep_lives);
    /// Whether the mode in play gives up the pieces that the skill record's kill list names.
    bool takes_skill_kills(const std::optional<SkillCast>& cast) const;

    /// Works the auras out anew from where the pieces stand, in the player's own move of an offline battle.
    /// `between`: on the board that the reply gives between the player's move and the answer, as the move and
    /// its skill meet them; otherwise where the pieces stand now.
    void reckon_auras(Side mover, bool between = false) const;
    /// The view of the animation mode that the player has chosen; the others are settled on a change.
    void choose_view();
    std::optional<SkillCast> cast_of(const protocol::move_history& entry) const;
    /// `lives` tells whether it changes them too, or only the attack and the effects that the next entry
    /// uses.
    void apply_skill(const SkillCast& cast, bool lives) const;
    /// By the provisional numbers, and confirmed by the reply.
    bool has_fallen(PieceId id) const;
    Battle_FieldPlayers& board() const { return sibling<Battle_FieldPlayers>(); }

    Reply reply_;
    /// The hits of the skill in play that have struck already.
    std::vector<bool> struck_;
    /// The last entry played, with the board as it stood before it.
    struct Played {
        protocol::move_history entry;
        Battle_FieldPlayers::Snapshot before;
    };
    std::optional<Played> last_played_;
    /// The pieces that the entry in play has let fall.
    std::vector<PieceId> fallen_;
    /// The views on the same object, the flat one first.
    std::vector<Ref<BattleView>> views_;
    /// Chosen anew for each section of an entry: the last view in animation mode 0, otherwise the flat one.
    Ref<BattleView> view_;
};

/// The stored preference "Animation": 0 is the 3D board, 1 the flat board with overlays, 2 the quick flat
/// board; others count as the nearest of them, except that the 3D scene plays them on the flat board without
/// skills. In the flat scene 1 shows the action panels, and the others do without.
int animation_mode();

/// The reply's piece id, or an error when it names no piece.
PieceId checked(int id);
/// The pieces that the reply's skill record says it killed.
std::vector<PieceId> kills_of(const protocol::SKILL_MOVE& skill);

} // namespace client
