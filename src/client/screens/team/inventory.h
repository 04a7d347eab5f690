#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/widgets/card_tile.h"

namespace client {

/// The list of the player's cards that are not on the board.
class TeamEditor_Inventory : public ScrollerController<CardFace, CardTile> {
public:
    void open_inventory();
    void close_inventory() const { Inventory.hide(); }
    /// Fills the list by the search modes.
    void sort_inventory();
    void change_driection_of_sort();

    Object Inventory;

private:
    void set_Inventory_Data(std::vector<CardFace> faces);
};

} // namespace client
