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
    /// Lists them all, in the order in which the server sent them.
    void refresh_inventory_complete() { list({}); }
    /// Lists them as the filter panel says.
    void begin_Sorting() { list(SearchingPanel->modes()); }

    /// Where the rows come back from the tray, or the skills are shown or hidden, the list starts again at its
    /// top; a card dropped on the tray leaves the list where it was.
    enum class Place { top, kept };

    /// Puts another card into a unit's row, in place.
    void replace(int unit_id, const CardFace& face);
    /// Takes the rows on show that are `wanted` out of the list.
    std::vector<CardFace> take(const std::function<bool(const CardFace&)>& wanted, Place place);
    /// After the rows on show.
    void append(const std::vector<CardFace>& faces);
    /// Fills the cells again from the top, as after the skills are shown or hidden.
    void refresh_inventory() { refresh_inventory(rows(), Place::top); }

    Ref<TeamEditor_Inventar_Search> SearchingPanel;
    Object Filter_Mark, Inventory_Empty;

private:
    void list(const SearchModes& modes);
    void refresh_inventory(std::vector<CardFace> faces, Place place);
};

} // namespace client
