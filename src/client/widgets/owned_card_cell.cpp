/*
 * Tells whether a unit stands in one of the decks 1 to 3, and marks a card's tile by the answer.
 */
#include "client/widgets/owned_card_cell.h"

namespace client {

bool stands_in_a_deck(int unit_id, int except_deck) {
    return std::ranges::any_of(std::array{1, 2, 3}, [&](int number) {
        // The default 0 equals no deck number, so all three count.
        return number != except_deck &&
               std::ranges::count(user().team(number).Team, unit_id, &protocol::Player::unit_id) > 0;
    });
}

void AnimalCellView::SetData(const CardFace& face) const {
    object().get<CardTile>().set_player(face);
    object()["pnl_used"].set_active(stands_in_a_deck(face.unit_id));
}

ENGINE_COMPONENT(AnimalCellView);

} // namespace client
