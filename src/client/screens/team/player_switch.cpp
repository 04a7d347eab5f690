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
    PlayerTo->load_PlayerCard(occupant.get<CardTile>().face());
    SwitchPanel.show();
}

Routine TeamEditor_PlayerSwitch::switch_Player() {
    TeamEditor& editor = sibling<TeamEditor>();
    const int place_from = editor.slot_of(unitID_from);
    const std::string link = fill(
        ApiLinks::SetDeckUnit, {{"DeckId", editor.deck_number()}, {"FROM", unitID_from}, {"TO", place_to}});
    const Reply reply = co_await ask_server(link);
    if (accept(reply, holding::belongings)) {
        if (place_from != 0) {
            editor.load_team_on_id(place_from);
        }
        editor.load_team_on_id(place_to);
        editor.set_team_info_stats();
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
