#include "client/screens/team/team_editor.h"

#include "protocol/body_text.h"
#include "support/crypto.h"

namespace client {

namespace {

constexpr int text_bad_name = 3153;
constexpr int longest_name = 8;

/// Outlives the scene, so that a look at a card's details leads back to the same deck.
struct ShownDeck : Singleton<ShownDeck> {
    int number = 1;
};

} // namespace

void TeamEditor::on_start() {
    if (user().Last_scene != "PlayerEditor") {
        ShownDeck::GetInstance().number = user().Team_selected;
    }
    for (int slot = 1; slot <= slot_count; ++slot) {
        anchor(slot)["Text"].set_picture(
            bundles().SkillIconsLoad(fmt::format("sW{}", tables::slot_kinds[slot - 1])));
        anchor(slot)["Text2"].set_text(
            get_desc_short_from_xml_for_figure(std::string(tables::slot_kinds[slot - 1])));
    }
    load_team();
}

int TeamEditor::deck_number() const {
    return ShownDeck::GetInstance().number;
}

Object TeamEditor::anchor(int slot) const {
    return player_deck[fmt::format("nl_player_{}_empty", slot)];
}

Object TeamEditor::panel(int slot) const {
    return player_deck.find(fmt::format("pnl_player_{}", slot));
}

int TeamEditor::slot_of(int unit_id) const {
    for (int slot = 1; slot <= slot_count; ++slot) {
        if (deck().Team[slot].unit_id == unit_id) {
            return slot;
        }
    }
    return 0;
}

void TeamEditor::load_team() {
    for (int slot = 1; slot <= slot_count; ++slot) {
        load_team_on_id(slot);
    }
    active_team.set_text(fmt::format("{}.", deck_number()));
    btn_reset.get<Button>().set_enabled(deck_number() != 1);
    set_team_info_stats();
}

bool TeamEditor::load_team_on_id(int slot) {
    panel(slot).destroy();
    const protocol::Player& record = deck().Team[slot];
    if (record.unit_id == 0) {
        return false;
    }
    const Object tile = player_prefab.instantiate(anchor(slot).parent(), anchor(slot).position());
    tile.set_name(fmt::format("pnl_player_{}", slot));
    // The slot's own record names the card, its level and its rarity, whether or not the cards that the
    // client holds have caught up with the deck.
    const protocol::PlayerObj unit{.unit_id = record.unit_id,
                                   .card_id = record.card_id,
                                   .card_lvl = record.card_lvl,
                                   .rarity = record.rarity};
    CardFace face = CardFace::of(unit);
    tile.get<CardTile>().set_player(std::move(face));
    return true;
}

void TeamEditor::redraw_slot(int slot) {
    // A slot that stays empty leaves the summary as it was.
    if (load_team_on_id(slot)) {
        set_team_info_stats();
    }
}

void TeamEditor::set_team_info_stats() const {
    const protocol::TeamInfo& team = deck();
    team_info["Team_Info_Name"].set_text(team.Name);
    team_info["SUM_ATTACK"].set_text(team.TeamValue.Attack);
    team_info["SUM_HEALTH"].set_text(team.TeamValue.Health);
    team_info["SUM_ENERGY"].set_text(team.TeamValue.Energy);
    for (size_t i = 0; i < 3; ++i) {
        const Object icon = team_info[fmt::format("Top_{}", i + 1)];
        icon.set_active(i < team.TeamSkill.size());
        team_info[fmt::format("SUM_TOP_{}", i + 1)].set_text(icon.active() ? team.TeamSkill[i].value : "0");
        if (icon.active()) {
            icon.set_picture(skill_icon(team.TeamSkill[i].type));
        }
    }
}

void TeamEditor::hide_player_mark() const {
    for (int slot = 1; slot <= slot_count; ++slot) {
        if (const Object tile = panel(slot)) {
            tile.get<CardTile>().set_focused(false);
        }
    }
}

void TeamEditor::switch_team(const std::string& direction) {
    const int decks = static_cast<int>(user().Teams.size());
    // Any other direction shows the same deck again.
    const int step = direction == "left" ? decks - 1 : direction == "right" ? 1 : 0;
    ShownDeck::GetInstance().number = (deck_number() - 1 + step) % decks + 1;
    load_team();
}

std::string TeamEditor::link_to(const protocol::Endpoint& endpoint) const {
    return fill(endpoint, {{"DeckId", deck_number()}});
}

Routine TeamEditor::reset_active_team() {
    info_resetTeam.hide();
    const bool emptied = co_await rebuild_deck(link_to(ApiLinks::SetDeckEmpty));
    if (emptied) {
        // The totals go to nothing; the skill icons and the name stay as they were.
        for (const char* total :
             {"SUM_ATTACK", "SUM_HEALTH", "SUM_ENERGY", "SUM_TOP_1", "SUM_TOP_2", "SUM_TOP_3"}) {
            team_info[total].set_text("0");
        }
    }
}

Routine TeamEditor::build_team_automatic() {
    info_automaticTeam.hide();
    const bool filled = co_await rebuild_deck(link_to(ApiLinks::SetAutoDeck));
    if (filled) {
        set_team_info_stats();
    }
}

Task<bool> TeamEditor::rebuild_deck(std::string link) {
    const Reply reply = co_await ask_server(link);
    // The reply replaces the deck on show alone.
    if (!accept(reply, holding::deck(deck_number()))) {
        co_return false;
    }
    for (int slot = 1; slot <= slot_count; ++slot) {
        redraw_slot(slot);
    }
    co_return true;
}

void TeamEditor::open_close_TeameNameEdit(bool status) {
    _NameEditor.set_active(status);
    if (status) {
        _NameEditor_input->set_value(refused_name_.value_or(deck().Name));
        refused_name_.reset();
        _NameEditor_input->focus();
    }
}

Routine TeamEditor::set_new_team_name() {
    const std::string name = _NameEditor_input->value;
    if (name.empty() || support::utf16_length(name) > longest_name) {
        _NameEditor.hide();
        refused_name_ = name;
        show_message(tr(text_bad_name));
        co_return;
    }
    const std::string link = link_to(ApiLinks::SetDeckName);
    const std::string body = protocol::deck_name_body({support::base64_encode(name)});
    const Reply reply = co_await ask_server(link, body);
    // Only the name of the deck on show changes, and only the name on the summary.
    if (accept(reply, holding::none)) {
        // A reply without an account names no deck.
        if (!reply->userdata.user_id.empty()) {
            user().Teams.at(deck_number() - 1).Name = decoded(reply->userdata.team(deck_number()).Name);
        }
        team_info["Team_Info_Name"].set_text(deck().Name);
        _NameEditor.hide();
    }
}

Routine TeamEditor::active_team_and_switch_scene() {
    const std::string link = link_to(ApiLinks::SetActiveDeck);
    const Reply reply = co_await ask_server(link);
    // The server names the active deck; the decks themselves stay as the client holds them.
    if (accept(reply, holding::active_deck)) {
        scenes().Jump_To_MainScreen_Scene();
    }
}

ENGINE_COMPONENT(TeamEditor, player_deck, team_info, active_team, btn_reset, player_prefab, info_resetTeam,
                 info_automaticTeam, _NameEditor, _NameEditor_input, switch_team, openclose_resetInfo,
                 reset_active_team, open_close_automatic_team, build_team_automatic, open_close_TeameNameEdit,
                 set_new_team_name, active_team_and_switch_scene);

} // namespace client
