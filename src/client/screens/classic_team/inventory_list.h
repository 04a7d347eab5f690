#pragma once

#include "client/core/common/scroller_controller.h"
#include "client/widgets/filter_panel.h"

namespace client {

/// Whether one of the two decks that are not on show holds the unit, which then cannot be sold.
bool stands_in_another_deck(int unit_id);

/// A card of the inventory list.
class TeamEdit_CellView : public Component {
public:
    void SetData(const CardFace& face) const;
};

/// The list of the cards that are neither on a tile nor in the sell tray.
class TeamEdit_InventorySortHandler : public ScrollerController<CardFace, TeamEdit_CellView> {
public:
    /// Lists them all, oldest first.
    void refresh_inventory_complete() { list({}); }
    /// Lists them as the filter panel says.
    void begin_Sorting() { list(SearchingPanel->modes()); }

    /// Puts another card into a unit's row.
    void replace(int unit_id, const CardFace& face);
    /// Takes the rows on show that are `wanted` out of the list.
    std::vector<CardFace> take(const std::function<bool(const CardFace&)>& wanted);
    void append(const std::vector<CardFace>& faces);

    Ref<TeamEditor_Inventar_Search> SearchingPanel;
    Object Filter_Mark, Inventory_Empty;

private:
    void list(const SearchModes& modes);
    void refresh_inventory(std::vector<CardFace> faces);
};

} // namespace client
