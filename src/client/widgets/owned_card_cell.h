#pragma once

#include "client/widgets/card_tile.h"

namespace client {

/// Whether the unit stands in any of the three decks, where it can be neither sold nor fused.
/// `except_deck` is the number of one that does not count.
bool stands_in_a_deck(int unit_id, int except_deck = 0);

/// A tile in a list of the player's own cards, marked when it stands in a deck: the template "owned_card".
class AnimalCellView : public Component {
public:
    void SetData(const CardFace& face) const;
};

} // namespace client
