/*
 * Fills the team editor's list with the owned cards that are in no slot, after the player's saved
 * search modes. Opening the list and sorting it both rebuild it from the current cards and team,
 * while reversing works on the rows already shown.
 */
#include "client/screens/team/inventory.h"

#include "client/screens/team/player_info.h"
#include "client/screens/team/team_editor.h"
#include "client/widgets/card_search.h"

namespace client {

void TeamEditor_Inventory::open_inventory() {
    sibling<TeamEditor>().hide_player_mark();
    sibling<TeamEditor_PlayerInfo>().clear();
    Inventory["txt_cardCap"].set_text(
        fmt::format("{} / {}", cards().Dic_invenarPlayer.size(), user().User_playercap));
    Inventory.show();
    sort_inventory();
}

void TeamEditor_Inventory::sort_inventory() {
    std::vector<CardFace> faces = apply_search_modes(owned_cards(), user().EditorSearchMode);
    const TeamEditor& editor = sibling<TeamEditor>();
    // Slots count from 1, and 0 means that the card is in none.
    std::erase_if(faces, [&](const CardFace& face) { return editor.slot_of(face.unit_id) != 0; });
    // A choice made on another screen may be why cards are missing.
    Inventory["Filter_Mark"].set_active(!user().EditorSearchMode.empty());
    Inventory["Inventory_Empty"].set_active(faces.empty());
    set_Inventory_Data(std::move(faces));
}

void TeamEditor_Inventory::change_driection_of_sort() {
    // The braces build a reversed copy, so the rows being replaced are not read while `show` takes
    // the new ones. The next `sort_inventory` undoes the reversal.
    set_Inventory_Data({rows().rbegin(), rows().rend()});
}

void TeamEditor_Inventory::set_Inventory_Data(std::vector<CardFace> faces) {
    show(std::move(faces));
    scroller->scroll_to(0);
}

ENGINE_COMPONENT(TeamEditor_Inventory, scroller, Inventory, open_inventory, close_inventory, sort_inventory,
                 change_driection_of_sort);

} // namespace client
