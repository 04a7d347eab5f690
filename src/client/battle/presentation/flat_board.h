#pragma once

#include "client/battle/model/selection.h"

namespace client {

/// "pnl_3_5"
std::string square_name(Square square);

/// The flat board: a panel for each piece, which follows the model's values, and the marks on the squares.
class FlatBoard : public Component {
public:
    /// Gives the panels their cards and the squares the art of a world, such as "Story_Banner_1"; with no
    /// world the squares keep the art they have.
    void dress(const std::string& banner);

    Object panel(PieceId id) const { return panels_[id]; }
    Vec3 position_of(Square square) const;
    /// Puts each panel on its square, and hides those of the fallen: the board is as the model has it again.
    void place_panels();
    /// Keeps a piece's panel out of sight until the panels are placed again, whatever a selection shows. An
    /// id that names no piece changes nothing.
    void withhold(PieceId id) { set_withheld(id, true); }
    void give_back(PieceId id) { set_withheld(id, false); }

    void mark_square(Square square) const;
    void mark_as_attacked(Square square) const { show_mark(pnl_PossibleSteps, square, "_mark", "Attack"); }
    void mark_with_skill(Square square, const std::string& skill) const;
    void unmark_square(Square square) const { pnl_PossibleSteps[square_name(square) + "_mark"].hide(); }
    void unmark_skill(Square square) const {
        pnl_PossibleStepsSkill[square_name(square) + "_mark_skill"].hide();
    }
    void clear_marks() const;
    /// The marks and the tentative move of a turn that is being chosen.
    void show(const Selection& selection) const;

    Object BattleFieldSquars, pnl_Player, pnl_PossibleSteps, pnl_PossibleStepsSkill;
    Object pnl_player_marker, pnl_move_choice, pnl_skill_marker;

private:
    void on_create() override;
    void on_late_frame() override;

    void arrange_panels() const;
    void set_withheld(PieceId id, bool withheld);
    void show_mark(const Object& layer, Square square, const char* suffix, const char* look) const;
    const Battle_FieldPlayers& board() const { return sibling<Battle_FieldPlayers>(); }

    rules::PerPiece<Object> panels_;
    rules::PerPiece<bool> withheld_;
    int shown_revision_ = 0;
};

} // namespace client
