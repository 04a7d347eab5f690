#pragma once

#include "client/widgets/card_tile.h"

namespace client {

/// The box below the board, with the skills of the card that was picked last.
class TeamEditor_PlayerInfo : public Component {
public:
    void set_Infobox(const CardFace& face) const;
    /// Hides the skills of the card on show, whose name stays.
    void clear() const;

    Object infobox;
};

} // namespace client
