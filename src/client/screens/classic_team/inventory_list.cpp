#include "client/screens/classic_team/inventory_list.h"

#include "client/screens/classic_team/sell_tray.h"
#include "client/screens/classic_team/team_edit.h"
#include "client/widgets/owned_card_cell.h"

namespace client {

bool stands_in_another_deck(int unit_id) {
    return stands_in_a_deck(unit_id, user().Team_selected);
}

void TeamEdit_CellView::SetData(const CardFace& face) const {
    CardTile& tile = sibling<CardTile>();
    tile.set_player(face);
    tile.show_skills(user().TeamEditSkillView);
    object()["pnl_other_deck"].set_active(stands_in_another_deck(face.unit_id));
}

void TeamEdit_InventorySortHandler::list(const SearchModes& modes) {
    std::vector<CardFace> faces;
    std::ranges::transform(owned_cards(), std::back_inserter(faces), row_of_unit);
    // The tiles are looked up once for the whole list: finding each by its name for every row took most of
    // the screen's start with hundreds of cards.
    const std::vector<int> on_tiles = sibling<TeamEdit>().units_on_tiles();
    const std::vector<CardFace>& in_tray = sibling<SellScrollerController>().rows();
    std::erase_if(faces, [&](const CardFace& face) {
        return std::ranges::count(on_tiles, face.unit_id) > 0 ||
               std::ranges::count(in_tray, face.unit_id, &CardFace::unit_id) > 0;
    });
    Filter_Mark.set_active(!modes.empty());
    refresh_inventory(apply_search_modes(std::move(faces), modes, SortOrder::highest_first,
                                         search_rules(SearchingPanel->rules)), Place::top);
}

void TeamEdit_InventorySortHandler::replace(int unit_id, const CardFace& face) {
    std::vector<CardFace> faces = rows();
    std::ranges::replace_if(
        faces, [&](int id) { return id == unit_id; }, face, &CardFace::unit_id);
    // The cells in view show the new card at once; the list does not move.
    show(std::move(faces));
}

std::vector<CardFace> TeamEdit_InventorySortHandler::take(const std::function<bool(const CardFace&)>& wanted,
                                                          Place place) {
    std::vector<CardFace> taken, left;
    std::ranges::partition_copy(rows(), std::back_inserter(taken), std::back_inserter(left), wanted);
    refresh_inventory(std::move(left), place);
    return taken;
}

void TeamEdit_InventorySortHandler::append(const std::vector<CardFace>& faces) {
    std::vector<CardFace> all = rows();
    all.insert(all.end(), faces.begin(), faces.end());
    refresh_inventory(std::move(all), Place::top);
}

void TeamEdit_InventorySortHandler::refresh_inventory(std::vector<CardFace> faces, Place place) {
    // The card that stood first in view stands first again, whatever left the list before it.
    const int first_in_view = scroller->index_at(scroller->offset());
    Inventory_Empty.set_active(faces.empty());
    show(std::move(faces));
    if (place == Place::top) {
        scroller->scroll_to(0);
    } else {
        scroller->jump_to(first_in_view);
    }
}

ENGINE_COMPONENT(TeamEdit_CellView);
ENGINE_COMPONENT(TeamEdit_InventorySortHandler, scroller, SearchingPanel, Filter_Mark, Inventory_Empty,
                 begin_Sorting);

} // namespace client
