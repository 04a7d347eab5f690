#include "client/screens/team/player_switch.h"

#include "client/screens/team/team_editor.h"

namespace client {

void TeamEditor_PlayerSwitch::setup_SwitchPanel(const CardFace& from, int slot) {
    unitID_from = from.unit_id;
    place_to = slot;
    const Object occupant = sibling<TeamEditor>().panel(slot);
    if (!occupant) {
        run(switch_Player());
        return;
    }
    PlayerFrom->load_PlayerCard(from);
    // The card on the slot as the player owns it; a unit that the client does not hold yet as its slot names it.
    const CardFace& occupant_face = occupant.get<CardTile>().face();
    const auto owned = cards().Dic_invenarPlayer.find(occupant_face.unit_id);
    PlayerTo->load_PlayerCard(owned != cards().Dic_invenarPlayer.end() ? CardFace::of(owned->second)
                                                                        : occupant_face);
    SwitchPanel.show();
}

Routine TeamEditor_PlayerSwitch::switch_Player() {
    TeamEditor& editor = sibling<TeamEditor>();
    const int place_from = editor.slot_of(unitID_from);
    const std::string link = fill(
        ApiLinks::SetDeckUnit, {{"DeckId", editor.deck_number()}, {"FROM", unitID_from}, {"TO", place_to}});
    const Reply reply = co_await ask_server(link);
    // The reply replaces the deck on show alone.
    if (accept(reply, holding::deck(editor.deck_number()))) {
        if (place_from != 0) {
            editor.redraw_slot(place_from);
        }
        editor.redraw_slot(place_to);
    }
    close_SwitchPanel();
}

void TeamEditor_PlayerSwitch::show_hide_skill_info() const {
    const bool shown = !PlayerTo->shows_skills();
    PlayerFrom->show_skills(shown);
    PlayerTo->show_skills(shown);
}

ENGINE_COMPONENT(TeamEditor_PlayerSwitch, SwitchPanel, PlayerFrom, PlayerTo, switch_Player, close_SwitchPanel,
                 show_hide_skill_info);

} // namespace client
