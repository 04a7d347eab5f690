#include "client/widgets/owned_card_cell.h"

namespace client {

bool stands_in_a_deck(int unit_id) {
    return std::ranges::any_of(user().Teams, [&](const protocol::TeamInfo& deck) {
        return std::ranges::count(deck.Team, unit_id, &protocol::Player::unit_id) > 0;
    });
}

void AnimalCellView::SetData(const CardFace& face) const {
    object().get<CardTile>().set_player(face);
    object()["pnl_used"].set_active(stands_in_a_deck(face.unit_id));
}

ENGINE_COMPONENT(AnimalCellView);

} // namespace client
