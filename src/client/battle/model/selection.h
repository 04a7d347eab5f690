#pragma once

#include "client/battle/model/field_players.h"
#include "rules/skill_reach.h"
#include "rules/turn.h"

namespace client {

/// Whether a skill of that name is aimed at friends; none for one that is aimed at nobody. The names count
/// only as they are spelled: "bow" reaches nothing. The passives that fire on castling share the skills'
/// names, but nothing aims them. The skills that the rules do not play are aimed at enemies all the same.
std::optional<bool> aims_at_friends(const std::string& name);

/// One skill of the chosen piece, as seen from the chosen square.
struct SkillOption {
    /// The reply's own name of the skill, as the turn sends it.
    const std::string& name() const { return skill.SKILL_TYP; }

    protocol::CARDSkills skill;
    rules::SkillReach reach;
    /// There is energy for it, and the move attacks nothing.
    bool useable = false;

    bool has_targets() const { return !reach.possibleSkillMovesCalc_After_Edit.empty(); }
};

/// What a turn request says: the piece and its square, and the skill by the reply's name with its target. A
/// request without a piece asks the server to choose.
struct TurnRequest {
    PieceId piece = rules::no_piece;
    Square to{};
    /// Empty for none.
    std::string skill;
    Square target{};
};

/// A turn as the player puts it together: a piece, then a square, then perhaps a skill with its target.
/// A choice that the board does not allow changes nothing and gives false.
class Selection {
public:
    explicit Selection(const Battle_FieldPlayers& board) : board_(&board) {}

    void choose_piece(PieceId id);
    bool choose_square(Square square);
    /// Counts from 0, and aims at the first target.
    bool choose_skill(size_t slot);
    void choose_no_skill() { aim_.reset(); }
    bool choose_target(Square square);
    void clear() { choose_piece(rules::no_piece); }

    /// The piece and its square; the skill is `chosen_skill`, since a reply may name skills that the rules
    /// do not know.
    const rules::Turn& turn() const { return turn_; }
    TurnRequest request() const;
    bool has_piece() const { return turn_.piece != rules::no_piece; }
    bool has_square() const { return turn_.to.on_board(); }
    const std::vector<SkillOption>& skills() const { return skills_; }
    /// Null without a skill.
    const SkillOption* chosen_skill() const { return aim_ ? &skills_[aim_->slot] : nullptr; }
    /// Off the board without a skill.
    Square target() const { return aim_ ? aim_->target : Square(); }

    /// The piece is a pawn that will end this turn on its last row. With `by_slot`, a piece of the pawns'
    /// slots counts whatever kind it has become.
    bool promotes(bool by_slot = false) const;

private:
    const Battle_FieldPlayers* board_;
    rules::Turn turn_;
    std::vector<SkillOption> skills_;
    struct Aim {
        size_t slot = 0;
        Square target;
    };
    std::optional<Aim> aim_;
};

} // namespace client
