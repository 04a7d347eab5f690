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

    Ref<RecyclingList> EffectList;

private:
    protocol::Player piece_;
};

} // namespace client
