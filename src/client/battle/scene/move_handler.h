#pragma once

#include "client/battle/model/selection.h"
#include "client/battle/scene/player_info.h"

namespace client {

/// Turns taps on the board and on the attack menu into a `Selection`, shows it, and hands it over as a turn.
class Tavrinel_MoveHandler : public Component {
public:
    /// A square's button, named "pnl_<row>_<column>".
    void touch_field(Object square);

    // The attack menu. Skills count from 1.
    void F_set_skillAttack(int id);
    void F_set_normalAttackPanel();
    /// Takes back all that has been chosen, and closes the panels.
    void F_set_returnAttackPanel();
    void F_start_MoveAttackPanel();
    /// Sends the turn; a pawn that is promoted becomes that kind.
    void play_step(std::string FigureSwitchTyp);

    /// The close button of an info panel.
    void F_hide_PlayerInfo(Object panel);
    /// Hides both info panels and leaves the selection as it is.
    void hide_info_panels() const;

    Ref<Battle_PlayerInfo> _PlayerInfo, _EnemyInfo;
    Object pnl_AttackMenue, PawnSwitchPanel;
    /// Whether a tap on the square that a piece has left takes its tentative move back.
    bool marker_cancels = false;

private:
    void on_create() override { selection_.emplace(board()); }

    void button_field_action(Square square);
    void take_back();
    void show_selection();
    void F_set_aktive_Touched_AttackMenue() const;
    Ref<Battle_PlayerInfo> info_panel(PieceId id) const;
    const Battle_FieldPlayers& board() const { return sibling<Battle_FieldPlayers>(); }

    std::optional<Selection> selection_;
    /// A button of the attack menu has been pressed since the square was chosen.
    bool menu_touched_ = false;
    /// The piece on the square of the move that is being chosen, whose panel the move hides.
    PieceId enemy_copy_ = rules::no_piece;
};

} // namespace client
