#pragma once

#include "client/battle/model/field_players.h"

namespace client {

/// One of the two panels that show a touched piece: its card, its skills and the effects on it.
class Battle_PlayerInfo : public Component {
public:
    void show(const Battle_FieldPlayers& board, PieceId id);

    /// The help page of a skill, counted from 0, or of the passive.
    void show_skillinfo(int attack) const;
    void show_passivinfo() const;

    /// Both page buttons turn between the skills and the artefacts; the page stays when another piece is shown.
    void F_btn_left_info() const { turn_page(); }
    void F_btn_right_info() const { turn_page(); }

    Ref<RecyclingList> EffectList;

private:
    void turn_page() const;

    protocol::Player piece_;
};

} // namespace client
