#pragma once

#include "client/widgets/card_tile.h"

namespace client {

/// One card, large, with its name, rarity and progress within its tier: the template "card_view".
class CardView : public Component {
public:
    /// The figure moves when the card's own bundle is on the device, and stands still otherwise.
    void load_PlayerCard(CardFace card_face);
    const CardFace& face() const { return face_; }

    bool shows_skills() const { return object()["pnl_skills"].active(); }
    void show_skills(bool shown) const { object()["pnl_skills"].set_active(shown); }

private:
    void show_figure() const;
    void show_rarity() const;
    void show_level() const;

    CardFace face_;
};

} // namespace client
