/*
 * Shows the active deck on tiles beside the inventory list and the sell tray, and sends it to the
 * server. The tiles hold the deck as the player is editing it: swaps change only them, and the
 * account's own deck follows once the server has accepted a save. Searches by unit therefore ask
 * the tiles, not the account.
 */
#include "client/screens/classic_team/team_edit.h"

#include "client/screens/classic_team/inventory_list.h"
#include "client/screens/classic_team/sell_tray.h"

namespace client {

void TeamEdit::on_start() {
    // The tiles come first, since the list leaves out the units that stand on them.
    load_team();
    show_balance();
    // Before the list is filled, so that its cells are filled once, already with or without skills.
    set_skill_view(user().TeamEditSkillView);
    sibling<TeamEdit_InventorySortHandler>().refresh_inventory_complete();
}

void TeamEdit::load_team() const {
    for (int slot = 1; slot <= slot_count; ++slot) {
        // Slots count from 1 and the kinds from 0, so slot 1 takes `slot_kinds[0]`, while the
        // deck's record is read at the slot's own number.
        const std::string kind(tables::slot_kinds[slot - 1]);
        square(slot)["Text"].set_picture(bundles().SkillIconsLoad("sW" + kind));
        square(slot)["Text2"].set_text(get_desc_short_from_xml_for_figure(kind));
        // A slot of a card that the table lacks keeps the tile as the scene has it.
        const protocol::Player& record = user().active_team().Team[slot];
        if (cards().Dic_cards().contains(record.card_id)) {
            tile(slot).set_player(face_of_slot(record));
        }
    }
}

// Gives 0 when no tile shows the unit, which no slot uses as its number.
int TeamEdit::slot_of(int unit_id) const {
    for (int slot = 1; slot <= slot_count; ++slot) {
        if (tile(slot).face().unit_id == unit_id) {
            return slot;
        }
    }
    return 0;
}

std::vector<int> TeamEdit::units_on_tiles() const {
    std::vector<int> units;
    for (int slot = 1; slot <= slot_count; ++slot) {
        units.push_back(tile(slot).face().unit_id);
    }
    return units;
}

// Raises the face where it stands now, on a tile or in the list, as a swap may have changed it
// since `shown` was taken. A unit in neither place is raised from `shown`, and `replace` then
// finds no row to change.
CardFace TeamEdit::raise_unit(const CardFace& shown, int level) const {
    if (const int slot = slot_of(shown.unit_id); slot != 0) {
        CardFace face = raised_face(tile(slot).face(), level);
        tile(slot).set_player(face);
        return face;
    }
    auto& list = sibling<TeamEdit_InventorySortHandler>();
    const auto row = std::ranges::find(list.rows(), shown.unit_id, &CardFace::unit_id);
    CardFace face = raised_row(row != list.rows().end() ? *row : shown, level);
    list.replace(shown.unit_id, face);
    return face;
}

void TeamEdit::show_balance() const {
    Upgrade_Currenzy_text.set_text(user().Rune);
    playercap.set_text(fmt::format("{}/{}", user().Player_inventory.size(), user().User_playercap));
}

void TeamEdit::set_skill_view(bool shown) const {
    // Stored before the two refreshes below, because the cells read it while they are filled.
    user().TeamEditSkillView = shown;
    btn_skill_show.set_active(!shown);
    btn_skill_hide.set_active(shown);
    for (int slot = 1; slot <= slot_count; ++slot) {
        tile(slot).show_skills(shown);
    }
    sibling<TeamEdit_InventorySortHandler>().refresh_inventory();
    sibling<SellScrollerController>().f_refresh();
}

// Gives true once the server has taken the deck. On a refusal it has already shown the reason and
// left for the loading scene, so callers just stop.
Task<bool> TeamEdit::saveDeck() const {
    std::vector<CardFace> deck;
    for (int slot = 1; slot <= slot_count; ++slot) {
        deck.push_back(tile(slot).face());
    }
    const std::string link =
        fill(ApiLinks::SetDeckUnits, {{"DeckId", user().Team_selected}, {"CardArray", unit_array(deck)}});
    const Reply reply = co_await ask_server(link);
    if (!reply.accepted()) {
        // The player reads why before the game reloads the account, which drops the unsaved swaps.
        const Object box = show_message(reply.refusal());
        co_await wait_until([&] { return !box.active(); });
        scenes().Jump_To_GameLoading();
        co_return false;
    }
    take_active_slots(reply);
    co_return true;
}

Routine TeamEdit::save_current_Deck() const {
    const bool saved = co_await saveDeck();
    if (saved) {
        user().TeamEditSkillView = false;
        scenes().Jump_To_HomeScreen_Scene();
    }
}

void take_active_slots(const Reply& reply) {
    const protocol::Userdata& account = reply->userdata;
    // A reply without an account names no deck.
    if (reply.accepted() && !account.user_id.empty()) {
        // Only the slots are taken over; the rest of the deck's entry stays as it was. Deck 2 is
        // `Teams[1]`.
        user().Teams.at(user().Team_selected - 1).Team = account.team(user().Team_selected).Team;
    }
}

// The comma goes before each id but the first; no faces give "[]".
std::string unit_array(const std::vector<CardFace>& faces) {
    std::string ids;
    for (const CardFace& face : faces) {
        ids += fmt::format("{}{}", ids.empty() ? "" : ",", face.unit_id);
    }
    return "[" + ids + "]";
}

ENGINE_COMPONENT(TeamEdit, pnl_Deck, Upgrade_Currenzy_text, playercap, btn_skill_show, btn_skill_hide,
                 show_skills, hide_skills, save_current_Deck);

} // namespace client
